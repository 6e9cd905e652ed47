// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Uscite.h"

#include <utility>

namespace sim {

void TUscite::manda(TIdSessione sessione, QByteArray testo, std::optional<std::uint16_t> chiusura) {
    tenute_.push_back({{sessione, std::move(testo), chiusura}, false});
}

void TUscite::stato(TIdSessione sessione) {
    if (conStato_.insert(sessione).second) tenute_.push_back({{sessione, {}, std::nullopt}, true});
}

std::vector<TUscita> TUscite::libera(const Stato& statoDi) {
    std::vector<TUscita> pronte;
    pronte.reserve(tenute_.size());
    for (TTenuta& t : tenute_) {
        if (t.stato) {
            statoDi(t.uscita.sessione, pronte);
        } else {
            pronte.push_back(std::move(t.uscita));
        }
    }
    scarta();
    return pronte;
}

void TUscite::scarta() {
    tenute_.clear();
    conStato_.clear();
}

}  // namespace sim
