// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Stati.h"

#include "Messaggi.h"

namespace sim {

// Puts a state message together from two kept texts, one by player and one by team, and passes
// both to messaggioState. Each text is stored beside the values it depends on and is written again
// only when one of them differs. These values cannot tell one lesson from another, so dimentica
// must be called when the lesson is replaced.
QByteArray TStati::stato(const TLezione& lezione, std::size_t giocatore, std::optional<int> scadenza) {
    const std::size_t squadra = lezione.giocatori()[giocatore].squadra;
    return messaggioState(lezione, giocatore, scadenza, delGiorno(lezione, giocatore), deiMembri(lezione, squadra));
}

void TStati::dimentica() {
    delGiorno_.clear();
    deiMembri_.clear();
}

const QByteArray& TStati::delGiorno(const TLezione& lezione, std::size_t giocatore) {
    // New slots are empty, so a player seen for the first time gets its text built below.
    if (delGiorno_.size() <= giocatore) delGiorno_.resize(giocatore + 1);
    const std::size_t squadra = lezione.giocatori()[giocatore].squadra;
    const InsiemeRuoli ruoli = lezione.ruoliDi(giocatore);
    // The journal's length stands for its contents, which holds as long as it only grows.
    const std::size_t eventi = lezione.squadra(squadra).corsa().giornale().size();
    std::optional<TDelGiorno>& tenuto = delGiorno_[giocatore];
    if (!tenuto || tenuto->squadra != squadra || tenuto->ruoli != ruoli || tenuto->eventi != eventi)
        tenuto = TDelGiorno{squadra, ruoli, eventi, statoDelGiorno(lezione, giocatore)};
    return tenuto->testo;
}

const QByteArray& TStati::deiMembri(const TLezione& lezione, std::size_t squadra) {
    if (deiMembri_.size() <= squadra) deiMembri_.resize(squadra + 1);
    std::optional<TDeiMembri>& tenuto = deiMembri_[squadra];
    const InsiemeRuoli vacanti = lezione.vacanti(squadra);
    if (!tenuto || tenuto->titolari != lezione.titolari(squadra) || tenuto->vacanti != vacanti)
        tenuto = TDeiMembri{lezione.titolari(squadra), vacanti, statoDeiMembri(lezione, squadra)};
    return tenuto->testo;
}

}  // namespace sim
