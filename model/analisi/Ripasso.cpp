// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ripasso.h"

#include "Ripetizione.h"

namespace sim {

void ripassa(const TGiornale& giornale, std::initializer_list<TOsservatoreCorsa*> osservatori) {
    TRipetizione ripetizione(giornale, false);
    for (std::size_t i = 0; i < giornale.size(); ++i) {
        const TEvento& e = giornale[i];
        for (TOsservatoreCorsa* o : osservatori) o->prima(e, ripetizione.stato().sim);
        ripetizione.gioca(i);
        for (TOsservatoreCorsa* o : osservatori) o->dopo(e, ripetizione.stato().sim);
    }
}

}  // namespace sim
