// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Indirizzo.h"

#include <QNetworkInterface>

namespace sim {

// Turns a listening address into one that students can type, and joins it with the port into an
// http URL.
QString indirizzoPerGliStudenti(const QHostAddress& ascolto) {
    if (ascolto != QHostAddress::Any && ascolto != QHostAddress::AnyIPv4 && ascolto != QHostAddress::AnyIPv6)
        return ascolto.protocol() == QAbstractSocket::IPv6Protocol ? "[" + ascolto.toString() + "]"
                                                                   : ascolto.toString();
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        if (!a.isLoopback() && a.protocol() == QAbstractSocket::IPv4Protocol) return a.toString();
    }
    return QStringLiteral("127.0.0.1");
}

QString indirizzoDellAula(const QHostAddress& ascolto, quint16 porta) {
    return QStringLiteral("http://%1:%2/").arg(indirizzoPerGliStudenti(ascolto)).arg(porta);
}

}  // namespace sim
