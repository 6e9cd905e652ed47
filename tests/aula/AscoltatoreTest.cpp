// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The host's listening socket on loopback, clients from addresses of their
// own (127.0.0.N): an address past its cap gives up its oldest session that
// holds no player, and sessions holding one do not count; other addresses
// are not touched; connections send small frames at once (no Nagle's delay).

#include <gtest/gtest.h>

#include <QTcpSocket>
#include <memory>
#include <set>

#include "aula/Ascoltatore.h"

namespace sim {
namespace {

struct Ascolto {
    TPortineria portineria{{.connessioni = 2}};
    QElapsedTimer orologio;
    std::set<TIdSessione> unite;
    TAscoltatore ascoltatore{portineria, orologio, [this](TIdSessione id) { return unite.contains(id); }};

    Ascolto() {
        orologio.start();
        EXPECT_TRUE(ascoltatore.listen(QHostAddress::LocalHost, 0));
    }
    std::unique_ptr<QTcpSocket> cliente(const char* da) {
        auto c = std::make_unique<QTcpSocket>();
        EXPECT_TRUE(c->bind(QHostAddress(QString::fromLatin1(da))));
        c->connectToHost(QHostAddress::LocalHost, ascoltatore.serverPort());
        EXPECT_TRUE(c->waitForConnected(10000));
        EXPECT_TRUE(ascoltatore.waitForNewConnection(10000));
        return c;
    }
};

TEST(Ascoltatore, UnIndirizzoOltreIlLimiteCedeIlPostoPiuVecchioSenzaGiocatore) {
    Ascolto a;
    auto primo = a.cliente("127.0.0.2");
    auto secondo = a.cliente("127.0.0.2");
    auto altrove = a.cliente("127.0.0.3");
    EXPECT_EQ(a.ascoltatore.sessioni(), 3u);
    a.unite = {2};
    auto terzo = a.cliente("127.0.0.2");
    EXPECT_TRUE(primo->waitForDisconnected(10000)) << "the oldest without a player gives its place";
    EXPECT_EQ(a.ascoltatore.sessioni(), 3u);
    a.unite = {2, 4};
    auto quarto = a.cliente("127.0.0.2");
    EXPECT_EQ(a.ascoltatore.sessioni(), 4u) << "sessions holding a player do not count toward the cap";
    EXPECT_EQ(secondo->state(), QAbstractSocket::ConnectedState);
    EXPECT_EQ(altrove->state(), QAbstractSocket::ConnectedState);
}

TEST(Ascoltatore, LeConnessioniNonTrattengonoIPiccoliSegmenti) {
    Ascolto a;
    auto cliente = a.cliente("127.0.0.1");
    ASSERT_NE(a.ascoltatore.sessione(1), nullptr);
    EXPECT_EQ(a.ascoltatore.sessione(1)->socket().socketOption(QAbstractSocket::LowDelayOption).toInt(), 1);
    EXPECT_EQ(cliente->socketOption(QAbstractSocket::LowDelayOption).toInt(), 0);
}

}  // namespace
}  // namespace sim
