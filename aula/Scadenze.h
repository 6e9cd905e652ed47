// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TScadenze: when each team's day runs out of time, on the host's clock (in
// milliseconds). A day's time starts when the day can be played, stops while
// the lesson is paused and goes on at the resume; it is set again when the
// team plays a day or the teacher changes the timer.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/lezione/Lezione.h"

namespace sim {

class TScadenze {
public:
    /// Follows the lesson as it is now.
    void aggiorna(const TLezione& lezione, std::int64_t ora);
    /// Every day set again from the timer, as when the teacher changes it.
    void riparte(const TLezione& lezione, std::int64_t ora);
    /// The teams whose time has run out, with the day it ran out for (the day to be played).
    std::vector<std::pair<std::size_t, std::int32_t>> scadute(std::int64_t ora) const;
    /// No more time for the team's day: it was played, or cannot be.
    void ferma(std::size_t squadra) { scadenze_.at(squadra) = {}; }
    /// The seconds the team's day may still wait; none without a timer.
    std::optional<int> secondiRimasti(std::size_t squadra, std::int64_t ora) const;
    /// When the team's day began to wait for its orders: the last day played, or the lesson's start.
    std::int64_t inizioDelGiorno(std::size_t squadra) const { return inizi_.at(squadra).ora; }

private:
    struct TScadenza {
        std::int32_t giorno = -1;            ///< the day it was set for
        std::optional<std::int64_t> quando;  ///< while the lesson runs
        std::optional<std::int64_t> rimasti; ///< while paused
    };
    struct TInizio {
        std::int32_t giorno = -1;
        bool inCorso = false;  ///< the lesson was under way then
        std::int64_t ora = 0;
    };
    std::vector<TScadenza> scadenze_;  ///< by team
    std::vector<TInizio> inizi_;       ///< by team
};

}  // namespace sim
