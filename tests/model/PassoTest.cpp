// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The daily step: calendar, deliveries, orders, demand, sales, accounting.

#include <gtest/gtest.h>

#include <functional>

#include "Aiuti.h"
#include "FinestreFinte.h"
#include "model/giorno/Conferma.h"
#include "model/giorno/Numeri.h"
#include "model/giorno/Passo.h"

namespace sim {
namespace {

/// A run confirmed with the defaults, with helpers to play days.
class Giornata : public testing::Test {
protected:
    // Must stay declared before the two references below, which bind to its parts as the fixture
    // is built.
    TSimulazione sim;
    // An alias, not a copy: a text assigned through it is what the next step reads.
    TStatoSimulazione& s = sim.stato;
    TParametri& p = sim.parametri;
    FinestreFinte finestre;

    // Runs before each test, so each starts on day 0 with 20 pieces per shop and 120 in the
    // warehouse. Parameters changed after this point reach the run only where the step reads them
    // live.
    void SetUp() override { conferma(p, s); }

    // An error thrown by the step is let through and fails the test; tests that expect one use
    // giocaConErrore instead.
    void gioca(int giorni = 1) {
        for (int i = 0; i < giorni; ++i) passoGiornaliero(sim, finestre);
    }

    /// Plays one day and returns its error message, or "" if it had none.
    std::string giocaConErrore() {
        // Stores made before the error stay in sim, so a test can inspect how far the step got.
        return messaggioDi([&] { passoGiornaliero(sim, finestre); });
    }

