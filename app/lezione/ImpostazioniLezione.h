// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the teacher chooses when a lesson is created; it never changes after
// (the timer the teacher changes later is an operation of the lesson).

#include <cstdint>
#include <string>

#include "model/analisi/Esercizio.h"

namespace sim {

enum class VistaLezione : std::uint8_t {
    Propria,  ///< "own": each player sees its roles' sites
    Tutta,    ///< "all": every quantity of the run
};

enum class RitmoLezione : std::uint8_t {
    Libero,   ///< each team plays as soon as its orders are in
    Insieme,  ///< the teacher plays the day for every team at once
};

struct TImpostazioniLezione {
    TEsercizio esercizio;
    int dimensioneSquadra = 4;  ///< 1, 2 or 4 players
    VistaLezione vista = VistaLezione::Propria;
    RitmoLezione ritmo = RitmoLezione::Libero;
    std::int32_t timer = 0;  ///< seconds a day may wait for its orders; 0 for no limit
    std::string codice;      ///< what the students type to join, in capitals
    /// Players the lesson takes at once; 0 for no cap (lessons kept before there was one).
    std::int32_t posti = postiPerDifetto;

    /// Twice a large class: room for reloads and a few guests, not for a flood.
    static constexpr std::int32_t postiPerDifetto = 120;
};

}  // namespace sim
