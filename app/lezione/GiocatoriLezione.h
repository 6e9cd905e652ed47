// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who played a lesson, in words for its results: each team's players and,
// role by role, who held it and for how many days, the advisor included;
// every player of the lesson, those who left or were removed included, as
// CSV; and a team's players beside its run file, so that the file handed
// round still says who played it. Names are as the players typed them.

#include <cstddef>
#include <string>

#include "Lezione.h"
#include "model/analisi/Csv.h"

namespace sim {

/// "Anna, Bruno": the players who held a place in the team, in the order they took one.
std::string nomiDellaSquadra(const TLezione& lezione, std::size_t squadra);

/// "Anna: 10 giorni; consigliere: 20 giorni": who played the role in the
/// team, in the order they took it, then the advisor if it played it.
std::string chiHaGiocato(const TLezione& lezione, std::size_t squadra, const TRuolo& ruolo);

/// Every player of the lesson, in the order they joined: its team (the
/// last it held a place in), the roles it held there and the days it played
/// each, the days it played, the orders it sent, its absences and the days
/// the advisor played for it then, and whether it left or was removed.
std::string giocatoriCsv(const TLezione& lezione, FormatoCsv formato = FormatoCsv::Italiano);

/// The text kept beside a team's run file: which lesson and exercise, the
/// players, and who played each role.
std::string giocatoriDellaSquadra(const TLezione& lezione, std::size_t squadra);

}  // namespace sim
