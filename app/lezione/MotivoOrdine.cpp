// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MotivoOrdine.h"

#include <algorithm>

#include "model/analisi/Utf8.h"
#include "model/giorno/Errori.h"
#include "model/giorno/Numeri.h"

namespace sim {

namespace {

/// Characters of the text shown at most.
constexpr std::size_t mostrati = 20;

bool cifra(char c) { return c >= '0' && c <= '9'; }

/// The text between «», cut on a character's end when it is long.
std::string citato(std::string_view testo) {
    std::string c = "«";
    std::size_t caratteri = 0, i = 0;
    for (; i < testo.size() && caratteri < mostrati; ++caratteri) {
        char32_t u = 0;
        const std::size_t n = std::max<std::size_t>(1, sequenzaUtf8(testo.substr(i), &u));
        i += n;
    }
    c += utf8Valido(testo.substr(0, i));
    if (i < testo.size()) c += "…";
    return c + "»";
}

std::string_view senzaSpazi(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

/// Digits, with a sign before them or not.
bool soloCifre(std::string_view t) {
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) t.remove_prefix(1);
    return !t.empty() && std::all_of(t.begin(), t.end(), cifra);
}

/// Digits with a comma or a point among them, as a decimal or a thousands separator.
std::optional<char> separatore(std::string_view t) {
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) t.remove_prefix(1);
    const auto sep = std::find_if(t.begin(), t.end(), [](char c) { return c == ',' || c == '.'; });
    if (sep == t.end() || sep == t.begin() || sep + 1 == t.end()) return std::nullopt;
    const bool resto = std::all_of(t.begin(), t.end(), [&](char c) { return cifra(c) || c == *sep; });
    return resto ? std::optional(*sep) : std::nullopt;
}

std::string rifiutoDiLettura(std::string_view testo) {
    const std::string_view t = senzaSpazi(testo);
    if (t.empty()) return "Scrivi un numero prima di inviare.";
    // Blanks are taken before a number, not after it.
    if (const auto n = interoSeValido(t))
        return citato(testo) + (*n < 0 ? ": un ordine non può essere negativo." : ": togli gli spazi dopo il numero.");
    if (const auto sep = separatore(t))
        return citato(testo) + ": scrivi un numero intero di pezzi, senza " + (*sep == ',' ? "virgola." : "punto.");
    if (soloCifre(t)) return citato(testo) + ": il numero è troppo grande per un ordine.";
    return citato(testo) + " non è un numero intero.";
}

}  // namespace

std::optional<std::string> motivoOrdineRifiutato(std::string_view testo) {
    try {
        if (LeggiIntero(testo) < 0) return citato(testo) + ": un ordine non può essere negativo.";
    } catch (const ErroreSimulazione&) {
        return rifiutoDiLettura(testo);
    }
    return std::nullopt;
}

}  // namespace sim
