// SPDX-License-Identifier: GPL-3.0-or-later
// simulazione-console: with no argument, the windows' handlers driven by
// text commands on standard input. With --registro FILE, the day ledger of a
// run file as CSV on standard output; with --classe FILE..., a class's
// results.

#include <cstring>
#include <iostream>
#include <string>

#include "Console.h"
#include "Registri.h"
#include "Uscita.h"
#include "app/Informazioni.h"

namespace {

constexpr const char* uso =
    "Uso: simulazione-console                     comandi dallo standard input\n"
    "     simulazione-console --registro FILE     il registro dei giorni di una corsa, in CSV\n"
    "     simulazione-console --classe FILE...    i risultati di una classe (file di corsa o cartelle), in CSV\n"
    "     simulazione-console --version           la versione\n";

}  // namespace

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
    sim::TUscitaStandard uscita;  // a write that fails is an error: exit status 1
    if (argc == 1) {
        sim::TConsole console(std::cin, uscita);
        console.esegui();
        return uscita.concludi(0, std::cerr);
    }
    const std::string opzione = argv[1];
    if (opzione == "--help" || opzione == "-h") {
        std::cout << uso;
        return 0;
    }
    if (opzione == "--version" && argc == 2) {
        std::cout << "simulazione-console " << sim::versioneProgramma << "\n";
        return 0;
    }
    if (opzione == "--registro" && argc == 3) {
        return uscita.concludi(sim::scriviRegistro(argv[2], uscita, std::cerr), std::cerr);
    }
    if (opzione == "--classe" && argc > 2) {
        return uscita.concludi(sim::scriviRisultatiClasse({argv + 2, argv + argc}, uscita), std::cerr);
    }
    std::string errore = "opzione sconosciuta \"" + opzione + "\"";
    if (opzione == "--registro") errore = "--registro vuole un file, uno solo";
    if (opzione == "--classe") errore = "--classe vuole almeno un file o una cartella";
    std::cerr << "simulazione-console: " << errore << "\n" << uso;
    return 2;
}
