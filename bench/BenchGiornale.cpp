// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The run's journal: what recording adds to a day (also paired turn by turn
// with the day unrecorded), replaying and checking a 200-day run, a 200-day
// run file written, read and opened, with the journal's size in memory and
// on disk; and the day ledger of such a run, as CSV, and its indicators.
// How recording and undo go with the run's length: BenchDurate.cpp.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "Cartella.h"
#include "Comune.h"
#include "app/FileCorsa.h"
#include "model/analisi/FormatoCorsa.h"
#include "model/analisi/Indicatori.h"
#include "model/analisi/Registro.h"
#include "model/corsa/Corsa.h"
#include "model/corsa/Ripetizione.h"
#include "model/giorno/Passo.h"

namespace sim {
namespace {

TCorsa duecentoGiorni() { return corsaDiGiorni(ultimoGiorno); }

/// The same days as PassoGiornaliero (BenchPasso.cpp), recorded.
void PassoRegistrato(benchmark::State& stato) {
    TCorsa corsa;
    TNessunaFinestra finestre;
    int giorno = ultimoGiorno;
    for (auto _ : stato) {
        if (giorno == ultimoGiorno) {
            stato.PauseTiming();
            corsa.nuova();
            corsa.conferma();
            corsa.sim.generatore.Seme = 12345;
            giorno = 0;
            stato.ResumeTiming();
        }
        ordiniTipici(corsa.sim.stato, giorno++);
        corsa.passo(finestre);
    }
    benchmark::DoNotOptimize(corsa.sim.stato.Profitto);
}
BENCHMARK(PassoRegistrato);

/// What recording adds to a day, on a machine whose speed changes from one
/// second to the next: the same 200 days played in turn unrecorded and
/// recorded, again and again, so that a change slows both alike. Counters:
/// ns a day of each, and the median over the turns of recorded / unrecorded.
void RegistrazioneAppaiata(benchmark::State& stato) {
    using Orologio = std::chrono::steady_clock;
    TSimulazione sim;
    TCorsa corsa;
    TNessunaFinestra finestre;
    std::vector<double> rapporti;
    double passo = 0, registrato = 0;
    for (auto _ : stato) {
        nuovaCorsa(sim);
        const auto a = Orologio::now();
        for (int giorno = 0; giorno < ultimoGiorno; ++giorno) {
            ordiniTipici(sim.stato, giorno);
            passoGiornaliero(sim, finestre);
        }
        const auto b = Orologio::now();
        corsa.nuova();
        corsa.conferma();
        corsa.sim.generatore.Seme = 12345;
        const auto c = Orologio::now();
        for (int giorno = 0; giorno < ultimoGiorno; ++giorno) {
            ordiniTipici(corsa.sim.stato, giorno);
            corsa.passo(finestre);
        }
        const auto d = Orologio::now();
        const double p = std::chrono::duration<double, std::nano>(b - a).count();
        const double r = std::chrono::duration<double, std::nano>(d - c).count();
        passo += p;
        registrato += r;
        rapporti.push_back(r / p);
    }
    const auto giorni = static_cast<double>(stato.iterations()) * ultimoGiorno;
    std::nth_element(rapporti.begin(), rapporti.begin() + static_cast<std::ptrdiff_t>(rapporti.size() / 2),
                     rapporti.end());
    stato.counters["ns passo"] = passo / giorni;
    stato.counters["ns registrato"] = registrato / giorni;
    stato.counters["rapporto"] = rapporti[rapporti.size() / 2];
}
BENCHMARK(RegistrazioneAppaiata)->Unit(benchmark::kMicrosecond);

void Ripeti200Giorni(benchmark::State& stato) {
    const TCorsa corsa = duecentoGiorni();
    for (auto _ : stato) benchmark::DoNotOptimize(ripeti(corsa.giornale(), corsa.giornale().size()));
    stato.counters["eventi"] = static_cast<double>(corsa.giornale().size());
    stato.counters["KB in memoria"] = static_cast<double>(corsa.giornale().memoria()) / 1024;
}
BENCHMARK(Ripeti200Giorni)->Unit(benchmark::kMicrosecond);

void Verifica200Giorni(benchmark::State& stato) {
    const TCorsa corsa = duecentoGiorni();
    for (auto _ : stato) benchmark::DoNotOptimize(primaDivergenza(corsa.giornale()));
}
BENCHMARK(Verifica200Giorni)->Unit(benchmark::kMicrosecond);

void Scrivi200Giorni(benchmark::State& stato) {
    const TCorsa corsa = duecentoGiorni();
    std::size_t byte = 0;
    for (auto _ : stato) byte = scriviCorsa(corsa.giornale()).size();
    stato.counters["KB su disco"] = static_cast<double>(byte) / 1024;
}
BENCHMARK(Scrivi200Giorni)->Unit(benchmark::kMicrosecond);

void Leggi200Giorni(benchmark::State& stato) {
    const std::string testo = scriviCorsa(duecentoGiorni().giornale());
    for (auto _ : stato) benchmark::DoNotOptimize(leggiCorsa(testo));
}
BENCHMARK(Leggi200Giorni)->Unit(benchmark::kMicrosecond);

/// Read from the disk, checked line by line and by its replay.
void Apri200Giorni(benchmark::State& stato) {
    const TCartellaProvvisoria cartella;
    const std::string nome = cartella.file("corsa.simcorsa");
    salvaFileCorsa(nome, duecentoGiorni().giornale());
    for (auto _ : stato) benchmark::DoNotOptimize(apriFileCorsa(nome));
}
BENCHMARK(Apri200Giorni)->Unit(benchmark::kMicrosecond);

/// The ledger of a 200-day run computed from its journal, as a window
/// opened on the run does.
void Registro200Giorni(benchmark::State& stato) {
    const TCorsa corsa = duecentoGiorni();
    for (auto _ : stato) {
        TRegistro registro;
        registro.aggiorna(corsa.giornale());
        benchmark::DoNotOptimize(registro.giorni().data());
    }
}
BENCHMARK(Registro200Giorni)->Unit(benchmark::kMicrosecond);

void RegistroCsv200Giorni(benchmark::State& stato) {
    const TCorsa corsa = duecentoGiorni();
    TRegistro registro;
    registro.aggiorna(corsa.giornale());
    std::size_t byte = 0;
    for (auto _ : stato) {
        const std::string csv = registroCsv(registro.giorni());
        byte = csv.size();
        benchmark::DoNotOptimize(csv.data());
    }
    stato.counters["KB"] = static_cast<double>(byte) / 1024;
}
BENCHMARK(RegistroCsv200Giorni)->Unit(benchmark::kMicrosecond);

void Indicatori200Giorni(benchmark::State& stato) {
    const TCorsa corsa = duecentoGiorni();
    TRegistro registro;
    registro.aggiorna(corsa.giornale());
    for (auto _ : stato) benchmark::DoNotOptimize(righeIndicatori(calcolaIndicatori(registro.giorni())));
}
BENCHMARK(Indicatori200Giorni)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sim
