// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The daily step, alone and over a whole run, beside the cost of the text
// operations that a step must do.

#include <benchmark/benchmark.h>

#include "Comune.h"
#include "model/giorno/Numeri.h"
#include "model/giorno/Passo.h"

namespace sim {
namespace {

void PassoGiornaliero(benchmark::State& stato) {
    TSimulazione sim;
    TNessunaFinestra finestre;
    nuovaCorsa(sim);
    int giorno = 0;
    for (auto _ : stato) {
        if (giorno == ultimoGiorno) {
            nuovaCorsa(sim);
            giorno = 0;
        }
        ordiniTipici(sim.stato, giorno++);
        passoGiornaliero(sim, finestre);
    }
    benchmark::DoNotOptimize(sim.stato.Profitto);
}
BENCHMARK(PassoGiornaliero);

void DuecentoGiorni(benchmark::State& stato) {
    TSimulazione sim;
    TNessunaFinestra finestre;
    for (auto _ : stato) {
        nuovaCorsa(sim);
        for (int giorno = 0; giorno < ultimoGiorno; ++giorno) {
            ordiniTipici(sim.stato, giorno);
            passoGiornaliero(sim, finestre);
        }
        benchmark::DoNotOptimize(sim.stato.Profitto);
    }
}
BENCHMARK(DuecentoGiorni)->Unit(benchmark::kMicrosecond);

/// The parses and writes of a day without shipments, on the texts such a
/// day meets: 37 counts and 42 amounts read, 9 counts, 14 amounts and the
/// profit written.
void TestiDiUnPasso(benchmark::State& stato) {
    const std::array<std::string, 37> conteggi{
        "57", "0", "0",  "0",   "3", "0", "0",   "0", "4",  "4",   "4", "17",  "3",   "9",  "0", "12", "2", "17", "9",
        "12", "0", "17", "365", "0", "9", "365", "0", "12", "365", "0", "106", "365", "14", "5", "5",  "5", "0"};
    const std::array<std::string, 42> importi{
        "2300",    "100",     "1200",   "100",     "2400",     "100",  "2300",    "1200", "2400",    "1610",     "70",
        "840",     "70",      "1680",   "70",      "1610",     "840",  "1680",    "160",  "7,5",     "5",        "7,5",
        "12,3456", "0,25",    "70",     "9,8765",  "0,25",     "70",   "11,2233", "0,25", "70",      "301,4329", "0,21",
        "70",      "12,3456", "9,8765", "11,2233", "301,4329", "5900", "4130",    "180",  "334,9783"};
    const std::array<std::int32_t, 9> interi{58, 3, 2, 4, 14, 7, 12, 38, 9};
    const std::array<std::int64_t, 14> somme{230000, 120000,  240000, 590000, 161000, 84000,   168000,
                                             413000, 1800000, 123456, 98765,  112233, 3014329, 3349783};
    for (auto _ : stato) {
        for (const std::string& t : conteggi) benchmark::DoNotOptimize(LeggiIntero(t));
        for (const std::string& t : importi) benchmark::DoNotOptimize(LeggiImporto(t));
        for (const std::int32_t n : interi) benchmark::DoNotOptimize(TestoIntero(n));
        for (const std::int64_t c : somme) benchmark::DoNotOptimize(TestoImporto(Currency{c}));
        benchmark::DoNotOptimize(TestoProfitto(Currency{12768543}));
    }
}
BENCHMARK(TestiDiUnPasso);

}  // namespace
}  // namespace sim
