// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class's entries in the table's order, with their ranks, and the runs
// that played alike naming one another.

#include <vector>

#include "ClasseVoce.h"

namespace sim {

/// Orders the entries by part (GruppoClasse) and ranks the ranked ones:
/// within each exercise, a run in mode "fisse" by its profit, in mode
/// "casuali" by its profit less the advisor's, best first, equal figures
/// sharing a rank. The incomplete ones follow by exercise, the longest
/// first; every other part is by name.
void classifica(std::vector<TVoceClasse>& voci);

/// Adds to each run that played like another of its exercise "stessa
/// partita di FILE", or "quasi uguale a FILE (3 giorni diversi)" (Copie.h).
void segnaCopie(std::vector<TVoceClasse>& voci);

}  // namespace sim
