// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The run against the advisor: the same days played again with the
// advisor's orders on the same demands, and the two side by side.

#include <string>
#include <vector>

#include "Corsa.h"
#include "Giornale.h"
#include "Registro.h"

namespace sim {

/// The advisor's run on the demands of a run: from the run's start, every
/// parameter it changed on its day, and on every day it played the
/// advisor's orders as the automatic run orders (the advisor, then the
/// daily step), with the draws of that day of the run. Nothing is shown and
/// the run itself is not touched. The advisor's run, with its own journal.
TCorsa corsaDelConsigliere(const TGiornale& corsa);

/// The day ledger of the advisor's run on the demands of a run.
std::vector<TGiornoRegistro> registroDelConsigliere(const TGiornale& corsa);

/// One figure of the two runs, as texts: the run's, the advisor's, and the
/// run's less the advisor's; "-" where not defined.
struct TRigaConfronto {
    std::string nome, utente, consigliere, differenza;
};

/// Profit, fill rate, lost sales, each cost and the bullwhip ratio of the
/// two runs, from their ledgers.
std::vector<TRigaConfronto> confronta(const std::vector<TGiornoRegistro>& utente,
                                      const std::vector<TGiornoRegistro>& consigliere);

}  // namespace sim
