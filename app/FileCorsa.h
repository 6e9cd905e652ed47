// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Run files on disk: written whole or not at all, and read back only when
// every line is well formed and every event agrees with its replay.

#include <string>
#include <variant>
#include <vector>

#include "model/analisi/Registro.h"
#include "model/corsa/Giornale.h"

namespace sim {

/// The largest run file read: a 200-day run takes about 120 KB.
inline constexpr std::size_t limiteFileCorsa = 64 * 1024 * 1024;

/// A run read from a file and checked.
struct TCorsaLetta {
    TGiornale giornale;
    TIstantanea fine;                     ///< the run as its journal leaves it
    std::vector<TGiornoRegistro> giorni;  ///< its day ledger
    int versione = 0;                     ///< of the file's format
};

/// What makes a file not a good run file.
struct TDifettoCorsa {
    enum class Tipo {
        Illeggibile,  ///< the file cannot be read (missing, a folder, no permission, too large)
        Vuoto,
        NonDiCorsa,  ///< some other file
        Recente,     ///< from a newer version of the program
        Troncato,    ///< a write cut short
        Malformato,  ///< a line the format does not allow
        Alterato,    ///< an event that its replay does not give: edited by hand
    };
    Tipo tipo;
    std::string messaggio;  ///< in Italian, naming the file and the line
    std::string motivo;     ///< the same without the file's name: the line and why
    std::string giorno;     ///< for an altered file: the day of the altered event
};

/// Reads and checks a run file: the run, or what is wrong with the file.
/// With `troncaturaAmmessa`, a last line cut short by a crash is left out.
std::variant<TCorsaLetta, TDifettoCorsa> leggiFileCorsa(const std::string& percorso, bool troncaturaAmmessa = false);

/// The same, throwing ErroreFile with the message when the file is not good.
TCorsaLetta apriFileCorsa(const std::string& percorso, bool troncaturaAmmessa = false);

/// Writes the run's journal to the file, atomically; a run larger than
/// limiteFileCorsa, which could not be opened again, is refused unwritten.
void salvaFileCorsa(const std::string& percorso, const TGiornale& giornale);

}  // namespace sim
