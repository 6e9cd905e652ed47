// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing and writing number texts, and a confirmation of the defaults.

#include <benchmark/benchmark.h>

#include "model/giorno/Conferma.h"
#include "model/giorno/Numeri.h"

namespace sim {
namespace {

void LeggiInteroBreve(benchmark::State& s) {
    const std::string t = "14";
    for (auto _ : s) benchmark::DoNotOptimize(LeggiIntero(t));
}
BENCHMARK(LeggiInteroBreve);

// The text becomes a std::string before the loop, so building it is not part of the measured time.
void LeggiImportoTesto(benchmark::State& s, const char* testo) {
    const std::string t = testo;
    for (auto _ : s) benchmark::DoNotOptimize(LeggiImporto(t));
}
BENCHMARK_CAPTURE(LeggiImportoTesto, "0,21", "0,21");
BENCHMARK_CAPTURE(LeggiImportoTesto, "14", "14");
// The longest amount that fits: in ten-thousandths it is 9223372036854775807, the largest signed
// 64-bit integer.
BENCHMARK_CAPTURE(LeggiImportoTesto, "922337203685477,5807", "922337203685477,5807");

void TestoImportoBreve(benchmark::State& s) {
    Currency a{74329};  // 7,4329
    for (auto _ : s) {
        // Since `a` is not const, this makes the compiler assume that its value may have changed,
        // so the conversion below is neither computed in advance nor moved out of the loop.
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(TestoImporto(a));
    }
}
BENCHMARK(TestoImportoBreve);

void TestoProfittoBreve(benchmark::State& s) {
    Currency a{2026260};  // 202,626
    for (auto _ : s) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(TestoProfitto(a));
    }
}
BENCHMARK(TestoProfittoBreve);

void TestoInteroBreve(benchmark::State& s) {
    std::int32_t n = 106;
    for (auto _ : s) {
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(TestoIntero(n));
    }
}
BENCHMARK(TestoInteroBreve);

// The state is built once, outside the loop: from the second iteration on, `conferma` works on
// what the call before it left there.
void ConfermaPredefinita(benchmark::State& s) {
    const TParametri p;
    TStatoSimulazione st;
    for (auto _ : s) {
        conferma(p, st);
        benchmark::DoNotOptimize(st);
    }
}
BENCHMARK(ConfermaPredefinita);

}  // namespace
}  // namespace sim
