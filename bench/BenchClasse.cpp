// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison with the advisor on a 200-day run, and a class's results
// from 30 run files of 200 days, files read included.

#include <benchmark/benchmark.h>

#include "Cartella.h"
#include "app/Classe.h"
#include "app/FileCorsa.h"
#include "model/Confronto.h"
#include "model/Corsa.h"
#include "model/Registro.h"

namespace sim {
namespace {

/// A student of the exercise: orders `ordine` for each shop every `ogni` days.
TCorsa studente(int ordine, int ogni) {
    TCorsa corsa;
    TNessunaFinestra finestre;
    corsa.sim.generatore.Seme = 2026;
    corsa.nuova();
    corsa.conferma();
    for (int g = 0; g < 200; ++g) {
        if (g % ogni == 0) corsa.sim.stato.ordine_N1 = corsa.sim.stato.ordine_N2 = std::to_string(ordine);
        if (g % 25 == 0) corsa.sim.stato.ordine_M = "200";
        corsa.passo(finestre);
    }
    return corsa;
}

/// The advisor's run, both ledgers and the table of the two.
void Confronto200Giorni(benchmark::State& stato) {
    const TCorsa corsa = studente(14, 5);
    TRegistro utente;
    utente.aggiorna(corsa.giornale(), 0);
    for (auto _ : stato) {
        benchmark::DoNotOptimize(confronta(utente.giorni(), registroDelConsigliere(corsa.giornale())));
    }
}
BENCHMARK(Confronto200Giorni)->Unit(benchmark::kMicrosecond);

void Classe30Corse(benchmark::State& stato) {
    const TCartellaProvvisoria cartella;
    for (int i = 0; i < 30; ++i) {
        salvaFileCorsa(cartella.file("studente" + std::to_string(i) + ".simcorsa"), studente(5 + i, 3 + i % 6).giornale());
    }
    for (auto _ : stato) benchmark::DoNotOptimize(risultatiCsv(risultatiClasse({cartella.percorso()})));
}
BENCHMARK(Classe30Corse)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sim
