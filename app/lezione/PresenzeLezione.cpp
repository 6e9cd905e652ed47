// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PresenzeLezione.h"

#include <algorithm>

namespace sim {

namespace {

/// The stay in the team among a player's, or their end.
template <class Squadre>
auto cerca(Squadre& squadre, std::size_t squadra) {
    return std::find_if(squadre.begin(), squadre.end(),
                        [squadra](const TPresenzaInSquadra& s) { return s.squadra == squadra; });
}

}  // namespace

void TPresenzeLezione::nuovaSquadra() {
    consigliere_.emplace_back();
    arrivi_.emplace_back();
}

TPresenzaInSquadra& TPresenzeLezione::inSquadra(std::size_t giocatore, std::size_t squadra) {
    std::vector<TPresenzaInSquadra>& squadre = giocatori_.at(giocatore).squadre;
    if (const auto p = cerca(squadre, squadra); p != squadre.end()) return *p;
    arrivi_.at(squadra).push_back(giocatore);
    return squadre.emplace_back(TPresenzaInSquadra{squadra, 0, {}});
}

void TPresenzeLezione::prende(std::size_t giocatore, std::size_t squadra, InsiemeRuoli ruoli) {
    inSquadra(giocatore, squadra).ruoli |= ruoli;
}

void TPresenzeLezione::giocato(std::size_t squadra, std::span<const TPostoGiocato> posti) {
    for (const TPostoGiocato& p : posti) {
        const bool presente = p.titolare && !p.assente;
        TGiorniPerRuolo& giorni = presente ? inSquadra(*p.titolare, squadra).giorni : consigliere_.at(squadra);
        for (std::size_t r = 0; r < ruoli.size(); ++r) {
            if (p.ruoli >> r & 1u) ++giorni[r];
        }
        if (!p.titolare) continue;
        TStoriaGiocatore& g = giocatori_.at(*p.titolare);
        ++(presente ? g.giorni : g.giorniAssente);
    }
}

const TPresenzaInSquadra* TPresenzeLezione::presenza(std::size_t giocatore, std::size_t squadra) const {
    const std::vector<TPresenzaInSquadra>& squadre = giocatori_.at(giocatore).squadre;
    const auto p = cerca(squadre, squadra);
    return p == squadre.end() ? nullptr : &*p;
}

}  // namespace sim
