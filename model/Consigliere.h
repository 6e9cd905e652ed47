#pragma once
// The order advisor and the automatic run, reached through the hidden mode.

#include "LatoFinestre.h"
#include "Simulazione.h"

namespace sim {

/// Fills the order fields by the reorder rules: warehouse, reduced
/// warehouse order, shops 1 to 3. A rule that does not apply leaves its
/// field as it was. Changes nothing else.
void suggerimento(const TParametri& p, TStatoSimulazione& s);

/// Plays the days still missing up to Dati.durata, counted once at the
/// start: advisor, daily step, then pending window events, for each pass.
/// Only a failure, or the program closing, ends it early.
void corsaAutomatica(TSimulazione& sim, TLatoFinestre& finestre);

}  // namespace sim
