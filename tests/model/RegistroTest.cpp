// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The day ledger and the indicators, on a short run checked by hand: a
// stock-out, a partial shipment and an order still in transit at the end.

#include <gtest/gtest.h>

#include "Aiuti.h"
#include "CorsaDiProva.h"
#include "model/analisi/Indicatori.h"
#include "model/analisi/Registro.h"
#include "model/corsa/Corsa.h"
#include "model/corsa/Ripetizione.h"

namespace sim {
namespace {

/// Defaults, Seme 0: demands 0,0,4 then 1,1,3 then 1,0,1.
/// Day 1: shop 1 orders 14. Day 2: shop 3 holds only 2 (it runs out), the
/// warehouse 10, and shop 2 orders 15 (10 leave). Day 3: the warehouse
/// orders 50, still on its way at the end.
class RegistroBreve : public testing::Test {
protected:
    TCorsa corsa;
    FinestreFinte finestre;
    // Derived from the journal of `corsa` only when `aggiorna` is called, so a test that plays,
    // undoes or replaces days must call it again before reading the ledger.
    TRegistro registro;

    void SetUp() override {
        // The fixed seed makes the demands repeatable; the numbers expected below all depend on
        // it.
        corsa.sim.generatore.Seme = 0;
        corsa.conferma();
        // The state holds texts, as typed in a field. That is why later tests can enter "1,5" or
        // "x" and have the day fail while it is being played.
        corsa.sim.stato.ordine_N1 = "14";
        corsa.passo(finestre);
        // Stocks are overwritten between two days to force the shortages: shop 3 faces a demand of
        // 3 with 2 pieces, so it sells 2 and loses 1, and the warehouse can send only 10 of the 15
        // pieces asked for.
        corsa.sim.stato.Pos_N3 = "2";
        corsa.sim.stato.Pos_M = "10";
        corsa.sim.stato.ordine_N2 = "15";
        corsa.passo(finestre);
        corsa.sim.stato.ordine_M = "50";
        corsa.passo(finestre);
        // One update after three days, so the ledger has to read them all from the journal at
        // once.
        registro.aggiorna(corsa.giornale());
    }