    /// No demand at all, so that stocks move only by deliveries and orders.
    void senzaDomanda() { p.venditemax = "0"; }
};

TEST_F(Giornata, PrimoGiornoConDomande304) {
    // The seed fixes the demands, and every figure below follows from them.
    sim.generatore.Seme = 53;  // draws 3, 0, 4
    gioca();
    EXPECT_EQ(s.giorno, "1");
    EXPECT_EQ(s.Ven_N1 + " " + s.Ven_N2 + " " + s.Ven_N3, "3 0 4");
    // Each shop started with 20 pieces: 20 - 3, 20 - 0, 20 - 4.
    EXPECT_EQ(s.Pos_N1 + " " + s.Pos_N2 + " " + s.Pos_N3, "17 20 16");
    // 17 + 20 + 16; that it equals the seed is a coincidence.
    EXPECT_EQ(s.Pos_TN, "53");
    EXPECT_EQ(s.Ven_TN, "7");
    // 100 for each piece sold.
    EXPECT_EQ(s.Ric_N1 + " " + s.Ric_N2 + " " + s.Ric_N3 + " " + s.Ric_TN, "300 0 400 700");
    // 70 for each piece sold; unsold stock adds nothing here.
    EXPECT_EQ(s.Acq_N1 + " " + s.Acq_N2 + " " + s.Acq_N3 + " " + s.Acq_TN, "210 0 280 490");
    EXPECT_EQ(s.Ord_TN, "0");
    // The shop costs are in proportion to the stock left after the sales, about 0,04795 a piece:
    // 17 pieces give 0,8151 and 20 give 0,9589. Charging before the sales would make the three
    // equal.
    EXPECT_EQ(s.Mant_N1 + " " + s.Mant_N2 + " " + s.Mant_N3 + " " + s.Mant_M, "0,8151 0,9589 0,7671 4,8329");
    // The sum of the four stored amounts, which are already rounded to four decimals.
    EXPECT_EQ(s.Mant_TN, "7,374");
    // 700 - 490 - 0 - 7,374 = 202,626, shown with two decimals.
    EXPECT_EQ(s.Profitto, "202,63");
    EXPECT_EQ(s.Pos_M, "120");
}

TEST_F(Giornata, UnOrdineDiNegozioArrivaQuattroGiorniDopo) {
    sim.generatore.Seme = 0;  // draws 0, 0, 4
    s.ordine_N1 = "14";
    gioca();
    // The pieces leave the warehouse on the day of the order: 120 - 14.
    EXPECT_EQ(s.Pos_M, "106");
    EXPECT_EQ(s.inv_N1, "14");
    // One less than the travel time of 5, because the day of the order counts as the first.
    EXPECT_EQ(s.gg_N1, "4");
    // A fixed cost for the shipment, whatever its size.
    EXPECT_EQ(s.Ord_N1, "2,5");
    EXPECT_EQ(s.ordine_N1, "0");
    EXPECT_EQ(s.Ven_N1 + " " + s.Ven_N2 + " " + s.Ven_N3, "0 0 4");
    // Index 0 belongs to the warehouse and index 1 to shop 1.
    EXPECT_EQ(barre(sim.transito)[1], 2);
    EXPECT_EQ(veicoli(sim.transito)[1], 607);

    // Stopping demand from day 2 keeps shop 1 at 20, so the change to 34 can come only from the
    // delivery.
    senzaDomanda();
    gioca(3);
    // Three more steps bring the counter from 4 to 1, and the pieces are still travelling.
    EXPECT_EQ(s.gg_N1, "1");
    EXPECT_EQ(s.Pos_N1, "20");
    gioca();
    EXPECT_EQ(s.giorno, "5");
    EXPECT_EQ(s.Pos_N1, "34");
    // Quantity and counter both go back to "0" on arrival; the two texts are joined to check them
    // together.
    EXPECT_EQ(s.inv_N1 + s.gg_N1, "00");
}

// An order placed with the step of day 10 arrives at the start of the step
// of day 10 + T - 1, before that day's sales.
struct CasoTempi {
    const char* nome;
    // Pointers to members of the state, so one test body serves both the shop and the warehouse.
    CampoStato ordine;
    CampoStato scorta;
    int giornoDArrivo;
};

class Tempi : public Giornata, public testing::WithParamInterface<CasoTempi> {};

TEST_P(Tempi, LaSpedizioneArrivaAlGiornoPrevisto) {
    senzaDomanda();
    // Leaves the run at day 9, so that the first step after the order is the one of day 10.
    gioca(9);
    s.*GetParam().ordine = "7";
    // Stocks stand still without demand, so the stock plus 7 can be seen only once the shipment is
    // in. The comparison is made on the text, the form in which the state holds it.
    const std::string conLArrivo = TestoIntero(LeggiIntero(s.*GetParam().scorta) + 7);
    // 0 stands for not arrived, which no step can produce since days start from 1.
    int arrivo = 0;
    // The bound on the day ends the search if the shipment never arrives; arrivo then stays 0 and
    // the check below fails.
    while (arrivo == 0 && LeggiIntero(s.giorno) < 40) {
        gioca();
        if (s.*GetParam().scorta == conLArrivo) arrivo = LeggiIntero(s.giorno);
    }
    EXPECT_EQ(arrivo, GetParam().giornoDArrivo);
}

// With travel times of 5 and 14 the days are 10 + 5 - 1 = 14 and 10 + 14 - 1 = 23.
INSTANTIATE_TEST_SUITE_P(
    Collegamenti, Tempi,
    testing::Values(CasoTempi{"Negozio", &TStatoSimulazione::ordine_N2, &TStatoSimulazione::Pos_N2, 14},
                    CasoTempi{"Magazzino", &TStatoSimulazione::ordine_M, &TStatoSimulazione::Pos_M, 23}),
    [](const auto& i) { return std::string(i.param.nome); });

// Shop orders served from the warehouse stock, shop 1 first.
struct CasoOrdini {
    const char* nome;
    const char* scortaMagazzino;
    std::array<const char*, 3> ordini;
    const char* scortaDopo;
    // What is expected after one step, shop by shop: pieces on their way, days left, order costs
    // and the text left in the order field.
    std::array<const char*, 3> inViaggio, giorni, costi, ordiniDopo;
};

class OrdiniNegozi : public Giornata, public testing::WithParamInterface<CasoOrdini> {};

TEST_P(OrdiniNegozi, ServonoLaScortaNellOrdine123) {
    const CasoOrdini& c = GetParam();
    senzaDomanda();
    s.inv_N3 = "9";  // a shipment still on its way, which any new one replaces
    s.gg_N3 = "3";
    s.Pos_M = c.scortaMagazzino;
    s.ordine_N1 = c.ordini[0];
    s.ordine_N2 = c.ordini[1];
    s.ordine_N3 = c.ordini[2];
    gioca();
    EXPECT_EQ(s.Pos_M, c.scortaDopo);
    EXPECT_EQ((std::array<std::string_view, 3>{s.inv_N1, s.inv_N2, s.inv_N3}),
              (std::array<std::string_view, 3>{c.inViaggio[0], c.inViaggio[1], c.inViaggio[2]}));
    EXPECT_EQ((std::array<std::string_view, 3>{s.gg_N1, s.gg_N2, s.gg_N3}),
              (std::array<std::string_view, 3>{c.giorni[0], c.giorni[1], c.giorni[2]}));
    EXPECT_EQ((std::array<std::string_view, 3>{s.Ord_N1, s.Ord_N2, s.Ord_N3}),
              (std::array<std::string_view, 3>{c.costi[0], c.costi[1], c.costi[2]}));
    EXPECT_EQ((std::array<std::string_view, 3>{s.ordine_N1, s.ordine_N2, s.ordine_N3}),
              (std::array<std::string_view, 3>{c.ordiniDopo[0], c.ordiniDopo[1], c.ordiniDopo[2]}));
}

// An order below the stock travels with its own text, so "050" stays "050"; one that equals or
// exceeds it sends the stock, written as a number: "50". With 50 pieces and three orders of 30,
// shop 1 gets 30, shop 2 the remaining 20 and shop 3 none. A positive order that finds the
// warehouse empty still replaces the shipment under way with zeros, costs nothing and is cleared.
// Zero or negative orders touch neither the shipment nor their own text.
INSTANTIATE_TEST_SUITE_P(Scorte, OrdiniNegozi,
                         testing::Values(CasoOrdini{"ScortaInsufficiente",
                                                    "50",
                                                    {"30", "30", "30"},
                                                    "0",
                                                    {"30", "20", "0"},
                                                    {"4", "4", "0"},
                                                    {"2,5", "2,5", "0"},
                                                    {"0", "0", "0"}},
                                         CasoOrdini{"TestoCopiato",
                                                    "60",
                                                    {"050", "0", "0"},
                                                    "10",
                                                    {"050", "0", "9"},
                                                    {"4", "0", "2"},
                                                    {"2,5", "0", "0"},
                                                    {"0", "0", "0"}},
                                         CasoOrdini{"OrdinePariAllaScorta",
                                                    "50",
                                                    {"050", "0", "0"},
                                                    "0",
                                                    {"50", "0", "9"},
                                                    {"4", "0", "2"},
                                                    {"2,5", "0", "0"},
                                                    {"0", "0", "0"}},
                                         CasoOrdini{"OrdiniNulliONegativi",
                                                    "50",
                                                    {"0", "-5", "+0"},
                                                    "50",
                                                    {"0", "0", "9"},
                                                    {"0", "0", "2"},
                                                    {"0", "0", "0"},
                                                    {"0", "-5", "+0"}},
                                         CasoOrdini{"SecondaSpedizioneSostituisceLaPrima",
                                                    "50",
                                                    {"0", "0", "$5"},
                                                    "45",
                                                    {"0", "0", "$5"},
                                                    {"0", "0", "4"},
                                                    {"0", "0", "2,5"},
                                                    {"0", "0", "0"}},
                                         CasoOrdini{"MagazzinoVuoto",
                                                    "0",
                                                    {"0", "0", "5"},
                                                    "0",
                                                    {"0", "0", "0"},
                                                    {"0", "0", "0"},
                                                    {"0", "0", "0"},
                                                    {"0", "0", "0"}}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Giornata, OrdineDelMagazzino) {
    senzaDomanda();
    s.ordine_M = "500";
    gioca();
    // 180 pieces from the start, 3 times 20 plus 120, and the 500 just ordered.
    EXPECT_EQ(s.Ven_F, "680");  // counted when placed
    // The counter is the travel time of 14 less one, and 160 is the fixed cost of a warehouse
    // order; the field is cleared for the next day.
    EXPECT_EQ(s.inv_M + " " + s.gg_M + " " + s.Ord_M + " " + s.ordine_M, "500 13 160 0");
    // The pieces ordered are not in stock until they arrive.
    EXPECT_EQ(s.Pos_M, "120");
    EXPECT_EQ(s.Ord_TN, "160");
}

TEST_F(Giornata, LArrivoAlMagazzinoServeGiaGliOrdiniDelGiorno) {
    senzaDomanda();
    s.Pos_M = "0";
    // Due in this very step, since a counter of 1 runs out at its start.
    s.inv_M = "40";
    s.gg_M = "1";
    s.ordine_N1 = "30";
    gioca();
    // 40 arrive and 30 leave again in the same step. If orders were served before deliveries, shop
    // 1 would find an empty warehouse and get nothing.
    EXPECT_EQ(s.Pos_M, "10");
    EXPECT_EQ(s.inv_N1, "30");
}

TEST_F(Giornata, TempiDiViaggioCortiONulli) {
    senzaDomanda();
    // Set in the state, whose copy the step uses, and not in the parameters.
    s.viaggio_N = "2";
    s.ordine_N1 = "5";
    gioca();
    EXPECT_EQ(s.gg_N1, "1");
    gioca();
    EXPECT_EQ(s.Pos_N1, "25");  // arrived in the very next step

    // A travel time of 1 starts the counter at 0, and a delivery needs a counter that goes down
    // from 1 to 0. The shipment therefore stays on its way, though its cost has been charged.
    s.viaggio_N = "1";
    s.ordine_N2 = "5";
    gioca(5);
    EXPECT_EQ(s.inv_N2 + " " + s.gg_N2 + " " + s.Pos_N2 + " " + s.Ord_N2, "5 0 20 2,5");  // stranded for good
    EXPECT_EQ(barre(sim.transito)[2], 2);
    EXPECT_EQ(veicoli(sim.transito)[2], 503 + 262 * 2);
}

// The order cost is read from the parameters when the shipment leaves, while the travel time was
// copied into the state at the confirmation.
TEST_F(Giornata, UnCostoCambiatoValeSubitoUnViaggioCambiatoNo) {
    senzaDomanda();
    p.C_ordine_N = "3";
    p.viaggio_N = "9";
    s.ordine_N1 = "5";
    gioca();
    EXPECT_EQ(s.Ord_N1, "3");
    // Still 5 - 1; the new travel time of 9 would have given 8.
    EXPECT_EQ(s.gg_N1, "4");
    // Computed at the confirmation and not again, though the order cost it was confirmed with has
    // changed.
    EXPECT_EQ(s.Qm_N, "14");
}

TEST_F(Giornata, AlGiorno200SoloIlMessaggio) {
    // A longer duration does not move the limit of 200 days.
    p.durata = "300";
    // The step from 199 to 200 is still a full one and shows no message; the next is refused.
    s.giorno = "199";
    gioca();
    EXPECT_EQ(s.giorno, "200");
    EXPECT_TRUE(finestre.registro.empty());

    // A pending order makes the refused step tell: had any of it run, the order would have been
    // shipped and cleared.
    s.ordine_N1 = "5";
    // Full copies, since s keeps referring to the live state.
    const TStatoSimulazione prima = s;
    const TTransito transitoPrima = sim.transito;
    const auto seme = sim.generatore.Seme;
    gioca();
    EXPECT_EQ(finestre.registro, std::vector<std::string>{"messaggio: Simulazione Terminata"});
    // Goes through the table of state fields, so a difference is reported with the field's name.
    // The transit and the generator are compared apart, below.
    for (const TCampoStato& c : campiStato) EXPECT_EQ(s.*c.testo, prima.*c.testo) << c.nome;
    EXPECT_EQ(sim.transito, transitoPrima);
    // An unchanged state of the generator shows that no demand was drawn.
    EXPECT_EQ(sim.generatore.Seme, seme);
}

TEST_F(Giornata, VenditeFinoAllaScorta) {
    sim.generatore.Seme = 0;  // draws 0, 0, 4
    s.Pos_N3 = "2";
    gioca();
    // Ven_N3 holds the demand of 4, while the total counts the 2 pieces really sold; revenue and
    // purchases follow the sold pieces, 2 times 100 and 2 times 70.
    EXPECT_EQ(s.Pos_N3 + " " + s.Ven_N3 + " " + s.Ven_TN + " " + s.Ric_N3 + " " + s.Acq_N3, "0 4 2 200 140");
    // Set again before each step to repeat the demands 0, 0, 4.
    sim.generatore.Seme = 0;
    // Demand equal to the stock is met in full and leaves the shop at 0.
    s.Pos_N3 = "4";
    gioca();
    EXPECT_EQ(s.Pos_N3 + " " + s.Ven_TN, "0 4");
    sim.generatore.Seme = 0;
    gioca();
    // With nothing in stock the demand is still recorded, but no piece is sold.
    EXPECT_EQ(s.Pos_N3 + " " + s.Ven_N3 + " " + s.Ven_TN, "0 4 0");
}

TEST_F(Giornata, PrezziConDecimaliSonoEsatti) {
    sim.generatore.Seme = 53;  // draws 3, 0, 4
    p.R_pezzo = "99,5";
    gioca();
    // 3 times 99,5 is 298,5, and shop 3 adds 4 times 99,5, which is 398.
    EXPECT_EQ(s.Ric_N1 + " " + s.Ric_TN, "298,5 696,5");
    // The exact result is 199,126; only the text is cut to two decimals.
    EXPECT_EQ(s.Profitto, "199,13");  // 696,5 - 490 - 7,374
}

TEST_F(Giornata, UnProfittoNulloLasciaIlCampoVuoto) {
    senzaDomanda();
    // With pieces worth nothing the stock costs nothing to hold, and with neither sales nor orders
    // the profit is exactly zero, which TestoProfitto writes as an empty text.
    p.C_pezzo_N = "0";
    p.C_pezzo_M = "0";
    gioca();
    EXPECT_EQ(s.Profitto, "");
}

// One piece held, rate 0,0001, value 0,5, year 1: an increment of exactly
// half a ten-thousandth, rounded once with the amount so far (ties to even).
class Mantenimento : public Giornata, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(Mantenimento, ArrotondaUnaVoltaSola) {
    senzaDomanda();
    // Keeps the division from altering the increment, which must fall exactly on the tie.
    p.anno = "1";
    p.C_scorte_N = "0,0001";
    p.C_pezzo_N = "0,5";
    s.Pos_N1 = "1";
    s.Pos_N2 = s.Pos_N3 = "0";
    // The amount accumulated so far, to which the step adds its half count.
    s.Mant_N1 = GetParam().first;
    gioca();
    EXPECT_EQ(s.Mant_N1, GetParam().second);
    EXPECT_EQ(s.Mant_N2, "0");  // nothing held, nothing on its way
}

// In ten-thousandths: 0 + 0,5 goes to 0, 1 + 0,5 to 2 and 2 + 0,5 to 2. The middle case is the
// telling one: rounding the increment by itself would make it 0 and leave 0,0001 unchanged.
INSTANTIATE_TEST_SUITE_P(Pari, Mantenimento,
                         testing::Values(std::pair{"0", "0"}, std::pair{"0,0001", "0,0002"},
                                         std::pair{"0,0002", "0,0002"}));

TEST_F(Giornata, ModoCasualeSoloConIlTestoEsatto) {
    // Different capitals, a trailing space and an empty text all fail to select the random mode.
    for (const char* modo : {"fisse", "Casuali", "CASUALI", "casuali ", ""}) {
        p.TipoVendite = modo;
        sim.generatore.Seme = 0;
        gioca();
        // The generator went on from the state it was given, so the clock did not replace it.
        EXPECT_EQ(sim.generatore.Seme, 3698175007u) << modo;  // three steps from 0
    }
    p.TipoVendite = "casuali";
    sim.generatore.Seme = 0;
    // Starting from 0 the demands would be 0, 0, 4, so getting 3, 0, 4 proves that the clock was
    // used. It also shows one seeding per step: a new seeding before each draw would give three
    // equal demands.
    sim.generatore.orologio = [] { return 53u; };  // the clock's reading becomes the state, then 3, 0, 4
    gioca();
    EXPECT_EQ(s.Ven_N1 + " " + s.Ven_N2 + " " + s.Ven_N3, "3 0 4");
    sim.generatore.orologio = [] { return 0u; };
    gioca();
    EXPECT_EQ(s.Ven_N1 + " " + s.Ven_N2 + " " + s.Ven_N3, "0 0 4");
    // The same state as three draws from 0 leave in the fixed mode: the two modes differ only in
    // where the sequence starts.
    EXPECT_EQ(sim.generatore.Seme, 3698175007u);
}

// A sum whose partial results leave the Currency range is still exact: only
// the stored amount must fit. Demands 3, 0, 4; no holding costs.
struct CasoSomma {
    const char* nome;
    ModificheParametri parametri;
    // State texts to set before the step, and those to find after it.
    std::vector<std::pair<CampoStato, const char*>> prima, dopo;
};

class SommeEsatte : public Giornata, public testing::WithParamInterface<CasoSomma> {};

TEST_P(SommeEsatte, SoloIlRisultatoMemorizzatoDeveStareNellIntervallo) {
    sim.generatore.Seme = 53;
    // Removes the holding costs, so that the totals come out round; the case's own parameters are
    // applied afterwards and would win over these.
    applica({{&TParametri::C_scorte_N, "0"}, {&TParametri::C_scorte_M, "0"}}, p);
    applica(GetParam().parametri, p);
    for (const auto& [campo, testo] : GetParam().prima) s.*campo = testo;
    // No error at all: a range check on a partial sum would show up here as a message.
    EXPECT_EQ(giocaConErrore(), "");
    for (const auto& [campo, testo] : GetParam().dopo) EXPECT_EQ(s.*campo, testo);
}

using S = TStatoSimulazione;
// Just below the largest amount, 922337203685477,5807, so one fits and the sum of two does not.
const char* const novecento = "900000000000000";
const char* const menoNovecento = "-900000000000000";

// In Ricavi shop 1 sells 3 pieces at 500000000000000: the 1500000000000000 earned would not fit
// alone, but added to the negative amount it gives 600000000000000. Shop 3 is emptied so that its
// demand of 4 adds nothing. In Ordini and Mantenimento two large amounts are summed before the
// negative one brings the total back. In Profitto revenue less purchases passes the limit until
// the order costs are taken off: 900000000000700 + 899999999999510 - 900000000000000 =
// 900000000000210.
INSTANTIATE_TEST_SUITE_P(
    OltreLImporto, SommeEsatte,
    testing::Values(CasoSomma{"Ricavi",
                              {{&TParametri::R_pezzo, "500000000000000"}},
                              {{&S::Ric_N1, menoNovecento}, {&S::Pos_N3, "0"}},
                              {{&S::Ric_N1, "600000000000000"}, {&S::Ric_TN, "600000000000000"}}},
                    CasoSomma{"Acquisti",
                              {{&TParametri::C_pezzo_N, "500000000000000"}},
                              {{&S::Acq_N1, menoNovecento}, {&S::Pos_N3, "0"}},
                              {{&S::Acq_N1, "600000000000000"}, {&S::Acq_TN, "600000000000000"}}},
                    CasoSomma{"Ordini",
                              {},
                              {{&S::Ord_M, novecento}, {&S::Ord_N1, novecento}, {&S::Ord_N2, menoNovecento}},
                              {{&S::Ord_TN, novecento}}},
                    CasoSomma{"Mantenimento",
                              {},
                              {{&S::Mant_N1, novecento}, {&S::Mant_N2, novecento}, {&S::Mant_N3, menoNovecento}},
                              {{&S::Mant_TN, novecento}}},
                    CasoSomma{"Profitto",
                              {},
                              {{&S::Ric_N1, novecento}, {&S::Acq_N1, menoNovecento}, {&S::Ord_M, novecento}},
                              {{&S::Ric_TN, "900000000000700"},
                               {&S::Acq_TN, "-899999999999510"},
                               {&S::Profitto, "900000000000210"}}}),
    [](const auto& i) { return std::string(i.param.nome); });

// A step that fails part-way keeps exactly the stores made before the
// failing read; nothing after it is done.
struct CasoGuasto {
    const char* nome;
    ModificheParametri parametri;
    // Applied to the state after the confirmation, for faults that lie in a state text and not in
    // a parameter.
    std::function<void(TStatoSimulazione&)> prepara;
    const char* errore;
    // Gets the whole simulation, because some cases look at the generator or the transit as well
    // as the state.
    std::function<void(const TSimulazione&)> verifica;
};

class GuastoNelPasso : public Giornata, public testing::WithParamInterface<CasoGuasto> {};

TEST_P(GuastoNelPasso, LasciaLeScrittureFatte) {
    sim.generatore.Seme = 53;  // draws 3, 0, 4
    // A delivery due in the failing step marks how far it got: it brings shop 2 to 26, and the
    // demand of 0 keeps it there even when the sales are reached.
    s.inv_N2 = "6";
    s.gg_N2 = "1";  // arrives in the failing step
    // Recognisable values, so that an entry the step rewrote stands out from those it left alone.
    impostaVeicoli(sim.transito, {1, 2, 3, 4});
    applica(GetParam().parametri, p);
    GetParam().prepara(s);
    EXPECT_EQ(giocaConErrore(), GetParam().errore);
    // The day has already advanced and the delivery is in before any of the failing reads; neither
    // is rolled back.
    EXPECT_EQ(s.giorno, "1");
    EXPECT_EQ(s.Pos_N2, "26");
    GetParam().verifica(sim);
}

using P = TParametri;
// For the cases whose fault is in the parameters alone.
const auto nienteDaPreparare = [](TStatoSimulazione&) {};

// The cases follow the step's own order: orders, demand, revenue, purchases, holding costs, then
// the transit after the profit. Each checks a store just before or just after its failing read, so
// moving a read in the step shows up here. A year of 0 gives two different errors: a nonzero cost
// divided by it is a division by zero, while with a zero rate the division is 0 by 0, an invalid
// operation.
INSTANTIATE_TEST_SUITE_P(Letture, GuastoNelPasso,
                         testing::Values(CasoGuasto{"OrdineConDecimali",
                                                    {},
                                                    [](TStatoSimulazione& s) {
                                                        // Shop 1 has a good order, so its shipment is
                                                        // complete by the time shop 2's text is read.
                                                        s.ordine_N1 = "5";
                                                        s.ordine_N2 = "1,5";
                                                    },
                                                    "''1,5'' is not a valid integer value",
                                                    [](const TSimulazione& m) {
                                                        // Three texts joined: 115 left in the warehouse, 5
                                                        // on their way and the order field back to 0.
                                                        EXPECT_EQ(m.stato.Pos_M + m.stato.inv_N1 + m.stato.ordine_N1,
                                                                  "11550");
                                                        // The refused text stays in its field, so the user
                                                        // can correct it and a further step would read it
                                                        // again.
                                                        EXPECT_EQ(m.stato.ordine_N2, "1,5");
                                                        EXPECT_EQ(m.stato.Ven_N1, "0");  // no demand drawn
                                                        // The generator did not move, so the demands to come
                                                        // are the same as if the step had not been tried.
                                                        EXPECT_EQ(m.generatore.Seme, 53u);
                                                    }},
                                         CasoGuasto{"OrdineVuoto",
                                                    {},
                                                    [](TStatoSimulazione& s) { s.ordine_M = ""; },
                                                    "'''' is not a valid integer value",
                                                    [](const TSimulazione& m) { EXPECT_EQ(m.stato.Ven_N1, "0"); }},
                                         CasoGuasto{"DomandaMassimaNonIntera",
                                                    {{&P::venditemax, "4,5"}},
                                                    nienteDaPreparare,
                                                    "''4,5'' is not a valid integer value",
                                                    [](const TSimulazione& m) { EXPECT_EQ(m.generatore.Seme, 53u); }},
                                         CasoGuasto{"CostoPezzoNegozio",
                                                    {{&P::C_pezzo_N, "7O"}},
                                                    nienteDaPreparare,
                                                    "'7O' is not a valid floating point value",
                                                    [](const TSimulazione& m) {
                                                        // The revenue total is stored before the shop's
                                                        // piece cost is read, so it survives the error.
                                                        EXPECT_EQ(m.stato.Ric_TN, "700");
                                                        EXPECT_EQ(m.stato.Acq_N1, "0");
                                                    }},
                                         CasoGuasto{"AnnoZero",
                                                    {{&P::anno, "0"}},
                                                    nienteDaPreparare,
                                                    "Floating point division by zero",
                                                    [](const TSimulazione& m) {
                                                        EXPECT_EQ(m.stato.Ord_TN, "0");
                                                        // Also joined: the two holding costs still at 0 and
                                                        // the profit still with the marks it had before the
                                                        // step.
                                                        EXPECT_EQ(m.stato.Mant_N1 + m.stato.Mant_TN + m.stato.Profitto,
                                                                  "00#####,##");
                                                    }},
                                         CasoGuasto{"AnnoZeroSenzaNulla",
                                                    {{&P::anno, "0"}, {&P::C_scorte_N, "0"}},
                                                    nienteDaPreparare,
                                                    "Invalid floating point operation",
                                                    [](const TSimulazione&) {}},
                                         CasoGuasto{"AnnoConDecimali",
                                                    {{&P::anno, "365,25"}},
                                                    nienteDaPreparare,
                                                    "''365,25'' is not a valid integer value",
                                                    [](const TSimulazione& m) { EXPECT_EQ(m.stato.Mant_N1, "0"); }},
                                         CasoGuasto{"ViaggioNegoziZero",
                                                    {},
                                                    [](TStatoSimulazione& s) { s.viaggio_N = "0"; },
                                                    "Floating point division by zero",
                                                    [](const TSimulazione& m) {
                                                        // The profit was written, so the accounting is
                                                        // complete by the time the travel time is divided
                                                        // by.
                                                        EXPECT_NE(m.stato.Profitto, "#####,##");
                                                        EXPECT_EQ(barre(m.transito), (QuattroInteri{0, 0, 0, 0}));
                                                        // Only index 0, the warehouse's, has changed, from 1
                                                        // to 8: it is updated before the shops' travel time
                                                        // is used, and the shops keep 2, 3 and 4.
                                                        EXPECT_EQ(veicoli(m.transito), (QuattroInteri{8, 2, 3, 4}));
                                                    }},
                                         CasoGuasto{"ViaggioMagazzinoNonIntero",
                                                    {},
                                                    [](TStatoSimulazione& s) { s.Viaggio_M = "abc"; },
                                                    "''abc'' is not a valid integer value",
                                                    [](const TSimulazione& m) {
                                                        EXPECT_NE(m.stato.Profitto, "#####,##");
                                                        // The warehouse's travel time is read before any
                                                        // entry is written, so here even index 0 keeps its
                                                        // value.
                                                        EXPECT_EQ(veicoli(m.transito), (QuattroInteri{1, 2, 3, 4}));
                                                    }}),
                         [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace sim
