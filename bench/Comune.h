// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the benchmarks share: a fresh run confirmed with the defaults and a
// fixed seed.

#include "model/Conferma.h"
#include "model/LatoFinestre.h"
#include "model/Simulazione.h"

namespace sim {

inline void nuovaCorsa(TSimulazione& sim) {
    azzera(sim.parametri, sim.stato);
    conferma(sim.parametri, sim.stato);
    sim.generatore.Seme = 12345;
}

}  // namespace sim
