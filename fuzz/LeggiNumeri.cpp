// Fuzz target for the number texts. Properties, for any input:
// - a rejected text raises ErroreConversione quoting the text unchanged;
// - an accepted text keeps its value with blanks added before or after (an
//   amount) and is close to the value a long double parse gives;
// - a decimal integer text reads the same as a count and as an amount;
// - whatever TestoIntero and TestoImporto write reads back to the number.

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "model/Errori.h"
#include "model/Numeri.h"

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
    return leggi(t, LeggiIntero, v, "''" + std::string(t) + "'' is not a valid integer value");
}

bool leggiImporto(std::string_view t, Currency& v) {
    return leggi(t, LeggiImporto, v, "'" + std::string(t) + "' is not a valid floating point value");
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

/// The amount as strtold reads it, with "." for ","; only for short texts,
/// where long double keeps every digit that matters.
void confrontaConStrtold(std::string_view t, Currency a) {
    if (t.size() > 24 || t.find_first_of("eE") != std::string_view::npos) return;
    std::string c(t);
    for (char& ch : c) {
        if (ch == ',') ch = '.';
    }
    if (c.find_first_of("0123456789") == std::string::npos) return;  // "," alone reads as 0
    const long double atteso = std::strtold(c.c_str(), nullptr) * 10000;
    verifica(std::fabs(atteso - static_cast<long double>(a.conteggio)) <= 1 + std::fabs(atteso) * 1e-17L,
             "the amount agrees with strtold", t);
}

void proprietaDelTesto(std::string_view t) {
    std::int32_t n = 0;
    Currency a;
    const bool intero = leggiIntero(t, n);
    const bool importo = leggiImporto(t, a);
    if (intero && interoDecimale(t)) {
        verifica(importo && a.conteggio == std::int64_t{n} * 10000, "a decimal count reads the same as an amount", t);
    }
    if (importo) {
        Currency b;
        verifica(leggiImporto(" " + std::string(t) + " ", b) && b == a, "blanks around an amount change nothing", t);
        confrontaConStrtold(t, a);
        if (interoDecimale(t) && a.conteggio % 10000 == 0 && a.conteggio / 10000 >= INT32_MIN &&
            a.conteggio / 10000 <= INT32_MAX) {
            verifica(intero && n == a.conteggio / 10000, "a whole amount in range reads as a count", t);
        }
    }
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
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    std::setlocale(LC_NUMERIC, "C");
    proprietaDelTesto(std::string_view(reinterpret_cast<const char*>(dati), dimensione));
    proprietaDeiNumeri(dati, dimensione);
    return 0;
}
