// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The students of the class's tests: runs of an exercise played as the
// windows play them, and the file of one with a trick played after it.

#include <functional>
#include <string>

#include "FinestreFinte.h"
#include "model/analisi/Esercizio.h"
#include "model/analisi/FormatoCorsa.h"
#include "model/corsa/Corsa.h"

namespace sim {

/// A student who starts from the exercise and plays `giorni` days, ordering
/// `ordine` for shop 1 every `ogni` days.
inline TCorsa studente(const TEsercizio& esercizio, int giorni, const char* ordine, int ogni) {
    TCorsa corsa;
    FinestreFinte finestre;
    impostaEsercizio(corsa.sim, esercizio);
    corsa.nuova();
    corsa.conferma();
    for (int g = 0; g < giorni; ++g) {
        if (g % ogni == 0) corsa.sim.stato.ordine_N1 = ordine;
        corsa.passo(finestre);
    }
    return corsa;
}

/// The exercise of the forgeries: 30 days.
inline TEsercizio esercizioDiProva() {
    TEsercizio e;
    e.seme = 4242;
    e.parametri.durata = "30";
    return e;
}

/// An honest student of the exercise, 30 days, then `trucco` as a console
/// or the windows would do it; the run's file text.
inline std::string corsaCon(const std::function<void(TCorsa&, FinestreFinte&)>& trucco) {
    TCorsa corsa = studente(esercizioDiProva(), 30, "9", 4);
    FinestreFinte finestre;
    if (trucco) trucco(corsa, finestre);
    corsa.registraImpostazioni();
    return scriviCorsa(corsa.giornale());
}

}  // namespace sim
