// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scadenze.h"

#include <algorithm>

namespace sim {

void TScadenze::aggiorna(const TLezione& lezione, std::int64_t ora) {
    const std::int32_t timer = lezione.timer();
    scadenze_.resize(lezione.squadre());
    const bool inCorso = lezione.fase() == FaseLezione::InCorso;
    inizi_.resize(lezione.squadre());
    for (std::size_t i = 0; i < inizi_.size(); ++i) {
        const std::int32_t giorno = lezione.squadra(i).giorno();
        const bool iniziata = lezione.fase() != FaseLezione::Attesa;
        if (inizi_[i].giorno != giorno || inizi_[i].inCorso != iniziata) inizi_[i] = {giorno, iniziata, ora};
    }
    for (std::size_t i = 0; i < scadenze_.size(); ++i) {
        TScadenza& s = scadenze_[i];
        if (timer <= 0 || lezione.squadra(i).finita() || lezione.fase() == FaseLezione::Attesa ||
            lezione.fase() == FaseLezione::Finita) {
            s = {};
            continue;
        }
        if (s.giorno != lezione.squadra(i).giorno())
            s = {lezione.squadra(i).giorno(), std::nullopt, timer * std::int64_t{1000}};
        if (inCorso && !s.quando) s.quando = ora + *s.rimasti, s.rimasti.reset();  // resumes
        if (!inCorso && s.quando) s.rimasti = *s.quando - ora, s.quando.reset();   // pauses
    }
}

void TScadenze::riparte(const TLezione& lezione, std::int64_t ora) {
    scadenze_.clear();
    aggiorna(lezione, ora);
}

std::vector<std::pair<std::size_t, std::int32_t>> TScadenze::scadute(std::int64_t ora) const {
    std::vector<std::pair<std::size_t, std::int32_t>> s;
    for (std::size_t i = 0; i < scadenze_.size(); ++i) {
        if (scadenze_[i].quando && *scadenze_[i].quando <= ora) s.emplace_back(i, scadenze_[i].giorno + 1);
    }
    return s;
}

std::optional<int> TScadenze::secondiRimasti(std::size_t squadra, std::int64_t ora) const {
    if (squadra >= scadenze_.size()) return std::nullopt;
    const TScadenza& s = scadenze_[squadra];
    const std::optional<std::int64_t> ms = s.quando ? std::optional(*s.quando - ora) : s.rimasti;
    if (!ms) return std::nullopt;
    return static_cast<int>(std::max<std::int64_t>(0, (*ms + 999) / 1000));
}

}  // namespace sim
