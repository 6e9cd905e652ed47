// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The daily step behind "Giorno successivo".

#include "LatoFinestre.h"
#include "Simulazione.h"

namespace sim {

/// The day on which a run ends, whatever the parameters say.
inline constexpr std::int32_t ultimoGiorno = 200;

/// Plays one day: end-of-run test, day counter, arrivals, shop orders,
/// warehouse order, demand, sales, accounting, transit display, in this
/// order. From day 200 on it only shows "Simulazione Terminata" and returns
/// false. Throws at the first failing read or computation, keeping every
/// earlier store. What the generator gave is left in sim.estrazioni.
bool passoGiornaliero(TSimulazione& sim, TLatoFinestre& finestre);

}  // namespace sim
