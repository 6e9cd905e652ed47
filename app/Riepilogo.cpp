// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Riepilogo.h"

namespace sim {

std::vector<TRigaRiepilogo> riepilogoCorsa(const std::vector<TGiornoRegistro>& giorni, const TConfronto* confronto) {
    // The comparison's figures, named and written as its tab shows them;
    // without the advisor's run, the run's own, compared with itself.
    const std::vector<TRigaConfronto> righe = confronto ? confronto->righe : confronta(giorni, giorni);
    std::vector<TRigaRiepilogo> riepilogo;
    for (const TRigaConfronto& r : righe) riepilogo.push_back({r.nome, r.utente, confronto ? r.consigliere : ""});
    return riepilogo;
}

}  // namespace sim
