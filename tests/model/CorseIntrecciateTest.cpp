// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs played in one program an operation at a time each, as the lesson's
// host plays a run for every team: every journal records its own run's
// writes and no other's, event for event as the same run played alone.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CorsaDiProva.h"
#include "model/analisi/FormatoCorsa.h"
#include "model/corsa/Corsa.h"
#include "model/corsa/Ripetizione.h"

namespace sim {
namespace {

using Operazione = std::function<void(TCorsa&, FinestreFinte&)>;

/// What team `squadra` does, one operation at a time: texts typed (some
/// while no operation follows, some twice, one written with the same text),
/// parameters, days, failed days, the advisor, the generator set, view mode,
/// days taken back and given back.
std::vector<Operazione> copione(int squadra) {
    const std::string ordine = std::to_string(3 + squadra);
    std::vector<Operazione> c{
        [squadra](TCorsa& k, FinestreFinte&) { k.sim.generatore.Seme = 7u + static_cast<std::uint32_t>(squadra); },
        [](TCorsa& k, FinestreFinte&) { k.conferma(); },
    };
    for (int giorno = 0; giorno < 12; ++giorno) {
        c.push_back([ordine, giorno](TCorsa& k, FinestreFinte&) {
            if (giorno % 3 == 0) k.sim.stato.ordine_N1 = ordine;
            if (giorno % 4 == 1) k.sim.stato.ordine_M = "0" + ordine + "0";
        });
        c.push_back([](TCorsa& k, FinestreFinte& f) { provaAGiocare(k, f); });
    }
    c.push_back([](TCorsa& k, FinestreFinte&) { k.sim.stato.ordine_N2 = "1,5"; });
    c.push_back([](TCorsa& k, FinestreFinte& f) { provaAGiocare(k, f); });  // fails at the order
    c.push_back([](TCorsa& k, FinestreFinte&) { k.sim.stato.ordine_N2 = k.sim.stato.ordine_N2; });
    c.push_back([squadra](TCorsa& k, FinestreFinte&) { k.sim.parametri.C_ordine_N = squadra % 2 ? "3" : "2"; });
    c.push_back([](TCorsa& k, FinestreFinte&) { k.sim.stato.ordine_N2 = "2"; });
    c.push_back([](TCorsa& k, FinestreFinte&) { k.suggerimento(); });
    c.push_back([](TCorsa& k, FinestreFinte& f) { provaAGiocare(k, f); });
    for (int volta = 0; volta < 2 + squadra; ++volta)
        c.push_back([](TCorsa& k, FinestreFinte&) { k.annullaUltimoGiorno(); });
    c.push_back([](TCorsa& k, FinestreFinte&) { k.ripetiGiorno(); });
    c.push_back([](TCorsa& k, FinestreFinte&) { k.vista(); });
    c.push_back([](TCorsa& k, FinestreFinte&) { k.sim.generatore.Seme = 99; });
    c.push_back([](TCorsa& k, FinestreFinte& f) { provaAGiocare(k, f); });
    c.push_back([ordine](TCorsa& k, FinestreFinte&) { k.sim.stato.ordine_N3 = ordine; });
    c.push_back([](TCorsa& k, FinestreFinte&) { k.registraImpostazioni(); });  // as saving does
    return c;
}

TEST(CorseIntrecciate, OgniGiornaleRegistraLaSuaCorsaComeGiocataDaSola) {
    constexpr int squadre = 4;
    std::vector<TCorsa> intrecciate(squadre);
    std::vector<std::vector<Operazione>> copioni;
    for (int s = 0; s < squadre; ++s) copioni.push_back(copione(s));
    FinestreFinte finestre;
    for (std::size_t passo = 0; passo < copioni.back().size(); ++passo) {
        for (int s = 0; s < squadre; ++s) {
            if (passo < copioni[s].size()) copioni[s][passo](intrecciate[s], finestre);
        }
    }
    for (int s = 0; s < squadre; ++s) {
        TCorsa sola;
        for (const Operazione& o : copioni[s]) o(sola, finestre);
        EXPECT_EQ(scriviCorsa(intrecciate[s].giornale()), scriviCorsa(sola.giornale())) << "team " << s;
        EXPECT_EQ(primaDivergenza(intrecciate[s].giornale()), std::nullopt) << "team " << s;
    }
}

}  // namespace
}  // namespace sim
