// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LettoreFrame.h"

#include <cstring>

#include "model/analisi/Utf8.h"

namespace sim {

namespace {

constexpr std::uint16_t erroreProtocollo = 1002, testoNonValido = 1007, messaggioTroppoLungo = 1009;

std::uint8_t ottetto(char c) { return static_cast<std::uint8_t>(c); }

bool codiceNoto(std::uint8_t c) { return c <= 2 || (c >= 8 && c <= 10); }

bool controllo(std::uint8_t codice) { return codice >= 8; }

/// The close codes an endpoint may send (RFC 6455 7.4).
bool codiceAmmesso(std::uint16_t c) {
    return (c >= 1000 && c <= 1003) || (c >= 1007 && c <= 1011) || (c >= 3000 && c <= 4999);
}

/// Well-formed UTF-8 (RFC 3629), ASCII taken a byte at a time without a call.
bool utf8(std::string_view t) {
    for (std::size_t i = 0; i < t.size();) {
        if (ottetto(t[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t n = sequenzaUtf8(t.substr(i));
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::uint64_t numeroDiRete(std::string_view byte) {
    std::uint64_t n = 0;
    for (const char c : byte) n = (n << 8) | ottetto(c);
    return n;
}

}  // namespace

struct TLettoreFrame::TTestata {
    bool ultimo = false;  ///< FIN: the last frame of its message
    CodiceWs codice{};
    std::uint64_t lunghezza = 0;  ///< of the payload
    std::size_t dimensione = 0;   ///< of the header itself
    std::optional<TMascheraWs> maschera;
    std::uint16_t errore = 0;  ///< the close code that refuses the frame; 0 when it is taken
};

void TLettoreFrame::aggiungi(std::string_view byte) {
    if (finito_) return;
    if (inizio_ > 0) {
        buffer_.erase(0, inizio_);
        inizio_ = 0;
    }
    buffer_.append(byte);
}

std::optional<TEventoWs> TLettoreFrame::prossimo() {
    if (finito_) return std::nullopt;
    const std::string_view resto = std::string_view(buffer_).substr(inizio_);
    const std::optional<TTestata> t = testata(resto);
    if (!t) return std::nullopt;
    if (t->errore != 0) return rifiuta(t->errore);
    if (resto.size() - t->dimensione < t->lunghezza) return std::nullopt;
    const auto n = static_cast<std::size_t>(t->lunghezza);
    char* dati = buffer_.data() + inizio_ + t->dimensione;
    if (t->maschera) applicaMaschera(dati, n, *t->maschera);
    inizio_ += t->dimensione + n;
    return evento(*t, {dati, n});
}

/// The header at the start of `byte`; nothing while its bytes are still to
/// come. Each check is made as soon as the bytes it needs are there, in the
/// order of those bytes, so that the same frame is refused alike however its
/// bytes come.
std::optional<TLettoreFrame::TTestata> TLettoreFrame::testata(std::string_view byte) const {
    if (byte.size() < 2) return std::nullopt;
    const std::uint8_t primo = ottetto(byte[0]), secondo = ottetto(byte[1]);
    TTestata t;
    t.errore = erroreIniziale(primo, secondo);
    if (t.errore != 0) return t;
    t.ultimo = (primo & 0x80) != 0;
    t.codice = static_cast<CodiceWs>(primo & 0x0F);
    const std::uint8_t corta = secondo & 0x7F;
    const std::size_t estesa = corta == 126 ? 2 : corta == 127 ? 8 : 0;
    const std::size_t chiave = 2 + estesa;
    if (byte.size() < chiave) return std::nullopt;
    t.lunghezza = estesa == 0 ? corta : numeroDiRete(byte.substr(2, estesa));
    if ((t.lunghezza >> 63) != 0) {
        t.errore = erroreProtocollo;
    } else if (!controllo(primo & 0x0F) && t.lunghezza > massimo_ - messaggio_.size()) {
        t.errore = messaggioTroppoLungo;  // before the payload comes
    }
    if (t.errore != 0) return t;
    const bool mascherato = (secondo & 0x80) != 0;
    t.dimensione = chiave + (mascherato ? 4 : 0);
    if (byte.size() < t.dimensione) return std::nullopt;
    if (mascherato) std::memcpy(t.maschera.emplace().data(), byte.data() + chiave, 4);
    return t;
}

/// What the first two bytes refuse; 0 when nothing.
std::uint16_t TLettoreFrame::erroreIniziale(std::uint8_t primo, std::uint8_t secondo) const {
    const std::uint8_t codice = primo & 0x0F;
    const bool riservati = (primo & 0x70) != 0, ultimo = (primo & 0x80) != 0, mascherato = (secondo & 0x80) != 0;
    if (riservati || !codiceNoto(codice) || mascherato != (lato_ == LatoWs::Server)) return erroreProtocollo;
    if (controllo(codice)) return ultimo && (secondo & 0x7F) <= massimoControlloWs ? 0 : erroreProtocollo;
    // A continuation only within a message, a new message only after the last.
    const bool continua = codice == static_cast<std::uint8_t>(CodiceWs::Continua);
    return continua == tipoMessaggio_.has_value() ? 0 : erroreProtocollo;
}

TEventoWs TLettoreFrame::evento(const TTestata& t, std::string_view dati) {
    using T = TEventoWs::Tipo;
    switch (t.codice) {
        case CodiceWs::Ping: return {T::Ping, std::string(dati), 0};
        case CodiceWs::Pong: return {T::Pong, std::string(dati), 0};
        case CodiceWs::Chiusura: return chiusura(dati);
        default: return datiRicevuti(t, dati);
    }
}

TEventoWs TLettoreFrame::datiRicevuti(const TTestata& t, std::string_view dati) {
    using T = TEventoWs::Tipo;
    if (t.codice != CodiceWs::Continua) tipoMessaggio_ = t.codice;
    messaggio_.append(dati);
    if (!t.ultimo) return {T::Frammento, {}, 0};
    const bool testo = *tipoMessaggio_ == CodiceWs::Testo;
    tipoMessaggio_.reset();
    TEventoWs e{testo ? T::Testo : T::Binario, std::move(messaggio_), 0};
    messaggio_.clear();
    if (testo && !utf8(e.dati)) return rifiuta(testoNonValido);
    return e;
}

TEventoWs TLettoreFrame::chiusura(std::string_view dati) {
    if (dati.empty()) return fine({TEventoWs::Tipo::Chiusura, {}, chiusuraSenzaCodice});
    if (dati.size() == 1) return rifiuta(erroreProtocollo);
    const auto codice = static_cast<std::uint16_t>((ottetto(dati[0]) << 8) | ottetto(dati[1]));
    if (!codiceAmmesso(codice)) return rifiuta(erroreProtocollo);
    const std::string_view motivo = dati.substr(2);
    if (!utf8(motivo)) return rifiuta(testoNonValido);
    return fine({TEventoWs::Tipo::Chiusura, std::string(motivo), codice});
}

TEventoWs TLettoreFrame::rifiuta(std::uint16_t codice) { return fine({TEventoWs::Tipo::Errore, {}, codice}); }

/// The last event: what is kept goes, and nothing more is read.
TEventoWs TLettoreFrame::fine(TEventoWs ultimo) {
    finito_ = true;
    std::string().swap(buffer_);
    std::string().swap(messaggio_);
    inizio_ = 0;
    tipoMessaggio_.reset();
    return ultimo;
}

}  // namespace sim
