// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a class's table says of itself in its first rows: what its states
// mean and what they cannot show, as the entries and the teacher's choice
// make it worth saying.

#include <string>
#include <vector>

#include "ClasseVoce.h"

namespace sim {

/// The sentences, one a row, for the entries as ranked.
std::vector<std::string> intestazioneClasse(const std::vector<TVoceClasse>& voci, const TSceltaClasse& scelta);

}  // namespace sim
