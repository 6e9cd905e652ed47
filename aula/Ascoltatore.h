// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TAscoltatore: the host's listening socket. Its connections send each
// frame at once: by default TCP holds a small segment back while the one
// before it is not acknowledged, and the client acknowledges late, so that a
// state could wait some 40 ms behind the one sent just before it.

#include <QTcpServer>

namespace sim {

class TAscoltatore : public QTcpServer {
public:
    using QTcpServer::QTcpServer;

protected:
    void incomingConnection(qintptr descrittore) override;
};

}  // namespace sim
