// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Uscite.h"

#include <utility>

namespace sim {

void TUscite::manda(TIdSessione sessione, QByteArray testo, std::optional<std::uint16_t> chiusura) {
    ultima_[sessione] = tenute_.size();
    tenute_.push_back({{sessione, std::move(testo), chiusura}, false});
}

void TUscite::stato(TIdSessione sessione) {
    const auto u = ultima_.find(sessione);
    if (u != ultima_.end() && tenute_[u->second].stato) return;
    ultima_[sessione] = tenute_.size();
    tenute_.push_back({{sessione, {}, std::nullopt}, true});
}

void TUscite::fissa(TIdSessione sessione, std::vector<TUscita> messaggi) {
    // The place held for it goes, empty: what the session is told is built now, after it.
    if (const auto u = ultima_.find(sessione); u != ultima_.end() && tenute_[u->second].stato)
        tenute_[u->second].stato = false;
    for (TUscita& m : messaggi) manda(sessione, std::move(m.testo), m.chiusura);
}

std::vector<TUscita> TUscite::libera(const Stato& statoDi) {
    std::vector<TUscita> pronte;
    pronte.reserve(tenute_.size());
    for (TTenuta& t : tenute_) {
        if (t.stato) {
            statoDi(t.uscita.sessione, pronte);
        } else if (!t.uscita.testo.isEmpty() || t.uscita.chiusura) {
            pronte.push_back(std::move(t.uscita));
        }
    }
    scarta();
    return pronte;
}

void TUscite::scarta() {
    tenute_.clear();
    ultima_.clear();
}

}  // namespace sim
