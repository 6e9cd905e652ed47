// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace sim {

/// The program's version, the project's, set by the build.
inline constexpr std::string_view versioneProgramma = SIM_VERSIONE;

/// The text of "Informazioni": name, version, what the program is, its
/// licence, and the folder where the recovery copies are kept.
std::string testoInformazioni(std::string_view titolo, std::string_view cartellaRecupero);

}  // namespace sim
