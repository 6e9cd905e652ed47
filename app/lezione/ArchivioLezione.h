// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A lesson's results on disk: every team's run as a run file, and the class
// table of those files, each written whole or not at all.

#include <cstddef>
#include <string>

#include "Lezione.h"

namespace sim {

/// "squadra-007.simcorsa": team 7 (counted from 1), so that the files list in order.
std::string fileDellaSquadra(std::size_t squadra);

/// Writes every team's run file and risultati.csv into the folder; throws
/// ErroreFile at the first that cannot be written.
void salvaLezione(const TLezione& lezione, const std::string& cartella);

}  // namespace sim
