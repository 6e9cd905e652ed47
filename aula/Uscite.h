// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TUscite: what the host tells the players, held back while the operations
// it answers are not committed, then sent in the order it was said.

#include <QByteArray>
#include <QPointer>
#include <QWebSocket>
#include <optional>
#include <vector>

namespace sim {

class TUscite {
public:
    /// Milliseconds between deciding to close a socket and closing it.
    static constexpr int attesaChiusura = 100;

    /// Sends, or holds back while `trattiene`: a message, if any, then a
    /// close, if any.
    void manda(QWebSocket* socket, const QByteArray& messaggio,
               std::optional<QWebSocketProtocol::CloseCode> chiusura = std::nullopt);
    /// From now on holds back what is sent.
    void trattiene() { trattiene_ = true; }
    /// Sends what was held back, to the sockets still there.
    void libera();
    /// Forgets what was held back.
    void scarta();

private:
    struct TUscita {
        QPointer<QWebSocket> socket;
        QByteArray messaggio;
        std::optional<QWebSocketProtocol::CloseCode> chiusura;
    };
    static void invia(const TUscita& u);

    bool trattiene_ = false;
    std::vector<TUscita> trattenute_;
};

}  // namespace sim
