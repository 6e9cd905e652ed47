// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The roles of a lesson: a role is one order field of the main window, held
// by a student of a team or, when vacant, played by the advisor. The places
// of a team share the four roles out by the team's size.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "model/giorno/Stato.h"

namespace sim {

struct TRuolo {
    std::string_view nome;                    ///< "M", "N1"...
    std::string_view parola;                  ///< "Magazzino", "Negozio 1"...: as a student reads it
    std::string_view campo;                   ///< its order field, as the windows name it
    CampoStato ordine;                        ///< the same field
    std::span<const CampoStato> visibili;     ///< what it sees in view "own", besides giorno and Profitto
    std::span<const CampoStato> ordiniVisti;  ///< whose last orders it sees: its own, and the shops' for the warehouse
};

/// In the order in which places are given: M, N1, N2, N3.
extern const std::array<TRuolo, 4> ruoli;

/// Roles as a set: bit i for ruoli[i].
using InsiemeRuoli = unsigned;
inline constexpr InsiemeRuoli tuttiIRuoli = 0b1111;

/// The places of a team of 1, 2 or 4 players: the roles each holds.
std::span<const InsiemeRuoli> postiDellaSquadra(int dimensione);

/// The role whose order field is `campo`, if any.
const TRuolo* ruoloDelCampo(std::string_view campo);

/// The index of a role in `ruoli`.
inline std::size_t indice(const TRuolo& r) { return static_cast<std::size_t>(&r - ruoli.data()); }

}  // namespace sim
