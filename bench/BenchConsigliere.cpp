// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The advisor alone, and a whole automatic run of 200 days.

#include <benchmark/benchmark.h>

#include "Comune.h"
#include "model/corsa/Corsa.h"
#include "model/giorno/Consigliere.h"

namespace sim {
namespace {

void Suggerimento(benchmark::State& stato) {
    TSimulazione sim;
    nuovaCorsa(sim);
    sim.stato.giorno = "176";
    sim.stato.Pos_M = "40";
    sim.stato.Pos_N2 = "10";
    for (auto _ : stato) {
        suggerimento(sim.parametri, sim.stato);
        benchmark::DoNotOptimize(sim.stato.ordine_M);
    }
}
BENCHMARK(Suggerimento);

void CorsaAutomatica(benchmark::State& stato) {
    TCorsa corsa;
    TNessunaFinestra finestre;
    for (auto _ : stato) {
        corsa.nuova();
        corsa.conferma();
        corsa.sim.generatore.Seme = 12345;
        corsa.automatica(finestre);
        benchmark::DoNotOptimize(corsa.sim.stato.Profitto);
    }
}
BENCHMARK(CorsaAutomatica)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sim
