// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ValoriDelGiorno.h"

namespace sim {

namespace {

/// Where a link's site stands in a day's sites.
std::size_t indice(const TCollegamento& c) { return static_cast<std::size_t>(&c - collegamenti.data()); }

}  // namespace

ValoreDelGiorno delSito(const TCollegamento& c, CampoSito campo) {
    return [i = indice(c), campo](const TGiornoRegistro& g) -> std::optional<double> { return g.siti[i].*campo; };
}

ValoreDelGiorno deiNegozi(CampoSito campo) {
    return [campo](const TGiornoRegistro& g) -> std::optional<double> {
        double somma = 0;
        for (const TCollegamento& c : collegamentiNegozi()) {
            const auto v = g.siti[indice(c)].*campo;
            if (!v) return std::nullopt;
            somma += *v;
        }
        return somma;
    };
}

}  // namespace sim
