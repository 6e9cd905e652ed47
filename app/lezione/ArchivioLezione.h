// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A lesson's results on disk: every team's run as a run file, beside it who
// played it, the class table of those files with each team's players, and
// every player of the lesson; each written whole or not at all.

#include <cstddef>
#include <string>

#include "Lezione.h"

namespace sim {

/// "squadra-007.simcorsa": team 7 (counted from 1), so that the files list in order.
std::string fileDellaSquadra(std::size_t squadra);

/// "squadra-007.giocatori.txt": who played team 7's run, beside its file.
std::string fileGiocatoriDellaSquadra(std::size_t squadra);

/// Writes into the folder every team's run file and its players' file,
/// risultati.csv and giocatori.csv; throws ErroreFile at the first that
/// cannot be written.
void salvaLezione(const TLezione& lezione, const std::string& cartella);

}  // namespace sim
