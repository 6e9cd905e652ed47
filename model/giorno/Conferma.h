// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting a run from the parameters: the confirmation and the reset.

#include "Parametri.h"
#include "Stato.h"

namespace sim {

/// The confirmation's computations: copies the transport times and initial
/// stocks into the run, stores the factory count Ven_F and the economic
/// order quantities Qm_M and Qm_N. Throws at the first failing read or
/// computation, keeping what was stored before it.
void conferma(const TParametri& p, TStatoSimulazione& s);

/// The reset: every quantity but Qm_M and Qm_N back to "0" or to a copy of
/// its parameter. Reads no number and cannot fail.
void azzera(const TParametri& p, TStatoSimulazione& s);

}  // namespace sim
