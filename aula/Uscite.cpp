// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Uscite.h"

#include <QString>
#include <QTimer>
#include <utility>

namespace sim {

void TUscite::manda(QWebSocket* socket, const QByteArray& messaggio,
                    std::optional<QWebSocketProtocol::CloseCode> chiusura) {
    TUscita u{socket, messaggio, chiusura};
    if (trattiene_) return trattenute_.push_back(std::move(u));
    invia(u);
}

void TUscite::rimandaStato(std::size_t giocatore) {
    if (giocatore >= rimandato_.size()) rimandato_.resize(giocatore + 1, false);
    if (rimandato_[giocatore]) return;
    rimandato_[giocatore] = true;
    statiRimandati_.push_back(giocatore);
}

std::vector<std::size_t> TUscite::libera() {
    trattiene_ = false;
    for (const TUscita& u : std::exchange(trattenute_, {})) {
        if (u.socket) invia(u);
    }
    for (const std::size_t g : statiRimandati_) rimandato_[g] = false;
    return std::exchange(statiRimandati_, {});
}

void TUscite::scarta() {
    trattiene_ = false;
    trattenute_.clear();
    for (const std::size_t g : std::exchange(statiRimandati_, {})) rimandato_[g] = false;
}

void TUscite::invia(const TUscita& u) {
    if (!u.messaggio.isEmpty()) {
        u.socket->sendTextMessage(QString::fromUtf8(u.messaggio));
        // Out now, not at the event loop's next turn, which polls every socket first.
        u.socket->flush();
    }
    if (!u.chiusura) return;
    // The socket's close drops the connection right after the closing frame,
    // and bytes the client is still sending would reset it before the client
    // reads that frame: what comes meanwhile is read (and left aside) first.
    QWebSocket* socket = u.socket;
    QTimer::singleShot(attesaChiusura, socket, [socket, codice = *u.chiusura] { socket->close(codice); });
}

}  // namespace sim
