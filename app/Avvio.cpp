// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Avvio.h"

#include "app/Informazioni.h"

namespace sim {

namespace {

// Turns the command line into one TAvvio: a start of the windows with or without a file, a text to
// write, or an error. leggiAvvio walks the arguments in order and returns at the first one that
// settles the outcome, while errore builds the refusals and ends them with this usage text.
constexpr std::string_view uso =
    "Uso: simulazione [FILE]      FILE: una corsa (.simcorsa) o un esercizio (.simesercizio)\n"
    "     simulazione --version   la versione\n";

TAvvio errore(std::string_view perche, std::string_view argomento) {
    std::string testo = "simulazione: ";
    testo.append(perche).append(" \"").append(argomento).append("\"\n").append(uso);
    return {TAvvio::Azione::Errore, {}, std::move(testo)};
}

}  // namespace

bool chiedeRisposta(std::string_view argomento) {
    return argomento == "--help" || argomento == "-h" || argomento == "--version";
}

TAvvio leggiAvvio(const std::vector<std::string_view>& argomenti) {
    TAvvio avvio;
    for (std::size_t i = 0; i < argomenti.size(); ++i) {
        const std::string_view a = argomenti[i];
        if (chiedeRisposta(a)) {
            // Only what follows is checked: in "a.simcorsa --version" the file read earlier is
            // dropped and the version is written.
            if (i + 1 < argomenti.size())
                return errore(std::string(a) + " non vuole altri argomenti, come", argomenti[i + 1]);
            if (a == "--version")
                return {TAvvio::Azione::Scrivi, {}, "simulazione " + std::string(versioneProgramma) + "\n"};
            return {TAvvio::Azione::Scrivi, {}, std::string(uso)};
        }
        // A file whose name begins with a dash needs a path such as "./-x".
        if (a.starts_with('-')) return errore("opzione sconosciuta", a);
        if (!avvio.file.empty()) return errore("un solo file alla volta, non anche", a);
        avvio.file = a;
    }
    return avvio;
}

}  // namespace sim
