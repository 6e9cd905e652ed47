// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "VoceSerie.h"

#include <QAreaSeries>
#include <QLegendMarker>
#include <QLineSeries>

namespace sim {

namespace {

// Builds the legend entries of the series and dims them. voceDellaSerie turns a series'
// description into a Qt Charts series that carries a name and a look but no points, the line looks
// coming from penna. attenuaVoce later acts on the legend marker alone, through trasparente, which
// replaces a colour's alpha and leaves its hue.
QColor trasparente(QColor c, int alfa) {
    c.setAlpha(alfa);
    return c;
}

/// The pen of a line: its dashes long enough to tell apart.
QPen penna(const TAspetto& a) {
    QPen p(a.colore, a.larghezza, a.tratto, Qt::FlatCap, Qt::BevelJoin);
    // Dash lengths count in pen widths: with a pen 2 wide, {7, 4} draws 14 and skips 8. The flat
    // cap adds nothing to a dash, so the gaps keep their full length.
    switch (a.tratto) {
        case Qt::DashLine: p.setDashPattern({7, 4}); break;
        case Qt::DotLine: p.setDashPattern({2, 3}); break;
        case Qt::DashDotLine: p.setDashPattern({7, 3, 2, 3}); break;
        case Qt::DashDotDotLine: p.setDashPattern({7, 3, 2, 3, 2, 3}); break;
        default: break;
    }
    return p;
}

}  // namespace

QAbstractSeries* voceDellaSerie(const TSerie& serie, QObject* genitore) {
    const TAspetto& a = serie.aspetto;
    QAbstractSeries* s = nullptr;
    switch (serie.tipo) {
        case TSerie::Tipo::Linea: {
            auto* linea = new QLineSeries(genitore);
            linea->setPen(penna(a));
            s = linea;
            break;
        }
        case TSerie::Tipo::Punti: {
            auto* punti = new QScatterSeries(genitore);
            punti->setMarkerShape(a.forma);
            punti->setMarkerSize(10);
            punti->setColor(a.colore);
            punti->setBorderColor(Qt::white);
            s = punti;
            break;
        }
        case TSerie::Tipo::Pila: {
            // An area lies between two line series; both are left empty, since just the pen and
            // brush matter here.
            auto* area = new QAreaSeries(new QLineSeries(genitore), new QLineSeries(genitore));
            area->setPen(penna(a));
            area->setBrush(chiaro(a.colore));
            s = area;
            break;
        }
    }
    s->setName(serie.nome);
    return s;
}

void attenuaVoce(QLegendMarker* voce, bool visibile) {
    voce->setVisible(true);  // the legend keeps the entry of a hidden series
    // The alpha is set outright, not scaled, so hiding twice still gives 70 and showing again
    // gives 255.
    const int alfa = visibile ? 255 : 70;
    QBrush etichetta = voce->labelBrush();
    etichetta.setColor(trasparente(etichetta.color(), alfa));
    voce->setLabelBrush(etichetta);
    QBrush pennello = voce->brush();
    pennello.setColor(trasparente(pennello.color(), alfa));
    voce->setBrush(pennello);
    QPen penna = voce->pen();
    penna.setColor(trasparente(penna.color(), alfa));
    voce->setPen(penna);
}

}  // namespace sim
