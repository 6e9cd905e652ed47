// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Confirmation of the parameters and reset of a run.

#include <gtest/gtest.h>

#include "Aiuti.h"
#include "model/giorno/Conferma.h"

namespace sim {
namespace {

TEST(Conferma, ConIValoriPredefiniti) {
    TParametri p;
    TStatoSimulazione s;
    conferma(p, s);
    EXPECT_EQ(s.Viaggio_M, "14");
    EXPECT_EQ(s.viaggio_N, "5");
    EXPECT_EQ(s.Pos_M, "120");
    // The three texts are joined, not summed: "20" three times gives "202020", which checks the
    // three shops at once.
    EXPECT_EQ(s.Pos_N1 + s.Pos_N2 + s.Pos_N3, "202020");
    // The stock of the whole chain: 120 in the warehouse and 20 in each of the three shops, 120 +
    // 60 = 180.
    EXPECT_EQ(s.Ven_F, "180");
    EXPECT_EQ(s.Qm_M, "218");
    EXPECT_EQ(s.Qm_N, "14");
    EXPECT_EQ(s.giorno, "0");
    // Confirming leaves placeholders in the profit, whereas azzera, tested below, leaves "0"
    // there.
    EXPECT_EQ(s.Profitto, "#####,##");
}

// One row: parameters changed from the defaults, then either the error
// message or "" for success, and the texts the run holds afterwards.
struct CasoConferma {
    const char* nome;
    ModificheParametri modifiche;
    const char* errore;
    const char* Ven_F;
    const char* Qm_M;
    const char* Qm_N;
};

class ConfermaCasi : public testing::TestWithParam<CasoConferma> {};

TEST_P(ConfermaCasi, LasciaIlRisultatoOLeScrittureFatte) {
    const CasoConferma& c = GetParam();
    TParametri p;
    applica(c.modifiche, p);
    TStatoSimulazione s;
    // The message is taken as a value, "" when nothing is thrown, so the checks that follow also
    // run after a failure and can look at what the run was left with.
    EXPECT_EQ(messaggioDi([&] { conferma(p, s); }), c.errore);
    // The six copies are made before any read, whatever fails.
    EXPECT_EQ(s.Viaggio_M, p.Viaggio_M);
    // The copies are of the texts as written: "abc" for Viaggio_M or "20,5" for Pos_N2 must arrive
    // unchanged.
    EXPECT_EQ(s.Pos_N2, p.Pos_N2);
    EXPECT_EQ(s.Ven_F, c.Ven_F);
    EXPECT_EQ(s.Qm_M, c.Qm_M);
    EXPECT_EQ(s.Qm_N, c.Qm_N);
}

using P = TParametri;
const char* divisione = "Floating point division by zero";
const char* nonValida = "Invalid floating point operation";

// The texts left behind tell how far conferma got: the total stock comes first, then Qm_M, then
// Qm_N. An unreadable Pos_N2 leaves "0" and twice "####"; a warehouse rate of 0 stops after the
// 180; a shop rate of 0 stops after the 218. Just the final sum has to fit the amount:
// 900000000000000 twice, less the same once, plus 20, passes although the partial sum is too
// large. A nonzero value over zero is a division by zero, while zero over zero, as with anno and
// C_scorte_M both "0", is an invalid operation.
INSTANTIATE_TEST_SUITE_P(
    Parametri, ConfermaCasi,
    testing::Values(
        CasoConferma{"QuadratoPerfetto",
                     {{&P::C_ordine_N, "1"}, {&P::anno, "100"}, {&P::C_scorte_N, "1"}, {&P::C_pezzo_N, "1"}},
                     "",
                     "180",
                     "114",
                     "20"},
        CasoConferma{
            "SommaParzialeOltreLImporto",
            {{&P::Pos_M, "900000000000000"}, {&P::Pos_N1, "900000000000000"}, {&P::Pos_N2, "-900000000000000"}},
            "",
            "900000000000020",
            "218",
            "14"},
        CasoConferma{"SommaOltreLImporto",
                     {{&P::Pos_M, "900000000000000"}, {&P::Pos_N1, "900000000000000"}},
                     nonValida,
                     "0",
                     "####",
                     "####"},
        CasoConferma{"ScortaConDecimali", {{&P::Pos_N2, "20,5"}}, "", "180,5", "218", "14"},
        CasoConferma{"ViaggioNonLetto", {{&P::Viaggio_M, "abc"}}, "", "180", "218", "14"},
        CasoConferma{"DomandaNulla", {{&P::venditemax, "0"}}, "", "180", "0", "0"},
        CasoConferma{"ZeroNegativo", {{&P::venditemax, "0"}, {&P::C_ordine_M, "-160"}}, "", "180", "0", "0"},
        CasoConferma{"DueSegniNegativi", {{&P::C_ordine_M, "-160"}, {&P::C_scorte_M, "-0,21"}}, "", "180", "218", "14"},
        CasoConferma{
            "ScortaIniziale", {{&P::Pos_N2, "abc"}}, "'abc' is not a valid floating point value", "0", "####", "####"},
        CasoConferma{"DomandaMassima",
                     {{&P::venditemax, "4.5"}},
                     "'4.5' is not a valid floating point value",
                     "180",
                     "####",
                     "####"},
        CasoConferma{
            "AnnoNonValido", {{&P::anno, "abc"}}, "'abc' is not a valid floating point value", "180", "####", "####"},
        CasoConferma{"TassoMagazzinoZero", {{&P::C_scorte_M, "0"}}, divisione, "180", "####", "####"},
        CasoConferma{"AnnoZero", {{&P::anno, "0"}}, divisione, "180", "####", "####"},
        CasoConferma{"AnnoZeroETassoZero", {{&P::anno, "0"}, {&P::C_scorte_M, "0"}}, nonValida, "180", "####", "####"},
        CasoConferma{"RadiceDiNegativo", {{&P::C_ordine_M, "-160"}}, nonValida, "180", "####", "####"},
        CasoConferma{"OltreLImporto",
                     {{&P::C_ordine_M, "922337203685477"},
                      {&P::anno, "922337203685477"},
                      {&P::C_scorte_M, "0,0001"},
                      {&P::C_pezzo_M, "0,0001"}},
                     nonValida,
                     "180",
                     "####",
                     "####"},
        CasoConferma{"TassoNegozioZero", {{&P::C_scorte_N, "0"}}, divisione, "180", "218", "####"},
        CasoConferma{
            "NegozioZeroSuZero", {{&P::C_scorte_N, "0"}, {&P::C_ordine_N, "0"}}, nonValida, "180", "218", "####"},
        CasoConferma{
            "CostoNegozio", {{&P::C_pezzo_N, ""}}, "'' is not a valid floating point value", "180", "218", "####"}),
    [](const testing::TestParamInfo<CasoConferma>& i) { return std::string(i.param.nome); });

TEST(Azzera, RiportaLaCorsaAllInizioTranneLeQuantitaEconomiche) {
    TParametri p;
    TStatoSimulazione s;
    conferma(p, s);
    s.giorno = "57";
    s.Ric_TN = "123,4";
    s.inv_N2 = "14";
    s.ordine_M = "218";
    // The parameters change after the confirmation, so the test can tell which texts azzera takes
    // again from them and which it keeps from the run: Pos_M becomes "99", while Qm_M stays at the
    // 218 already worked out.
    p.Pos_M = "99";
    p.viaggio_N = "abc";
    azzera(p, s);

    TStatoSimulazione atteso;  // initial texts...
    atteso.Profitto = atteso.Ven_F = "0";
    atteso.Qm_M = "218";
    atteso.Qm_N = "14";
    atteso.Pos_M = "99";  // ...with the start values copied as they stand
    atteso.viaggio_N = "abc";
    // Going through campiStato compares the fields the test did not touch too, so a text that
    // azzera forgets, or changes without need, is reported by its name.
    for (const TCampoStato& c : campiStato) EXPECT_EQ(s.*c.testo, atteso.*c.testo) << c.nome;
}

}  // namespace
}  // namespace sim
