// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SegniCambi.h"

#include <QBrush>
#include <QChart>
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QPen>
#include <cmath>

#include "Controlli.h"

namespace sim {

namespace {

/// Over the series and the day cursor, under the legend.
constexpr qreal zSegni = 6;

}  // namespace

std::vector<int> righeEtichette(const std::vector<std::pair<double, double>>& estensioni) {
    std::vector<double> fineRiga;  // by row: the right edge of its last label
    std::vector<int> righe;
    for (const auto& [sinistra, destra] : estensioni) {
        std::size_t r = 0;
        while (r < fineRiga.size() && fineRiga[r] >= sinistra) ++r;
        if (r == fineRiga.size()) fineRiga.push_back(destra);
        fineRiga[r] = destra;
        righe.push_back(static_cast<int>(r));
    }
    return righe;
}

TSegniCambi::~TSegniCambi() { togli(); }

void TSegniCambi::togli() {
    for (const TSegno& s : segni_) {
        delete s.linea;
        delete s.etichetta;
    }
    segni_.clear();
}

void TSegniCambi::mostra(const std::vector<TGiornoRegistro>& giorni, std::size_t da) {
    if (da == 0) togli();
    for (std::size_t i = da; i < giorni.size(); ++i) {
        const TGiornoRegistro& g = giorni[i];
        if (g.cambio.empty()) continue;
        auto* linea = new QGraphicsLineItem(grafico_);
        QPen penna(coloreCambi, 1.5, Qt::DashLine);
        linea->setPen(penna);
        linea->setZValue(zSegni);
        auto* etichetta = new QGraphicsSimpleTextItem(QString::fromStdString(g.cambio), grafico_);
        etichetta->setFont(carattere({11, true}));
        etichetta->setBrush(coloreCambi);
        etichetta->setZValue(zSegni);
        segni_.push_back({g.giorno, etichetta->text(), linea, etichetta});
    }
}

void TSegniCambi::posiziona(double primo, double ultimo) {
    const QRectF area = grafico_->plotArea();
    std::vector<const TSegno*> dentro;
    std::vector<std::pair<double, double>> estensioni;
    for (const TSegno& s : segni_) {
        const bool visto = ultimo > primo && s.giorno >= primo && s.giorno <= ultimo;
        s.linea->setVisible(visto);
        s.etichetta->setVisible(visto);
        if (!visto) continue;
        const qreal x = std::round(area.left() + (s.giorno - primo) / (ultimo - primo) * area.width()) + 0.5;
        s.linea->setLine(x, area.top(), x, area.bottom());
        // The label beside the line's top, on its left when it would pass the plot's right edge.
        const qreal largo = s.etichetta->boundingRect().width();
        const qreal sinistra = x + 3 + largo > area.right() ? x - 3 - largo : x + 3;
        dentro.push_back(&s);
        estensioni.emplace_back(sinistra, sinistra + largo);
    }
    const std::vector<int> righe = righeEtichette(estensioni);
    for (std::size_t i = 0; i < dentro.size(); ++i) {
        const qreal alto = dentro[i]->etichetta->boundingRect().height();
        dentro[i]->etichetta->setPos(estensioni[i].first, area.top() + 1 + righe[i] * alto);
    }
}

}  // namespace sim
