// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The running profit of every team of a lesson, day by day, on one chart:
// each team a line, its days added as they are played.

#include <QChartView>
#include <vector>

#include "app/lezione/QuadroLezione.h"

class QLineSeries;
class QValueAxis;

namespace sim {

class TGraficoProfitti : public QChartView {
    Q_OBJECT

public:
    explicit TGraficoProfitti(QWidget* genitore = nullptr);

    /// Adds the teams and the days played since the last call.
    void mostra(const TQuadroLezione& quadro);

    /// The line of a team; none before it is shown.
    const QLineSeries* linea(std::size_t squadra) const;

private:
    void aggiungiLinea(std::size_t squadra);
    void adattaAssi();

    QValueAxis* giorni_;
    QValueAxis* euro_;
    std::vector<QLineSeries*> linee_;
    std::vector<std::size_t> visti_;  ///< by team: the ledger days drawn
    double minimo_ = 0, massimo_ = 0;
    int ultimoGiorno_ = 0;
};

}  // namespace sim
