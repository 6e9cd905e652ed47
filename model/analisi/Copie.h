// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs of a class that played alike: the same orders on every day, or on
// all but a few. Found in time linear in the class: each run is hashed
// whole, and in as many blocks of days as one more than the days it may
// differ on (runs that differ on that many days share at least one block
// whole); only runs that share a hash are compared.

#include <cstddef>
#include <optional>
#include <vector>

#include "Partita.h"

namespace sim {

/// A run to compare: its group (the exercise it was played on) and what it played.
struct TGiocata {
    std::size_t gruppo;
    const TPartita* partita;  ///< none for a run that was not played out
};

/// Another run like one: the days on which they placed other orders, 0 for
/// the same game.
struct TSomiglianza {
    std::size_t altra;
    std::size_t giorniDiversi;
    friend bool operator==(const TSomiglianza&, const TSomiglianza&) = default;
};

/// The days on which a run of so many days may differ from another and
/// still be almost the same: a tenth of them, at most three.
std::size_t giorniQuasiUguali(std::size_t giorni);

/// For each run, the run of its group most like it: one that played the
/// same game (the first other of them), or else one that differs on the
/// fewest days, up to giorniQuasiUguali; none when there is no such run.
std::vector<std::optional<TSomiglianza>> somiglianze(const std::vector<TGiocata>& giocate);

}  // namespace sim
