// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sim {

/// What the windowed program's command line asks for.
struct TAvvio {
    enum class Azione {
        Avvia,   ///< open the windows, with `file` when it is not empty
        Scrivi,  ///< write `testo` on the standard output and stop
        Errore,  ///< write `testo` on the standard error and stop with status 2
    };
    Azione azione = Azione::Avvia;
    std::string file;  ///< the run or exercise file to open
    std::string testo;
};

/// Reads the arguments after the program's name: at most one file, or
/// --help, or --version, which nothing may follow.
TAvvio leggiAvvio(const std::vector<std::string_view>& argomenti);

/// Whether the argument is --help, -h or --version: a question both programs
/// answer, then stop; nothing may follow it.
bool chiedeRisposta(std::string_view argomento);

}  // namespace sim
