// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TUscite: what the host tells the players, held back while the operations
// it answers are not committed, then sent in the order it was said. A
// player's state is held as the player it is for, once, and built when it is
// released: the orders of a team read together send each player one state,
// the last, instead of one per order.

#include <QByteArray>
#include <QPointer>
#include <QWebSocket>
#include <cstddef>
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
    bool trattenute() const { return trattiene_; }
    /// While holding back: the player's state is to be sent once released.
    void rimandaStato(std::size_t giocatore);
    /// Sends what was held back, to the sockets still there; returns the
    /// players whose state is to be sent now, in the order they were asked.
    std::vector<std::size_t> libera();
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
    std::vector<std::size_t> statiRimandati_;
    std::vector<bool> rimandato_;  ///< by player
};

}  // namespace sim
