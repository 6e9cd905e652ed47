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
QByteArray messaggioEnd(const TLezione& lezione, std::size_t squadra);
QByteArray messaggioError(std::string_view motivo, std::string_view about);
QByteArray messaggioClosed(std::string_view motivo);

}  // namespace sim
