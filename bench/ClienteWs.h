// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TClienteWs: a WebSocket client (RFC 6455) on a QTcpSocket, with the host's
// own frame codec, for the load generator. Unlike Qt's client it leaves from
// a source address of its choice, so that players simulated on loopback
// come from as many addresses as a class's devices. It asks for the upgrade
// with a random key and checks the 101 and its Sec-WebSocket-Accept; then it
// reads the server's frames, sends its own text frames masked, answers pings
// and answers the server's closing frame. Its frames go out at once: no
// small segment waits for the one before it to be acknowledged.

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QUrl>
#include <cstdint>
#include <string>

#include "aula/LettoreFrame.h"

namespace sim {

class TClienteWs : public QObject {
    Q_OBJECT

public:
    /// The longest message taken from the server.
    static constexpr std::size_t limiteMessaggio = 16 * 1024 * 1024;

    explicit TClienteWs(QObject* genitore = nullptr);
    ~TClienteWs() override;

    /// Connects to `url` (ws://HOST:PORT/PATH) from the address `locale`, on a port the system chooses.
    void apri(const QUrl& url, const QHostAddress& locale);
    /// A text message, masked, written out now; nothing once the close has begun.
    void manda(const QByteArray& testo);
    /// The code of the server's closing frame; 1006 while none has come.
    std::uint16_t codiceChiusura() const { return codiceChiusura_; }

signals:
    /// The server took the upgrade: messages may go.
    void aperto();
    void testo(const QByteArray& testo);
    /// The connection is gone, after a close handshake or not.
    void chiuso();
    /// The connection failed or was lost before the close handshake, or the server broke the protocol
    /// (Italian: why).
    void guasto(const QString& perche);

private:
    enum class Fase : std::uint8_t { Connessione, StrettaDiMano, Aperta, Chiusura };

    void connesso();
    void leggi();
    void leggiRisposta(const QByteArray& dati);
    /// Why the upgrade's answer (status line and headers) is refused; empty when taken.
    QString rifiutoRisposta(const QByteArray& testata) const;
    void leggiFrame(const QByteArray& dati);
    void evento(const TEventoWs& e);
    /// A whole frame out now.
    void scrivi(const std::string& frame);
    void rompe(const QString& perche);

    QTcpSocket socket_;
    QUrl url_;
    Fase fase_ = Fase::Connessione;
    QByteArray chiave_;    ///< Sec-WebSocket-Key
    QByteArray risposta_;  ///< what has come of the upgrade's answer
    TLettoreFrame lettore_{LatoWs::Cliente, limiteMessaggio};
    std::uint16_t codiceChiusura_ = 1006;
};

}  // namespace sim
