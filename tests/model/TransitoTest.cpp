// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The transit display: bar positions within their ranges, vehicle edges.

#include <gtest/gtest.h>

#include "Aiuti.h"

namespace sim {
namespace {

// One link in each row, the others idle: its transport time, countdown and
// pieces in transit, then its bar and its vehicle's left edge.
struct CasoTrasporto {
    std::size_t collegamento;  ///< 0 the warehouse, 1 to 3 the shops
    const char* viaggio;
    const char* giorni;
    const char* inViaggio;
    std::int32_t barra, veicolo;
};

class Trasporto : public testing::TestWithParam<CasoTrasporto> {};

TEST_P(Trasporto, BarraEVeicolo) {
    const CasoTrasporto& c = GetParam();
    const TCollegamento& l = collegamenti[c.collegamento];
    TStatoSimulazione s;
    s.*l.viaggio = c.viaggio;
    s.*l.giorni = c.giorni;
    s.*l.inViaggio = c.inViaggio;
    TTransito t;
    aggiornaTransito(s, t);
    QuattroInteri attese = barre(TTransito{}), bordi = veicoli(TTransito{});
    attese[c.collegamento] = c.barra;
    bordi[c.collegamento] = c.veicolo;
    EXPECT_EQ(barre(t), attese);
    EXPECT_EQ(veicoli(t), bordi);
}

INSTANTIATE_TEST_SUITE_P(Consegne, Trasporto,
                         testing::Values(CasoTrasporto{0, "14", "0", "0", 0, 8},       // idle
                                         CasoTrasporto{0, "14", "13", "218", 2, 50},   // the day the order leaves
                                         CasoTrasporto{0, "14", "12", "218", 3, 71},   // one step width a day
                                         CasoTrasporto{0, "14", "1", "218", 14, 302},  // last day in transit
                                         CasoTrasporto{0, "20", "5", "9", 14, 204},    // held at the bar's end
                                         CasoTrasporto{0, "20", "19", "9", 2, 36},
                                         CasoTrasporto{0, "7", "1", "9", 7, 302},  // never fills the bar
                                         CasoTrasporto{0, "1", "0", "9", 2, 606},  // stranded
                                         CasoTrasporto{0, "-5", "-6", "9", 2, 8 - 59 * 2},
                                         CasoTrasporto{0, "14", "99", "9", 0, 8},  // below the range: 0
                                         CasoTrasporto{0, "2147483647", "-1", "9", 0,
                                                       8},                          // wraps to a negative position
                                         CasoTrasporto{2, "5", "4", "14", 2, 607},  // a shop's delivery, day by day
                                         CasoTrasporto{2, "5", "3", "14", 3, 659},  //
                                         CasoTrasporto{2, "5", "2", "14", 4, 711},  //
                                         CasoTrasporto{2, "5", "1", "14", 5, 763},  //
                                         CasoTrasporto{2, "5", "0", "0", 0, 503},   // arrived
                                         CasoTrasporto{3, "1", "0", "5", 2, 503 + 262 * 2}  // beyond the window's edge
                                         ));

TEST(Transito, ViaggioZeroFermaIVeicoliDopoLeBarre) {
    TStatoSimulazione s;
    s.viaggio_N = "0";
    s.gg_M = "13";
    s.inv_M = "218";
    s.gg_N1 = "4";
    s.inv_N1 = "5";
    TTransito t;
    impostaVeicoli(t, {1, 2, 3, 4});
    EXPECT_EQ(messaggioDi([&] { aggiornaTransito(s, t); }), "Floating point division by zero");
    EXPECT_EQ(barre(t), (QuattroInteri{2, 0, 0, 0}));  // 0 - 4 + 1 kept at 0
    EXPECT_EQ(veicoli(t), (QuattroInteri{50, 2, 3, 4}));
}

TEST(Transito, UnTestoNonInteroFermaLeBarre) {
    TStatoSimulazione s;
    s.viaggio_N = "5,5";
    s.gg_M = "13";
    s.inv_M = "218";
    s.inv_N3 = "7";
    TTransito t;
    for (const TCollegamento& l : collegamenti) (t.*l.posizione).barra = 9;
    EXPECT_THROW(aggiornaTransito(s, t), ErroreConversione);
    EXPECT_EQ(barre(t), (QuattroInteri{2, 0, 0, 9}));
}

}  // namespace
}  // namespace sim
