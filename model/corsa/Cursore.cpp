// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cursore.h"

namespace sim {

// Tells a journal's reader where to resume. With 8 events seen and 10 present, da is 8; another
// identity, a truncation or fewer events restarts it from 0, even when the sizes happen to match.
TCursoreGiornale::TNovita TCursoreGiornale::avanza(const TGiornale& giornale) {
    TNovita n;
    n.daCapo = identita_ != giornale.identita() || troncature_ != giornale.troncature() || eventi_ > giornale.size();
    n.da = n.daCapo ? 0 : eventi_;
    identita_ = giornale.identita();
    troncature_ = giornale.troncature();
    eventi_ = giornale.size();
    return n;
}

bool TCursoreGiornale::fermo(const TGiornale& giornale) const {
    return identita_ == giornale.identita() && troncature_ == giornale.troncature() && eventi_ == giornale.size();
}

}  // namespace sim
