// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison with the advisor on a 200-day run, a class's results from
// 30 run files of 200 days, files read included, and from one hostile file
// as large as a run file may be, made to cost its checker the most: its time
// (the goal: under 5 s) and the most memory the console holds at once to
// check it (the goal: about twice the file, under 150 MB for 64 MB).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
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

/// The most memory that simulazione-console holds to check `file` as a
/// class of one, its own start included: what the system lends it at its
/// peak, as `time -v` tells it; 0 when it fails. A process of its own, so
/// that the heap this one was left by the benchmarks before (blocks freed
/// in its middle, which glibc hands out again to large buffers, and keeps
/// once they are freed) weighs nothing. The system's peak of a process
/// counts what it held before its exec too: the copy of this one that
/// execs gives back what it can and starts its peak again first.
std::size_t piccoDellaConsole(const std::string& file) {
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        ::malloc_trim(0);
        const int azzera = ::open("/proc/self/clear_refs", O_WRONLY);
        (void)!::write(azzera, "5", 1);
        ::close(azzera);
        const int nulla = ::open("/dev/null", O_WRONLY);
        ::dup2(nulla, STDOUT_FILENO);
        ::close(nulla);
        ::execl(SIM_CONSOLE, "simulazione-console", "--classe", file.c_str(), nullptr);
        ::_exit(127);
    }
    int stato = 0;
    rusage uso{};
    if (figlio < 0 || ::wait4(figlio, &stato, 0, &uso) != figlio || !WIFEXITED(stato) || WEXITSTATUS(stato) != 0) {
        return 0;
    }
    return static_cast<std::size_t>(uso.ru_maxrss) * 1024;  // in KiB
}

/// The kinds of hostile file: one long text that every day reads, or that
/// travels for days and is counted in every holding cost, or no long text
/// but as many days as fit, the day set back at the day limit, or one long
/// text in the starting snapshot.
enum class Ostile { Prezzo, Ordine, Giorni, Inizio };

/// A run file of about `megabyte` MB made to cost its checker the most.
/// The long texts are a price read three times a day for 200 days, or an
/// order that travels, or a price typed before "Nuova", which the journal
/// that starts there holds in its snapshot; then thousands of views of the
/// parameters and advisor's proposals. The many days are 100,000.
TCorsa corsaOstile(std::size_t megabyte, Ostile tipo) {
    if (tipo == Ostile::Giorni) return corsaDiGiorni(100000, 10);
    TCorsa corsa;
    TNessunaFinestra finestre;
    const bool ordine = tipo == Ostile::Ordine;
    const std::string lungo = std::string(((megabyte - 1) << 20) / (ordine ? 2 : 1), '0');
    if (!ordine) corsa.sim.parametri.R_pezzo = lungo + "100";
    if (tipo == Ostile::Inizio) corsa.nuova();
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
    const std::size_t picco = piccoDellaConsole(file);
    if (picco == 0) stato.SkipWithError("simulazione-console --classe failed");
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
    ->Args({64, static_cast<int>(Ostile::Inizio)})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sim
