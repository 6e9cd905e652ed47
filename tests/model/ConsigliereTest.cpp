// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The order advisor's reorder rules.

#include <gtest/gtest.h>

#include <functional>

#include "Aiuti.h"
#include "model/giorno/Conferma.h"
#include "model/giorno/Consigliere.h"

namespace sim {
namespace {

// Each row starts from a default confirmation at day 100 with every stock
// high, nothing in transit and "7" typed in the four order fields.
struct CasoConsiglio {
    const char* nome;
    ModificheParametri parametri;
    // Runs after the parameters are applied and just before the advisor, so what it sets wins over
    // the common start, the day included.
    std::function<void(TStatoSimulazione&)> prepara;
    // A "7" here means that the advisor left that field alone. It matches no quantity proposed in
    // the table, so an overwritten order can't pass for an untouched one.
    std::array<const char*, 4> ordini;  // ordine_M, ordine_N1, ordine_N2, ordine_N3 afterwards
    // The exact message expected from the advisor. Rows that leave it empty expect the call to
    // finish without an error.
    const char* errore = "";
};

class Consiglio : public testing::TestWithParam<CasoConsiglio> {};

TEST_P(Consiglio, ProponeDoveUnaRegolaSiApplica) {
    TParametri p;
    TStatoSimulazione s;
    conferma(p, s);
    s.giorno = "100";
    s.ordine_M = s.ordine_N1 = s.ordine_N2 = s.ordine_N3 = "7";
    applica(GetParam().parametri, p);
    GetParam().prepara(s);
    EXPECT_EQ(messaggioDi([&] { suggerimento(p, s); }), GetParam().errore);
    EXPECT_EQ((std::array<std::string_view, 4>{s.ordine_M, s.ordine_N1, s.ordine_N2, s.ordine_N3}),
              (std::array<std::string_view, 4>{GetParam().ordini[0], GetParam().ordini[1], GetParam().ordini[2],
                                               GetParam().ordini[3]}));
}

// The returned function keeps copies of the two pointers, not of the characters, so pass string
// literals or other text that outlives the test table.
auto magazzino(const char* scorta, const char* giorno) {
    return [=](TStatoSimulazione& s) {
        s.Pos_M = scorta;
        s.giorno = giorno;
    };
}

auto negozio2(const char* scorta, const char* giorno) {
    return [=](TStatoSimulazione& s) {
        s.Pos_N2 = scorta;
        s.giorno = giorno;
    };
}

using P = TParametri;
// Rows without a state change still need a callable, since calling an empty std::function throws.
const auto nienteDaPreparare = [](TStatoSimulazione&) {};

// With the default parameters the warehouse orders 218 at a stock of 3 x 18 = 54 or less, a shop
// 14 at 18 or less. From the reduced period on, the warehouse gets 14 x 3 = 42. The 3 in the stock
// limit is not moltiplicatore: with that at 2,5 the limit would be 45, yet a stock of 54 still
// brings an order. The days come in pairs, the last that passes and the first that doesn't.
INSTANTIATE_TEST_SUITE_P(
    Regole, Consiglio,
    testing::Values(
        CasoConsiglio{"NienteDaProporre", {}, nienteDaPreparare, {"7", "7", "7", "7"}},
        CasoConsiglio{"MagazzinoATreVolteLaScorta", {}, magazzino("54", "100"), {"218", "7", "7", "7"}},
        CasoConsiglio{"MagazzinoSopraLaSoglia", {}, magazzino("55", "100"), {"7", "7", "7", "7"}},
        CasoConsiglio{"MagazzinoConMerceInViaggio",
                      {},
                      [](TStatoSimulazione& s) {
                          // The stock alone would earn an order, as in the rows above; the goods
                          // in transit hold it back.
                          s.Pos_M = "54";
                          s.inv_M = "218";
                      },
                      {"7", "7", "7", "7"}},
        CasoConsiglio{"Giorno174", {}, magazzino("54", "174"), {"218", "7", "7", "7"}},
        CasoConsiglio{"Giorno175Ridotto", {}, magazzino("54", "175"), {"42", "7", "7", "7"}},
        CasoConsiglio{"Giorno178Ridotto", {}, magazzino("54", "178"), {"42", "7", "7", "7"}},
        CasoConsiglio{"Giorno179TroppoTardi", {}, magazzino("54", "179"), {"7", "7", "7", "7"}},
        CasoConsiglio{"NegozioAllaScorta", {}, negozio2("18", "194"), {"7", "7", "14", "7"}},
        CasoConsiglio{"NegozioTroppoTardi", {}, negozio2("18", "195"), {"7", "7", "7", "7"}},
        CasoConsiglio{"NegozioSopraLaScorta", {}, negozio2("19", "100"), {"7", "7", "7", "7"}},
        CasoConsiglio{"NegozioConMerceInViaggio",
                      {},
                      [](TStatoSimulazione& s) {
                          // Stock plus transit is 0 + 14, still under 18, yet nothing is proposed:
                          // goods on the way block the order by themselves and aren't just added
                          // to the stock.
                          s.Pos_N2 = "0";
                          s.inv_N2 = "14";
                      },
                      {"7", "7", "7", "7"}},
        CasoConsiglio{"RiduzioneZero",
                      {{&P::riduzione, "0"}},
                      [](TStatoSimulazione& s) {
                          // The reduced period starts at durata x 0 = 0, and day 0 equals it, so
                          // the order is already the reduced one.
                          s.Pos_M = "0";
                          s.giorno = "0";
                      },
                      {"42", "7", "7", "7"}},
        CasoConsiglio{"RiduzioneUno",
                      {{&P::riduzione, "1"}},
                      [](TStatoSimulazione& s) {
                          // The reduced period would start at durata itself, so day 178, reduced
                          // by default, gets the full 218.
                          s.Pos_M = "0";
                          s.giorno = "178";
                      },
                      {"218", "7", "7", "7"}},
        // durata x riduzione is 99,99985 days: day 99,9998 lies before it,
        // although the product rounded to four decimals would not.
        CasoConsiglio{"PeriodoRidottoConfrontatoEsattamente",
                      {{&P::durata, "199,9997"}, {&P::riduzione, "0,5"}},
                      [](TStatoSimulazione& s) {
                          s.Pos_M = "0";
                          // Rounded half to even, 99,99985 would become 99,9998, equal to this
                          // day, and the order would be 42.
                          s.giorno = "99,9998";
                      },
                      {"218", "7", "7", "7"}},
        // Beyond 2^64 each product is rounded to a 64-bit significand,
        // and the two compare equal: equality passes.
        CasoConsiglio{"PeriodoRidottoInPrecisioneEstesa",
                      {{&P::durata, "500000000000000,9999"}, {&P::riduzione, "0,9999"}},
                      [](TStatoSimulazione& s) {
                          s.Pos_M = "0";
                          // The exact product is 499950000000000,99980001, a hair after this day,
                          // so an exact comparison would give 218. The 42 depends on the extended
                          // precision rounding.
                          s.giorno = "499950000000000,9998";
                      },
                      {"42", "7", "7", "7"}},
        CasoConsiglio{"ScortaDiSicurezzaFrazionaria",
                      {{&P::ScortaSicurezza, "18,5"}},
                      [](TStatoSimulazione& s) {
                          // The warehouse limit is 3 x 18,5 = 55,5, so 55 passes. A limit cut to
                          // whole numbers would be 54 and refuse it. Of the shops, 18 passes and
                          // 19 doesn't.
                          s.Pos_M = "55";
                          s.Pos_N1 = "18";
                          s.Pos_N3 = "19";
                      },
                      {"218", "14", "7", "7"}},
        CasoConsiglio{"MoltiplicatoreNonLettoSeNonServe",
                      {{&P::moltiplicatore, "2,5"}},
                      [](TStatoSimulazione& s) { s.Pos_M = "54"; },
                      {"218", "7", "7", "7"}},
        CasoConsiglio{"MoltiplicatoreNonIntero",
                      {{&P::moltiplicatore, "2,5"}},
                      [](TStatoSimulazione& s) {
                          // The full 218 is written before moltiplicatore is read for the
                          // reduction, so it stays when that read fails. The error also ends the
                          // call before the first shop, which keeps its 7 in spite of an empty
                          // stock.
                          s.Pos_M = "54";
                          s.Pos_N1 = "0";
                          s.giorno = "176";
                      },
                      {"218", "7", "7", "7"},
                      "''2,5'' is not a valid integer value"},
        CasoConsiglio{"MoltiplicatoreCheAvvolge",
                      {{&P::moltiplicatore, "$40000000"}},
                      [](TStatoSimulazione& s) {
                          // $40000000 is hexadecimal for 2^30. 14 x 2^30 is 3,5 x 2^32, which in
                          // 32 signed bits leaves -2^31.
                          s.Pos_M = "54";
                          s.giorno = "176";
                      },
                      {"-2147483648", "7", "7", "7"}},
        CasoConsiglio{"DurataNonLettaSeLeScorteSonoAlte", {{&P::durata, "x"}}, nienteDaPreparare, {"7", "7", "7", "7"}},
        CasoConsiglio{"DurataNonValida",
                      {{&P::durata, "x"}},
                      [](TStatoSimulazione& s) { s.Pos_N3 = "3"; },
                      {"7", "7", "7", "7"},
                      "'x' is not a valid floating point value"},
        CasoConsiglio{"PrimaDellaConferma",
                      {},
                      [](TStatoSimulazione& s) {
                          // Before the reduced period the quantities are copied as text, so a
                          // placeholder that is no number reaches the order fields without an
                          // error.
                          s.Qm_M = s.Qm_N = "####";
                          s.Pos_M = "54";
                          s.Pos_N1 = "0";
                      },
                      {"####", "####", "7", "7"}},
        CasoConsiglio{"RidottoPrimaDellaConferma",
                      {},
                      [](TStatoSimulazione& s) {
                          // The reduction has to multiply Qm_N, so here the placeholder is read as
                          // an integer and fails, after Qm_M has already been copied.
                          s.Qm_M = s.Qm_N = "####";
                          s.Pos_M = "54";
                          s.giorno = "177";
                      },
                      {"####", "7", "7", "7"},
                      "''####'' is not a valid integer value"}),
    [](const auto& i) { return std::string(i.param.nome); });

// The advisor's own proposals must not influence its next answer: a second call on the state it
// has just filled in changes no text.
TEST(Consiglio, DueVolteLoStessoGiornoNonCambiaNulla) {
    TParametri p;
    TStatoSimulazione s;
    conferma(p, s);
    s.Pos_M = "40";
    s.Pos_N1 = "10";
    suggerimento(p, s);
    const TStatoSimulazione prima = s;
    suggerimento(p, s);
    // Goes through the table of state fields, so a field added there is compared without touching
    // this test.
    for (const TCampoStato& c : campiStato) EXPECT_EQ(s.*c.testo, prima.*c.testo) << c.nome;
    // Without this the test would also pass if neither call proposed anything. 40 is within 54 and
    // 10 within 18, and the day stays at 0.
    EXPECT_EQ(s.ordine_M + " " + s.ordine_N1 + " " + s.giorno, "218 14 0");
}

}  // namespace
}  // namespace sim
