// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One operation of a lesson, as it is checked, stored and applied. A lesson
// is the list of its operations: applied again in order on the same
// settings, they give the same lesson, every team's run included, which is
// how a host stopped in any way resumes.

#include <cstdint>
#include <string>
#include <string_view>

namespace sim {

enum class TipoOperazioneLezione : std::uint8_t {
    Unisciti,  ///< a player joins: `nome`, `testo` = the token given to it
    Lascia,    ///< a player leaves; the advisor takes its roles
    Rimuovi,   ///< the teacher removes a player
    Sposta,    ///< the teacher moves a player to place `posto` of team `squadra` (a new team when past the last)
    Inizia,
    Pausa,
    Riprendi,
    Ordine,    ///< a player's order: `giorno`, `campo`, `testo`
    Giorno,    ///< the teacher plays the day for every team
    Scadenza,  ///< team `squadra`'s time for day `giorno` ran out
    Termina,
    // Added later: the stored numbers of those above never change.
    Assente,   ///< the player's page has been gone too long: the advisor plays its roles until it is back
    Rientra,   ///< the absent player is back
    Timer,     ///< the teacher sets the seconds a day may wait to `giorno`, 0 for no limit
};

/// The last kind of operation: a stored number past it is not an operation.
inline constexpr TipoOperazioneLezione ultimaOperazioneLezione = TipoOperazioneLezione::Timer;

struct TOperazioneLezione {
    TipoOperazioneLezione tipo{};
    std::int64_t giocatore = -1;  ///< by order of joining, from 0
    std::int64_t squadra = -1;    ///< from 0
    std::int64_t posto = -1;      ///< from 0, in the order of postiDellaSquadra
    std::int64_t giorno = 0;
    std::string campo{};
    std::string testo{};
    std::string nome{};
    /// What the demand generator reads if the operation re-seeds it: read
    /// once when the operation is made, so that applying it again gives the
    /// same demands.
    std::uint32_t orologio = 0;
};

}  // namespace sim
