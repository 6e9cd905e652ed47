// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ripristino.h"

#include <algorithm>
#include <optional>

#include "Ripetizione.h"

namespace sim {

void TPuntiDiRipristino::aggiungi(std::size_t n, const TSimulazione& sim, bool confermaVisibile) {
    if (n < ultimo() + intervallo) return;
    punti_.emplace_back(n, sim, confermaVisibile);
    // The copy never runs: a replay sets the clock of every event it plays.
    punti_.back().corsa.sim.generatore.orologio = orologioDiSistema;
}

TIstantanea TPuntiDiRipristino::dopo(const TGiornale& giornale, std::size_t n) {
    const auto oltre = std::upper_bound(punti_.begin(), punti_.end(), n,
                                        [](std::size_t eventi, const TPunto& p) { return eventi < p.eventi; });
    std::optional<TRipetizione> ripetizione;
    std::size_t da = 0;
    if (oltre == punti_.begin()) {
        ripetizione.emplace(giornale, false);
    } else {
        da = std::prev(oltre)->eventi;
        ripetizione.emplace(giornale, std::prev(oltre)->corsa);
    }
    for (std::size_t i = da; i < n; ++i) {
        ripetizione->gioca(i);
        aggiungi(i + 1, ripetizione->stato().sim, ripetizione->stato().confermaVisibile);
    }
    return std::move(*ripetizione).fine();
}

void TPuntiDiRipristino::tronca(std::size_t n) {
    std::erase_if(punti_, [n](const TPunto& p) { return p.eventi > n; });
}

}  // namespace sim
