// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Partita.h"

#include <algorithm>

namespace sim {

TPartita::TPartita(const std::vector<TGiornoRegistro>& giorni) {
    valori_.reserve(giorni.size() * perGiorno);
    for (const TGiornoRegistro& g : giorni) {
        valori_.push_back(g.giorno);
        for (const TSitoGiorno& s : g.siti) valori_.push_back(s.ordinati.value_or(-1));
    }
}

std::uint64_t TPartita::hash(std::size_t da, std::size_t a) const {
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a over the values' bytes
    for (std::size_t i = da * perGiorno; i < a * perGiorno; ++i) {
        for (std::uint32_t v = static_cast<std::uint32_t>(valori_[i]), b = 0; b < 4; ++b, v >>= 8)
            h = (h ^ (v & 0xFF)) * 1099511628211ull;
    }
    return h;
}

std::size_t TPartita::giorniDiversi(const TPartita& altra, std::size_t oltre) const {
    if (giorni() != altra.giorni()) return std::max(giorni(), altra.giorni());
    std::size_t diversi = 0;
    for (std::size_t i = 0; i < valori_.size() && diversi <= oltre; i += perGiorno) {
        diversi += !std::equal(valori_.begin() + i, valori_.begin() + i + perGiorno, altra.valori_.begin() + i);
    }
    return diversi;
}

}  // namespace sim
