// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Numeri.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>

#include "Errori.h"

namespace sim {

// Converts integers and amounts to and from text, an amount being a 64-bit count of
// ten-thousandths with a comma before its decimals. The readers go through the text once, from
// left to right, and throw ErroreConversione when it does not fit the grammar or the range; the
// "SeValido" forms turn that into an empty result, and the "Ricordato" forms first look for a
// value already kept in the TTesto. An amount is read in integer arithmetic alone: its digits and
// exponent are gathered first, then scaled and rounded once, ties to even. The writers work on the
// magnitude and put the sign in front.
ErroreConversione ErroreConversione::intero(std::string_view testo) {
    std::string m;
    m.reserve(testo.size() + 32);
    m.append("''").append(testo).append("'' is not a valid integer value");
    return ErroreConversione(std::move(m));
}

ErroreConversione ErroreConversione::importo(std::string_view testo) {
    std::string m;
    m.reserve(testo.size() + 40);
    m.append("'").append(testo).append("' is not a valid floating point value");
    return ErroreConversione(std::move(m));
}

// Sums reach this point in 128 bits, so a partial sum may pass the 64-bit range; only the final
// count must fit. The error is arithmetic, not a conversion one.
Currency importoDaMemorizzare(ImportoEsatto a) {
    constexpr Intero128 minimo = std::numeric_limits<std::int64_t>::min();
    constexpr Intero128 massimo = std::numeric_limits<std::int64_t>::max();
    if (a.conteggio < minimo || a.conteggio > massimo) throw ErroreAritmetico::operazioneNonValida();
    return Currency{static_cast<std::int64_t>(a.conteggio)};
}

namespace {

constexpr bool cifra(char c) { return c >= '0' && c <= '9'; }

constexpr int cifraEsadecimale(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Skips spaces only, so a tab stops it and is then refused by the readers. Returns t.size() when
// nothing else is left.
std::size_t saltaBlanchi(std::string_view t, std::size_t i) {
    while (i < t.size() && t[i] == ' ') ++i;
    return i;
}

/// Passes the digits from i, accumulating them into m (modulo 2^64); returns
/// where they end.
std::size_t scorriCifre(std::string_view t, std::size_t i, std::uint64_t& m) {
    // The caller passes the same m for the integer part and the decimals, so "12,5" accumulates to
    // 125.
    for (; i < t.size() && cifra(t[i]); ++i) m = m * 10 + static_cast<unsigned>(t[i] - '0');
    return i;
}

// This magnitude is valid only with a minus sign; LeggiImporto refuses it for a positive amount.
constexpr std::uint64_t limiteNegativo = std::uint64_t{1} << 63;  // |-2^63|

/// The decimal digits of an amount text, integer part then decimals, read
/// as one integer D; `valoreSeBreve` is D itself when there are at most 19
/// digits (and D modulo 2^64 otherwise).
struct Cifre {
    // Views into the text being read, which must outlive them.
    std::string_view intera, decimali;
    std::uint64_t valoreSeBreve = 0;

    std::size_t size() const { return intera.size() + decimali.size(); }
    char operator[](std::size_t i) const { return i < intera.size() ? intera[i] : decimali[i - intera.size()]; }
};

// 10^0 to 10^19, the last power of ten that fits in 64 unsigned bits.
constexpr std::array<std::uint64_t, 20> potenzeDi10 = [] {
    std::array<std::uint64_t, 20> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

/// Rounds q + r / divisore to an integer, ties to even; `restoNonNullo`
/// tells that digits beyond r, dropped earlier, are not all zero, so that
/// r at the half is above it.
std::uint64_t arrotondaAlPari(std::uint64_t q, std::uint64_t r, std::uint64_t divisore, bool restoNonNullo) {
    // The divisor is a power of ten from 10 up, hence even, and its half is exact. With divisor 10
    // and r = 5, q = 2 stays 2 while q = 3 becomes 4.
    const std::uint64_t meta = divisore / 2;
    if (r > meta || (r == meta && (restoNonNullo || (q & 1) != 0))) ++q;
    return q;
}

/// |D| x 10^k for at most 19 digits, which fit in 64 bits: the common case.
std::optional<std::uint64_t> scalaBreve(std::uint64_t m, std::int64_t k) {
    std::uint64_t v = 0;
    // Must come before the exponent tests: zero with a huge exponent is still zero, not an
    // overflow.
    if (m == 0) return 0;
    if (k >= 0) {
        if (k >= static_cast<std::int64_t>(potenzeDi10.size()) || __builtin_mul_overflow(m, potenzeDi10[k], &v)) {
            return std::nullopt;
        }
    } else if (-k >= static_cast<std::int64_t>(potenzeDi10.size())) {
        v = 0;  // below 0.1: rounds to 0
    } else {
        // For "1,00015" m is 100015 and k is -1: the quotient 10001 with remainder 5 is a tie, and
        // goes to the even 10002.
        const std::uint64_t p = potenzeDi10[-k];
        v = arrotondaAlPari(m / p, m % p, p, false);
    }
    if (v > limiteNegativo) return std::nullopt;
    return v;
}

/// |D| x 10^k rounded to an integer, ties to even, or nothing when the result
/// exceeds 2^63. Exact for any number of digits and any exponent.
std::optional<std::uint64_t> scalaEArrotonda(const Cifre& d, std::int64_t k) {
    // Leading zeros count here too, so a long text of small value takes the slower path, with the
    // same result.
    if (d.size() < potenzeDi10.size()) return scalaBreve(d.valoreSeBreve, k);

    std::size_t inizio = 0;
    while (inizio < d.size() && d[inizio] == '0') ++inizio;
    const auto significative = static_cast<std::int64_t>(d.size() - inizio);
    if (significative == 0) return 0;

    const std::int64_t cifreIntere = significative + k;  // digits before the decimal point
    if (cifreIntere > 19) return std::nullopt;           // at least 10^19 > 2^63

    std::uint64_t v = 0;
    // Takes the digits that stay in the integer, padding with zeros when the exponent reaches past
    // the last one. At most 19 digits are taken, so v cannot overflow.
    for (std::int64_t j = 0; j < cifreIntere; ++j) {
        const char c = j < significative ? d[inizio + static_cast<std::size_t>(j)] : '0';
        v = v * 10 + static_cast<unsigned>(c - '0');
    }
    // A negative cifreIntere means a value below 0.1, for which v is already the right 0. At
    // exactly 0 the first significant digit is the one that decides.
    if (cifreIntere >= 0 && cifreIntere < significative) {
        // The first dropped digit decides; a lone 5 is a tie, broken to even.
        const std::size_t primaScartata = inizio + static_cast<std::size_t>(cifreIntere);
        bool restoNonNullo = false;
        for (std::size_t j = primaScartata + 1; j < d.size() && !restoNonNullo; ++j) restoNonNullo = d[j] != '0';
        v = arrotondaAlPari(v, static_cast<unsigned>(d[primaScartata] - '0'), 10, restoNonNullo);
    }
    if (v > limiteNegativo) return std::nullopt;
    return v;
}

}  // namespace

// Accepts leading spaces, one sign, then decimal digits or a hexadecimal number introduced by "$",
// "x" or "0x". Nothing may follow the digits, not even a space.
std::int32_t LeggiIntero(std::string_view t) {
    const auto errore = [&] { return ErroreConversione::intero(t); };
    std::size_t i = saltaBlanchi(t, 0);
    const std::size_t n = t.size();
    bool negativo = false;
    if (i < n && (t[i] == '+' || t[i] == '-')) negativo = t[i++] == '-';

    bool esadecimale = false;
    if (i < n && (t[i] == '$' || t[i] == 'x' || t[i] == 'X')) {
        esadecimale = true;
        i += 1;
    } else if (i + 1 < n && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X')) {
        esadecimale = true;
        i += 2;
    }
    // Refuses an empty text, a lone sign and a prefix without digits.
    if (i == n) throw errore();

    std::uint64_t v = 0;
    if (esadecimale) {
        // A 32-bit two's-complement pattern, negated after the fact by a "-".
        for (; i < n; ++i) {
            const int c = cifraEsadecimale(t[i]);
            if (c < 0) throw errore();
            v = v * 16 + static_cast<unsigned>(c);
            // Tested at each digit, so v stays far from overflowing its 64 bits however long the
            // text is.
            if (v > 0xFFFFFFFFu) throw errore();
        }
        const auto u = static_cast<std::uint32_t>(v);
        // "$FFFFFFFF" gives -1 and "-$FFFFFFFF" gives 1; the unsigned negation also holds for
        // $80000000.
        return static_cast<std::int32_t>(negativo ? 0u - u : u);
    }
    for (; i < n; ++i) {
        if (!cifra(t[i])) throw errore();
        v = v * 10 + static_cast<unsigned>(t[i] - '0');
        // Lets 2^31 through because "-2147483648" is valid; the same digits without the minus are
        // refused below.
        if (v > 0x80000000u) throw errore();
    }
    if (negativo) return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(v));
    if (v > 0x7FFFFFFFu) throw errore();
    return static_cast<std::int32_t>(v);
}

// Accepts spaces at both ends, a sign, digits with an optional comma, and an optional exponent. A
// point or a thousands separator is refused.
Currency LeggiImporto(std::string_view t) {
    const auto errore = [&] { return ErroreConversione::importo(t); };
    const std::size_t n = t.size();
    std::size_t i = saltaBlanchi(t, 0);
    bool negativo = false;
    if (i < n && (t[i] == '+' || t[i] == '-')) negativo = t[i++] == '-';

    Cifre cifre;
    std::size_t inizio = i;
    i = scorriCifre(t, i, cifre.valoreSeBreve);
    cifre.intera = t.substr(inizio, i - inizio);
    bool separatore = false;
    if (i < n && t[i] == ',') {
        separatore = true;
        inizio = ++i;
        i = scorriCifre(t, i, cifre.valoreSeBreve);
        cifre.decimali = t.substr(inizio, i - inizio);
    }
    // Digits may be missing on either side of the comma, so ",5" and "5," are both read.
    if (cifre.intera.empty() && !separatore) throw errore();

    // The exponent saturates far beyond any value that can still fit.
    constexpr std::int64_t esponenteMassimo = 1'000'000'000'000;
    std::int64_t esponente = 0;
    if (i < n && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        bool esponenteNegativo = false;
        if (i < n && (t[i] == '+' || t[i] == '-')) esponenteNegativo = t[i++] == '-';
        for (; i < n && cifra(t[i]); ++i) {
            // Capping at each step keeps the product within 64 bits for an exponent of any length.
            esponente = std::min(esponente * 10 + (t[i] - '0'), esponenteMassimo);
        }
        if (esponenteNegativo) esponente = -esponente;
    }
    if (saltaBlanchi(t, i) != n) throw errore();

    // The 4 turns units into ten-thousandths, and each decimal read takes one power back: "12,5"
    // has digits 125 and k = 3, giving the count 125000.
    const auto k = esponente + 4 - static_cast<std::int64_t>(cifre.decimali.size());
    const auto modulo = scalaEArrotonda(cifre, k);
    if (!modulo) throw errore();
    // Negating as unsigned lets a magnitude of 2^63 become the lowest count without signed
    // overflow.
    if (negativo) return Currency{static_cast<std::int64_t>(0 - *modulo)};
    if (*modulo > limiteNegativo - 1) throw errore();
    return Currency{static_cast<std::int64_t>(*modulo)};
}

// Only the conversion error becomes an empty result; other exceptions pass through.
std::optional<std::int32_t> interoSeValido(std::string_view testo) {
    try {
        return LeggiIntero(testo);
    } catch (const ErroreConversione&) {
        return std::nullopt;
    }
}

std::optional<Currency> importoSeValido(std::string_view testo) {
    try {
        return LeggiImporto(testo);
    } catch (const ErroreConversione&) {
        return std::nullopt;
    }
}

// Parses only when the TTesto holds no integer yet. A failed read stores nothing, so a bad text
// throws again at the next call.
std::int32_t leggiInteroRicordato(const TTesto& testo) {
    if (const auto n = testo.interoLetto()) return *n;
    const std::int32_t n = LeggiIntero(testo.str());
    testo.ricordaIntero(n);
    return n;
}

// The TTesto keeps the bare count, which is wrapped in a Currency again on return.
Currency leggiImportoRicordato(const TTesto& testo) {
    if (const auto c = testo.importoLetto()) return Currency{*c};
    const Currency c = LeggiImporto(testo.str());
    testo.ricordaImporto(c.conteggio);
    return c;
}

// Like leggiInteroRicordato, but a bad text gives an empty result and is parsed anew at each call.
std::optional<std::int32_t> interoRicordatoSeValido(const TTesto& testo) {
    if (const auto n = testo.interoLetto()) return n;
    const auto n = interoSeValido(testo.str());
    if (n) testo.ricordaIntero(*n);
    return n;
}

std::optional<Currency> importoRicordatoSeValido(const TTesto& testo) {
    if (const auto c = testo.importoLetto()) return Currency{*c};
    const auto c = importoSeValido(testo.str());
    if (c) testo.ricordaImporto(c->conteggio);
    return c;
}

namespace {

/// Writes the decimal digits of v at p and returns the end.
char* scriviCifre(char* p, std::uint64_t v) { return std::to_chars(p, p + 20, v).ptr; }

// Subtracting as unsigned gives 2^63 for the lowest value, which has no positive counterpart in 64
// signed bits.
std::uint64_t modulo(std::int64_t v) {
    return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

/// Appends "," and the `cifre` decimals of `frazione` without trailing zeros.
char* scriviDecimali(char* p, unsigned frazione, int cifre) {
    *p++ = ',';
    // Filling from the right keeps the leading zeros: 500 in four places is first "0500", then
    // ",05". Callers skip a zero fraction, which would leave a bare comma.
    char* fine = p + cifre;
    for (char* q = fine; q != p;) {
        *--q = static_cast<char>('0' + frazione % 10);
        frazione /= 10;
    }
    while (fine[-1] == '0') --fine;
    return fine;
}

}  // namespace

std::string TestoIntero(std::int32_t n) {
    char buf[12];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, n).ptr);
}

// Writes all the significant decimals, so LeggiImporto reads back the same count: -12500 becomes
// "-1,25" and 500 becomes "0,05".
std::string TestoImporto(Currency a) {
    char buf[32];
    char* p = buf;
    if (a.conteggio < 0) *p++ = '-';
    const std::uint64_t m = modulo(a.conteggio);
    p = scriviCifre(p, m / Currency::scala);
    if (const auto frazione = static_cast<unsigned>(m % Currency::scala); frazione != 0) {
        p = scriviDecimali(p, frazione, 4);
    }
    return std::string(buf, p);
}

std::string TestoProfitto(Currency a) {
    const std::uint64_t m = modulo(a.conteggio);
    std::uint64_t centesimi = m / 100;
    const unsigned resto = m % 100;
    // Rounds to hundredths, ties to even: the count 12350 gives 124, written "1,24", and 12250
    // gives 122, written "1,22".
    if (resto > 50 || (resto == 50 && (centesimi & 1) != 0)) ++centesimi;
    // An amount that rounds to zero gives an empty text, with no sign even for a count of -50.
    // LeggiImporto refuses an empty text.
    if (centesimi == 0) return {};

    char buf[32];
    char* p = buf;
    if (a.conteggio < 0) *p++ = '-';
    // Below one unit no zero is written before the comma: the count 5000 gives ",5", unlike
    // TestoImporto's "0,5".
    if (centesimi >= 100) p = scriviCifre(p, centesimi / 100);
    if (const auto frazione = static_cast<unsigned>(centesimi % 100); frazione != 0) {
        p = scriviDecimali(p, frazione, 2);
    }
    return std::string(buf, p);
}

}  // namespace sim
