// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the benchmarks share: a fresh run confirmed with the defaults and a
// fixed seed, the orders of a typical student's plan, and a run of that plan
// as long as wanted.

#include <string>

#include "model/corsa/Corsa.h"
#include "model/giorno/Conferma.h"
#include "model/giorno/LatoFinestre.h"
#include "model/giorno/Simulazione.h"

namespace sim {

inline void nuovaCorsa(TSimulazione& sim) {
    azzera(sim.parametri, sim.stato);
    conferma(sim.parametri, sim.stato);
    sim.generatore.Seme = 12345;
}

/// A student's plan: each shop orders 14 pieces for every five days, every
/// `ogni` days (so 14 every fifth day), the warehouse 218 every twentieth.
inline void ordiniTipici(TStatoSimulazione& s, int giorno, int ogni = 5) {
    if (giorno % ogni == 0) s.ordine_N1 = s.ordine_N2 = s.ordine_N3 = std::to_string(14 * ogni / 5);
    if (giorno % 20 == 0) s.ordine_M = "218";
}

/// Plays the days from `da` to `a` (not included) with ordiniTipici; at the
/// day limit a script sets the day back to 0, so that the run goes on.
inline void giocaGiorni(TCorsa& corsa, int da, int a, int ogni = 5) {
    TNessunaFinestra finestre;
    for (int giorno = da; giorno < a; ++giorno) {
        if (corsa.sim.stato.giorno == "200") corsa.sim.stato.giorno = "0";
        ordiniTipici(corsa.sim.stato, giorno, ogni);
        corsa.passo(finestre);
    }
}

/// A confirmed run of `giorni` days played with ordiniTipici, and its
/// journal.
inline TCorsa corsaDiGiorni(int giorni, int ogni = 5) {
    TCorsa corsa;
    corsa.sim.generatore.Seme = 12345;
    corsa.conferma();
    giocaGiorni(corsa, 0, giorni, ogni);
    return corsa;
}

}  // namespace sim
