// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison with the advisor on a 200-day run, a class's results from
// 30 run files of 200 days, files read included, and from one hostile file
// as large as a run file may be, made to cost its checker the most: its time
// (the goal: under 5 s) and the most memory it holds at once (the goal:
// about twice the file, under 150 MB for 64 MB).

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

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

/// A line of /proc/self/status, in bytes: "VmRSS", "VmHWM".
std::size_t statoDelProcesso(const std::string& campo) {
    std::ifstream stato("/proc/self/status");
    for (std::string riga; std::getline(stato, riga);) {
        if (riga.starts_with(campo + ":")) return std::stoul(riga.substr(campo.size() + 1)) * 1024;
    }
    return 0;
}

/// The most resident memory while `f` runs, above what was resident before:
/// what the system lends the program at its peak, as `time -v` tells it. It
/// runs in a child process, its peak reset first, with the allocator set as
/// the console sets it (console/main.cpp).
std::size_t piccoResidente(const std::function<void()>& f) {
    int tubo[2];
    if (::pipe(tubo) != 0) return 0;
    if (::fork() == 0) {
        ::mallopt(M_MMAP_THRESHOLD, 128 * 1024);
        ::malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        const std::size_t prima = statoDelProcesso("VmRSS");
        f();
        const std::size_t picco = statoDelProcesso("VmHWM") - prima;
        (void)!::write(tubo[1], &picco, sizeof picco);
        ::_exit(0);
    }
    ::close(tubo[1]);
    std::size_t picco = 0;
    (void)!::read(tubo[0], &picco, sizeof picco);
    ::close(tubo[0]);
    ::wait(nullptr);
    return picco;
}

/// The kinds of hostile file: one long text that every day reads, or that
/// travels for days and is counted in every holding cost, or no long text
/// but as many days as fit, the day set back at the day limit.
enum class Ostile { Prezzo, Ordine, Giorni };

/// A run file of about `megabyte` MB made to cost its checker the most.
/// The long texts are a price read three times a day for 200 days, or an
/// order that travels; then thousands of views of the parameters and
/// advisor's proposals. The many days are 100,000.
TCorsa corsaOstile(std::size_t megabyte, Ostile tipo) {
    if (tipo == Ostile::Giorni) return corsaDiGiorni(100000, 10);
    TCorsa corsa;
    TNessunaFinestra finestre;
    const bool ordine = tipo == Ostile::Ordine;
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
    return corsa;
}

void ClasseFileOstile(benchmark::State& stato) {
    const auto megabyte = static_cast<std::size_t>(stato.range(0));
    const auto tipo = static_cast<Ostile>(stato.range(1));
    const TCartellaProvvisoria cartella;
    const std::string file = cartella.file("ostile.simcorsa");
    std::size_t eventi = 0;
    {
        const TCorsa corsa = corsaOstile(megabyte, tipo);
        salvaFileCorsa(file, corsa.giornale());
        eventi = corsa.giornale().size();
    }
    const std::size_t picco = piccoResidente([&] { benchmark::DoNotOptimize(risultatiClasse({file})); });
    TClasse classe;
    for (auto _ : stato) classe = risultatiClasse({file});
    // The long texts are numbers: verified. The days set back are not admitted.
    const char* atteso = tipo == Ostile::Giorni ? "non ammessa: giorno impostato al giorno 200" : "verificata";
    if (classe.righe.size() != 1 || classe.righe[0].stato != atteso)
        stato.SkipWithError(("not as expected: " + classe.righe[0].stato).c_str());
    const auto dimensione = static_cast<double>(std::filesystem::file_size(file));
    stato.counters["MB"] = dimensione / (1 << 20);
    stato.counters["eventi"] = static_cast<double>(eventi);
    stato.counters["MB di picco"] = static_cast<double>(picco) / (1 << 20);
    stato.counters["picco su file"] = static_cast<double>(picco) / dimensione;
}
BENCHMARK(ClasseFileOstile)
    ->Args({8, static_cast<int>(Ostile::Prezzo)})
    ->Args({64, static_cast<int>(Ostile::Prezzo)})
    ->Args({64, static_cast<int>(Ostile::Ordine)})
    ->Args({64, static_cast<int>(Ostile::Giorni)})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sim
