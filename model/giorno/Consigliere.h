// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order advisor and the automatic run, reached through the hidden mode.

#include "Simulazione.h"

namespace sim {

/// Fills the order fields by the reorder rules: warehouse, reduced
/// warehouse order, shops 1 to 3. A rule that does not apply leaves its
/// field as it was. Changes nothing else.
void suggerimento(const TParametri& p, TStatoSimulazione& s);

/// The passes of an automatic run started now: the days still missing up to
/// Dati.durata, none when the run is already there. Reads giorno, then
/// Dati.durata, as counts; throws when either is not one.
std::int32_t passateAutomatiche(const TStatoSimulazione& s, const TParametri& p);

}  // namespace sim
