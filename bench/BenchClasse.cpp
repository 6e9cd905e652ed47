// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison with the advisor on a 200-day run, a class's results from
// 30 run files of 200 days, files read included, and from one hostile file
// as large as a run file may be, made to cost its checker the most.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "Cartella.h"
#include "Comune.h"
#include "app/Classe.h"
#include "app/FileCorsa.h"
#include "model/analisi/Confronto.h"
#include "model/analisi/Registro.h"
#include "model/corsa/Corsa.h"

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
    utente.aggiorna(corsa.giornale());
    for (auto _ : stato) {
        benchmark::DoNotOptimize(confronta(utente.giorni(), registroDelConsigliere(corsa.giornale())));
    }
}
BENCHMARK(Confronto200Giorni)->Unit(benchmark::kMicrosecond);

void Classe30Corse(benchmark::State& stato) {
    const TCartellaProvvisoria cartella;
    for (int i = 0; i < 30; ++i) {
        salvaFileCorsa(cartella.file("studente" + std::to_string(i) + ".simcorsa"),
                       studente(5 + i, 3 + i % 6).giornale());
    }
    for (auto _ : stato) benchmark::DoNotOptimize(risultatiCsv(risultatiClasse({cartella.percorso()})));
}
BENCHMARK(Classe30Corse)->Unit(benchmark::kMillisecond);

/// A run file of about `megabyte` MB whose bulk is one long text, and a few
/// thousand events that each make the checker look at it again: a price
/// read three times a day for 200 days, or an order that travels for days
/// and is counted in every holding cost, then thousands of views of the
/// parameters and advisor's proposals.
void ClasseFileOstile(benchmark::State& stato) {
    const auto megabyte = static_cast<std::size_t>(stato.range(0));
    const bool ordine = stato.range(1) != 0;
    TCorsa corsa;
    TNessunaFinestra finestre;
    const std::string lungo = std::string(((megabyte - 1) << 20) / (ordine ? 2 : 1), '0');
    if (!ordine) corsa.sim.parametri.R_pezzo = lungo + "100";
    corsa.conferma();
    for (int g = 0; g < 200; ++g) {
        if (ordine && g == 0) corsa.sim.stato.ordine_M = lungo + "300";
        ordiniTipici(corsa.sim.stato, g + 1);
        corsa.passo(finestre);
    }
    for (int i = 0; i < 2000; ++i) {
        corsa.vista();
        corsa.suggerimento();
    }
    const TCartellaProvvisoria cartella;
    const std::string file = cartella.file("ostile.simcorsa");
    salvaFileCorsa(file, corsa.giornale());
    std::vector<TRisultato> r;
    for (auto _ : stato) r = risultatiClasse({file});
    if (r.size() != 1 || r[0].stato != "verificata") stato.SkipWithError(("not verified: " + r[0].stato).c_str());
    stato.counters["MB"] = static_cast<double>(std::filesystem::file_size(file)) / (1 << 20);
    stato.counters["eventi"] = static_cast<double>(corsa.giornale().size());
}
BENCHMARK(ClasseFileOstile)->Args({8, 0})->Args({64, 0})->Args({64, 1})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sim
