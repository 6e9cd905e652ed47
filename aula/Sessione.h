// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TSessione: one connection to the host, from its first byte to its close.
// It reads HTTP requests, one at a time (the next is not read before the
// answer to the last is written), until one becomes the WebSocket; then it
// reads frames and gives the host each message. Whatever the client sends,
// what the session holds stays bounded: a request's head over 8 KiB is
// answered 431, a message over 4096 bytes closes with 1009, more than 20
// frames a second (pings included) with 1008, answers the client does not
// read past 256 KiB drop the connection. A request not complete in 10 s is
// closed; a WebSocket is pinged every 10 s and dropped when silent for 35.

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTcpSocket>
#include <array>
#include <cstdint>
#include <string>

#include "LettoreFrame.h"
#include "Uscite.h"

namespace sim {

enum class TipoMessaggio : std::uint8_t { Testo, Binario };

class TSessione : public QObject {
    Q_OBJECT

public:
    static constexpr std::size_t limiteMessaggio = 4096;
    static constexpr std::size_t limiteTestata = 8192;
    static constexpr int frameAlSecondo = 20;
    static constexpr qint64 limiteUscita = 256 * 1024;
    static constexpr qint64 tempoRichiesta = 10000;
    static constexpr qint64 intervalloPing = 10000;
    static constexpr qint64 tempoSilenzio = 35000;
    /// How long the closing frame waits for the client's.
    static constexpr qint64 tempoChiusura = 2000;

    /// Takes the socket, connected, from `indirizzo`; times are on `orologio`.
    TSessione(TIdSessione id, QTcpSocket* socket, std::string indirizzo, const QElapsedTimer& orologio,
              QObject* genitore = nullptr);

    TIdSessione id() const { return id_; }
    const std::string& indirizzo() const { return indirizzo_; }
    /// A WebSocket, since `apertaDa`.
    bool webSocket() const { return fase_ == Fase::WebSocket; }
    qint64 apertaDa() const { return apertaDa_; }
    QTcpSocket& socket() { return *socket_; }

    /// A text message to the client.
    void manda(const QByteArray& testo);
    /// Closes the WebSocket with the code: the closing frame, then the connection once the client
    /// answers it (or `tempoChiusura` goes by).
    void chiudi(std::uint16_t codice);
    /// Drops the connection now.
    void interrompi();
    /// Time goes by: what waited too long is closed, a quiet WebSocket pinged.
    void controlla(qint64 ora);

signals:
    /// The connection is a WebSocket now.
    void aperta(TSessione* sessione);
    void messaggio(TSessione* sessione, const QByteArray& testo, TipoMessaggio tipo);
    /// The connection is gone; the session is deleted later.
    void finita(TSessione* sessione);

private:
    enum class Fase : std::uint8_t { Http, WebSocket, Chiusura, Finita };

    void leggi();
    void leggiHttp();
    void rispondi(const QByteArray& testo);
    void diventaWebSocket();
    void leggiFrame(const QByteArray& dati);
    void evento(const TEventoWs& e);
    bool troppiFrame(qint64 ora);
    void scrivi(const QByteArray& byte);
    void scritto();
    void fine();

    TIdSessione id_;
    QTcpSocket* socket_;
    std::string indirizzo_;
    const QElapsedTimer& orologio_;
    Fase fase_ = Fase::Http;
    QByteArray richiesta_;          ///< what has come of the next HTTP request
    bool chiudiDopo_ = false;       ///< the answer being written is the connection's last
    bool inVolo_ = false;           ///< an HTTP answer is being written: nothing more is read
    qint64 scadenza_ = 0;           ///< HTTP: when the request must be whole; closing: when to give up
    qint64 fineChiusura_ = 0;       ///< closing: the latest the connection waits
    qint64 apertaDa_ = 0;
    qint64 ultimoArrivo_ = 0;
    qint64 ultimoPing_ = 0;
    TLettoreFrame lettore_{LatoWs::Server, limiteMessaggio};
    bool lettoreFinito_ = false;    ///< after an error: what comes is left aside
    std::array<qint64, frameAlSecondo> arrivi_{};  ///< of the last frames, a ring
    std::size_t prossimo_ = 0;
    std::size_t frame_ = 0;
};

}  // namespace sim
