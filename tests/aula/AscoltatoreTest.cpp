// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The host's connections send small frames at once: no Nagle's delay.

#include <gtest/gtest.h>

#include <QTcpSocket>

#include "aula/Ascoltatore.h"

namespace sim {
namespace {

TEST(Ascoltatore, LeConnessioniNonTrattengonoIPiccoliSegmenti) {
    TAscoltatore ascoltatore;
    ASSERT_TRUE(ascoltatore.listen(QHostAddress::LocalHost, 0));
    QTcpSocket cliente;
    cliente.connectToHost(QHostAddress::LocalHost, ascoltatore.serverPort());
    ASSERT_TRUE(cliente.waitForConnected(10000));
    ASSERT_TRUE(ascoltatore.waitForNewConnection(10000));
    QTcpSocket* accolto = ascoltatore.nextPendingConnection();
    ASSERT_NE(accolto, nullptr);
    EXPECT_EQ(accolto->socketOption(QAbstractSocket::LowDelayOption).toInt(), 1);
    EXPECT_EQ(cliente.socketOption(QAbstractSocket::LowDelayOption).toInt(), 0);
}

}  // namespace
}  // namespace sim
