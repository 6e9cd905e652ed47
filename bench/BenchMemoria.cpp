// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The memory that saving and opening a run of 100,000 days take at their
// peak, against the size of its file. A program of its own, since counting
// every allocation would slow the others' measurements.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "Allocazioni.h"
#include "Cartella.h"
#include "Comune.h"
#include "app/FileCorsa.h"

namespace sim {
namespace {

/// 100,000 days of orders every tenth day: the file of a run that orders
/// every fifth would pass the 64 MB a run file may have.
TCorsa corsaLunga() { return corsaDiGiorni(100000, 10); }

void misura(benchmark::State& stato, const std::string& file, std::size_t picco) {
    const auto dimensione = static_cast<double>(std::filesystem::file_size(file));
    stato.counters["MB del file"] = dimensione / (1 << 20);
    stato.counters["MB di picco"] = static_cast<double>(picco) / (1 << 20);
    stato.counters["picco su file"] = static_cast<double>(picco) / dimensione;
}

void SalvaCorsaLunga(benchmark::State& stato) {
    const TCorsa corsa = corsaLunga();
    const TCartellaProvvisoria cartella;
    const std::string file = cartella.file("lunga.simcorsa");
    std::size_t picco = 0;
    for (auto _ : stato) {
        const TPiccoDiMemoria memoria;
        salvaFileCorsa(file, corsa.giornale());
        picco = memoria.byte();
    }
    misura(stato, file, picco);
}
BENCHMARK(SalvaCorsaLunga)->Unit(benchmark::kMillisecond);

void ApriCorsaLunga(benchmark::State& stato) {
    const TCartellaProvvisoria cartella;
    const std::string file = cartella.file("lunga.simcorsa");
    salvaFileCorsa(file, corsaLunga().giornale());
    std::size_t picco = 0;
    for (auto _ : stato) {
        const TPiccoDiMemoria memoria;
        benchmark::DoNotOptimize(apriFileCorsa(file));
        picco = memoria.byte();
    }
    misura(stato, file, picco);
}
BENCHMARK(ApriCorsaLunga)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sim
