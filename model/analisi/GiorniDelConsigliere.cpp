// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GiorniDelConsigliere.h"

#include <algorithm>

#include "Collegamenti.h"
#include "Consigliere.h"
#include "Errori.h"
#include "Numeri.h"

namespace sim {

TGiorniDelConsigliere::TOrdini TGiorniDelConsigliere::ordini(const TStatoSimulazione& s) {
    TOrdini o;
    for (std::size_t i = 0; i < collegamenti.size(); ++i) {
        const auto n = interoSeValido(s.*collegamenti[i].ordine);
        if (n) o[i] = std::max(*n, 0);
    }
    return o;
}

std::optional<TGiorniDelConsigliere::TOrdini> TGiorniDelConsigliere::proposta(const TSimulazione& corsa) {
    prova_ = corsa.stato;
    for (const TCollegamento& l : collegamenti) prova_.*l.ordine = "0";
    try {
        suggerimento(corsa.parametri, prova_);
    } catch (const ErroreSimulazione&) {
        return std::nullopt;
    }
    return ordini(prova_);
}

void TGiorniDelConsigliere::prima(const TEvento& e, const TSimulazione& corsa) {
    if (e.tipo == TipoEvento::Cambio) {
        // The orders were typed before the day's changes: what the advisor proposed then.
        propostaPrimaDeiCambi_ = proposta(corsa);
        dopoICambi_ = true;
        return;
    }
    if (e.tipo != TipoEvento::Giorno || e.esito == Esito::Terminata) return;
    const TOrdini giocati = ordini(corsa.stato);
    if (lasciati_) {
        giorni_ += giocati == *lasciati_;
        return;
    }
    const auto proposti = dopoICambi_ ? propostaPrimaDeiCambi_ : proposta(corsa);
    const bool qualcuno =
        proposti && std::any_of(proposti->begin(), proposti->end(), [](const auto& o) { return o != 0; });
    giorni_ += qualcuno && giocati == *proposti;
}

void TGiorniDelConsigliere::dopo(const TEvento& e, const TSimulazione& corsa) {
    if (e.tipo == TipoEvento::Consiglio) lasciati_ = ordini(corsa.stato);
    if (e.tipo != TipoEvento::Giorno) return;
    lasciati_.reset();  // the step empties the order fields
    dopoICambi_ = false;
}

}  // namespace sim
