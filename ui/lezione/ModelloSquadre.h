// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teams of a lesson as a table for the teacher: one row per team, its
// players, day, profit, fill rate, lost sales, bullwhip ratio and whom its
// day waits for. Each cell has its text and, for sorting, its value.

#include <QAbstractTableModel>
#include <vector>

#include "app/lezione/QuadroLezione.h"

namespace sim {

class TModelloSquadre : public QAbstractTableModel {
    Q_OBJECT

public:
    /// The value a column sorts by: a number where the cell is a figure.
    static constexpr int ruoloOrdine = Qt::UserRole;

    explicit TModelloSquadre(QObject* genitore = nullptr) : QAbstractTableModel(genitore) {}

    /// Shows these rows: rows added at the end, the others changed in place.
    void mostra(const std::vector<TRigaSquadra>& righe);

    int rowCount(const QModelIndex& genitore = {}) const override;
    int columnCount(const QModelIndex& genitore = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo) const override;
    QVariant headerData(int sezione, Qt::Orientation verso, int ruolo) const override;

private:
    std::vector<TRigaSquadra> righe_;
};

}  // namespace sim
