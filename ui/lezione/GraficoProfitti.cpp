// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraficoProfitti.h"

#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

#include "model/analisi/Indicatori.h"

namespace sim {

namespace {

/// Lines told apart by colour for a few teams; past them the legend would
/// hide the chart.
constexpr int squadreInLegenda = 12;

}  // namespace

TGraficoProfitti::TGraficoProfitti(QWidget* genitore)
    : QChartView(genitore), giorni_(new QValueAxis), euro_(new QValueAxis) {
    auto* grafico = new QChart;
    grafico->setTitle(QStringLiteral("Profitto cumulato di ogni squadra"));
    grafico->legend()->setAlignment(Qt::AlignRight);
    giorni_->setTitleText(QStringLiteral("Giorno"));
    giorni_->setLabelFormat(QStringLiteral("%d"));
    euro_->setTitleText(QStringLiteral("Euro"));
    euro_->setLabelFormat(QStringLiteral("%.0f"));
    grafico->addAxis(giorni_, Qt::AlignBottom);
    grafico->addAxis(euro_, Qt::AlignLeft);
    setChart(grafico);
    setRenderHint(QPainter::Antialiasing);
    setObjectName(QStringLiteral("profitti"));
    adattaAssi();
}

void TGraficoProfitti::mostra(const TQuadroLezione& quadro) {
    const std::size_t squadre = quadro.righe().size();
    while (linee_.size() < squadre) aggiungiLinea(linee_.size());
    chart()->legend()->setVisible(squadre <= squadreInLegenda);
    for (std::size_t s = 0; s < squadre; ++s) {
        const std::vector<TGiornoRegistro>& giorni = quadro.giorni(s);
        QLineSeries* linea = linee_[s];
        std::size_t& visti = visti_[s];
        // A ledger that started over is drawn again whole.
        if (visti > giorni.size()) {
            linea->clear();
            visti = 0;
        }
        QList<QPointF> nuovi;
        for (; visti < giorni.size(); ++visti) {
            const TGiornoRegistro& g = giorni[visti];
            ultimoGiorno_ = std::max(ultimoGiorno_, g.giorno);
            if (!g.profitto) continue;  // a day whose profit is not known has no point
            const double euro = inEuro(*g.profitto);
            nuovi << QPointF(g.giorno, euro);
            minimo_ = std::min(minimo_, euro);
            massimo_ = std::max(massimo_, euro);
        }
        if (!nuovi.isEmpty()) linea->append(nuovi);
    }
    adattaAssi();
}

const QLineSeries* TGraficoProfitti::linea(std::size_t squadra) const {
    return squadra < linee_.size() ? linee_[squadra] : nullptr;
}

void TGraficoProfitti::aggiungiLinea(std::size_t squadra) {
    auto* linea = new QLineSeries;
    linea->setName(QStringLiteral("Squadra %1").arg(squadra + 1));
    // Hues a golden angle apart, in two shades: neighbours never look alike.
    const int tinta = static_cast<int>(squadra * 137 % 360);
    QPen penna(QColor::fromHsv(tinta, 220, squadra % 2 ? 150 : 210));
    penna.setWidthF(2);
    linea->setPen(penna);
    chart()->addSeries(linea);
    linea->attachAxis(giorni_);
    linea->attachAxis(euro_);
    linee_.push_back(linea);
    visti_.push_back(0);
}

void TGraficoProfitti::adattaAssi() {
    // Before the first days, axes of some length: a range of 0 to 1 would
    // label every tick alike.
    giorni_->setRange(0, std::max(ultimoGiorno_, 10));
    giorni_->applyNiceNumbers();
    euro_->setRange(std::min(minimo_, -100.0), std::max(massimo_, 100.0));
    euro_->applyNiceNumbers();
}

}  // namespace sim
