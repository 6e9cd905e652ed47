// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ripristino.h"

#include <algorithm>

#include "Ripetizione.h"

namespace sim {

void TPuntiDiRipristino::aggiungi(std::size_t n, const TSimulazione& sim, bool confermaVisibile) {
    if (n < ultimo() + intervallo) return;
    punti_.emplace_back(n, sim, confermaVisibile);
    // The copy never runs: a replay sets the clock of every event it plays.
    punti_.back().corsa.sim.generatore.orologio = orologioDiSistema;
}

TIstantanea TPuntiDiRipristino::dopo(const TGiornale& giornale, std::size_t n) {
    const TFondo copia = copiaFino(giornale, n);
    TRipetizione ripetizione(giornale, *copia.corsa);
    for (std::size_t i = copia.eventi; i < n; ++i) {
        ripetizione.gioca(i);
        aggiungi(i + 1, ripetizione.stato().sim, ripetizione.stato().confermaVisibile);
    }
    return std::move(ripetizione).fine();
}

TFondo TPuntiDiRipristino::copiaFino(const TGiornale& giornale, std::size_t n) const {
    const auto oltre = std::upper_bound(punti_.begin(), punti_.end(), n,
                                        [](std::size_t eventi, const TPunto& p) { return eventi < p.eventi; });
    if (oltre == punti_.begin()) return {0, &giornale.inizio()};
    return {std::prev(oltre)->eventi, &std::prev(oltre)->corsa};
}

void TPuntiDiRipristino::tronca(std::size_t n) {
    while (!punti_.empty() && punti_.back().eventi > n) punti_.pop_back();
}

}  // namespace sim
