// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraficoProfitti.h"

#include <QPainter>

#include "LineeLezione.h"
#include "Tavolozza.h"
#include "app/lezione/QuadroLezione.h"

namespace sim {

namespace {

/// "Squadre 1, 2, 5": teams whose lines end at one point.
QString squadreInsieme(const std::vector<const TLinea*>& linee) {
    QStringList numeri;
    for (const TLinea* l : linee) numeri << l->nome.section(QLatin1Char(' '), 1);
    return QStringLiteral("Squadre %1").arg(numeri.join(QStringLiteral(", ")));
}

}  // namespace

TGraficoProfitti::TGraficoProfitti(QWidget* genitore)
    : TGraficoLezione(QStringLiteral("profitti"), QStringLiteral("Profitto cumulato di ogni squadra"), 16, genitore) {}

void TGraficoProfitti::mostra(const TQuadroLezione& quadro) {
    const std::size_t squadre = quadro.righe().size();
    bool cambiato = linee_.size() != squadre;
    linee_.resize(squadre);
    visti_.resize(squadre, 0);
    std::size_t avanti = 0;  // the team furthest on: the teams of a lesson share one exercise
    for (std::size_t s = 0; s < squadre; ++s) {
        const std::vector<TGiornoRegistro>& giorni = quadro.giorni(s);
        if (giorni.size() > quadro.giorni(avanti).size()) avanti = s;
        if (visti_[s] == giorni.size() && !linee_[s].nome.isEmpty()) continue;
        linee_[s] = lineaProfitto(giorni, QStringLiteral("Squadra %1").arg(s + 1), tavolozza::coloreSquadra(s),
                                  tavolozza::trattoSquadra(s));
        visti_[s] = giorni.size();
        cambiato = true;
    }
    if (!cambiato) return;
    segni_ = squadre > 0 ? segniCambi(quadro.giorni(avanti)) : std::vector<TSegnoGiorno>{};
    update();
}

const TLinea* TGraficoProfitti::linea(std::size_t squadra) const {
    return squadra < linee_.size() ? &linee_[squadra] : nullptr;
}

void TGraficoProfitti::disegna(QPainter& pittore, const QRectF& dove, const QFont& carattere) const {
    // Some room around zero before the first days, and zero always in view.
    TAssiLinee assi{10, -100, 100};
    assi.comprendi(linee_);
    disegnaLinee(pittore, dove, QStringLiteral("Profitto cumulato di ogni squadra (euro)"), linee_, assi,
                 {carattere, NomiLinee::AllaFine, squadreInsieme}, segni_);
}

}  // namespace sim
