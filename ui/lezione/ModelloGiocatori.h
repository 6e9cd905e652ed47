// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The players in a lesson as a table for the teacher: name, team, roles,
// how its page stands ("collegato", "senza pagina da 12 s", "assente da
// 2 min") and its last order. Each cell has its text and, for sorting, its
// value; a name has its whole text as a tooltip, where a column cuts it.

#include <QAbstractTableModel>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/lezione/Lezione.h"
#include "aula/MotoreLezione.h"

namespace sim {

class TAula;

class TModelloGiocatori : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int ruoloOrdine = Qt::UserRole;
    /// The player's place in the lesson's list.
    static constexpr int ruoloGiocatore = Qt::UserRole + 1;

    enum Colonna { Nome, Squadra, Ruoli, Collegamento, UltimoOrdine, Colonne };

    explicit TModelloGiocatori(QObject* genitore = nullptr) : QAbstractTableModel(genitore) {}

    /// Shows the players in the lesson now: the rows changed in place while
    /// they are the same players, laid out anew when one came or went.
    void mostra(const TAula& aula);

    int rowCount(const QModelIndex& genitore = {}) const override;
    int columnCount(const QModelIndex& genitore = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo) const override;
    QVariant headerData(int sezione, Qt::Orientation verso, int ruolo) const override;

private:
    struct TRiga {
        std::size_t giocatore = 0;
        QString nome;
        std::size_t squadra = 0;
        std::size_t posto = 0;
        QString ruoli;
        Presenza presenza = Presenza::Collegato;
        std::optional<std::int64_t> senzaPagina;  ///< seconds since its page went
        QString ultimo;                           ///< its last order, in words; empty: none yet
        std::int64_t giornoUltimo = -1;           ///< the day it was for
        bool operator==(const TRiga&) const = default;
    };

    QString testo(const TRiga& r, int colonna) const;
    QVariant valore(const TRiga& r, int colonna) const;

    std::vector<TRiga> righe_;
};

}  // namespace sim
