// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a lesson refuses what a student typed as an order, in words for a
// fifteen-year-old: the text is read as the main window reads an order (a
// whole count, 0 or more), but the reason is the lesson's own, not the
// main window's box.

#include <optional>
#include <string>
#include <string_view>

namespace sim {

/// Why the text is not an order the main window plays; none when it is one.
std::optional<std::string> motivoOrdineRifiutato(std::string_view testo);

}  // namespace sim
