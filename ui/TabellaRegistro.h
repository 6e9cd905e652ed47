// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The day ledger as a table: one row per day, the ledger's columns (with
// "Cambio" for a run with a schedule), each sorted by its numbers, the day's column kept in view when the others
// scroll; Ctrl+C copies the selected cells for a spreadsheet.

#include <QAbstractTableModel>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QTableView>
#include <vector>

#include "model/analisi/Registro.h"
#include "model/corsa/Cursore.h"
#include "model/corsa/Giornale.h"

namespace sim {

/// The ledger's days as the table shows them; sorted by `ruoloOrdine`, the
/// number behind each cell's text.
class TModelloRegistro : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int ruoloOrdine = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    /// Adds the days of the ledger kept from `giornale` added since it last
    /// looked at the journal, or shows them all again when it started over.
    void mostra(const TGiornale& giornale, const std::vector<TGiornoRegistro>& giorni);

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo) const override;

private:
    const TColonnaRegistro& colonna(int c) const;

    std::vector<TGiornoRegistro> giorni_;
    CambiDelRegistro cambi_ = CambiDelRegistro::Senza;  ///< of the journal shown
    TCursoreGiornale cursore_;                          ///< the journal as the table last looked at it
};

/// Draws a cell's text, aligned as its model says, over the selection when
/// selected; each text's layout is kept from one painting to the next. The
/// tables are painted again every day: laying out every text shown anew,
/// as the usual delegate does, is most of that painting.
class TCelleRapide : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* pittore, const QStyleOptionViewItem& opzione, const QModelIndex& indice) const override;

private:
    mutable QHash<QString, QStaticText> testi_;
};

class TTabellaRegistro : public QTableView {
    Q_OBJECT

public:
    explicit TTabellaRegistro(QWidget* padre);

    void mostra(const TGiornale& giornale, const std::vector<TGiornoRegistro>& giorni);

    /// The selected cells as a spreadsheet pastes them: a line per row, a
    /// tab between cells, the texts as shown; a cell not selected between
    /// selected ones is empty.
    QString testoSelezionato() const;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    QModelIndex moveCursor(CursorAction azione, Qt::KeyboardModifiers modificatori) override;
    void scrollTo(const QModelIndex& indice, ScrollHint come = EnsureVisible) override;

private:
    /// The day's column over the table's own, which stays where it is when
    /// the table scrolls sideways: a view of the same rows, the same
    /// selection and the same order, with that column alone.
    void creaColonnaFissa();
    void posaColonnaFissa();

    TModelloRegistro* modello_;
    QTableView* colonnaFissa_ = nullptr;
};

}  // namespace sim
