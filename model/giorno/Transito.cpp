// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Transito.h"

#include <algorithm>
#include <cmath>

#include "Collegamenti.h"
#include "Esteso.h"
#include "Numeri.h"

namespace sim {

namespace {

/// Days on the way: 2 on the day the shipment leaves, one more each day.
std::int32_t posizioneBarra(const TStatoSimulazione& s, const TCollegamento& l) {
    if (s.*l.giorni == "0" && s.*l.inViaggio == "0") return 0;
    const std::int32_t viaggio = LeggiIntero(s.*l.viaggio);
    const std::int32_t giorni = LeggiIntero(s.*l.giorni);
    return wrapAdd(wrapSub(viaggio, giorni), 1);
}

/// The vehicle moves one step width a day: the room left beside it on the
/// bar divided by the transport time, truncated.
std::int32_t bordoVeicolo(const TStatoSimulazione& s, const TCollegamento& l, std::int32_t barra) {
    const std::int32_t viaggio = LeggiIntero(s.*l.viaggio);
    const auto corsa = static_cast<Esteso>(l.larghezzaBarra - l.larghezzaVeicolo);
    const auto passo = static_cast<std::int32_t>(std::trunc(dividi(corsa, viaggio)));
    return passo * barra + l.bordoIniziale;
}

}  // namespace

TTransito::TTransito() {
    for (const TCollegamento& l : collegamenti) (this->*l.posizione).veicolo = l.bordoIniziale;
}

void TTransito::azzeraBarre() {
    for (const TCollegamento& l : collegamenti) (this->*l.posizione).barra = 0;
}

void aggiornaTransito(const TStatoSimulazione& s, TTransito& t) {
    for (const TCollegamento& l : collegamenti) {
        (t.*l.posizione).barra = std::clamp(posizioneBarra(s, l), 0, l.massimoBarra);
    }
    for (const TCollegamento& l : collegamenti) {
        TPosizioneTrasporto& p = t.*l.posizione;
        p.veicolo = bordoVeicolo(s, l, p.barra);
    }
}

}  // namespace sim
