// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ranks by merit, the one rule of the class table and of the lesson: the
// best first, equal merits sharing the rank of the first of them and the
// next rank counting them all (1, 2, 2, 4); an unknown merit ranks below
// every known one.

#include <cstddef>
#include <optional>
#include <vector>

#include "Numeri.h"

namespace sim {

/// The rank of each merit, from 1, in the order given.
std::vector<std::size_t> posizioni(const std::vector<std::optional<Currency>>& merito);

}  // namespace sim
