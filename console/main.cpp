// simulazione-console: with no argument, the windows' handlers driven by
// text commands on standard input. With --registro FILE, the day ledger of a
// run file as CSV on standard output.

#include <cstring>
#include <iostream>
#include <string>

#include "Console.h"
#include "Registri.h"

namespace {

constexpr const char* uso =
    "Uso: simulazione-console                 comandi dallo standard input\n"
    "     simulazione-console --registro FILE il registro dei giorni di una corsa, in CSV\n";

}  // namespace

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
    if (argc == 1) {
        sim::TConsole console(std::cin, std::cout);
        console.esegui();
        return 0;
    }
    const std::string opzione = argv[1];
    if (opzione == "--help" || opzione == "-h") {
        std::cout << uso;
        return 0;
    }
    if (opzione == "--registro" && argc == 3) return sim::scriviRegistro(argv[2], std::cout, std::cerr);
    std::cerr << "simulazione-console: " << (opzione == "--registro" ? "serve un file, uno solo" : "opzione sconosciuta \"" + opzione + "\"")
              << "\n"
              << uso;
    return 2;
}
