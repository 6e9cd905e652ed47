// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a lesson's host sends its clients, version 1: each message one JSON
// object, compact UTF-8, ready for a text frame.

#include <QByteArray>
#include <cstddef>
#include <optional>
#include <string_view>

#include "app/lezione/Lezione.h"

namespace sim {

inline constexpr int versioneProtocollo = 1;

QByteArray messaggioWelcome(const TLezione& lezione, std::size_t giocatore);
/// `scadenza`: the seconds the day may still wait, none without a timer.
QByteArray messaggioState(const TLezione& lezione, std::size_t giocatore, std::optional<int> scadenza);

// A state in parts, for a host that keeps those that change seldom: each
// part is JSON members, ready to join the others in one object.

/// What changes only when the team plays a day: "quantities", "last_orders" and "played".
QByteArray statoDelGiorno(const TLezione& lezione, std::size_t giocatore);
/// What changes only when a player of the team joins, leaves, moves, goes
/// away or comes back: "members".
QByteArray statoDeiMembri(const TLezione& lezione, std::size_t squadra);
/// The state made of those parts and of what changes at every order.
QByteArray messaggioState(const TLezione& lezione, std::size_t giocatore, std::optional<int> scadenza,
                          const QByteArray& delGiorno, const QByteArray& deiMembri);
QByteArray messaggioEnd(const TLezione& lezione, std::size_t squadra);
/// `campo`: the field of the order it answers, if it answers one.
QByteArray messaggioError(std::string_view motivo, std::string_view about, std::string_view campo = {});
QByteArray messaggioClosed(std::string_view motivo);

}  // namespace sim
