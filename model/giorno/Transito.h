// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The transit display: one progress bar per link with a vehicle picture that
// moves along it. Its arithmetic is shared by both front ends; the windows
// only draw what it says.

#include <cstdint>

#include "Stato.h"

namespace sim {

/// Where one link's display stands.
struct TPosizioneTrasporto {
    std::int32_t barra = 0;    ///< the bar's position, always within its range
    std::int32_t veicolo = 0;  ///< the vehicle's left edge, in pixels

    friend bool operator==(const TPosizioneTrasporto&, const TPosizioneTrasporto&) = default;
};

struct TTransito {
    /// Bars at 0, vehicles at their starting edges.
    TTransito();

    TPosizioneTrasporto magazzino, negozio1, negozio2, negozio3;

    /// The bars go back to 0; the vehicles stay where they are.
    void azzeraBarre();

    friend bool operator==(const TTransito&, const TTransito&) = default;
};

/// The last sub-step of a played day: sets the four bars from the countdowns,
/// then places the four vehicles. Throws at the first failing read, or with
/// "Floating point division by zero" at a vehicle whose transport time is 0.
void aggiornaTransito(const TStatoSimulazione& s, TTransito& t);

}  // namespace sim
