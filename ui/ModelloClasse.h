// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A class's results as a table of the window: the columns and texts of the
// CSV that the console writes (app/Classe.h), a row per entry. Each cell
// has its text, its whole text as a tooltip, and a value to sort by: a
// figure's number, a rank's place in the table's own order, a text as it is.

#include <QAbstractTableModel>
#include <vector>

#include "app/Classe.h"

namespace sim {

class TModelloClasse : public QAbstractTableModel {
    Q_OBJECT

public:
    /// The value a column sorts by.
    static constexpr int ruoloOrdine = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    /// Shows the table in place of the one before.
    void mostra(TClasse classe);
    const TClasse& classe() const { return classe_; }
    /// The row's entry.
    const TRisultato& risultato(int riga) const { return classe_.righe.at(static_cast<std::size_t>(riga)); }

    int rowCount(const QModelIndex& genitore = {}) const override;
    int columnCount(const QModelIndex& genitore = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo) const override;
    QVariant headerData(int sezione, Qt::Orientation verso, int ruolo) const override;

private:
    QVariant valore(const QModelIndex& indice) const;

    TClasse classe_;
    std::vector<TColonnaClasse> colonne_;
};

}  // namespace sim
