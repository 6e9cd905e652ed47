// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Misura.h"

#include <cstdint>
#include <string>
#include <vector>

#include "Collegamenti.h"
#include "Importi.h"
#include "Numeri.h"

namespace sim {

namespace {

/// A count the day reads, and what it counts.
struct TConteggio {
    std::string_view nome;
    const TTesto& testo;
    const char* unita;
    bool soloPositivo;  ///< an order: 0 or less places none, and is never summed
};

bool fuoriMisura(std::int64_t n) { return n > limiteMisura || n < -limiteMisura; }

/// The day about to be played; none when the day's text is no count (the
/// step then stops at once).
std::optional<std::int32_t> giornoDaGiocare(const TStatoSimulazione& s) {
    const auto giorno = interoSeValido(s.giorno);
    if (!giorno || *giorno == INT32_MAX) return std::nullopt;
    return *giorno + 1;
}

std::string_view nomeDi(CampoStato campo) {
    for (const TCampoStato& c : campiStato) {
        if (c.testo == campo) return c.nome;
    }
    return {};
}

}  // namespace

void TMisura::prima(const TEvento& e, const TSimulazione& corsa) {
    const TStatoSimulazione& s = corsa.stato;
    giornoConsiglio_.reset();
    const auto giorno = giornoDaGiocare(s);
    if (fallo_ || !giorno) return;
    if (e.tipo == TipoEvento::Giorno && e.esito != Esito::Terminata) controllaGiorno(corsa, *giorno);
    if (e.tipo != TipoEvento::Consiglio) return;
    const auto q = interoSeValido(s.Qm_N), m = interoSeValido(corsa.parametri.moltiplicatore);
    if (!q || !m) return;
    giornoConsiglio_ = giorno;
    prodotto_ = std::int64_t{*q} * *m;
}

void TMisura::dopo(const TEvento& e, const TSimulazione& corsa) {
    if (fallo_) return;
    const TStatoSimulazione& s = corsa.stato;
    // The reduced order wraps where it is made, perhaps into a small number.
    if (giornoConsiglio_ && (prodotto_ > INT32_MAX || prodotto_ < INT32_MIN) &&
        s.ordine_M == TestoIntero(static_cast<std::int32_t>(static_cast<std::uint32_t>(prodotto_)))) {
        segna("ordine_M del consigliere di " + std::to_string(prodotto_) + " pezzi", *giornoConsiglio_);
        return;
    }
    if (e.tipo != TipoEvento::Giorno || e.esito == Esito::Terminata) return;
    if (!TImportiSiti(s).profitto()) segna("un importo oltre i limiti", interoSeValido(s.giorno).value_or(0));
}

void TMisura::controllaGiorno(const TSimulazione& corsa, std::int32_t giorno) {
    const TStatoSimulazione& s = corsa.stato;
    std::vector<TConteggio> conteggi;
    for (const TCollegamento& l : collegamenti) {
        conteggi.push_back({nomeDi(l.destinazione), s.*l.destinazione, "pezzi", false});
        conteggi.push_back({nomeDi(l.inViaggio), s.*l.inViaggio, "pezzi", false});
        conteggi.push_back({nomeDi(l.ordine), s.*l.ordine, "pezzi", true});
        conteggi.push_back({nomeDi(l.viaggio), s.*l.viaggio, "giorni", false});
    }
    conteggi.push_back({nomeDi(&TStatoSimulazione::Ven_F), s.Ven_F, "pezzi", false});
    conteggi.push_back({"Dati.venditemax", corsa.parametri.venditemax, "pezzi", false});
    for (const TConteggio& c : conteggi) {
        const auto n = interoSeValido(c.testo);
        if (!n || (c.soloPositivo && *n <= 0) || !fuoriMisura(*n)) continue;
        segna(std::string(c.nome) + " di " + TestoIntero(*n) + " " + c.unita, giorno);
        return;
    }
}

void TMisura::segna(std::string cosa, std::int32_t giorno) {
    fallo_ = TFallo{std::move(cosa), giorno, TFallo::Tipo::FuoriMisura};
}

}  // namespace sim
