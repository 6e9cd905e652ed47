// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Formati.h"

#include <charconv>

namespace sim {

namespace {

int decimaliDi(Cifra tipo) {
    switch (tipo) {
        case Cifra::Euro:
        case Cifra::Rapporto: return 2;
        case Cifra::Media:
        case Cifra::Quota: return 1;
        case Cifra::Pezzi: break;
    }
    return 0;
}

/// "." between the thousands of the integer part of a decimal text; a text
/// that is not a number ("inf") stays as it is.
std::string conMigliaia(std::string t) {
    const std::size_t inizio = !t.empty() && t.front() == '-' ? 1 : 0;
    // The integer part ends at the comma, or at the end of the text when there are no decimals.
    const std::size_t fine = std::min(t.find(','), t.size());
    if (t.find_first_not_of("0123456789", inizio) < fine) return t;
    // From the right, so that an insertion never moves a position still to be used: "1234567,5"
    // becomes "1234.567,5" with i = 7, then "1.234.567,5" with i = 4. The strict comparison keeps
    // "123" from getting a point in front.
    for (std::size_t i = fine; i > inizio + 3; i -= 3) t.insert(i - 3, 1, '.');
    return t;
}

}  // namespace

std::string testoDecimale(double x, int decimali) {
    // Sign, 309 digits and separator take 311 characters, which leaves 89 for the decimals.
    char buf[400];  // the longest double written in full
    const auto fine = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimali).ptr;
    std::string t(buf, fine);
    for (char& c : t) {
        if (c == '.') c = ',';
    }
    if (t.front() == '-' && t.find_first_not_of("-0,") == std::string::npos) t.erase(0, 1);  // no "-0,0"
    return t;
}

std::string testoCifra(double x, Cifra tipo) {
    return conMigliaia(testoDecimale(tipo == Cifra::Quota ? x * 100 : x, decimaliDi(tipo)));
}

std::string testoDenaro(Currency c) {
    const bool negativo = c.conteggio < 0;
    // Negated as unsigned, because the lowest signed count has no positive counterpart.
    const std::uint64_t m =
        negativo ? 0 - static_cast<std::uint64_t>(c.conteggio) : static_cast<std::uint64_t>(c.conteggio);
    // The count is in ten-thousandths of a euro, so 100 make a cent. 10175150 gives 101751 cents
    // and a rest of 50; 101751 is odd, so it goes up to 101752, "1.017,52". 10175050 stays at
    // 101750.
    std::uint64_t centesimi = m / 100;
    const std::uint64_t resto = m % 100;
    if (resto > 50 || (resto == 50 && (centesimi & 1) != 0)) ++centesimi;
    std::string t =
        std::to_string(centesimi / 100) + ',' + std::to_string(centesimi % 100 / 10) + std::to_string(centesimi % 10);
    // The sign is decided after rounding: a count of -50 ties down to zero cents and reads "0,00".
    if (negativo && centesimi != 0) t.insert(0, 1, '-');
    return conMigliaia(std::move(t));
}

std::string testoEuro(Currency c) { return testoDenaro(c) + " \u20AC"; }

std::string testoEuro(double euro) { return testoCifra(euro, Cifra::Euro) + " \u20AC"; }

std::string testoPercento(double quota) { return testoCifra(quota, Cifra::Quota) + " %"; }

std::string conSegno(std::string testo) {
    // Looks for a digit other than zero in the written text, so a tiny difference shown as "0,00"
    // gets no sign.
    if (testo.find_first_of("123456789") != std::string::npos && testo.front() != '-') testo.insert(0, 1, '+');
    return testo;
}

}  // namespace sim
