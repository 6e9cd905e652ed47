// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the summary at a run's end tells: the run's profit, service level,
// lost sales and costs, beside the advisor's when the run was compared.

#include <string>
#include <vector>

#include "model/analisi/Confronto.h"
#include "model/analisi/Registro.h"

namespace sim {

struct TRigaRiepilogo {
    std::string nome, corsa;
    std::string consigliere;  ///< empty without a comparison
};

/// The figures of the run whose ledger is `giorni`, and of the advisor's
/// run when there is a comparison.
std::vector<TRigaRiepilogo> riepilogoCorsa(const std::vector<TGiornoRegistro>& giorni, const TConfronto* confronto);

}  // namespace sim
