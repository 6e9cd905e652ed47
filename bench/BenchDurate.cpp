// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a run's journal costs as the run grows, at 200, 2,000, 20,000 and
// 100,000 days of the typical plan: a day recorded, over the whole run and
// in its dearest tenth; one day taken back; ten in a row, with the memory
// they take at their peak beside the journal's own. None of these should
// grow with the run.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <numeric>
#include <optional>

#include "Allocazioni.h"
#include "Comune.h"

namespace sim {
namespace {

using Orologio = std::chrono::steady_clock;

double secondi(Orologio::time_point da, Orologio::time_point a) {
    return std::chrono::duration<double>(a - da).count();
}

void durate(benchmark::internal::Benchmark* b) {
    for (const std::int64_t giorni : {200, 2000, 20000, 100000}) b->Arg(giorni);
    b->UseManualTime()->Unit(benchmark::kMicrosecond);
}

/// A run of range(0) days recorded from its confirmation, a tenth of it at
/// a time. Counters: µs a day over the whole run, and in its dearest tenth
/// (where a journal that grows by copying itself would copy). Each run has
/// its memory from the system, as a run of the program has, not the memory
/// that the run before gave back: a short run would find it ready and in the
/// cache, a long one would not.
void GiornoRegistrato(benchmark::State& stato) {
    const int giorni = static_cast<int>(stato.range(0));
    const int decimo = giorni / 10;
    std::array<double, 10> decimi{};
    for (auto _ : stato) {
        ::malloc_trim(0);
        TCorsa corsa = corsaDiGiorni(0);
        const auto inizio = Orologio::now();
        auto da = inizio;
        for (int d = 0; d < 10; ++d) {
            giocaGiorni(corsa, d * decimo, (d + 1) * decimo);
            const auto a = Orologio::now();
            decimi[d] += secondi(da, a);
            da = a;
        }
        benchmark::DoNotOptimize(corsa.giornale().size());
        stato.SetIterationTime(secondi(inizio, da));
    }
    const auto n = static_cast<double>(stato.iterations());
    const double tutti = std::accumulate(decimi.begin(), decimi.end(), 0.0);
    stato.counters["us a giorno"] = 1e6 * tutti / (n * giorni);
    stato.counters["us a giorno, decimo piu caro"] =
        1e6 * *std::max_element(decimi.begin(), decimi.end()) / (n * decimo);
}
BENCHMARK(GiornoRegistrato)->Apply(durate);

/// `quanti` days taken back in a row from a run of range(0) days, then
/// played again, untimed, for the next turn. The memory at the peak of the
/// first turn, above what was in use before it, beside the journal's.
void annulla(benchmark::State& stato, int quanti) {
    TCorsa corsa = corsaDiGiorni(static_cast<int>(stato.range(0)));
    TNessunaFinestra finestre;
    const double giornale = static_cast<double>(corsa.giornale().memoria());
    std::optional<TPiccoDiMemoria> memoria;
    memoria.emplace();
    std::size_t picco = 0;
    for (auto _ : stato) {
        const auto a = Orologio::now();
        for (int i = 0; i < quanti; ++i) corsa.annullaUltimoGiorno();
        const auto b = Orologio::now();
        if (memoria) picco = memoria->byte();
        memoria.reset();
        for (int i = 0; i < quanti; ++i) corsa.passo(finestre);
        stato.SetIterationTime(secondi(a, b));
    }
    stato.counters["KB del giornale"] = giornale / 1024;
    stato.counters["KB di picco"] = static_cast<double>(picco) / 1024;
    stato.counters["picco su giornale"] = static_cast<double>(picco) / giornale;
}

void UnGiornoAnnullato(benchmark::State& stato) { annulla(stato, 1); }
BENCHMARK(UnGiornoAnnullato)->Apply(durate);

void DieciGiorniAnnullati(benchmark::State& stato) { annulla(stato, 10); }
BENCHMARK(DieciGiorniAnnullati)->Apply(durate);

}  // namespace
}  // namespace sim
