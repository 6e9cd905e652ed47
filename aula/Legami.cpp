// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Legami.h"

#include <utility>

namespace sim {

void TLegami::apre(TIdSessione sessione, std::string indirizzo) {
    sessioni_.emplace(sessione, TSessione{std::move(indirizzo), std::nullopt, false, std::nullopt});
}

void TLegami::chiude(TIdSessione sessione, std::int64_t ora) {
    const auto i = sessioni_.find(sessione);
    if (i == sessioni_.end()) return;
    if (const auto g = i->second.giocatore; g && presenze_[*g].sessione == sessione) {
        toccaPresenza(*g);
        presenze_[*g] = {std::nullopt, ora};
    }
    sessioni_.erase(i);
    sessioniPrima_.erase(sessione);
}

bool TLegami::aperta(TIdSessione sessione) const {
    const auto i = sessioni_.find(sessione);
    return i != sessioni_.end() && !i->second.chiusa;
}

std::vector<TIdSessione> TLegami::aperte() const {
    std::vector<TIdSessione> a;
    for (const auto& [id, s] : sessioni_) {
        if (!s.chiusa) a.push_back(id);
    }
    return a;
}

void TLegami::segnaFine(TIdSessione sessione, std::int64_t fine) {
    tocca(sessione);
    sessioni_.at(sessione).fine = fine;
}

void TLegami::segnaChiusa(TIdSessione sessione) {
    tocca(sessione);
    sessioni_.at(sessione).chiusa = true;
}

std::optional<std::size_t> TLegami::giocatore(TIdSessione sessione) const {
    const auto i = sessioni_.find(sessione);
    return i == sessioni_.end() ? std::nullopt : i->second.giocatore;
}

std::optional<TIdSessione> TLegami::sessione(std::size_t giocatore) const {
    return giocatore < presenze_.size() ? presenze_[giocatore].sessione : std::nullopt;
}

std::optional<std::int64_t> TLegami::viaDa(std::size_t giocatore) const {
    if (giocatore >= presenze_.size() || presenze_[giocatore].sessione) return std::nullopt;
    return presenze_[giocatore].via;
}

void TLegami::lega(TIdSessione sessione, std::size_t giocatore) {
    if (const auto prima = this->sessione(giocatore); prima && *prima != sessione) {
        tocca(*prima);
        sessioni_.at(*prima).giocatore.reset();
    }
    tocca(sessione);
    TSessione& s = sessioni_.at(sessione);
    s.giocatore = giocatore;
    s.fine.reset();
    toccaPresenza(giocatore);
    presenze_.at(giocatore) = {sessione, 0};
}

void TLegami::slega(std::size_t giocatore, std::int64_t ora) {
    if (const auto s = sessione(giocatore)) {
        tocca(*s);
        sessioni_.at(*s).giocatore.reset();
    }
    toccaPresenza(giocatore);
    presenze_.at(giocatore) = {std::nullopt, ora};
}

std::vector<std::size_t> TLegami::senzaSessioneDa(std::int64_t prima) const {
    std::vector<std::size_t> g;
    for (std::size_t i = 0; i < presenze_.size(); ++i) {
        if (!presenze_[i].sessione && presenze_[i].via < prima) g.push_back(i);
    }
    return g;
}

void TLegami::adegua(std::size_t giocatori, std::int64_t ora) {
    presenze_.resize(giocatori, TPresenza{std::nullopt, ora});
}

void TLegami::consolida() {
    sessioniPrima_.clear();
    presenzePrima_.clear();
}

void TLegami::ripristina(std::size_t giocatori, std::int64_t ora) {
    for (auto& [id, prima] : sessioniPrima_) sessioni_.at(id) = std::move(prima);
    for (auto& [g, prima] : presenzePrima_) {
        if (g >= presenze_.size()) continue;
        // A session the player had then, gone since: the player has none from now.
        if (prima.sessione && !sessioni_.contains(*prima.sessione)) prima = {std::nullopt, ora};
        presenze_[g] = prima;
    }
    presenze_.resize(giocatori, TPresenza{std::nullopt, ora});
    // Sessions that held a player no longer there (joined in what was taken back) hold none.
    for (auto& [id, s] : sessioni_) {
        if (s.giocatore && (*s.giocatore >= giocatori || presenze_[*s.giocatore].sessione != id)) s.giocatore.reset();
    }
    consolida();
}

void TLegami::tocca(TIdSessione sessione) {
    if (!sessioniPrima_.contains(sessione)) sessioniPrima_.emplace(sessione, sessioni_.at(sessione));
}

void TLegami::toccaPresenza(std::size_t giocatore) {
    if (giocatore < presenze_.size() && !presenzePrima_.contains(giocatore))
        presenzePrima_.emplace(giocatore, presenze_[giocatore]);
}

}  // namespace sim
