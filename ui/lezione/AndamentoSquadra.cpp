// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AndamentoSquadra.h"

#include "StampaLezione.h"
#include "app/lezione/QuadroLezione.h"
#include "aula/Aula.h"
#include "model/analisi/Indicatori.h"
#include "ui/Collocazione.h"

namespace sim {

TAndamentoSquadra::TAndamentoSquadra(QWidget* sopra) : QObject(sopra), sopra_(sopra), finestra_(sopra) {
    finestra_.senzaEsportazioni();
    // The other tabs catch up with the team when they are shown.
    connect(&finestra_, &TAndamento::schedaCambiata, this, [this] {
        if (squadra_ && finestra_.isVisible()) mostra();
    });
    finestra_.impostaIntestazione([this] {
        TIntestazione i = intestazioneLezione(aula_->lezione());
        i.titolo += QStringLiteral(" - Squadra %1").arg(*squadra_ + 1);
        return i;
    });
}

void TAndamentoSquadra::apri(const TAula& aula, const TQuadroLezione& quadro, std::size_t squadra) {
    const bool altra = squadra_ != squadra;
    aula_ = &aula;
    quadro_ = &quadro;
    squadra_ = squadra;
    finestra_.setWindowTitle(QStringLiteral("Andamento della simulazione - Squadra %1").arg(squadra + 1));
    mostra();
    if (altra || !finestra_.isVisible()) collocaAccanto(&finestra_, sopra_->window(), finestra_.sizeHint());
    finestra_.show();
    finestra_.raise();
    finestra_.activateWindow();
}

void TAndamentoSquadra::aggiorna(const TAula& aula, const TQuadroLezione& quadro) {
    aula_ = &aula;
    quadro_ = &quadro;
    if (squadra_ && finestra_.isVisible()) mostra();
}

void TAndamentoSquadra::mostra() {
    finestra_.mostra(aula_->lezione().squadra(*squadra_).corsa().giornale(), quadro_->giorni(*squadra_),
                     righeIndicatori(quadro_->indicatori(*squadra_)));
}

}  // namespace sim
