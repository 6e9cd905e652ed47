// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A run looked at once more, event by event: the numbers it holds, and the
// days it played on the advisor's orders, however they reached the fields.

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "FinestreFinte.h"
#include "model/analisi/GiorniDelConsigliere.h"
#include "model/analisi/Misura.h"
#include "model/corsa/Corsa.h"
#include "model/giorno/Consigliere.h"

namespace sim {
namespace {

/// A student's run of the defaults with 30 days, `prima` done before the
/// confirmation and `gioca` after.
struct Corsa {
    TCorsa corsa;
    FinestreFinte finestre;

    Corsa(const std::function<void(TCorsa&)>& prima, const std::function<void(Corsa&)>& gioca) {
        corsa.sim.generatore.Seme = 99;
        corsa.sim.parametri.durata = "30";
        if (prima) prima(corsa);
        corsa.conferma();
        gioca(*this);
        corsa.registraImpostazioni();
    }
    void giorni(int n) {
        for (int i = 0; i < n; ++i) corsa.passo(finestre);
    }
};

struct CasoMisura {
    const char* nome;
    std::function<void(TCorsa&)> prima;
    std::function<void(Corsa&)> gioca;
    const char* cosa;  ///< "": within measure
    std::int32_t giorno;
};

class Misura : public testing::TestWithParam<CasoMisura> {};

TEST_P(Misura, IlPrimoNumeroFuoriMisuraColSuoGiorno) {
    const Corsa c(GetParam().prima, GetParam().gioca);
    TMisura misura;
    ripassa(c.corsa.giornale(), {&misura});
    if (*GetParam().cosa == '\0') {
        EXPECT_FALSE(misura.fallo()) << misura.fallo()->cosa;
        return;
    }
    ASSERT_TRUE(misura.fallo());
    EXPECT_EQ(misura.fallo()->cosa, GetParam().cosa);
    EXPECT_EQ(misura.fallo()->giorno, GetParam().giorno);
    EXPECT_EQ(misura.fallo()->tipo, TFallo::Tipo::FuoriMisura);
}

INSTANTIATE_TEST_SUITE_P(
    Corse, Misura,
    testing::Values(CasoMisura{"Onesta",
                               {},
                               [](Corsa& c) {
                                   c.corsa.sim.stato.ordine_M = "218";
                                   c.corsa.sim.stato.ordine_N1 = "14";
                                   c.giorni(30);
                               },
                               "",
                               0},
                    // The stock held wraps negative, and so its holding cost.
                    CasoMisura{"OrdineCheFaGirareLeScorte",
                               {},
                               [](Corsa& c) {
                                   c.giorni(3);
                                   c.corsa.sim.stato.ordine_M = "2147483647";
                                   c.giorni(27);
                               },
                               "ordine_M di 2147483647 pezzi",
                               4},
                    // Within the limit on the day it is placed; the pieces supplied so far pass it the day after.
                    CasoMisura{"CrescePoiPassaIlLimite",
                               {},
                               [](Corsa& c) {
                                   c.corsa.sim.stato.ordine_M = "100000000";
                                   c.giorni(30);
                               },
                               "Ven_F di 100000180 pezzi",
                               2},
                    CasoMisura{"UnOrdineNegativoNonOrdinaNulla",
                               {},
                               [](Corsa& c) {
                                   c.corsa.sim.stato.ordine_N2 = "-2147483648";
                                   c.giorni(30);
                               },
                               "",
                               0},
                    CasoMisura{"ScortaDellEsercizio", [](TCorsa& c) { c.sim.parametri.Pos_N3 = "200000000"; },
                               [](Corsa& c) { c.giorni(1); }, "MenuGEN.Pos_N3 di 200000000 pezzi", 1},
                    // Qm_N times the multiplier, made and wrapped by the advisor itself.
                    CasoMisura{"OrdineRidottoDelConsigliere",
                               [](TCorsa& c) {
                                   c.sim.parametri.moltiplicatore = "2000000000";
                                   c.sim.parametri.riduzione = "0";
                                   c.sim.parametri.ScortaSicurezza = "1000";
                               },
                               [](Corsa& c) {
                                   c.corsa.suggerimento();
                                   c.giorni(1);
                               },
                               "ordine_M del consigliere di 28000000000 pezzi", 1}),
    [](const auto& i) { return std::string(i.param.nome); });

struct CasoConsigliere {
    const char* nome;
    /// Plays the run; returns the days it played on the advisor's orders.
    std::function<std::int32_t(Corsa&)> gioca;
};

class GiorniDelConsigliere : public testing::TestWithParam<CasoConsigliere> {};

TEST_P(GiorniDelConsigliere, SonoQuelliGiocatiConISuoiOrdini) {
    std::int32_t attesi = 0;
    const Corsa c({}, [&](Corsa& x) { attesi = GetParam().gioca(x); });
    TGiorniDelConsigliere consigliere;
    ripassa(c.corsa.giornale(), {&consigliere});
    EXPECT_EQ(consigliere.giorni(), attesi);
}

/// Types the advisor's proposal by hand; true when it proposes an order.
bool scriviLaProposta(TCorsa& corsa) {
    TStatoSimulazione s = corsa.sim.stato;
    suggerimento(corsa.sim.parametri, s);
    bool qualcuno = false;
    for (const TCollegamento& l : collegamenti) {
        corsa.sim.stato.*l.ordine = s.*l.ordine;
        qualcuno = qualcuno || s.*l.ordine != "0";
    }
    return qualcuno;
}

/// Five days with no order, the shops' stocks run down; then the advisor
/// asked and one order field typed with `testo`, and a day.
std::int32_t chiestoPoiScritto(Corsa& c, const char* testo) {
    c.giorni(5);
    c.corsa.suggerimento();
    EXPECT_EQ(c.corsa.sim.stato.ordine_N1, "14");  // what it proposes there
    c.corsa.sim.stato.ordine_N1 = testo;
    c.giorni(1);
    return std::string_view(testo) == "14" ? 1 : 0;
}

INSTANTIATE_TEST_SUITE_P(
    Corse, GiorniDelConsigliere,
    testing::Values(CasoConsigliere{"CorsaAutomatica",
                                    [](Corsa& c) {
                                        c.corsa.automatica(c.finestre);
                                        return 30;
                                    }},
                    CasoConsigliere{"SenzaConsigliere",
                                    [](Corsa& c) {
                                        c.corsa.sim.stato.ordine_N1 = "6";
                                        c.giorni(30);
                                        return 0;
                                    }},
                    // Its order typed again as it was: still the advisor's day.
                    CasoConsigliere{"ChiestoPoiRiscritto", [](Corsa& c) { return chiestoPoiScritto(c, "14"); }},
                    CasoConsigliere{"ChiestoPoiCambiato", [](Corsa& c) { return chiestoPoiScritto(c, "7"); }},
                    // Its proposals typed by hand, as a file whose "consiglio"
                    // lines became typed orders reads: the days it proposed some.
                    CasoConsigliere{"ProposteScritteAMano",
                                    [](Corsa& c) {
                                        std::int32_t proposte = 0;
                                        for (int g = 0; g < 30; ++g) {
                                            proposte += scriviLaProposta(c.corsa);
                                            c.giorni(1);
                                        }
                                        EXPECT_GT(proposte, 3);
                                        return proposte;
                                    }}),
    [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace sim
