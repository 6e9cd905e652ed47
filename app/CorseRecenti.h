// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The run files last opened or saved, as the File menu lists them: the
// latest first, each once, a few of them.

#include <cstddef>
#include <string>
#include <vector>

namespace sim {

inline constexpr std::size_t massimoCorseRecenti = 8;

/// `elenco` with `percorso` first, the same file further down taken away,
/// and the oldest beyond massimoCorseRecenti dropped. Paths are compared
/// as they are written: give them absolute and clean.
std::vector<std::string> conCorsaRecente(std::vector<std::string> elenco, const std::string& percorso);

}  // namespace sim
