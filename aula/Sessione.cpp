// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sessione.h"

#include <algorithm>
#include <utility>

#include "LettoreHttp.h"
#include "Pagine.h"
#include "ScritturaFrame.h"

namespace sim {

namespace {

/// Bytes read from the socket at a time: the socket's own buffer holds no more.
constexpr qint64 pezzo = 16384;

/// After a refused frame, how long the client is silent before the connection closes.
constexpr qint64 quiete = 200;

QByteArray byte(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

TSessione::TSessione(TIdSessione id, QTcpSocket* socket, std::string indirizzo, const QElapsedTimer& orologio,
                     QObject* genitore)
    : QObject(genitore), id_(id), socket_(socket), indirizzo_(std::move(indirizzo)), orologio_(orologio) {
    socket_->setParent(this);
    socket_->setReadBufferSize(pezzo);
    scadenza_ = orologio_.elapsed() + tempoRichiesta;
    connect(socket_, &QTcpSocket::readyRead, this, &TSessione::leggi);
    connect(socket_, &QTcpSocket::bytesWritten, this, &TSessione::scritto);
    connect(socket_, &QTcpSocket::disconnected, this, &TSessione::fine);
    if (socket_->bytesAvailable() > 0) leggi();
}

void TSessione::leggi() {
    while (fase_ != Fase::Finita && !inVolo_ && socket_->bytesAvailable() > 0) {
        const QByteArray dati = socket_->read(pezzo);
        if (fase_ == Fase::Http) {
            richiesta_ += dati;
            leggiHttp();
        } else {
            leggiFrame(dati);
        }
    }
}

void TSessione::leggiHttp() {
    while (fase_ == Fase::Http && !inVolo_ && !richiesta_.isEmpty()) {
        const std::string_view dati(richiesta_.constData(), static_cast<std::size_t>(richiesta_.size()));
        const TLetturaHttp l = leggiTestataHttp(dati, limiteTestata);
        if (l.esito == EsitoHttp::Incompleta) return;
        if (l.esito != EsitoHttp::Pronta) {
            chiudiDopo_ = true;
            return rispondi(rifiutoHttp(l.esito == EsitoHttp::TroppoGrande ? 431 : 400).testo);
        }
        const QByteArray resto = richiesta_.mid(static_cast<qsizetype>(l.consumati));
        const TRispostaHttp r = rispostaA(l.richiesta);
        richiesta_ = resto;
        chiudiDopo_ = r.dopo == DopoRisposta::Chiudi;
        rispondi(r.testo);
        if (r.dopo == DopoRisposta::WebSocket) return diventaWebSocket();
        scadenza_ = orologio_.elapsed() + tempoRichiesta;
    }
}

void TSessione::rispondi(const QByteArray& testo) {
    scrivi(testo);
    if (fase_ == Fase::Finita) return;
    if (chiudiDopo_) {
        fase_ = Fase::Chiusura;
        richiesta_.clear();
        scadenza_ = orologio_.elapsed() + tempoChiusura;
        socket_->disconnectFromHost();
        return;
    }
    inVolo_ = socket_->bytesToWrite() > 0;
}

void TSessione::scritto() {
    if (!inVolo_) return;
    // A slow reader is given its time while the answer goes out; one that stops reading is not.
    scadenza_ = orologio_.elapsed() + tempoRichiesta;
    if (socket_->bytesToWrite() > 0) return;
    inVolo_ = false;
    leggiHttp();
    leggi();
}

void TSessione::diventaWebSocket() {
    fase_ = Fase::WebSocket;
    apertaDa_ = ultimoArrivo_ = ultimoPing_ = orologio_.elapsed();
    const QByteArray resto = std::exchange(richiesta_, {});
    emit aperta(this);
    if (!resto.isEmpty()) leggiFrame(resto);
}

void TSessione::leggiFrame(const QByteArray& dati) {
    const qint64 ora = orologio_.elapsed();
    ultimoArrivo_ = ora;
    if (lettoreFinito_) {
        // After a refused frame what comes cannot be read: the connection waits until the client,
        // which has the closing frame, has stopped sending.
        scadenza_ = std::min(fineChiusura_, ora + quiete);
        return;
    }
    lettore_.aggiungi({dati.constData(), static_cast<std::size_t>(dati.size())});
    while (fase_ == Fase::WebSocket || fase_ == Fase::Chiusura) {
        const std::optional<TEventoWs> e = lettore_.prossimo();
        if (!e) return;
        if (fase_ == Fase::WebSocket && troppiFrame(ora)) return chiudi(1008);
        evento(*e);
    }
}

bool TSessione::troppiFrame(qint64 ora) {
    const qint64 ventesimoPrima = arrivi_[prossimo_];
    arrivi_[prossimo_] = ora;
    prossimo_ = (prossimo_ + 1) % arrivi_.size();
    return ++frame_ > arrivi_.size() && ora - ventesimoPrima < 1000;
}

void TSessione::evento(const TEventoWs& e) {
    using Tipo = TEventoWs::Tipo;
    switch (e.tipo) {
        case Tipo::Testo:
        case Tipo::Binario:
            if (fase_ == Fase::WebSocket)
                emit messaggio(this, byte(e.dati), e.tipo == Tipo::Testo ? TipoMessaggio::Testo : TipoMessaggio::Binario);
            return;
        case Tipo::Ping:
            if (fase_ == Fase::WebSocket) scrivi(byte(scriviFrame(CodiceWs::Pong, e.dati)));
            return;
        case Tipo::Chiusura:
            // The client's closing frame, or its answer to ours: the connection ends once ours is out.
            if (fase_ == Fase::WebSocket) scrivi(byte(scriviChiusura(e.codice == 1005 ? 1000 : e.codice, {})));
            if (fase_ == Fase::Finita) return;
            fase_ = Fase::Chiusura;
            scadenza_ = orologio_.elapsed() + tempoChiusura;
            socket_->disconnectFromHost();
            return;
        case Tipo::Errore:
            lettoreFinito_ = true;
            chiudi(e.codice);
            scadenza_ = std::min(fineChiusura_, orologio_.elapsed() + quiete);
            return;
        case Tipo::Frammento:
        case Tipo::Pong: return;
    }
}

void TSessione::manda(const QByteArray& testo) {
    if (fase_ != Fase::WebSocket) return;
    scrivi(byte(scriviFrame(CodiceWs::Testo, {testo.constData(), static_cast<std::size_t>(testo.size())})));
}

void TSessione::chiudi(std::uint16_t codice) {
    if (fase_ != Fase::WebSocket) return interrompi();
    scrivi(byte(scriviChiusura(codice, {})));
    if (fase_ == Fase::Finita) return;
    fase_ = Fase::Chiusura;
    // Bytes the client is still sending would reset the connection before it reads the closing
    // frame: the connection waits for the client's answer, a while at most.
    scadenza_ = fineChiusura_ = orologio_.elapsed() + tempoChiusura;
}

void TSessione::scrivi(const QByteArray& byte) {
    if (fase_ == Fase::Finita) return;
    socket_->write(byte);
    // Out now, not at the event loop's next turn, which polls every socket first.
    socket_->flush();
    if (socket_->bytesToWrite() > limiteUscita) interrompi();
}

void TSessione::controlla(qint64 ora) {
    switch (fase_) {
        case Fase::Http:
        case Fase::Chiusura:
            if (ora >= scadenza_) interrompi();
            return;
        case Fase::WebSocket:
            if (ora - ultimoArrivo_ > tempoSilenzio) return interrompi();
            if (ora - ultimoPing_ >= intervalloPing) {
                ultimoPing_ = ora;
                scrivi(byte(scriviFrame(CodiceWs::Ping, {})));
            }
            return;
        case Fase::Finita: return;
    }
}

void TSessione::interrompi() {
    if (fase_ == Fase::Finita) return;
    socket_->abort();
    fine();
}

void TSessione::fine() {
    if (fase_ == Fase::Finita) return;
    fase_ = Fase::Finita;
    emit finita(this);
    deleteLater();
}

}  // namespace sim
