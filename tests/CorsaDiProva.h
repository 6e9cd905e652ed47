// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A run that meets every kind of event: typed orders, parameters changed in
// the middle, failed steps, the advisor, an automatic run, days in mode
// "casuali", the day limit, a reset, view mode, a state set by a script, and
// texts that hold any byte.

#include <string>

#include "FinestreFinte.h"
#include "model/corsa/Corsa.h"
#include "model/giorno/Errori.h"

namespace sim {

inline void provaAGiocare(TCorsa& corsa, FinestreFinte& finestre) {
    try {
        corsa.passo(finestre);
    } catch (const ErroreSimulazione&) {
    }
}

/// Plays the run on `corsa`, which starts at the initial texts.
inline void giocaCorsaDiProva(TCorsa& corsa, FinestreFinte& finestre) {
    TSimulazione& sim = corsa.sim;
    sim.generatore.Seme = 7;
    corsa.conferma();
    sim.stato.ordine_N1 = "14";
    sim.stato.ordine_M = "218";
    for (int i = 0; i < 3; ++i) provaAGiocare(corsa, finestre);
    sim.parametri.C_ordine_N = "3";
    sim.stato.ordine_N2 = "050";
    for (int i = 0; i < 2; ++i) provaAGiocare(corsa, finestre);
    sim.stato.ordine_N3 = std::string("1,5 \"a\"\\ \t\n\r\x7F\x01\xC3\xA9\xE2\x82\xAC \xC1\x8D\xFF=> x=\"", 30) + '\0';
    provaAGiocare(corsa, finestre);  // fails at the order, which stays
    sim.stato.ordine_N3 = "5";
    sim.generatore.Seme = 4000000000u;  // a script sets the generator
    corsa.suggerimento();
    sim.parametri.durata = "40";
    corsa.automatica(finestre);
    std::uint32_t orologio = 12345;
    sim.generatore.orologio = [&orologio] { return orologio *= 2654435761u; };
    sim.parametri.TipoVendite = "casuali";
    for (int i = 0; i < 4; ++i) provaAGiocare(corsa, finestre);
    sim.parametri.venditemax = "x";  // re-seeds, then fails at the first draw
    provaAGiocare(corsa, finestre);
    sim.parametri.venditemax = "4";
    sim.parametri.TipoVendite = "fisse";
    sim.generatore.orologio = orologioDiSistema;
    sim.parametri.anno = "0";
    provaAGiocare(corsa, finestre);  // every holding cost divides by it
    sim.parametri.anno = "365";
    sim.stato.giorno = "199";
    for (int i = 0; i < 3; ++i) provaAGiocare(corsa, finestre);  // the day limit
    corsa.vista();
    corsa.nuova();
    for (int i = 0; i < 2; ++i) provaAGiocare(corsa, finestre);
}

}  // namespace sim
