// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the number texts. Properties, for any input:
// - a rejected text raises ErroreConversione quoting the text unchanged;
// - an accepted text keeps its value with blanks added before or after (an
//   amount);
// - an amount without exponent, of up to 30 digits, is accepted exactly when
//   a second, plainer implementation on 128-bit integers accepts it, with
//   the same count, ties included;
// - a decimal integer text reads the same as a count and as an amount;
// - whatever TestoIntero and TestoImporto write reads back to the number;
// - TestoProfitto writes the amount's hundredths, rounded ties to even, in
//   the shortest form, or nothing when they are zero.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "model/giorno/Errori.h"
#include "model/giorno/Numeri.h"

using namespace sim;

namespace {

void verifica(bool condizione, const char* proprieta, std::string_view testo) {
    if (condizione) return;
    std::fprintf(stderr, "violated: %s for text [%.*s]\n", proprieta, static_cast<int>(testo.size()), testo.data());
    std::abort();
}

template <class T, class Lettura>
bool leggi(std::string_view t, Lettura lettura, T& valore, const std::string& messaggioAtteso) {
    try {
        valore = lettura(t);
        return true;
    } catch (const ErroreConversione& e) {
        verifica(e.messaggio() == messaggioAtteso, "the error message quotes the text", t);
        return false;
    }
}

bool leggiIntero(std::string_view t, std::int32_t& v) {
    return leggi(
        t, [](std::string_view x) { return LeggiIntero(x); }, v,
        "''" + std::string(t) + "'' is not a valid integer value");
}

bool leggiImporto(std::string_view t, Currency& v) {
    return leggi(
        t, [](std::string_view x) { return LeggiImporto(x); }, v,
        "'" + std::string(t) + "' is not a valid floating point value");
}

/// Only digits, with at most a sign and blanks before them.
bool interoDecimale(std::string_view t) {
    const std::size_t inizio = t.find_first_not_of(' ');
    if (inizio == std::string_view::npos) return false;
    std::size_t i = inizio + ((t[inizio] == '+' || t[inizio] == '-') ? 1 : 0);
    if (i == t.size()) return false;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return false;
    }
    return true;
}

__extension__ typedef __int128 Intero128;

/// |q + r / divisore| rounded to an integer, ties to even, for q >= 0.
Intero128 alPari(Intero128 q, Intero128 r, Intero128 divisore) {
    if (2 * r > divisore || (2 * r == divisore && q % 2 != 0)) ++q;
    return q;
}

/// The count of ten-thousandths of an amount text without exponent, worked
/// out on its digits: blanks, sign, digits, "," and digits, blanks. Nothing
/// for another form or more than 30 digits; `fuori` tells that it does not
/// fit in 64 bits.
std::optional<Intero128> conteggioEsatto(std::string_view t, bool& fuori) {
    std::size_t i = t.find_first_not_of(' ');
    const std::size_t fine = t.find_last_not_of(' ') + 1;
    if (i == std::string_view::npos) return std::nullopt;
    const bool negativo = t[i] == '-';
    if (t[i] == '+' || t[i] == '-') ++i;
    Intero128 cifre = 0;
    int quante = 0, decimali = -1;
    bool qualcosa = false;
    for (; i < fine; ++i) {
        if (t[i] == ',' && decimali < 0) {
            decimali = 0;
        } else if (t[i] >= '0' && t[i] <= '9') {
            if (++quante > 30) return std::nullopt;
            cifre = cifre * 10 + (t[i] - '0');
            if (decimali >= 0) ++decimali;
        } else {
            return std::nullopt;
        }
        qualcosa = true;
    }
    if (!qualcosa) return std::nullopt;
    decimali = std::max(decimali, 0);
    Intero128 conteggio = cifre;
    for (int d = decimali; d < 4; ++d) conteggio *= 10;
    if (decimali > 4) {
        Intero128 divisore = 1;
        for (int d = 4; d < decimali; ++d) divisore *= 10;
        conteggio = alPari(cifre / divisore, cifre % divisore, divisore);
    }
    if (negativo) conteggio = -conteggio;
    fuori = conteggio < INT64_MIN || conteggio > INT64_MAX;
    return conteggio;
}

