// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the students reach a host: the address it listens on, or, when it
// listens on every interface, one of the machine's that others can reach.

#include <QHostAddress>
#include <QString>

namespace sim {

/// The address as typed in a browser: an IPv6 one in brackets.
QString indirizzoPerGliStudenti(const QHostAddress& ascolto);

/// "http://ADDRESS:PORT/".
QString indirizzoDellAula(const QHostAddress& ascolto, quint16 porta);

}  // namespace sim
