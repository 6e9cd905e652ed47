// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CSV cells as a spreadsheet must read them: numbers in either format,
// texts that can be no formula, bytes that are not UTF-8, and the fields
// quoted wherever a spreadsheet may split them.

#include <gtest/gtest.h>

#include "model/analisi/Csv.h"

namespace sim {
namespace {

// One cell and the line it must give in each format. The cell's declared type matters as much as
// its text: the same "-919,48" is converted as a number but guarded with an apostrophe as a text.
struct CasoCella {
    const char* nome;
    TCellaCsv cella;
    // Without the line end, which the test adds. A single cell has no separator, so any quotes
    // here come from the cell itself.
    std::string italiano, internazionale;  ///< the line written
};

class Cella : public testing::TestWithParam<CasoCella> {};

// Writes the row's cell alone on a line, once per format, and puts the format's code in the
// failure message, since both rounds share one test name.
TEST_P(Cella, ComeLaLeggeUnFoglioDiCalcolo) {
    for (const auto& [formato, atteso] : {std::pair{FormatoCsv::Italiano, GetParam().italiano},
                                          std::pair{FormatoCsv::Internazionale, GetParam().internazionale}}) {
        std::string riga;
        rigaCsv(riga, {GetParam().cella}, formato);
        EXPECT_EQ(riga, atteso + "\r\n") << siglaFormatoCsv(formato);
    }
}

constexpr auto testo = TCellaCsv::Tipo::Testo, numero = TCellaCsv::Tipo::Numero;

// A decimal comma is quoted in the Italian format, although fields are split at semicolons there,
// and becomes a point in the other. A number cell that doesn't hold a number falls back to the
// rules for texts. The apostrophe goes inside the quotes and only before a leading sign, so "a=b"
// stays bare. Each byte that isn't valid UTF-8 becomes its own U+FFFD: the cut sequence E2 82
// gives two.
INSTANTIATE_TEST_SUITE_P(
    Celle, Cella,
    testing::Values(
        CasoCella{"Numero", {numero, "12"}, "12", "12"}, CasoCella{"Decimali", {numero, "93,5"}, "\"93,5\"", "93.5"},
        CasoCella{"Negativo", {numero, "-919,48"}, "\"-919,48\"", "-919.48"},
        CasoCella{"NegativoIntero", {numero, "-7"}, "-7", "-7"}, CasoCella{"NumeroIgnoto", {numero, ""}, "", ""},
        CasoCella{"NumeroCheNonLoE", {numero, "=1+1"}, "'=1+1", "'=1+1"},
        CasoCella{"DueVirgole", {numero, "1,2,3"}, "\"1,2,3\"", "\"1,2,3\""},
        CasoCella{"Testo", {testo, "verificata"}, "verificata", "verificata"},
        CasoCella{"TestoCheSembraUnNumero", {testo, "-919,48"}, "\"'-919,48\"", "\"'-919,48\""},
        CasoCella{"Uguale", {testo, "=1+1.simcorsa"}, "'=1+1.simcorsa", "'=1+1.simcorsa"},
        CasoCella{"Piu", {testo, "+39 055"}, "'+39 055", "'+39 055"},
        CasoCella{"Chiocciola", {testo, "@SOMMA(A1)"}, "'@SOMMA(A1)", "'@SOMMA(A1)"},
        CasoCella{"Tabulazione", {testo, "\t=2"}, "\"'\t=2\"", "\"'\t=2\""},
        CasoCella{"RitornoACapo", {testo, "\r=2"}, "\"'\r=2\"", "\"'\r=2\""},
        CasoCella{"UgualeInMezzo", {testo, "a=b"}, "a=b", "a=b"},
        CasoCella{"PuntoEVirgola", {testo, "a;b"}, "\"a;b\"", "\"a;b\""},
        CasoCella{"Virgola", {testo, "a,b"}, "\"a,b\"", "\"a,b\""},
        CasoCella{"TabulazioneInMezzo", {testo, "a\tb"}, "\"a\tb\"", "\"a\tb\""},
        CasoCella{"Virgolette", {testo, "''x;\"y\"''"}, "\"''x;\"\"y\"\"''\"", "\"''x;\"\"y\"\"''\""},
        CasoCella{"DueRighe", {testo, "a\nb"}, "\"a\nb\"", "\"a\nb\""},
        CasoCella{
            "Utf8", {testo, "caff\xC3\xA8 \xE2\x82\xAC"}, "caff\xC3\xA8 \xE2\x82\xAC", "caff\xC3\xA8 \xE2\x82\xAC"},
        CasoCella{"NonUtf8",
                  {testo, "a\xFF-\xC0\xAF"},
                  "a\xEF\xBF\xBD-\xEF\xBF\xBD\xEF\xBF\xBD",
                  "a\xEF\xBF\xBD-\xEF\xBF\xBD\xEF\xBF\xBD"},
        CasoCella{"Utf8Troncato", {testo, "x\xE2\x82"}, "x\xEF\xBF\xBD\xEF\xBF\xBD", "x\xEF\xBF\xBD\xEF\xBF\xBD"},
        CasoCella{"NonUtf8DopoUguale", {testo, "=\xFF"}, "'=\xEF\xBF\xBD", "'=\xEF\xBF\xBD"}),
    [](const auto& i) { return std::string(i.param.nome); });

// The unknown number in the middle must leave an empty field, or the cells after it would move one
// column to the left.
TEST(RigaCsv, SeparatoriEFineRiga) {
    const std::vector<TCellaCsv> celle = {{testo, "File"}, {numero, "7,5179"}, {numero, ""}, {testo, "fine"}};
    std::string it, en;
    rigaCsv(it, celle, FormatoCsv::Italiano);
    rigaCsv(en, celle, FormatoCsv::Internazionale);
    EXPECT_EQ(it, "File;\"7,5179\";;fine\r\n");
    EXPECT_EQ(en, "File,7.5179,,fine\r\n");
}

// Each code must lead back to its format. The lookup is case-sensitive, and an unknown or empty
// code gives no value instead of a default format.
TEST(RigaCsv, SigleDeiFormati) {
    for (const FormatoCsv f : {FormatoCsv::Italiano, FormatoCsv::Internazionale}) {
        EXPECT_EQ(formatoCsvDaSigla(siglaFormatoCsv(f)), f);
    }
    EXPECT_EQ(siglaFormatoCsv(FormatoCsv::Italiano), "it");
    EXPECT_EQ(siglaFormatoCsv(FormatoCsv::Internazionale), "en");
    EXPECT_EQ(formatoCsvDaSigla("IT"), std::nullopt);
    EXPECT_EQ(formatoCsvDaSigla(""), std::nullopt);
}

// The clipboard's cells go as they are: only tabs, quotes and line ends
// are quoted.
TEST(RigaAppunti, TabulazioniERitorniACapo) {
    // One cell for each case: a decimal comma, a semicolon, an empty cell, a quote, a tab and a
    // leading equals sign.
    std::string riga;
    rigaAppunti(riga, {"7,5", "a;b", "", "x\"y", "a\tb", "=1+1"});
    // Unlike in the CSV lines, "=1+1" gets no apostrophe, the comma and the semicolon need no
    // quotes, and the line ends in a bare "\n". The empty cell shows as two tabs in a row, and the
    // inner quote is doubled.
    EXPECT_EQ(riga, "7,5\ta;b\t\t\"x\"\"y\"\t\"a\tb\"\t=1+1\n");
}

}  // namespace
}  // namespace sim
