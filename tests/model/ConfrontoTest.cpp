// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The run against the advisor on the same demands.

#include <gtest/gtest.h>

#include "Aiuti.h"
#include "CorsaDiProva.h"
#include "model/analisi/Confronto.h"
#include "model/analisi/Formati.h"
#include "model/analisi/Registro.h"
#include "model/corsa/Corsa.h"
#include "model/corsa/Ripetizione.h"

namespace sim {
namespace {

/// A student's 200 days: a shop order every fourth day, a warehouse order
/// every thirtieth, whatever the stocks.
void giocaDuecentoGiorni(TCorsa& corsa, FinestreFinte& finestre) {
    corsa.conferma();
    for (int g = 0; g < 200; ++g) {
        // The orders are written before the step that is to read them. Over the 200 days this
        // gives 50 shop orders, at g = 0, 4, ... 196, and 7 warehouse orders, at g = 0, 30, ...
        // 180.
        if (g % 4 == 0) corsa.sim.stato.ordine_N2 = "9";
        if (g % 30 == 0) corsa.sim.stato.ordine_M = "150";
        corsa.passo(finestre);
    }
}

TEST(Confronto, IlConsigliereGiocaComeLaCorsaAutomaticaDalGiornoZero) {
    FinestreFinte finestre;
    TCorsa studente;
    studente.sim.generatore.Seme = 777;
    giocaDuecentoGiorni(studente, finestre);

    TCorsa automatica;
    // The same seed as the student's gives the same demands, so this run can serve as the
    // reference for the advisor's, which is built from the student's journal alone.
    automatica.sim.generatore.Seme = 777;
    automatica.conferma();
    automatica.automatica(finestre);
    ASSERT_EQ(automatica.sim.stato.giorno, "200");

    const TCorsa consigliere = corsaDelConsigliere(studente.giornale());
    // Replaying the advisor's journal up to its full size must lead to the state the run itself
    // holds. The loop below checks both against the automatic run, so a journal that disagrees
    // with its own run is caught.
    const TIstantanea fine = ripeti(consigliere.giornale(), consigliere.giornale().size());
    for (const TCampoStato& c : campiStato) {
        EXPECT_EQ((fine.sim.stato.*c.testo).str(), (automatica.sim.stato.*c.testo).str()) << c.nome;
        EXPECT_EQ((consigliere.sim.stato.*c.testo).str(), (automatica.sim.stato.*c.testo).str()) << c.nome;
    }
    EXPECT_EQ(registroCsv(giorniDi(consigliere.giornale())), registroCsv(giorniDi(automatica.giornale())));
    EXPECT_EQ(studente.sim.stato.giorno, "200");  // the student's run as it was
}

// The advisor's profit played without a journal is its ledger's, on a plain
// run and on one with every kind of event.
TEST(Confronto, IlProfittoDelConsigliereSenzaGiornaleEQuelloDelSuoRegistro) {
    FinestreFinte finestre;
    TCorsa semplice, diProva;
    semplice.sim.generatore.Seme = 777;
    giocaDuecentoGiorni(semplice, finestre);
    giocaCorsaDiProva(diProva, finestre);
    for (const TCorsa* c : {&semplice, &diProva}) {
        const auto profitto = profittoDelConsigliere(c->giornale());
        ASSERT_TRUE(profitto);
        EXPECT_EQ(profitto, profittoDi(importiDelRegistro(registroDelConsigliere(c->giornale()))));
    }
}

TEST(Confronto, StesseDomandeAncheNelModoCasualeEConIParametriCambiati) {
    FinestreFinte finestre;
    TCorsa studente;
    std::uint32_t orologio = 3;
    // Each reading moves the clock on, the first to 3 * 69069 + 1 = 207208, and the unsigned
    // product wraps round. Reading the clock again would therefore give other values, so the
    // advisor's equal demands cannot come from a second reading.
    studente.sim.generatore.orologio = [&] { return orologio = orologio * 69069u + 1u; };
    studente.sim.parametri.TipoVendite = "casuali";
    studente.conferma();
    for (int g = 0; g < 60; ++g) {
        if (g == 20) studente.sim.parametri.venditemax = "9";  // on day 21 and after
        if (g == 40) studente.sim.parametri.C_ordine_N = "4";
        if (g == 45) studente.sim.stato.ordine_N1 = "x";  // its step stops before the draws
        if (g == 46) studente.sim.stato.ordine_N1 = "0";
        // On the day with the unreadable order the step fails, so the days go through
        // provaAGiocare here, and the loop carries on to the next one.
        provaAGiocare(studente, finestre);
    }
    const auto giorniStudente = giorniDi(studente.giornale());
    const auto giorniConsigliere = registroDelConsigliere(studente.giornale());
    // The failed day has a row of its own in both registers, so the rows of the two runs line up
    // by index.
    ASSERT_EQ(giorniConsigliere.size(), giorniStudente.size());
    for (const char* c : {"Domanda negozio 1", "Domanda negozio 2", "Domanda negozio 3"}) {
        auto studenteC = colonna(giorniStudente, c), consigliereC = colonna(giorniConsigliere, c);
        ASSERT_EQ(studenteC.size(), giorniStudente.size()) << c;
        // Index 45 is day 46, the one whose order was "x". It is removed from both columns, since
        // the student's row has no demand to compare and removing it from one alone would shift
        // the days after it.
        studenteC.erase(studenteC.begin() + 45), consigliereC.erase(consigliereC.begin() + 45);  // no draws that day
        EXPECT_EQ(consigliereC, studenteC) << c;
    }
    // Two columns of empty texts would be equal too: a demand on day 31 shows that the comparison
    // above had something to compare.
    EXPECT_NE(colonna(giorniConsigliere, "Domanda negozio 1")[30], "");
}

TEST(Confronto, LaTabellaDelleDueCorse) {
    FinestreFinte finestre;
    TCorsa studente;
    studente.sim.generatore.Seme = 777;
    giocaDuecentoGiorni(studente, finestre);
    const auto righe = confronta(giorniDi(studente.giornale()), registroDelConsigliere(studente.giornale()));
    std::vector<std::string> nomi;
    for (const TRigaConfronto& r : righe) nomi.push_back(r.nome);
    EXPECT_EQ(nomi, (std::vector<std::string>{"Profitto", "Ricavi", "Livello di servizio", "Vendite perse (pezzi)",
                                              "Costo di acquisto", "Costo degli ordini", "Costo di mantenimento",
                                              "Effetto frusta del magazzino"}));
    EXPECT_EQ(righe[0].utente, testoEuro(*profittoEsatto(studente.sim.stato)));

    // A run against itself: every difference zero as it shows, every row "uguale".
    const auto uguali = confronta(giorniDi(studente.giornale()), giorniDi(studente.giornale()));
    // A zero keeps the format of its row, with no sign: two decimals and the euro for amounts, one
    // decimal for percentage points, none for pieces.
    const std::vector<std::string> zeri{"0,00 \u20AC", "0,00 \u20AC", "0,0 p.p.",    "0",
                                        "0,00 \u20AC", "0,00 \u20AC", "0,00 \u20AC", "0,00"};
    ASSERT_EQ(uguali.size(), zeri.size());
    for (std::size_t r = 0; r < uguali.size(); ++r) {
        EXPECT_EQ(uguali[r].differenza, zeri[r]) << uguali[r].nome;
        EXPECT_EQ(uguali[r].esito, Paragone::Uguale) << uguali[r].nome;
        EXPECT_EQ(uguali[r].giudizio, "uguale") << uguali[r].nome;
    }
}

/// Two days of a ledger: each shop's demand and sales, the warehouse's
/// orders, and the day's amounts in ten-thousandths (revenue, purchase,
/// ordering, holding).
struct TGiornoFinto {
    std::array<std::int32_t, 3> domanda, venduti;
    std::int32_t ordineMagazzino;
    std::array<std::int64_t, 4> importi;
};

std::vector<TGiornoRegistro> registroFinto(const std::vector<TGiornoFinto>& finti) {
    std::vector<TGiornoRegistro> giorni;
    for (const TGiornoFinto& f : finti) {
        TGiornoRegistro g;
        // The size is read before the day is added, so the days are numbered from 1.
        g.giorno = static_cast<std::int32_t>(giorni.size()) + 1;
        g.siti[0].ordinati = f.ordineMagazzino;
        for (std::size_t n = 0; n < 3; ++n) {
            TSitoGiorno& s = g.siti[n + 1];
            s.ordinati = 0, s.domanda = f.domanda[n], s.venduti = f.venduti[n];
            // Lost sales follow from the other two figures: on the run's second day below, shop 2
            // has a demand of 2 and sells 1, so it loses 1.
            s.perse = f.domanda[n] - f.venduti[n];
        }
        // The braces take the raw count of ten-thousandths, not euro: 5000000 is 500,00 €.
        g.ricavi = Currency{f.importi[0]}, g.acquisti = Currency{f.importi[1]};
        g.ordini = Currency{f.importi[2]}, g.mantenimento = Currency{f.importi[3]};
        giorni.push_back(g);
    }
    return giorni;
}

TEST(Confronto, OgniRigaDiceSeHaiFattoMeglioPerQuelloCheContaPerLei) {
    // The run: 11 pieces sold of 13, 165 € of orders, a warehouse that orders
    // 0 then 30. The advisor: all 13 sold, 5 € of orders, 10 then 20.
    const auto utente = registroFinto({
        {{4, 0, 2}, {4, 0, 1}, 0, {5000000, 3500000, 25000, 200000}},
        {{2, 2, 3}, {2, 1, 3}, 30, {6000000, 4200000, 1625000, 201234}},
    });
    const auto consigliere = registroFinto({
        {{4, 0, 2}, {4, 0, 2}, 10, {6000000, 4200000, 25000, 250000}},
        {{2, 2, 3}, {2, 2, 3}, 20, {7000000, 4900000, 25000, 305000}},
    });
    struct Attesa {
        const char *nome, *utente, *consigliere, *differenza, *giudizio;
        Paragone esito;
    };
    const Attesa attese[] = {
        {"Profitto", "124,88 \u20AC", "329,50 \u20AC", "-204,62 \u20AC", "peggio", Paragone::Peggio},
        {"Ricavi", "1.100,00 \u20AC", "1.300,00 \u20AC", "-200,00 \u20AC", "peggio", Paragone::Peggio},
        {"Livello di servizio", "84,6 %", "100,0 %", "-15,4 p.p.", "peggio", Paragone::Peggio},
        {"Vendite perse (pezzi)", "2", "0", "+2", "peggio", Paragone::Peggio},
        {"Costo di acquisto", "770,00 \u20AC", "910,00 \u20AC", "-140,00 \u20AC", "segue le vendite",
         Paragone::NonGiudicato},
        {"Costo degli ordini", "165,00 \u20AC", "5,00 \u20AC", "+160,00 \u20AC", "peggio", Paragone::Peggio},
        {"Costo di mantenimento", "40,12 \u20AC", "55,50 \u20AC", "-15,38 \u20AC", "meglio", Paragone::Meglio},
        {"Effetto frusta del magazzino", "900,00", "100,00", "+800,00", "peggio", Paragone::Peggio},
    };
    // The figures are worked out by hand. The run's profit is 1275000 - 26234 = 1248766
    // ten-thousandths, shown as 124,88; the advisor's is 3295000, or 329,50. The service level is
    // 11 / 13 = 84,6 %. For the bullwhip effect, orders of 0 and 30 have a variance of 450 and the
    // chain's demands of 6 and 7 one of 0,5, so 450 / 0,5 = 900; the advisor's 10 and 20 give 50 /
    // 0,5 = 100.
    const auto righe = confronta(utente, consigliere);
    ASSERT_EQ(righe.size(), std::size(attese));
    for (std::size_t r = 0; r < righe.size(); ++r) {
        const Attesa& a = attese[r];
        // Comparing the five texts as one vector makes a failure print the whole row, not just the
        // first text that differs.
        EXPECT_EQ((std::vector<std::string>{righe[r].nome, righe[r].utente, righe[r].consigliere, righe[r].differenza,
                                            righe[r].giudizio}),
                  (std::vector<std::string>{a.nome, a.utente, a.consigliere, a.differenza, a.giudizio}));
        EXPECT_EQ(righe[r].esito, a.esito) << a.nome;
    }
    // The other way round, each judgement turns, but the purchase cost's.
    const auto rovescio = confronta(consigliere, utente);
    EXPECT_EQ(rovescio[0].differenza, "+204,62 \u20AC");
    EXPECT_EQ(rovescio[2].differenza, "+15,4 p.p.");
    for (std::size_t r = 0; r < rovescio.size(); ++r) {
        // Better and worse change places when the two runs do; an outcome that is neither, like
        // that of the purchase cost, must stay as it is.
        const Paragone atteso = attese[r].esito == Paragone::Meglio   ? Paragone::Peggio
                                : attese[r].esito == Paragone::Peggio ? Paragone::Meglio
                                                                      : attese[r].esito;
        EXPECT_EQ(rovescio[r].esito, atteso) << attese[r].nome;
    }
    // The gap of 204,62 splits into 60 € of margin lost on sales and 160 € of dearer orders, less
    // 15,38 saved on holding. The orders weigh most, so the sentence names them.
    EXPECT_EQ(fraseConfronto(importiDelRegistro(utente), importiDelRegistro(consigliere)),
              "Il consigliere ha guadagnato 204,62 \u20AC più di te, soprattutto per i costi degli ordini più alti.");
}

TEST(Confronto, UnaDifferenzaNonDefinitaNonSiGiudica) {
    const auto giorni = registroFinto({{{1, 1, 1}, {1, 1, 1}, 0, {3000000, 2100000, 0, 100}}});
    auto ignoti = giorni;
    ignoti[0].ricavi.reset();  // a step that stopped where its revenue was not a number
    const auto righe = confronta(giorni, ignoti);
    // One missing revenue leaves the advisor's profit undefined: it shows as a dash, and so does
    // the difference. The judgement is then empty, unlike that of the purchase cost, which is not
    // judged either but says "segue le vendite".
    EXPECT_EQ(righe[0].consigliere, "-");
    EXPECT_EQ(righe[0].differenza, "-");
    EXPECT_EQ(righe[0].esito, Paragone::NonGiudicato);
    EXPECT_EQ(righe[0].giudizio, "");
}

/// Amounts of a run in euro: revenue, purchase, ordering, holding.
TImporti importi(double ricavi, double acquisti, double ordini, double mantenimento) {
    // The cast drops what is left below a ten-thousandth. An amount of 50.004 becomes 500040,
    // which keeps the fraction of a cent that the case UgualiAlCentesimo needs.
    const auto c = [](double euro) { return Currency{static_cast<std::int64_t>(euro * 10000)}; };
    return {c(ricavi), c(acquisti), c(ordini), c(mantenimento)};
}

struct CasoFrase {
    const char* come;
    TImporti utente, consigliere;
    const char* frase;
};

class FraseDelConfronto : public testing::TestWithParam<CasoFrase> {};

TEST_P(FraseDelConfronto, ChiHaGuadagnatoDiPiuEPerche) {
    EXPECT_EQ(fraseConfronto(GetParam().utente, GetParam().consigliere), GetParam().frase);
}

// The cause named is the largest part that pushes the way the gap goes, among sales margin,
// ordering and holding. In PiuVenditeMaMantenimentoPiuAlto the margin is 300 € better but holding
// is 500 € dearer: the run is 200 € behind, and holding explains it. In Uguali the costs differ
// but both profits are 150 €, so no cause is given. In UgualiAlCentesimo the profits are 149,996
// and 150, equal once rounded to the cent.
INSTANTIATE_TEST_SUITE_P(
    Casi, FraseDelConfronto,
    testing::Values(
        CasoFrase{"VenditePerse", importi(1000, 700, 100, 50), importi(2000, 1400, 100, 80),
                  "Il consigliere ha guadagnato 270,00 \u20AC più di te, soprattutto per le vendite perse."},
        CasoFrase{"MantenimentoPiuBasso", importi(1000, 700, 100, 30), importi(1000, 700, 100, 150),
                  "Hai guadagnato 120,00 \u20AC più del consigliere, soprattutto per i costi di mantenimento più "
                  "bassi."},
        CasoFrase{"OrdiniPiuAlti", importi(1000, 700, 500, 50), importi(1000, 700, 100, 50),
                  "Il consigliere ha guadagnato 400,00 \u20AC più di te, soprattutto per i costi degli ordini più "
                  "alti."},
        CasoFrase{"VenditeInPiu", importi(2000, 1400, 100, 50), importi(1000, 700, 100, 50),
                  "Hai guadagnato 300,00 \u20AC più del consigliere, soprattutto per le vendite in più."},
        // More sales than the advisor, but a dearer stock: the stock explains the gap.
        CasoFrase{"PiuVenditeMaMantenimentoPiuAlto", importi(2000, 1400, 100, 550), importi(1000, 700, 100, 50),
                  "Il consigliere ha guadagnato 200,00 \u20AC più di te, soprattutto per i costi di mantenimento "
                  "più alti."},
        CasoFrase{"Migliaia", importi(5000, 3500, 100, 50), importi(10000, 7000, 2.54, 40),
                  "Il consigliere ha guadagnato 1.607,46 \u20AC più di te, soprattutto per le vendite perse."},
        CasoFrase{"Uguali", importi(1000, 700, 100, 50), importi(1000, 700, 50, 100),
                  "Hai guadagnato quanto il consigliere."},
        CasoFrase{"UgualiAlCentesimo", importi(1000, 700, 100, 50.004), importi(1000, 700, 100, 50),
                  "Hai guadagnato quanto il consigliere."},
        CasoFrase{"ProfittoIgnoto", TImporti{std::nullopt, Currency{}, Currency{}, Currency{}},
                  importi(1000, 700, 100, 50),
                  "Il profitto di una delle due corse non è noto: non si può dire chi ha guadagnato di più."}),
    [](const auto& i) { return std::string(i.param.come); });

}  // namespace
}  // namespace sim
