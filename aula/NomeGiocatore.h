// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A student's name as the lesson keeps it: what was typed, without what does
// not show or shows as something else (controls, bidirectional overrides,
// zero-width and private-use characters), blanks trimmed and runs of them
// made one space, in Unicode's composed form (NFC). The students' page
// cleans and counts a name the same way before sending it.

#include <string>
#include <string_view>
#include <variant>

namespace sim {

struct TNomeRifiutato {
    std::string motivo;  ///< for the student, in Italian
};

/// Characters a name has at most, counted as the page counts them (UTF-16 units).
inline constexpr int lunghezzaMassimaNome = 40;

/// The name as kept, or why it cannot be one.
std::variant<std::string, TNomeRifiutato> nomeDelGiocatore(std::string_view scritto);

/// What two names are the same by: the name with its case folded.
std::string chiaveDelNome(std::string_view nome);

}  // namespace sim
