// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Posizioni.h"

#include <algorithm>
#include <numeric>

namespace sim {

std::vector<std::size_t> posizioni(const std::vector<std::optional<Currency>>& merito) {
    std::vector<std::size_t> ordine(merito.size());
    std::iota(ordine.begin(), ordine.end(), std::size_t{0});
    // An unknown merit is below any known one: std::optional orders it first, so the comparison is turned.
    std::stable_sort(ordine.begin(), ordine.end(), [&](std::size_t a, std::size_t b) { return merito[a] > merito[b]; });
    std::vector<std::size_t> p(merito.size());
    for (std::size_t k = 0; k < ordine.size(); ++k) {
        const bool pari = k > 0 && merito[ordine[k - 1]] == merito[ordine[k]];
        p[ordine[k]] = pari ? p[ordine[k - 1]] : k + 1;
    }
    return p;
}

}  // namespace sim
