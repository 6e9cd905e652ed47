// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a player of a lesson is shown: its team's run through its roles, in
// view "own", or whole, in view "all"; texts as the windows show them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Lezione.h"

namespace sim {

struct TTestoCampo {
    std::string_view campo;  ///< as the windows name it
    std::string testo;
};

struct TVistaGiocatore {
    std::int32_t giorno = 0;
    std::vector<TTestoCampo> quantita;
    std::vector<TTestoCampo> ultimiOrdini;  ///< of the last day played
    std::vector<TTestoCampo> inviati;       ///< this day's orders sent so far
    std::vector<std::string_view> attesi;   ///< the order fields the team still waits for
    bool pausa = false;
};

/// What the player sees now. Without `delGiorno`, the quantities and the last
/// orders, which change only when the team plays a day, are left out.
TVistaGiocatore vistaPer(const TLezione& lezione, std::size_t giocatore, bool delGiorno = true);

/// What the team is told besides its figures: who is absent and played by
/// the advisor, the roles the last day played at 0 when their time ran out,
/// what the handlers last reported, then the changes of the day the team
/// has reached that the exercise announces on their day; empty for nothing.
std::string avvisoDellaSquadra(const TLezione& lezione, std::size_t squadra);

/// Every quantity of a team's run, in the main window's order.
std::vector<TTestoCampo> tutteLeQuantita(const TSquadra& squadra);

/// The order fields of the roles, in the roles' order.
std::vector<std::string_view> campiDi(InsiemeRuoli ruoli);

}  // namespace sim
