// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClienteWs.h"

#include <QRandomGenerator>
#include <array>
#include <string_view>

#include "aula/Pagine.h"
#include "aula/ScritturaFrame.h"

namespace sim {

namespace {

/// The longest answer to the upgrade, status line and headers, that is waited for.
constexpr qsizetype limiteRisposta = 8192;

/// 16 random bytes in base64 (RFC 6455 4.1).
QByteArray chiaveCasuale() {
    std::array<quint32, 4> byte{};
    QRandomGenerator::system()->fillRange(byte.data(), byte.size());
    return QByteArray(reinterpret_cast<const char*>(byte.data()), sizeof byte).toBase64();
}

/// A new key for each frame, as a client must.
TMascheraWs mascheraCasuale() {
    const quint32 n = QRandomGenerator::global()->generate();
    return {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n >> 16),
            static_cast<std::uint8_t>(n >> 24)};
}

/// The upgrade's request (RFC 6455 4.1).
QByteArray richiestaDiApertura(const QUrl& url, const QByteArray& chiave) {
    QByteArray percorso = url.path(QUrl::FullyEncoded).toUtf8();
    if (percorso.isEmpty()) percorso = "/";
    return "GET " + percorso + " HTTP/1.1\r\nHost: " + url.authority(QUrl::FullyEncoded).toUtf8() +
           "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: " + chiave +
           "\r\nSec-WebSocket-Version: 13\r\n\r\n";
}

}  // namespace

TClienteWs::TClienteWs(QObject* genitore) : QObject(genitore) {
    connect(&socket_, &QTcpSocket::connected, this, &TClienteWs::connesso);
    connect(&socket_, &QTcpSocket::readyRead, this, &TClienteWs::leggi);
    connect(&socket_, &QTcpSocket::disconnected, this, &TClienteWs::chiuso);
    connect(&socket_, &QTcpSocket::errorOccurred, this, [this] {
        // Once the closing frames have crossed, the server ends the connection.
        if (fase_ != Fase::Chiusura) emit guasto("connessione persa: " + socket_.errorString());
    });
}

TClienteWs::~TClienteWs() {
    // The socket, destroyed after this object's part, would still report its close.
    socket_.disconnect(this);
}

void TClienteWs::apri(const QUrl& url, const QHostAddress& locale) {
    url_ = url;
    // A failed bind is told by errorOccurred.
    if (!socket_.bind(locale)) return;
    // Only a socket that exists takes the option: after the bind, before the connection.
    socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket_.connectToHost(url.host(), static_cast<quint16>(url.port(80)));
}

void TClienteWs::connesso() {
    fase_ = Fase::StrettaDiMano;
    chiave_ = chiaveCasuale();
    socket_.write(richiestaDiApertura(url_, chiave_));
    socket_.flush();
}

void TClienteWs::leggi() {
    const QByteArray dati = socket_.readAll();
    if (fase_ == Fase::StrettaDiMano) return leggiRisposta(dati);
    leggiFrame(dati);
}

void TClienteWs::leggiRisposta(const QByteArray& dati) {
    risposta_ += dati;
    const qsizetype fine = risposta_.indexOf("\r\n\r\n");
    if (fine < 0) {
        if (risposta_.size() > limiteRisposta) rompe("risposta all'apertura del WebSocket troppo lunga");
        return;
    }
    const QString rifiuto = rifiutoRisposta(risposta_.left(fine));
    if (!rifiuto.isEmpty()) return rompe(rifiuto);
    const QByteArray resto = risposta_.mid(fine + 4);
    risposta_.clear();
    fase_ = Fase::Aperta;
    emit aperto();
    if (!resto.isEmpty()) leggiFrame(resto);
}

QString TClienteWs::rifiutoRisposta(const QByteArray& testata) const {
    const QList<QByteArray> righe = testata.split('\n');
    const QList<QByteArray> stato = righe.value(0).trimmed().split(' ');
    if (stato.value(0) != "HTTP/1.1" || stato.value(1) != "101")
        return "l'aula non apre il WebSocket: " + QString::fromUtf8(righe.value(0).trimmed());
    for (const QByteArray& riga : righe) {
        const qsizetype duePunti = riga.indexOf(':');
        if (duePunti <= 0 || riga.left(duePunti).trimmed().toLower() != "sec-websocket-accept") continue;
        return riga.mid(duePunti + 1).trimmed() == accettazioneWebSocket(chiave_) ? QString() : "Sec-WebSocket-Accept sbagliato";
    }
    return "manca Sec-WebSocket-Accept";
}

void TClienteWs::leggiFrame(const QByteArray& dati) {
    lettore_.aggiungi({dati.constData(), static_cast<std::size_t>(dati.size())});
    while (fase_ == Fase::Aperta) {
        const std::optional<TEventoWs> e = lettore_.prossimo();
        if (!e) return;
        evento(*e);
    }
}

void TClienteWs::evento(const TEventoWs& e) {
    using Tipo = TEventoWs::Tipo;
    switch (e.tipo) {
        case Tipo::Testo: emit testo(QByteArray::fromStdString(e.dati)); return;
        case Tipo::Ping: scrivi(scriviFrame(CodiceWs::Pong, e.dati, mascheraCasuale())); return;
        case Tipo::Chiusura:
            // Its code back, and the connection ends once that is written.
            codiceChiusura_ = e.codice;
            fase_ = Fase::Chiusura;
            scrivi(scriviChiusura(e.codice, {}, mascheraCasuale()));
            socket_.disconnectFromHost();
            return;
        case Tipo::Binario: return rompe("messaggio binario inatteso dall'aula");
        case Tipo::Errore: return rompe(QString("frame non valido dall'aula (codice %1)").arg(e.codice));
        case Tipo::Frammento:
        case Tipo::Pong: return;
    }
}

void TClienteWs::manda(const QByteArray& testo) {
    if (fase_ != Fase::Aperta) return;
    scrivi(
        scriviFrame(CodiceWs::Testo, {testo.constData(), static_cast<std::size_t>(testo.size())}, mascheraCasuale()));
}

void TClienteWs::scrivi(const std::string& frame) {
    socket_.write(frame.data(), static_cast<qint64>(frame.size()));
    // Out now, not at the event loop's next turn.
    socket_.flush();
}

void TClienteWs::rompe(const QString& perche) {
    fase_ = Fase::Chiusura;
    emit guasto(perche);
    socket_.abort();
}

}  // namespace sim
