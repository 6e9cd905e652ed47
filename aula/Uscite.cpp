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

void TUscite::libera() {
    trattiene_ = false;
    for (const TUscita& u : std::exchange(trattenute_, {})) {
        if (u.socket) invia(u);
    }
}

void TUscite::scarta() {
    trattiene_ = false;
    trattenute_.clear();
}

void TUscite::invia(const TUscita& u) {
    if (!u.messaggio.isEmpty()) u.socket->sendTextMessage(QString::fromUtf8(u.messaggio));
    if (!u.chiusura) return;
    // The socket's close drops the connection right after the closing frame,
    // and bytes the client is still sending would reset it before the client
    // reads that frame: what comes meanwhile is read (and left aside) first.
    QWebSocket* socket = u.socket;
    QTimer::singleShot(attesaChiusura, socket, [socket, codice = *u.chiusura] { socket->close(codice); });
}

}  // namespace sim
