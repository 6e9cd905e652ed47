// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ascoltatore.h"

#include <unistd.h>

#include <QTcpSocket>

namespace sim {

void TAscoltatore::incomingConnection(qintptr descrittore) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descrittore)) {
        // A socket that did not take the descriptor does not close it.
        delete socket;
        ::close(static_cast<int>(descrittore));
        return;
    }
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    addPendingConnection(socket);
}

}  // namespace sim
