// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AndamentoSquadra.h"

#include "app/lezione/QuadroLezione.h"
#include "aula/Aula.h"
#include "model/analisi/Indicatori.h"

namespace sim {

// Keeps one window on a single team's run: apri chooses the team and brings the window forward,
// aggiorna refreshes it, and both fill it through mostra, which needs squadra_ to be set.
TAndamentoSquadra::TAndamentoSquadra(QWidget* sopra) : QObject(sopra), finestra_(sopra) {
    finestra_.senzaEsportazioni();
}

void TAndamentoSquadra::apri(const TAula& aula, const TQuadroLezione& quadro, std::size_t squadra) {
    // Compared before squadra_ is overwritten; with no team yet the two differ, so a first opening
    // counts as another team.
    const bool altra = squadra_ != squadra;
    squadra_ = squadra;
    finestra_.setWindowTitle(QStringLiteral("Andamento della simulazione - Squadra %1").arg(squadra + 1));
    mostra(aula, quadro);
    // A window already open on the same team keeps the size the user gave it.
    if (altra || !finestra_.isVisible()) finestra_.resize(finestra_.sizeHint());
    finestra_.show();
    finestra_.raise();
    finestra_.activateWindow();
}

void TAndamentoSquadra::aggiorna(const TAula& aula, const TQuadroLezione& quadro) {
    if (squadra_ && finestra_.isVisible()) mostra(aula, quadro);
}

void TAndamentoSquadra::mostra(const TAula& aula, const TQuadroLezione& quadro) {
    const std::vector<TGiornoRegistro>& giorni = quadro.giorni(*squadra_);
    finestra_.mostra(aula.lezione().squadra(*squadra_).corsa().giornale(), giorni,
                     righeIndicatori(quadro.indicatori(*squadra_)));
}

}  // namespace sim
