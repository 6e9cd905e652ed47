// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The changes of a run's schedule on a plot of the window "Andamento della
// simulazione": a dashed line across the plot on each day the schedule
// changed something, labelled at its top with what it changed ("V. max =
// 8"; labels that would cover one another on rows below), over the series
// and under the legend, drawn with the chart wherever it goes (the screen,
// a picture, a page).

#include <QColor>
#include <QString>
#include <cstddef>
#include <utility>
#include <vector>

#include "model/analisi/Registro.h"

class QChart;
class QGraphicsLineItem;
class QGraphicsSimpleTextItem;

namespace sim {

/// The marks' colour on every chart that shows the changes: Okabe-Ito's
/// reddish purple (0xCC79A7) darkened, darker than any series drawn in it.
inline const QColor coloreCambi(0x925677);

/// The row of each of the marks' labels, from 0 at the plot's top, given
/// where each spans across (left, right), in day order: the first row in
/// which it covers no label before it.
std::vector<int> righeEtichette(const std::vector<std::pair<double, double>>& estensioni);

class TSegniCambi {
public:
    explicit TSegniCambi(QChart* grafico) : grafico_(grafico) {}
    TSegniCambi(const TSegniCambi&) = delete;
    TSegniCambi& operator=(const TSegniCambi&) = delete;
    ~TSegniCambi();

    /// Marks the days with changes of a ledger from its day `da` on; from 0,
    /// the ledger's marks are all made again.
    void mostra(const std::vector<TGiornoRegistro>& giorni, std::size_t da);
    /// Places the marks over the plot area, whose day axis runs from
    /// `primo` to `ultimo`; a day out of it shows no mark.
    void posiziona(double primo, double ultimo);

    struct TSegno {
        int giorno;
        QString testo;
        QGraphicsLineItem* linea;
        QGraphicsSimpleTextItem* etichetta;
    };
    const std::vector<TSegno>& segni() const { return segni_; }

private:
    void togli();

    QChart* grafico_;
    std::vector<TSegno> segni_;
};

}  // namespace sim
