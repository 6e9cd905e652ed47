// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A run moved along its journal without playing it. The journal records
// every value each event changed, so the run after any event is the run
// before it with those values: forward, each event's values are applied in
// turn; back, each value changed since takes its last change before, found
// by walking the events back. Either costs the values of the events passed
// over, a few microseconds a day, not their operations, and nothing that
// grows with the run.
//
// The run's values here are those of voci() and the parameters window's
// mode (set by Vista and Nuova events). What the last daily step did, its
// draws and its movements, is told to whoever records that step: a run so
// moved has none (TSimulazione::estrazioni, resoconto).

#include <cstddef>

#include "Giornale.h"

namespace sim {

/// Where a walk back stops: after the journal's first `eventi` events, with
/// the run as they leave it when it is known.
struct TFondo {
    std::size_t eventi = 0;
    const TIstantanea* corsa = nullptr;
};

/// Sets the run, as all the journal's events leave it, back to the run after
/// its first n events (fondo.eventi <= n): each value that the events from n
/// on changed takes its last change among the events from fondo.eventi to n,
/// or else its value in fondo.corsa. False, changing nothing, when a value
/// is not found among those events and the run at the fondo is not known.
bool torna(const TGiornale& giornale, std::size_t n, const TFondo& fondo, TSimulazione& sim, bool& confermaVisibile);

/// Brings the run, as the journal's first n events leave it, to the run
/// after all its events.
void avanza(const TGiornale& giornale, std::size_t n, TSimulazione& sim, bool& confermaVisibile);

}  // namespace sim
