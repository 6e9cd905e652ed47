// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teams of a lesson as a table for the teacher: one row per team, its
// players, day, profit, fill rate, lost sales, bullwhip ratio, how long its
// day has waited and whom for; a day that has waited for its players past
// a minute stands out, in colour and with a mark. Each cell has its text, its whole text as a tooltip
// where a column cuts it, and, for sorting, its value.

#include <QAbstractTableModel>
#include <cstdint>
#include <vector>

#include "app/lezione/QuadroLezione.h"

namespace sim {

class TModelloSquadre : public QAbstractTableModel {
    Q_OBJECT

public:
    /// The value a column sorts by: a number where the cell is a figure.
    static constexpr int ruoloOrdine = Qt::UserRole;
    /// A day waiting this long for its players stands out.
    static constexpr std::int64_t sogliaAttesa = 60;

    enum Colonna { Squadra, Giocatori, Giorno, Profitto, Servizio, Perse, Frusta, Attesa, InAttesaDi, Colonne };

    explicit TModelloSquadre(QObject* genitore = nullptr) : QAbstractTableModel(genitore) {}

    /// Shows these rows: rows added at the end, the others changed in place.
    void mostra(const std::vector<TRigaSquadra>& righe);
    /// The seconds each team's day has waited, by team; below 0 where it waits for nothing.
    void mostraAttese(const std::vector<std::int64_t>& secondi);

    int rowCount(const QModelIndex& genitore = {}) const override;
    int columnCount(const QModelIndex& genitore = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo) const override;
    QVariant headerData(int sezione, Qt::Orientation verso, int ruolo) const override;

private:
    /// The team's day has waited for its players past the threshold.
    bool sollecita(std::size_t riga) const;

    std::vector<TRigaSquadra> righe_;
    std::vector<std::int64_t> secondi_;  ///< by team
};

}  // namespace sim
