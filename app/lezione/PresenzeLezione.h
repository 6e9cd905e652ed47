// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TPresenzeLezione: who played what in a lesson, as the lesson goes. For
// each player, every team it held a place in, with the roles it held there
// and the days it played each; the days on which its roles went to the
// advisor because it was absent; the orders it sent and the times it went
// absent; and whether it left or was removed. For each team, the days each
// role was played by the advisor: vacant, or its player absent. TLezione
// tells it each of these as it happens; it holds no rule of its own.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Ruoli.h"

namespace sim {

/// How a player's lesson ended, when it did before the lesson's end.
enum class UscitaGiocatore : std::uint8_t { Nessuna, Lasciata, Rimosso };

/// Days by role, in the order of `ruoli`.
using TGiorniPerRuolo = std::array<std::int32_t, 4>;

/// A player's stay in one team.
struct TPresenzaInSquadra {
    std::size_t squadra = 0;
    InsiemeRuoli ruoli = 0;    ///< every role it held there, if only for no day
    TGiorniPerRuolo giorni{};  ///< the days it played each
};

struct TStoriaGiocatore {
    std::vector<TPresenzaInSquadra> squadre;  ///< in the order it first took a place in each
    std::int32_t giorni = 0;                  ///< its teams' days on which it played its roles
    std::int32_t giorniAssente = 0;           ///< its teams' days on which the advisor played them for it
    std::int64_t ordini = 0;                  ///< orders accepted
    std::int32_t assenze = 0;                 ///< times it went absent
    UscitaGiocatore uscita = UscitaGiocatore::Nessuna;
};

/// A place of a team on a day it played: its roles and who held them.
struct TPostoGiocato {
    InsiemeRuoli ruoli = 0;
    std::optional<std::size_t> titolare;  ///< none when vacant
    bool assente = false;                 ///< the holder was absent: the advisor played for it
};

class TPresenzeLezione {
public:
    /// A player joined: its record comes after the others', by order of joining.
    void entra() { giocatori_.emplace_back(); }
    /// A team was made.
    void nuovaSquadra();
    /// The player took a place of the team, holding `ruoli`.
    void prende(std::size_t giocatore, std::size_t squadra, InsiemeRuoli ruoli);
    void ordina(std::size_t giocatore) { ++giocatori_.at(giocatore).ordini; }
    void assente(std::size_t giocatore) { ++giocatori_.at(giocatore).assenze; }
    void esce(std::size_t giocatore, UscitaGiocatore come) { giocatori_.at(giocatore).uscita = come; }
    /// The team played a day with these places.
    void giocato(std::size_t squadra, std::span<const TPostoGiocato> posti);

    const TStoriaGiocatore& giocatore(std::size_t g) const { return giocatori_.at(g); }
    /// The days the advisor played each role of the team.
    const TGiorniPerRuolo& consigliere(std::size_t squadra) const { return consigliere_.at(squadra); }
    /// The players who held a place in the team, in the order they first took one there.
    const std::vector<std::size_t>& giocatoriDi(std::size_t squadra) const { return arrivi_.at(squadra); }
    /// The player's stay in the team; none when it never held a place there.
    const TPresenzaInSquadra* presenza(std::size_t giocatore, std::size_t squadra) const;

private:
    TPresenzaInSquadra& inSquadra(std::size_t giocatore, std::size_t squadra);

    std::vector<TStoriaGiocatore> giocatori_;
    std::vector<TGiorniPerRuolo> consigliere_;  ///< by team
    /// Per team, the players by the order they first took a place there.
    std::vector<std::vector<std::size_t>> arrivi_;
};

}  // namespace sim
