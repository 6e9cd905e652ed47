// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SquadraCarico.h"

namespace sim {

// Times a team's day: inviato stamps the order that completes the team's fields, and arrivato
// counts players up to the last, then records the delay and forgets the day.
void TSquadraCarico::inviato(int giorno, OrologioCarico::time_point quando) {
    TGiorno& g = giorni_[giorno];
    // With eight fields, only the eighth order sets the time.
    if (++g.inviati == campi_) g.ultimoInvio = quando;
}

void TSquadraCarico::arrivato(int giorno, OrologioCarico::time_point quando, std::vector<double>& ritardi) {
    const auto g = giorni_.find(giorno);
    if (g == giorni_.end() || !g->second.ultimoInvio) return;
    if (++g->second.arrivati < giocatori_) return;
    ritardi.push_back(std::chrono::duration<double>(quando - *g->second.ultimoInvio).count());
    giorni_.erase(g);
}

}  // namespace sim
