// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One operation of the model, as the journal names it, run on a run: what
// both the run (Corsa.h) and its replay (Ripetizione.h) do for each event.

#include "Giornale.h"
#include "LatoFinestre.h"
#include "Simulazione.h"

namespace sim {

/// Runs one operation of the model on a run, as its handler does: the
/// confirmation, the reset with the bars emptied, the parameters window
/// opened in view mode, the reads that start an automatic run, the advisor,
/// the changes the schedule sets before a day, the daily step. Returns
/// Terminata for a step refused at the day limit; throws as the operation
/// throws.
Esito eseguiOperazione(TipoEvento tipo, TSimulazione& sim, bool& confermaVisibile, TLatoFinestre& finestre);

}  // namespace sim
