// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts: the two parses, the three text forms, count wrapping,
// amount arithmetic and the extended-precision helpers.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "Aiuti.h"
#include "model/giorno/Esteso.h"
#include "model/giorno/Numeri.h"

namespace sim {
namespace {

// Tables of texts and expected values drive the checks of the parsers and the writers, while a few
// plain tests cover the arithmetic. An amount is held as a signed 64-bit count of ten-thousandths,
// so 2,5 is 25000, and the two limits here bound the amount tables. Refused input is judged by the
// exact message that messaggioDi brings back, quoted text included. No state passes from one case
// to another, so rows can be added or reordered freely.
constexpr std::int64_t maxImporto = std::numeric_limits<std::int64_t>::max();
// The negative limit reaches one count further than the positive one, which is why the texts end
// in 5808 and 5807 respectively.
constexpr std::int64_t minImporto = std::numeric_limits<std::int64_t>::min();

// --- LeggiIntero -----------------------------------------------------------

struct CasoIntero {
    // A plain literal is enough here; a text with a zero byte inside needs std::string, as in the
    // table of refused texts.
    const char* testo;
    std::int32_t valore;
};

class LeggiInteroValido : public testing::TestWithParam<CasoIntero> {};

TEST_P(LeggiInteroValido, DaIlValore) { EXPECT_EQ(LeggiIntero(GetParam().testo), GetParam().valore); }

// Decimal texts must fit a signed 32-bit integer, while hexadecimal ones may fill the 32 bits and
// are then read as signed: $FFFFFFFF is -1, and a minus before it gives 1. Negating $80000000
// wraps back to the minimum. Leading zeros do not count towards the length, so $000000001 passes
// with nine digits. The minimum is spelled as a subtraction because 2147483648 is not an int
// literal.
INSTANTIATE_TEST_SUITE_P(Testi, LeggiInteroValido,
                         testing::Values(CasoIntero{" 12", 12}, CasoIntero{"+12", 12}, CasoIntero{"007", 7},
                                         CasoIntero{"-0", 0}, CasoIntero{"+5", 5}, CasoIntero{"05", 5},
                                         CasoIntero{"$A", 10}, CasoIntero{"   -5", -5},
                                         CasoIntero{"2147483647", 2147483647},
                                         CasoIntero{"-2147483648", -2147483647 - 1},
                                         CasoIntero{"000000000000000000000012", 12}, CasoIntero{"$FFFFFFFF", -1},
                                         CasoIntero{"-$FFFFFFFF", 1}, CasoIntero{"0x10", 16}, CasoIntero{"0X1f", 31},
                                         CasoIntero{"x7FFFFFFF", 2147483647}, CasoIntero{"X80000000", -2147483647 - 1},
                                         CasoIntero{"-$80000000", -2147483647 - 1}, CasoIntero{"$000000001", 1},
                                         CasoIntero{"-0x10", -16}, CasoIntero{"0", 0}));

class LeggiInteroNonValido : public testing::TestWithParam<std::string> {};

// The expected message is built from the parameter itself, so the text must come back whole: ten
// thousand digits, bytes that are not UTF-8 and an embedded zero byte too.
TEST_P(LeggiInteroNonValido, CitaIlTestoConDueApostrofi) {
    const std::string& t = GetParam();
    EXPECT_EQ(messaggioDi([&] { LeggiIntero(t); }), "''" + t + "'' is not a valid integer value");
}

// Spaces are accepted before the number but not after it, and a tab is not taken for a space. The
// explicit length in the last case keeps the zero byte; without it the text would shrink to "1",
// which is valid.
INSTANTIATE_TEST_SUITE_P(Testi, LeggiInteroNonValido,
                         testing::Values("", " ", "12 ", "1,5", "2,5", "1.5", "+", "-", "$", "0x", "x", "- 5", "+-1",
                                         "2147483648", "-2147483649", "$100000000", "99999999999999999999", "1e3",
                                         "abc", "\t12", "12a", "0x-1", "$G", "0x 1", std::string(10000, '7'),
                                         "\xff\xfe", std::string("1\0", 2)));

// --- LeggiImporto ----------------------------------------------------------

struct CasoImporto {
    // Owned strings, since some cases are assembled at run time from ten thousand zeros.
    std::string testo;
    std::int64_t conteggio;
};

class LeggiImportoValido : public testing::TestWithParam<CasoImporto> {};

TEST_P(LeggiImportoValido, DaIlConteggio) { EXPECT_EQ(LeggiImporto(GetParam().testo).conteggio, GetParam().conteggio); }

// Digits past the fourth decimal are rounded once, ties to the even count: 2,55545 is 25554,5
// counts and gives 25554, 2,55555 is 25555,5 and gives 25556. A nonzero digit however far away
// breaks the tie, as in the last case, so digits can't be dropped early. Size is judged after the
// exponent is applied: a one with ten thousand zeros and e-10000 is simply 1. An exponent without
// digits counts as none, and a lone comma is zero.
INSTANTIATE_TEST_SUITE_P(
    Testi, LeggiImportoValido,
    testing::Values(
        CasoImporto{"2,5", 25000}, CasoImporto{" 2,5 ", 25000}, CasoImporto{",5", 5000}, CasoImporto{"5,", 50000},
        CasoImporto{",", 0}, CasoImporto{"1E3", 10000000}, CasoImporto{"2,55555", 25556}, CasoImporto{"2,55545", 25554},
        CasoImporto{"0,00005", 0}, CasoImporto{"0,00015", 2}, CasoImporto{"0,00025", 2}, CasoImporto{"0,000051", 1},
        CasoImporto{"-0,00015", -2}, CasoImporto{"922337203685477,5807", maxImporto},
        CasoImporto{"-922337203685477,5808", minImporto}, CasoImporto{"-0", 0}, CasoImporto{"+1", 10000},
        CasoImporto{"-,5", -5000}, CasoImporto{"0,21", 2100}, CasoImporto{"1e-4", 1}, CasoImporto{"1e-5", 0},
        CasoImporto{"15e-5", 2}, CasoImporto{"1,e2", 1000000}, CasoImporto{"1e", 10000}, CasoImporto{"1e+", 10000},
        CasoImporto{"1E-0", 10000}, CasoImporto{"0e99999999999999999999", 0}, CasoImporto{"7   ", 70000},
        CasoImporto{"123456789012345678901234567890e-26", 12345679},
        CasoImporto{"0," + std::string(10000, '0') + "1", 0},
        CasoImporto{"1" + std::string(10000, '0') + "e-10000", 10000}, CasoImporto{"0,0000500000000000000000001", 1}));

class LeggiImportoNonValido : public testing::TestWithParam<std::string> {};

// One apostrophe on each side here, two in the integer's message; the difference also tells which
// parse refused a text.
TEST_P(LeggiImportoNonValido, CitaIlTestoConUnApostrofo) {
    const std::string& t = GetParam();
    EXPECT_EQ(messaggioDi([&] { LeggiImporto(t); }), "'" + t + "' is not a valid floating point value");
}

// The decimal separator is the comma alone, so 2.5 and 1.000 are refused. Well-formed numbers
// beyond the range, such as 1e99 or one count past either limit, get the same message as malformed
// ones.
INSTANTIATE_TEST_SUITE_P(Testi, LeggiImportoNonValido,
                         testing::Values("", " ", "2.5", "-", "+", "1.000", "922337203685477,5808",
                                         "-922337203685477,5809", "E5", "e", "1,2,3", "1e5e", "1 2", "$5", "1e99",
                                         "abc", "1,5x", "--1", ", 5", "\t1", "1e5,", std::string(10000, '9'),
                                         "\xc3\x28", std::string("1\0", 2)));

// --- text forms ------------------------------------------------------------

struct CasoTesto {
    // The same pair serves both writers, which give different texts for one count: 5000 is "0,5"
    // as an amount and ",5" as a profit.
    std::int64_t conteggio;
    const char* testo;
};

class TestoImportoCasi : public testing::TestWithParam<CasoTesto> {};

TEST_P(TestoImportoCasi, Scrive) { EXPECT_EQ(TestoImporto(Currency{GetParam().conteggio}), GetParam().testo); }

// Up to four decimals with no rounding, trailing zeros dropped, and a zero kept before the comma.
INSTANTIATE_TEST_SUITE_P(Importi, TestoImportoCasi,
                         testing::Values(CasoTesto{0, "0"}, CasoTesto{120000, "12"}, CasoTesto{25000, "2,5"},
                                         CasoTesto{2100, "0,21"}, CasoTesto{-5000, "-0,5"}, CasoTesto{1, "0,0001"},
                                         CasoTesto{12345678912, "1234567,8912"}, CasoTesto{1800000, "180"},
                                         CasoTesto{-10000, "-1"}, CasoTesto{maxImporto, "922337203685477,5807"},
                                         CasoTesto{minImporto, "-922337203685477,5808"}));

class TestoProfittoCasi : public testing::TestWithParam<CasoTesto> {};

TEST_P(TestoProfittoCasi, Scrive) { EXPECT_EQ(TestoProfitto(Currency{GetParam().conteggio}), GetParam().testo); }

// Two decimals at most, ties to the even hundredth: 1250 is 0,125 and gives ",12", 1350 is 0,135
// and gives ",14". The carry can reach the units, so 9950 gives "1". Whatever rounds to zero
// becomes an empty text with no sign, from -50 to 50; -51 is the first to show "-,01".
INSTANTIATE_TEST_SUITE_P(Importi, TestoProfittoCasi,
                         testing::Values(CasoTesto{12340000, "1234"}, CasoTesto{12345000, "1234,5"},
                                         CasoTesto{12345670, "1234,57"}, CasoTesto{-12345600, "-1234,56"},
                                         CasoTesto{5000, ",5"}, CasoTesto{-5000, "-,5"}, CasoTesto{100, ",01"},
                                         CasoTesto{1250, ",12"}, CasoTesto{1350, ",14"}, CasoTesto{150, ",02"},
                                         CasoTesto{250, ",02"}, CasoTesto{26750, "2,68"}, CasoTesto{9950, "1"},
                                         CasoTesto{50, ""}, CasoTesto{-50, ""}, CasoTesto{-40, ""}, CasoTesto{0, ""},
                                         CasoTesto{-51, "-,01"}, CasoTesto{2026260, "202,63"},
                                         CasoTesto{minImporto, "-922337203685477,58"},
                                         CasoTesto{maxImporto, "922337203685477,58"}));

TEST(TestoIntero, ScriveSegnoECifre) {
    EXPECT_EQ(TestoIntero(0), "0");
    EXPECT_EQ(TestoIntero(-1), "-1");
    EXPECT_EQ(TestoIntero(180), "180");
    EXPECT_EQ(TestoIntero(2147483647), "2147483647");
    // The minimum has no positive counterpart in 32 bits, so a writer that negated first would
    // overflow here.
    EXPECT_EQ(TestoIntero(-2147483647 - 1), "-2147483648");
}

// An amount without decimals is written with no comma, so the integer parse accepts it; 2,5 would
// be refused there.
TEST(TestoImporto, UnInteroSiRileggeComeConteggio) { EXPECT_EQ(LeggiIntero(TestoImporto(Currency{1800000})), 180); }

// --- arithmetic ------------------------------------------------------------

TEST(Conteggi, SommeEProdottiSiAvvolgono) {
    // Plain signed overflow is undefined in C++, hence the helpers; their results keep the low 32
    // bits, so 65536 times 65536, which is 2 to the 32nd, leaves 0.
    EXPECT_EQ(TestoIntero(wrapAdd(2147483647, 1)), "-2147483648");
    EXPECT_EQ(wrapSub(-2147483647 - 1, 1), 2147483647);
    EXPECT_EQ(wrapMul(65536, 65536), 0);
    EXPECT_EQ(wrapMul(-2147483647 - 1, -1), -2147483647 - 1);
}

// Intermediate results may leave the 64-bit range; the range is checked when the amount is turned
// into one to store.
TEST(Importi, EsattiFinoAllaMemorizzazione) {
    const ImportoEsatto massimo = Currency{maxImporto}, minimo = Currency{minImporto};
    EXPECT_EQ(importoDaMemorizzare(massimo + massimo - massimo).conteggio, maxImporto);  // beyond, then back
    EXPECT_EQ(importoDaMemorizzare(minimo - massimo + massimo).conteggio, minImporto);
    EXPECT_EQ(importoDaMemorizzare(ImportoEsatto(Currency{995000}) * 3).conteggio, 2985000);
    // The negated maximum is one count above the minimum, so taking one more lands exactly on it
    // and still fits.
    EXPECT_EQ(importoDaMemorizzare(massimo * -1 - Currency{1}).conteggio, minImporto);
    const std::string nonValida = "Invalid floating point operation";
    EXPECT_EQ(messaggioDi([&] { importoDaMemorizzare(massimo + Currency{1}); }), nonValida);
    EXPECT_EQ(messaggioDi([&] { importoDaMemorizzare(minimo - Currency{1}); }), nonValida);
    EXPECT_EQ(messaggioDi([] { importoDaMemorizzare(ImportoEsatto(Currency{maxImporto / 2}) * 3); }), nonValida);
}

TEST(Esteso, DivisioniERadiciImpossibiliSonoErrori) {
    EXPECT_EQ(messaggioDi([] { dividi(1, 0); }), "Floating point division by zero");
    EXPECT_EQ(messaggioDi([] { dividi(-1, 0); }), "Floating point division by zero");
    EXPECT_EQ(messaggioDi([] { dividi(0, 0); }), "Invalid floating point operation");
    EXPECT_EQ(messaggioDi([] { radice(-1); }), "Invalid floating point operation");
    // Negative zero compares equal to zero, so only the sign bit can show that the root kept it.
    EXPECT_TRUE(std::signbit(radice(-0.0L)));
    // The argument is already in counts: 2 to the 63rd is one past the maximum, while its
    // negative, tested next, is exactly the minimum.
    EXPECT_EQ(messaggioDi([] { importoArrotondato(0x1p63L); }), "Invalid floating point operation");
    EXPECT_EQ(importoArrotondato(-0x1p63L).conteggio, minImporto);
}

TEST(Esteso, ArrotondaAlPari) {
    EXPECT_EQ(importoArrotondato(2.5L).conteggio, 2);
    EXPECT_EQ(importoArrotondato(3.5L).conteggio, 4);
    EXPECT_EQ(importoArrotondato(-2.5L).conteggio, -2);
    // Just above the tie, so it goes up to 3 where 2,5 itself goes down to 2.
    EXPECT_EQ(importoArrotondato(2.5000000001L).conteggio, 3);
}

}  // namespace
}  // namespace sim
