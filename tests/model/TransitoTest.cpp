// The transit display: bar positions within their ranges, vehicle edges.

#include <gtest/gtest.h>

#include "Errore.h"
#include "model/Errori.h"
#include "model/Transito.h"

namespace sim {
namespace {

// One link in each row: the transport time, countdown and pieces in transit
// of the warehouse (shops idle), then the bar and the vehicle's left edge.
struct CasoMagazzino {
    const char* viaggio;
    const char* giorni;
    const char* inViaggio;
    std::int32_t barra, veicolo;
};

class TransitoMagazzino : public testing::TestWithParam<CasoMagazzino> {};

TEST_P(TransitoMagazzino, BarraEVeicolo) {
    TStatoSimulazione s;
    s.Viaggio_M = GetParam().viaggio;
    s.gg_M = GetParam().giorni;
    s.inv_M = GetParam().inViaggio;
    TTransito t;
    aggiornaTransito(s, t);
    EXPECT_EQ(t.barra[0], GetParam().barra);
    EXPECT_EQ(t.veicolo[0], GetParam().veicolo);
    EXPECT_EQ(t.veicolo[1], 503);
}

INSTANTIATE_TEST_SUITE_P(
    Consegne, TransitoMagazzino,
    testing::Values(CasoMagazzino{"14", "0", "0", 0, 8},       // idle
                    CasoMagazzino{"14", "13", "218", 2, 50},   // the day the order leaves
                    CasoMagazzino{"14", "12", "218", 3, 71},   // one step width a day
                    CasoMagazzino{"14", "1", "218", 14, 302},  // last day in transit
                    CasoMagazzino{"20", "5", "9", 14, 204},    // held at the bar's end
                    CasoMagazzino{"20", "19", "9", 2, 36}, CasoMagazzino{"7", "1", "9", 7, 302},  // never fills the bar
                    CasoMagazzino{"1", "0", "9", 2, 606},                                         // stranded
                    CasoMagazzino{"-5", "-6", "9", 2, 8 - 59 * 2},
                    CasoMagazzino{"14", "99", "9", 0, 8},            // below the range: 0
                    CasoMagazzino{"2147483647", "-1", "9", 0, 8}));  // wraps to a negative position

TEST(Transito, NegozioConViaggioCinque) {
    TStatoSimulazione s;
    s.inv_N2 = "14";
    TTransito t;
    const std::array<std::int32_t, 5> barre{2, 3, 4, 5, 0}, veicoli{607, 659, 711, 763, 503};
    const std::array<const char*, 5> giorni{"4", "3", "2", "1", "0"};
    for (std::size_t i = 0; i < 5; ++i) {
        s.gg_N2 = giorni[i];
        if (i == 4) s.inv_N2 = "0";
        aggiornaTransito(s, t);
        EXPECT_EQ(t.barra[2], barre[i]);
        EXPECT_EQ(t.veicolo[2], veicoli[i]);
    }
}

TEST(Transito, ViaggioZeroFermaIVeicoliDopoLeBarre) {
    TStatoSimulazione s;
    s.viaggio_N = "0";
    s.gg_M = "13";
    s.inv_M = "218";
    s.gg_N1 = "4";
    s.inv_N1 = "5";
    TTransito t;
    t.veicolo = {1, 2, 3, 4};
    EXPECT_EQ(messaggioDi([&] { aggiornaTransito(s, t); }), "Floating point division by zero");
    EXPECT_EQ(t.barra, (std::array<std::int32_t, 4>{2, 0, 0, 0}));  // 0 - 4 + 1 kept at 0
    EXPECT_EQ(t.veicolo, (std::array<std::int32_t, 4>{50, 2, 3, 4}));
}

TEST(Transito, UnTestoNonInteroFermaLeBarre) {
    TStatoSimulazione s;
    s.viaggio_N = "5,5";
    s.gg_M = "13";
    s.inv_M = "218";
    s.inv_N3 = "7";
    TTransito t;
    t.barra = {9, 9, 9, 9};
    EXPECT_THROW(aggiornaTransito(s, t), ErroreConversione);
    EXPECT_EQ(t.barra, (std::array<std::int32_t, 4>{2, 0, 0, 9}));
}

}  // namespace
}  // namespace sim
