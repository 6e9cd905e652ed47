// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "model/analisi/Esercizio.h"

namespace sim {

/// The program's version, the project's, set by the build.
inline constexpr std::string_view versioneProgramma = SIM_VERSIONE;

/// The text of "Informazioni": name, version, what the program is, its
/// licence, and the folder where the recovery copies are kept.
std::string testoInformazioni(std::string_view titolo, std::string_view cartellaRecupero);

/// The text that shows an exercise: its fingerprint, what it stands for,
/// and the values that tell one exercise from another at a glance.
/// `dellaCorsa`: the run was confirmed with it; otherwise it is the
/// parameters and the generator's state as they are now.
std::string testoEsercizio(const TEsercizio& esercizio, bool dellaCorsa);

}  // namespace sim
