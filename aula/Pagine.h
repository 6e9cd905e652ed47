// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The HTTP side of a lesson's host: what it answers a request. The students'
// page and its files from the program's resources, to GET and HEAD only,
// nothing else; /aula, and only /aula, becomes the WebSocket. Every answer,
// errors included, carries the same headers: a policy that lets the page
// reach only the host itself, no sniffing of types, nothing kept in a cache.

#include <QByteArray>
#include <cstdint>

#include "LettoreHttp.h"

namespace sim {

enum class DopoRisposta : std::uint8_t {
    Continua,   ///< the connection waits for the next request
    Chiudi,     ///< the connection closes once the answer is written
    WebSocket,  ///< the connection is a WebSocket from the next byte
};

struct TRispostaHttp {
    QByteArray testo;  ///< status line, headers and body
    DopoRisposta dopo = DopoRisposta::Continua;
};

/// The answer to a request read whole; to a HEAD, the same without its body.
TRispostaHttp rispostaA(const TRichiestaHttp& richiesta);

/// Sec-WebSocket-Accept for a handshake's key: the key and the protocol's own text, hashed (RFC 6455 4.2.2).
QByteArray accettazioneWebSocket(const QByteArray& chiave);

/// The answer to a head that could not be read (400 or 431); the connection then closes.
TRispostaHttp rifiutoHttp(int stato);

}  // namespace sim
