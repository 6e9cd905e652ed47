// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the lesson host's WebSocket frame reader, on both sides.
// The first byte picks the side, the message limit and the pieces' seed;
// the rest is what comes from the socket. Properties:
// - the events of the bytes fed at once are those of the bytes fed in
//   random pieces, and a byte at a time;
// - once a piece's events are taken, the bytes kept are at most one header,
//   the message limit and one control frame's payload;
// - an Errore or a Chiusura is the last event, an Errore's code is 1002,
//   1007 or 1009, and no message passes the limit;
// - a message, control payload or close given back, written again by the
//   other side's writer, reads back the same.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "aula/LettoreFrame.h"
#include "aula/ScritturaFrame.h"

using namespace sim;

namespace {

using TEventi = std::vector<TEventoWs>;

void verifica(bool condizione, const char* proprieta, std::string_view byte) {
    if (condizione) return;
    std::fprintf(stderr, "violated: %s for %zu bytes\n", proprieta, byte.size());
    std::abort();
}

struct TScelte {
    LatoWs lato;
    std::size_t massimo;
    std::uint8_t seme;
};

TScelte scelte(std::uint8_t primo) {
    static constexpr std::size_t massimi[] = {4096, 300, 16, 0};
    return {(primo & 1) != 0 ? LatoWs::Cliente : LatoWs::Server, massimi[(primo >> 1) & 3],
            static_cast<std::uint8_t>(primo >> 3)};
}

/// A header, the longest message and a control frame's payload.
std::size_t massimoTenuto(const TScelte& s) { return 14 + s.massimo + massimoControlloWs; }

/// The events of `byte` fed in pieces of the lengths `pezzo` gives.
template <class Pezzo>
TEventi leggiAPezzi(const TScelte& s, std::string_view byte, Pezzo pezzo) {
    TLettoreFrame lettore(s.lato, s.massimo);
    TEventi eventi;
    for (std::size_t i = 0; i < byte.size();) {
        const std::size_t n = std::min(pezzo(), byte.size() - i);
        lettore.aggiungi(byte.substr(i, n));
        i += n;
        while (auto e = lettore.prossimo()) eventi.push_back(std::move(*e));
        verifica(lettore.inAttesa() <= massimoTenuto(s), "the bytes kept stay bounded", byte);
    }
    return eventi;
}

void proprietaDegliEventi(const TScelte& s, const TEventi& eventi, std::string_view byte) {
    for (std::size_t i = 0; i < eventi.size(); ++i) {
        const TEventoWs& e = eventi[i];
        const bool ultimo = e.tipo == TEventoWs::Tipo::Errore || e.tipo == TEventoWs::Tipo::Chiusura;
        verifica(!ultimo || i + 1 == eventi.size(), "nothing follows an Errore or a Chiusura", byte);
        if (e.tipo == TEventoWs::Tipo::Errore)
            verifica(e.codice == 1002 || e.codice == 1007 || e.codice == 1009, "an Errore's code", byte);
        if (e.tipo == TEventoWs::Tipo::Testo || e.tipo == TEventoWs::Tipo::Binario)
            verifica(e.dati.size() <= s.massimo, "a message within the limit", byte);
    }
}

/// The frame the other side would write for the event; empty for none.
std::string scrittoDiNuovo(const TScelte& s, const TEventoWs& e) {
    std::optional<TMascheraWs> maschera;
    if (s.lato == LatoWs::Server) maschera = TMascheraWs{s.seme, 0xA5, static_cast<std::uint8_t>(~s.seme), 0x3C};
    switch (e.tipo) {
        case TEventoWs::Tipo::Testo: return scriviFrame(CodiceWs::Testo, e.dati, maschera);
        case TEventoWs::Tipo::Binario: return scriviFrame(CodiceWs::Binario, e.dati, maschera);
        case TEventoWs::Tipo::Ping: return scriviFrame(CodiceWs::Ping, e.dati, maschera);
        case TEventoWs::Tipo::Pong: return scriviFrame(CodiceWs::Pong, e.dati, maschera);
        case TEventoWs::Tipo::Chiusura: return scriviChiusura(e.codice, e.dati, maschera);
        default: return {};
    }
}

void proprietaDellaScrittura(const TScelte& s, const TEventi& eventi, std::string_view byte) {
    for (const TEventoWs& e : eventi) {
        const std::string frame = scrittoDiNuovo(s, e);
        if (frame.empty()) continue;
        TLettoreFrame lettore(s.lato, s.massimo);
        lettore.aggiungi(frame);
        const auto riletto = lettore.prossimo();
        verifica(riletto == e && !lettore.prossimo(), "an event written again reads back the same", byte);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    if (dimensione == 0) return 0;
    const TScelte s = scelte(dati[0]);
    const std::string_view byte(reinterpret_cast<const char*>(dati) + 1, dimensione - 1);
    const TEventi tutti = leggiAPezzi(s, byte, [&] { return byte.size(); });
    std::minstd_rand caso(s.seme + 1);
    const TEventi aPezzi = leggiAPezzi(s, byte, [&] {
        const std::size_t n = caso() % 64;
        return n < 56 ? n % 8 + 1 : n * 16;  // mostly a few bytes, now and then a few hundred
    });
    verifica(aPezzi == tutti, "random pieces give the events of the whole", byte);
    verifica(leggiAPezzi(s, byte, [] { return std::size_t{1}; }) == tutti, "single bytes give the events of the whole",
             byte);
    proprietaDegliEventi(s, tutti, byte);
    proprietaDellaScrittura(s, tutti, byte);
    return 0;
}
