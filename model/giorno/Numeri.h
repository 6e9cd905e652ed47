// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Quantities and their texts.
//
// Every quantity of a run is a text: a count (signed 32-bit, wrapping) read
// with LeggiIntero and written with TestoIntero, or an amount (Currency,
// ten-thousandths of a euro) read with LeggiImporto and written with
// TestoImporto. The profit alone is written with TestoProfitto. The decimal
// separator is always ",", there is no thousands separator, and nothing here
// depends on the C or C++ locale.

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Testo.h"

namespace sim {

/// An amount in euro: a signed 64-bit count of ten-thousandths.
struct Currency {
    std::int64_t conteggio = 0;

    static constexpr std::int64_t scala = 10000;
    friend constexpr auto operator<=>(Currency, Currency) = default;
};

// Count arithmetic wraps around modulo 2^32, as two's complement, without
// undefined behaviour (the conversion back to signed is defined in C++20).
constexpr std::int32_t wrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr std::int32_t wrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr std::int32_t wrapMul(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

__extension__ typedef __int128 Intero128;

/// An intermediate of amount arithmetic: sums, differences and products by
/// a count are exact on the counts, however large the partial results; only
/// the amount finally stored must fit the Currency range.
struct ImportoEsatto {
    Intero128 conteggio = 0;

    constexpr ImportoEsatto() = default;
    constexpr ImportoEsatto(Currency a) : conteggio(a.conteggio) {}  // NOLINT: widening is always exact

    friend constexpr ImportoEsatto operator+(ImportoEsatto a, ImportoEsatto b) { return a.conteggio + b.conteggio; }
    friend constexpr ImportoEsatto operator-(ImportoEsatto a, ImportoEsatto b) { return a.conteggio - b.conteggio; }
    friend constexpr ImportoEsatto operator*(ImportoEsatto a, std::int32_t pezzi) { return a.conteggio * pezzi; }

private:
    constexpr ImportoEsatto(Intero128 c) : conteggio(c) {}
};

/// The amount to store; outside the Currency range it raises ErroreAritmetico
/// ("Invalid floating point operation").
Currency importoDaMemorizzare(ImportoEsatto a);

/// Text to count: blanks before, one sign, decimal digits or a hexadecimal
/// number after "$", "x", "X", "0x" or "0X"; nothing after the last digit.
/// Throws ErroreConversione ("''text'' is not a valid integer value").
std::int32_t LeggiIntero(std::string_view testo);

/// Text to amount: blanks, sign, digits with an optional "," and decimals,
/// an optional exponent, blanks; rounded to ten-thousandths, ties to even.
/// Throws ErroreConversione ("'text' is not a valid floating point value").
Currency LeggiImporto(std::string_view testo);

/// The same two reads, giving nothing instead of throwing, for figures
/// computed from a run's texts, where a text that is not a number is simply
/// not known.
std::optional<std::int32_t> interoSeValido(std::string_view testo);
std::optional<Currency> importoSeValido(std::string_view testo);

/// The four reads of a quantity's or a parameter's text: the same results,
/// the same errors, with the number kept in the text until it is written
/// again. (Templates, so that a literal still reads as a string_view.)
std::int32_t leggiInteroRicordato(const TTesto& testo);
Currency leggiImportoRicordato(const TTesto& testo);
std::optional<std::int32_t> interoRicordatoSeValido(const TTesto& testo);
std::optional<Currency> importoRicordatoSeValido(const TTesto& testo);

template <std::same_as<TTesto> T>
std::int32_t LeggiIntero(const T& testo) {
    return leggiInteroRicordato(testo);
}
template <std::same_as<TTesto> T>
Currency LeggiImporto(const T& testo) {
    return leggiImportoRicordato(testo);
}
template <std::same_as<TTesto> T>
std::optional<std::int32_t> interoSeValido(const T& testo) {
    return interoRicordatoSeValido(testo);
}
template <std::same_as<TTesto> T>
std::optional<Currency> importoSeValido(const T& testo) {
    return importoRicordatoSeValido(testo);
}

/// "-" for a negative number, then the digits without leading zeros.
std::string TestoIntero(std::int32_t n);

/// The integer part, then "," and the decimals without trailing zeros when
/// there are any: 2.5 gives "2,5", 12 gives "12", zero gives "0".
std::string TestoImporto(Currency a);

/// The pattern "#.##": hundredths rounded ties to even, no "0" before the
/// separator, trailing zero removed, and the empty text for what rounds to 0.
std::string TestoProfitto(Currency a);

}  // namespace sim