void confrontaConIlConteggioEsatto(std::string_view t, bool accettato, Currency a) {
    bool fuori = false;
    const auto atteso = conteggioEsatto(t, fuori);
    if (!atteso) return;
    verifica(accettato == !fuori, "an amount is accepted exactly when it fits", t);
    if (accettato) verifica(a.conteggio == *atteso, "the amount is the exact value rounded ties to even", t);
}

/// A quantity's text reads as its string does, also the second time, from
/// the number it keeps, and again after it is written.
void proprietaDelTestoRicordato(std::string_view t, bool intero, std::int32_t n, bool importo, Currency a) {
    TTesto q;
    for (const std::string& scritto : {std::string("7"), std::string(t)}) {
        q = scritto;
        for (int volta = 0; volta < 2; ++volta) {
            const auto i = interoSeValido(q);
            const auto c = importoSeValido(q);
            if (scritto != t) continue;
            verifica(i.has_value() == intero && (!intero || *i == n), "a kept text reads as a count like its string",
                     t);
            verifica(c.has_value() == importo && (!importo || *c == a),
                     "a kept text reads as an amount like its string", t);
        }
    }
}

void proprietaDelTesto(std::string_view t) {
    std::int32_t n = 0;
    Currency a;
    const bool intero = leggiIntero(t, n);
    const bool importo = leggiImporto(t, a);
    proprietaDelTestoRicordato(t, intero, n, importo, a);
    if (intero && interoDecimale(t)) {
        verifica(importo && a.conteggio == std::int64_t{n} * 10000, "a decimal count reads the same as an amount", t);
    }
    confrontaConIlConteggioEsatto(t, importo, a);
    if (importo) {
        Currency b;
        verifica(leggiImporto(" " + std::string(t) + " ", b) && b == a, "blanks around an amount change nothing", t);
        if (interoDecimale(t) && a.conteggio % 10000 == 0 && a.conteggio / 10000 >= INT32_MIN &&
            a.conteggio / 10000 <= INT32_MAX) {
            verifica(intero && n == a.conteggio / 10000, "a whole amount in range reads as a count", t);
        }
    }
}

/// The profit text: the hundredths, rounded ties to even; nothing when they
/// are zero; otherwise a sign, the integer part without "0", and "," with the
/// hundredths only when they are not zero, without a trailing zero.
void proprietaDelProfitto(std::int64_t c) {
    const std::string t = TestoProfitto(Currency{c});
    const Intero128 modulo = c < 0 ? -Intero128{c} : Intero128{c};
    const Intero128 centesimi = alPari(modulo / 100, modulo % 100, 100);
    if (centesimi == 0) return verifica(t.empty(), "a profit that rounds to zero is the empty text", t);
    Currency riletto;
    verifica(leggiImporto(t, riletto), "the profit text reads back as an amount", t);
    verifica(riletto.conteggio == (c < 0 ? -centesimi : centesimi) * 100, "the profit is rounded ties to even", t);
    const std::size_t virgola = t.find(',');
    verifica(t.find_first_of("+ .eE") == std::string::npos, "no plus, blank, point or exponent", t);
    const std::size_t primo = t.front() == '-' ? 1 : 0;
    verifica(primo < t.size() && t[primo] != '0', "no leading zero, not even before the separator", t);
    verifica(virgola == std::string::npos || (t.size() > virgola + 1 && t.back() != '0'),
             "hundredths only when not zero, without a trailing zero", t);
}

void proprietaDeiNumeri(const std::uint8_t* dati, std::size_t dimensione) {
    if (dimensione < 8) return;
    std::int32_t n;
    std::int64_t c;
    std::memcpy(&n, dati, sizeof n);
    std::memcpy(&c, dati, sizeof c);
    std::int32_t riletto = 0;
    const std::string ti = TestoIntero(n);
    verifica(leggiIntero(ti, riletto) && riletto == n, "TestoIntero reads back", ti);
    Currency rilettoImporto;
    const std::string tm = TestoImporto(Currency{c});
    verifica(leggiImporto(tm, rilettoImporto) && rilettoImporto.conteggio == c, "TestoImporto reads back", tm);
    proprietaDelProfitto(c);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    proprietaDelTesto(std::string_view(reinterpret_cast<const char*>(dati), dimensione));
    proprietaDeiNumeri(dati, dimensione);
    return 0;
}