    std::vector<std::string> colonna(const std::string& titolo) const {
        // The qualifier is needed: inside the class the plain name finds this one-argument member
        // and hides the free function of the namespace.
        return sim::colonna(registro.giorni(), titolo);
    }
};

// One column of the ledger with the text expected on each of the three days, so that a failure
// points at a single column.
struct CasoColonna {
    const char* titolo;
    std::vector<std::string> giorni;
};

// `RegistroBreve` already derives from `testing::Test`, so the parameter comes in through
// `WithParamInterface`; `TestWithParam` would add a second `Test` base. The three days are played
// afresh for each column.
class ColonnaBreve : public RegistroBreve, public testing::WithParamInterface<CasoColonna> {};

TEST_P(ColonnaBreve, ComeContataAMano) { EXPECT_EQ(colonna(GetParam().titolo), GetParam().giorni); }

// Day 2 as an example: 1 + 1 + 2 pieces sold give 400 of revenue and 280 of purchases; less 2,5
// for the shipment and 2,9726 for holding, 114,5274 is left. Goods in transit to a shop count as
// held by it, hence 34 = 20 + 14 for shop 1 on day 1. The holding figures match a rounding to four
// decimals place by place: 1,6301 + 0,9589 + 0,7671 + 4,2690 = 7,6251, where a single rounding at
// the end would give 7,6252.
INSTANTIATE_TEST_SUITE_P(
    Giorni, ColonnaBreve,
    testing::Values(
        CasoColonna{"Giorno", {"1", "2", "3"}}, CasoColonna{"Ordine magazzino", {"0", "0", "50"}},
        CasoColonna{"Ordine negozio 1", {"14", "0", "0"}}, CasoColonna{"Ordine negozio 2", {"0", "15", "0"}},
        CasoColonna{"Domanda negozio 3", {"4", "3", "1"}}, CasoColonna{"Venduti negozio 3", {"4", "2", "0"}},
        CasoColonna{"Persi negozio 3", {"0", "1", "1"}}, CasoColonna{"Venduti negozio 1", {"0", "1", "1"}},
        CasoColonna{"Scorta magazzino", {"106", "0", "0"}}, CasoColonna{"Scorta negozio 3", {"16", "0", "0"}},
        CasoColonna{"In viaggio negozio 2", {"0", "10", "10"}},  // 10 of the 15 ordered
        CasoColonna{"In viaggio magazzino", {"0", "0", "50"}}, CasoColonna{"Arrivi negozio 1", {"0", "0", "0"}},
        CasoColonna{"Ricavi", {"400", "400", "100"}}, CasoColonna{"Costo acquisto", {"280", "280", "70"}},
        CasoColonna{"Costo ordini", {"2,5", "2,5", "160"}},
        // held x rate x value / 365: (34 x 0,25 + ... + 106 x 0,21) x 70 / 365...
        CasoColonna{"Costo mantenimento", {"7,6251", "2,9726", "4,9383"}},
        CasoColonna{"Profitto del giorno", {"109,8749", "114,5274", "-134,9383"}},
        CasoColonna{"Profitto cumulato", {"109,8749", "224,4023", "89,464"}}, CasoColonna{"Errore", {"", "", ""}}),
    [](const auto& i) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so the
        // spaces go: "Ordine negozio 1" becomes "Ordinenegozio1". The titles must stay distinct
        // without them, since duplicate names are refused.
        std::string n = i.param.titolo;
        std::erase(n, ' ');
        return n;
    });

/// The ledger's texts as the window shows them: amounts with two decimals,
/// while the file keeps every decimal (the table above).
TEST_F(RegistroBreve, LaFinestraMostraGliImportiConDueDecimali) {
    // Looks a column up by title and formats each day with `testoMostrato`. The title must match
    // exactly.
    const auto mostrata = [&](const std::string& titolo) {
        for (const TColonnaRegistro& c : colonneRegistro()) {
            if (c.titolo != titolo) continue;
            std::vector<std::string> t;
            for (const TGiornoRegistro& g : registro.giorni()) t.push_back(c.testoMostrato(g));
            return t;
        }
        // An unknown title yields a text no column would contain, so the comparison fails and
        // prints the title that was not found.
        return std::vector<std::string>{"no such column: " + titolo};
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(mostrata("Giorno"), (V{"1", "2", "3"}));
    EXPECT_EQ(mostrata("Scorta magazzino"), (V{"106", "0", "0"}));
    EXPECT_EQ(mostrata("Ricavi"), (V{"400,00", "400,00", "100,00"}));
    EXPECT_EQ(mostrata("Costo ordini"), (V{"2,50", "2,50", "160,00"}));
    EXPECT_EQ(mostrata("Costo mantenimento"), (V{"7,63", "2,97", "4,94"}));
    EXPECT_EQ(mostrata("Profitto del giorno"), (V{"109,87", "114,53", "-134,94"}));
    // Each amount is rounded from its exact value, not summed from rounded ones: 109,87 + 114,53 -
    // 134,94 would give 89,46 here too, but day 2 shows 224,40 for 224,4023.
    EXPECT_EQ(mostrata("Profitto cumulato"), (V{"109,87", "224,40", "89,46"}));
    EXPECT_EQ(mostrata("Errore"), (V{"", "", ""}));
    for (const TColonnaRegistro& c : colonneRegistro()) EXPECT_FALSE(c.spiegazione.empty()) << c.titolo;
}

TEST_F(RegistroBreve, Indicatori) {
    // Two index schemes meet here. Service level, lost sales, empty days and the shops' bullwhip
    // have three entries, with shop 1 at 0; `scortaMedia` has four, with the warehouse at 0 and
    // shop 3 at 3.
    const TIndicatori i = calcolaIndicatori(registro.giorni());
    EXPECT_DOUBLE_EQ(*i.livelloServizio[0], 1.0);
    EXPECT_DOUBLE_EQ(*i.livelloServizio[2], 6.0 / 8);
    // Computed on the totals, 9 sold out of 11 asked for, and not as the mean of the three shops'
    // levels, which would be about 0.917.
    EXPECT_DOUBLE_EQ(*i.livelloServizioTotale, 9.0 / 11);
    EXPECT_EQ(i.venditePerse, (std::array<std::int64_t, 3>{0, 0, 2}));
    EXPECT_EQ(i.venditePerseTotali, 2);
    // Shop 3 ends days 2 and 3 with nothing. The warehouse is empty on the same days but has no
    // entry here.
    EXPECT_EQ(i.giorniSenzaScorta, (std::array<int, 3>{0, 0, 2}));
    EXPECT_EQ(i.giorniConUnNegozioVuoto, 2);
    EXPECT_DOUBLE_EQ(*i.scortaMedia[0], 106.0 / 3);
    EXPECT_DOUBLE_EQ(*i.scortaMedia[3], 16.0 / 3);
    EXPECT_DOUBLE_EQ(*i.rotazioneNegozi, 9.0 / ((57 + 58 + 16) / 3.0));
    // Warehouse orders 0, 0, 50 (variance 2500/3) against total demand 4, 5, 2 (variance 7/3).
    EXPECT_DOUBLE_EQ(*i.effettoFrusta, (2500.0 / 3) / (7.0 / 3));
    // Variances divide by n - 1: orders 14, 0, 0 give 196/3 and demands 0, 1, 1 give 1/3, so the
    // ratio is 196.
    EXPECT_DOUBLE_EQ(*i.effettoFrustaNegozi[0], (196.0 / 3) / (1.0 / 3));
    // Shop 3 never orders, so its order variance is 0 while its demand does vary: the ratio is a
    // defined 0, not an empty value.
    EXPECT_DOUBLE_EQ(*i.effettoFrustaNegozi[2], 0.0);
    EXPECT_NEAR(*i.profittoAlGiorno, 89.464 / 3, 1e-9);
    // Order costs 2,5 + 2,5 + 160 = 165, over all costs: 630 of purchases + 165 + 15,536 of
    // holding.
    EXPECT_NEAR(*i.quotaOrdini, 165 / 810.536, 1e-9);
}

/// The indicators as the window shows them, a line each: a part indented
/// under its whole, then the value and the unit.
std::vector<std::string> comeLiMostra(const TIndicatori& i) {
    std::vector<std::string> righe;
    for (const TRigaIndicatore& r : righeIndicatori(i)) {
        // The unit brings its own leading space and is skipped when empty. A heading with neither
        // value nor unit, such as "Quota dei costi: ", therefore ends in a space that the expected
        // lists must keep.
        righe.push_back((r.parte ? "  " : "") + r.nome + ": " + r.valore + (r.unita.empty() ? "" : " " + r.unita));
        // A non-fatal check, because GoogleTest's ASSERT macros can't be used in a function that
        // returns a value.
        EXPECT_FALSE(r.spiegazione.empty()) << r.nome;
    }
    return righe;
}

TEST_F(RegistroBreve, IndicatoriComeLiMostraLaFinestra) {
    // The whole list is compared, so the order of the rows, the indentation and the number of
    // decimals are checked too: one for percentages and pieces, two for ratios and euros.
    EXPECT_EQ(comeLiMostra(calcolaIndicatori(registro.giorni())),
              (std::vector<std::string>{
                  "Livello di servizio: 81,8 %",
                  "  negozio 1: 100,0 %",
                  "  negozio 2: 100,0 %",
                  "  negozio 3: 75,0 %",
                  "Vendite perse: 2 pezzi",
                  "  negozio 1: 0 pezzi",
                  "  negozio 2: 0 pezzi",
                  "  negozio 3: 2 pezzi",
                  "Giorni con un negozio vuoto: 2 giorni",
                  "  negozio 1: 0 giorni",
                  "  negozio 2: 0 giorni",
                  "  negozio 3: 2 giorni",
                  "Scorta media: 79,0 pezzi",  // (106 + 57 + 58 + 16) / 3
                  "  magazzino: 35,3 pezzi",
                  "  negozio 1: 19,0 pezzi",
                  "  negozio 2: 19,3 pezzi",
                  "  negozio 3: 5,3 pezzi",
                  "Rotazione delle scorte dei negozi: 0,21 volte",    // 9 / (131 / 3)
                  "Rotazione delle scorte della catena: 0,11 volte",  // 9 / 79
                  "Effetto frusta: 357,14 volte",                     // 2500 / 7
                  "  negozio 1: 196,00 volte",
                  "  negozio 2: 225,00 volte",
                  "  negozio 3: 0,00 volte",
                  "Profitto al giorno: 29,82 \u20AC",  // 89,464 / 3
                  "Quota dei costi: ",
                  "  acquisto: 77,7 %",  // 630 / 810,536
                  "  ordini: 20,4 %",
                  "  mantenimento: 1,9 %",
              }));
}

TEST(Indicatori, SenzaGiorniNienteEDefinito) {
    // With no days the same rows appear in the same order. Counts are a true 0, while ratios and
    // means, which would divide by zero, show a dash and keep their unit.
    EXPECT_EQ(comeLiMostra(calcolaIndicatori({})), (std::vector<std::string>{
                                                       "Livello di servizio: - %",
                                                       "  negozio 1: - %",
                                                       "  negozio 2: - %",
                                                       "  negozio 3: - %",
                                                       "Vendite perse: 0 pezzi",
                                                       "  negozio 1: 0 pezzi",
                                                       "  negozio 2: 0 pezzi",
                                                       "  negozio 3: 0 pezzi",
                                                       "Giorni con un negozio vuoto: 0 giorni",
                                                       "  negozio 1: 0 giorni",
                                                       "  negozio 2: 0 giorni",
                                                       "  negozio 3: 0 giorni",
                                                       "Scorta media: - pezzi",
                                                       "  magazzino: - pezzi",
                                                       "  negozio 1: - pezzi",
                                                       "  negozio 2: - pezzi",
                                                       "  negozio 3: - pezzi",
                                                       "Rotazione delle scorte dei negozi: - volte",
                                                       "Rotazione delle scorte della catena: - volte",
                                                       "Effetto frusta: - volte",
                                                       "  negozio 1: - volte",
                                                       "  negozio 2: - volte",
                                                       "  negozio 3: - volte",
                                                       "Profitto al giorno: - \u20AC",
                                                       "Quota dei costi: ",
                                                       "  acquisto: - %",
                                                       "  ordini: - %",
                                                       "  mantenimento: - %",
                                                   }));
}

TEST(Indicatori, UnGiornoSoloNonDaVarianze) {
    TCorsa corsa;
    FinestreFinte finestre;
    corsa.sim.generatore.Seme = 0;
    corsa.conferma();
    corsa.passo(finestre);
    TRegistro registro;
    registro.aggiorna(corsa.giornale());
    const TIndicatori i = calcolaIndicatori(registro.giorni());
    // With one day n - 1 is 0, so there is no variance and the indicator stays empty.
    EXPECT_FALSE(i.effettoFrusta.has_value());
    EXPECT_FALSE(i.livelloServizio[0].has_value());  // shop 1 had no demand
    EXPECT_TRUE(i.livelloServizio[2].has_value());
}

TEST_F(RegistroBreve, UnGiornoInterrottoHaLErroreEIlResto) {
    // The warehouse was left at 0 by day 2; without this stock shop 1's order would have nothing
    // to ship and there would be no cost to find.
    corsa.sim.stato.Pos_M = "40";  // shop 1's order leaves, and is charged
    corsa.sim.stato.ordine_N1 = "5";
    corsa.sim.stato.ordine_N2 = "1,5";
    provaAGiocare(corsa, finestre);
    registro.aggiorna(corsa.giornale());
    // Fatal on purpose: the checks below read the last row, which must be the interrupted day and
    // not day 3. A failed day still gets a row.
    ASSERT_EQ(registro.giorni().size(), 4u);
    EXPECT_EQ(colonna("Errore").back(), "''1,5'' is not a valid integer value");
    EXPECT_EQ(colonna("Ordine negozio 1").back(), "5");
    // An empty text means the value was never reached, whereas the "0" of the revenue below is an
    // amount that was booked as nothing.
    EXPECT_EQ(colonna("Ordine negozio 2").back(), "");  // not reached
    EXPECT_EQ(colonna("Domanda negozio 1").back(), "");
    // What it booked before it stopped: shop 1's shipment, nothing else.
    EXPECT_EQ(colonna("Ricavi").back(), "0");
    EXPECT_EQ(colonna("Costo ordini").back(), "2,5");
    EXPECT_EQ(colonna("Costo mantenimento").back(), "0");
    EXPECT_EQ(colonna("Profitto del giorno").back(), "-2,5");
    // The cumulated profit carries on from day 3: 89,464 - 2,5 = 86,964.
    EXPECT_EQ(colonna("Profitto cumulato").back(), "86,964");
}

TEST_F(RegistroBreve, UnGiornoSenzaNumeroSiContaDaQuelloPrima) {
    corsa.sim.stato.giorno = "x";  // the step stops at once, having done nothing
    provaAGiocare(corsa, finestre);
    registro.aggiorna(corsa.giornale());
    // The unreadable day gets the number after the previous row's, 3 + 1 = 4, so the column has no
    // gap.
    EXPECT_EQ(colonna("Giorno"), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(colonna("Errore").back(), "''x'' is not a valid integer value");
    EXPECT_EQ(colonna("Profitto del giorno").back(), "0");
    // Nothing was booked, so the total of day 3 is carried over unchanged.
    EXPECT_EQ(colonna("Profitto cumulato").back(), "89,464");
}

TEST_F(RegistroBreve, UnGiornoFermatoDopoLaContabilitaHaTuttiISuoiImporti) {
    corsa.sim.stato.viaggio_N = "0";  // every day stops at the transit display
    // Each of the three attempts fails yet leaves its own row, making 6 with the three of the
    // set-up.
    for (int i = 0; i < 3; ++i) provaAGiocare(corsa, finestre);
    registro.aggiorna(corsa.giornale());
    ASSERT_EQ(registro.giorni().size(), 6u);
    EXPECT_EQ(colonna("Errore").back(), "Floating point division by zero");
    Currency ricavi;
    // Sums the underlying counts, so the comparison is exact. A day with no revenue recorded
    // contributes -1 instead of 0, which shifts the total and makes the check fail rather than
    // pass unnoticed.
    for (const TGiornoRegistro& g : registro.giorni()) ricavi.conteggio += g.ricavi.value_or(Currency{-1}).conteggio;
    EXPECT_EQ(ricavi, LeggiImporto(corsa.sim.stato.Ric_TN));
    // `profitto` of the last row is the running total, so it must equal the profit worked out from
    // the state.
    EXPECT_EQ(registro.giorni().back().profitto, profittoEsatto(corsa.sim.stato));
    const TIndicatori i = calcolaIndicatori(registro.giorni());
    ASSERT_TRUE(i.profittoAlGiorno.has_value());
    // The average divides by all 6 days, the interrupted ones included.
    EXPECT_DOUBLE_EQ(*i.profittoAlGiorno, inEuro(*profittoEsatto(corsa.sim.stato)) / 6);
}

TEST_F(RegistroBreve, SiAggiornaComeSeRifattoDaCapo) {
    // The ledger has seen only the first three days. Playing 4, undoing 1 and playing 1 leaves 3 +
    // 4 - 1 + 1 = 7, and it must catch up in a single update.
    for (int i = 0; i < 4; ++i) corsa.passo(finestre);
    corsa.annullaUltimoGiorno();
    corsa.passo(finestre);
    registro.aggiorna(corsa.giornale());  // after new days and an undo
    TRegistro daCapo;
    daCapo.aggiorna(corsa.giornale());
    // Comparing the CSV texts covers every exported column in one check.
    EXPECT_EQ(registroCsv(registro.giorni()), registroCsv(daCapo.giorni()));
    EXPECT_EQ(registro.giorni().size(), 7u);
}

TEST_F(RegistroBreve, LEdizioneCambiaSoloQuandoIlRegistroRicomincia) {
    const std::uint64_t prima = registro.edizione();
    corsa.suggerimento();
    corsa.passo(finestre);
    registro.aggiorna(corsa.giornale());
    // The second call finds nothing new and must leave the edition alone as well.
    registro.aggiorna(corsa.giornale());
    EXPECT_EQ(registro.edizione(), prima);  // days added at the end
    ASSERT_EQ(registro.giorni().size(), 4u);

    std::uint64_t vista = prima;
    // Updates the ledger and expects an edition different from the last one seen, then remembers
    // it, so each restart is measured against the one before.
    const auto ricomincia = [&](const char* come, std::size_t giorni) {
        registro.aggiorna(corsa.giornale());
        EXPECT_NE(registro.edizione(), vista) << come;
        EXPECT_EQ(registro.giorni().size(), giorni) << come;
        vista = registro.edizione();
    };
    corsa.annullaUltimoGiorno();
    ricomincia("undo", 3);
    // A copy by value, so the days remain available while the run they came from is being
    // replaced.
    const TGiornale copia = corsa.giornale();
    corsa.sostituisci(copia, ripeti(copia, copia.size()));
    // The number of days stays 3 and the days are the same, so only the edition can tell a reader
    // of the ledger that its rows were rebuilt.
    ricomincia("a run replaced, the same days", 3);
    corsa.nuova();
    ricomincia("Nuova", 0);
}

TEST_F(RegistroBreve, CsvPerUnFoglioItaliano) {
    const std::string csv = registroCsv(registro.giorni());
    EXPECT_EQ(csv.substr(0, 32), "Giorno;Ordine magazzino;Ordine n");
    // The leading line break ties the match to the start of a row: day 3, a warehouse order of 50
    // and no order from the three shops.
    EXPECT_NE(csv.find("\r\n3;50;0;0;0;"), std::string::npos);
    // The cumulated profit of day 3 is followed by the empty error column, so the row ends with a
    // semicolon before the CRLF.
    EXPECT_NE(csv.find(";\"89,464\";\r\n"), std::string::npos);  // quoted: a spreadsheet may split on ","
}

}  // namespace
}  // namespace sim
