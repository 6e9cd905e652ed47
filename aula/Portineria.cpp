// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Portineria.h"

#include <algorithm>

namespace sim {

int TPortineria::connessioni(const std::string& indirizzo) const {
    const auto i = indirizzi_.find(indirizzo);
    return i == indirizzi_.end() ? 0 : i->second.connessioni;
}

void TPortineria::entra(const std::string& indirizzo) { ++indirizzi_[indirizzo].connessioni; }

void TPortineria::esce(const std::string& indirizzo) {
    const auto i = indirizzi_.find(indirizzo);
    if (i != indirizzi_.end() && i->second.connessioni > 0) --i->second.connessioni;
}

std::int64_t TPortineria::disponibili(const TIndirizzo& i, std::int64_t ora) const {
    const std::int64_t pieno = std::int64_t{limiti_.raffica} * 1000;
    if (i.millesimi < 0) return pieno;
    // ingressiAlSecondo joins a second are that many thousandths a millisecond.
    return std::min(pieno, i.millesimi + std::max<std::int64_t>(0, ora - i.dal) * limiti_.ingressiAlSecondo);
}

bool TPortineria::ammetteIngresso(const std::string& indirizzo, std::int64_t ora) {
    TIndirizzo& i = indirizzi_[indirizzo];
    const std::int64_t ancora = disponibili(i, ora);
    if (ancora < 1000) return false;
    i.millesimi = ancora - 1000;
    i.dal = ora;
    return true;
}

void TPortineria::riordina(std::int64_t ora) {
    const std::int64_t pieno = std::int64_t{limiti_.raffica} * 1000;
    std::erase_if(indirizzi_, [&](const auto& voce) {
        return voce.second.connessioni == 0 && disponibili(voce.second, ora) >= pieno;
    });
}

}  // namespace sim
