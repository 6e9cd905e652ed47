// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Squadra.h"

#include <limits>

#include "model/analisi/Importi.h"
#include "model/giorno/Numeri.h"

namespace sim {

TSquadra::TSquadra(const TEsercizio& esercizio, std::uint32_t orologio) : orologio_(orologio) {
    corsa_.sim.generatore.orologio = [this] { return orologio_; };
    gestori_.iniziaEsercizio(esercizio);  // opens the parameters window, which this side leaves open
    gestori_.confermaClick();
}

std::int32_t TSquadra::giorno() const { return interoSeValido(corsa_.sim.stato.giorno).value_or(0); }

std::optional<Currency> TSquadra::profittoInClassifica() const { return profittoEsatto(corsa_.sim.stato); }

InsiemeRuoli TSquadra::mancanti(InsiemeRuoli tenuti) const {
    InsiemeRuoli m = 0;
    for (std::size_t i = 0; i < ruoli.size(); ++i) {
        // With N1 and N2 held (0b0110) and only N1's order sent, the result is 0b0100.
        if ((tenuti >> i & 1u) && !inviati_[i]) m |= 1u << i;
    }
    return m;
}

void TSquadra::gioca(InsiemeRuoli vacanti, std::uint32_t orologio) {
    orologio_ = orologio;
    finestre_.avviso.clear();
    if (vacanti) gestori_.suggerimentoClick();  // as the automatic run places them
    aZero_ = 0;
    for (std::size_t i = 0; i < ruoli.size(); ++i) {
        if (vacanti >> i & 1u) continue;
        if (!inviati_[i]) aZero_ |= 1u << i;
        gestori_.testoDigitato(ruoli[i].ordine, inviati_[i].value_or("0"));
    }
    for (std::size_t i = 0; i < ruoli.size(); ++i) ultimi_[i] = corsa_.sim.stato.*ruoli[i].ordine;
    gestori_.calcoloClick();
    inviati_ = {};
}

}  // namespace sim
