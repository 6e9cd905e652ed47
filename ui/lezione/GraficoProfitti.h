// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The running profit of every team of a lesson, day by day, on one chart:
// each team a line in a colour of its own (past seven teams, in a dash of its
// own too), named at its end, teams that end level named together, and the
// days the exercise changed something marked across it. Its texts
// are in the widget's type, so that the chart grows with the window.

#include <cstddef>
#include <vector>

#include "DisegnoLinee.h"
#include "GraficoLezione.h"

namespace sim {

class TQuadroLezione;

class TGraficoProfitti : public TGraficoLezione {
    Q_OBJECT

public:
    explicit TGraficoProfitti(QWidget* genitore = nullptr);

    /// Shows the teams as they stand: a team's line drawn again when its ledger changed.
    void mostra(const TQuadroLezione& quadro);

    /// The line of a team; none before it is shown.
    const TLinea* linea(std::size_t squadra) const;
    /// The days marked: the changes that the team furthest on has met.
    const std::vector<TSegnoGiorno>& segni() const { return segni_; }
    void disegna(QPainter& pittore, const QRectF& dove, const QFont& carattere) const override;

private:
    std::vector<TLinea> linee_;
    std::vector<TSegnoGiorno> segni_;
    std::vector<std::size_t> visti_;  ///< by team: the ledger's days drawn
};

}  // namespace sim
