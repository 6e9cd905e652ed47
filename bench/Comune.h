// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the benchmarks share: a fresh run confirmed with the defaults and a
// fixed seed, and the orders of a typical student's plan.

#include "model/Conferma.h"
#include "model/LatoFinestre.h"
#include "model/Simulazione.h"

namespace sim {

inline void nuovaCorsa(TSimulazione& sim) {
    azzera(sim.parametri, sim.stato);
    conferma(sim.parametri, sim.stato);
    sim.generatore.Seme = 12345;
}

/// A student's plan: each shop orders 14 every fifth day, the warehouse
/// 218 every twentieth.
inline void ordiniTipici(TStatoSimulazione& s, int giorno) {
    if (giorno % 5 == 0) s.ordine_N1 = s.ordine_N2 = s.ordine_N3 = "14";
    if (giorno % 20 == 0) s.ordine_M = "218";
}

}  // namespace sim
