// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TPartita: what a run played, whatever else its file holds: the orders it
// placed on each of its days, as its ledger has them. Two files that played
// the same orders on the same days played the same game, however their
// lines differ ("010" for "10", a look at the parameters, an order typed
// twice).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Registro.h"

namespace sim {

class TPartita {
public:
    explicit TPartita(const std::vector<TGiornoRegistro>& giorni);

    std::size_t giorni() const { return valori_.size() / perGiorno; }
    /// A hash of the days from `da` up to `a` (excluded).
    std::uint64_t hash(std::size_t da, std::size_t a) const;
    /// The days on which the two placed other orders, counted up to `oltre`
    /// and no further; runs of different lengths differ on every day.
    std::size_t giorniDiversi(const TPartita& altra, std::size_t oltre) const;

    friend bool operator==(const TPartita&, const TPartita&) = default;

private:
    /// Per day: its number, then the four orders placed, warehouse first
    /// (0 for none, -1 when the step could not read it).
    static constexpr std::size_t perGiorno = 5;
    std::vector<std::int32_t> valori_;
};

}  // namespace sim
