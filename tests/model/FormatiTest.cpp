// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The figures as the windows write them: one format for each kind.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "model/analisi/Formati.h"

namespace sim {
namespace {

// Checks the text of figures against tables of expected strings, with a dot between thousands and
// a comma before the decimals. Doubles go through testoCifra, where the kind decides decimals and
// scale; amounts go through testoDenaro from an integer count, so their rounding is exact. The
// last two tests cover the unit and sign added around such texts, and the plainer form used for
// files.
struct CasoCifra {
    double x;
    Cifra tipo;
    const char* testo;
};

class TestoCifra : public testing::TestWithParam<CasoCifra> {};

TEST_P(TestoCifra, UnFormatoPerTipo) { EXPECT_EQ(testoCifra(GetParam().x, GetParam().tipo), GetParam().testo); }

// Grouping comes after rounding, so 999.999 becomes 1.000,00. A negative that rounds to zero loses
// its sign, as -0.004 does. A share is multiplied by 100 and keeps one decimal: 0.998 gives 99,8.
// Infinity passes through as "inf".
INSTANTIATE_TEST_SUITE_P(
    Cifre, TestoCifra,
    testing::Values(CasoCifra{1017.512, Cifra::Euro, "1.017,51"}, CasoCifra{7.8879, Cifra::Euro, "7,89"},
                    CasoCifra{6.977, Cifra::Euro, "6,98"}, CasoCifra{150000, Cifra::Euro, "150.000,00"},
                    CasoCifra{-919.48, Cifra::Euro, "-919,48"}, CasoCifra{-1234567.891, Cifra::Euro, "-1.234.567,89"},
                    CasoCifra{-0.004, Cifra::Euro, "0,00"}, CasoCifra{0, Cifra::Euro, "0,00"},
                    CasoCifra{999.999, Cifra::Euro, "1.000,00"}, CasoCifra{1200, Cifra::Pezzi, "1.200"},
                    CasoCifra{-12, Cifra::Pezzi, "-12"}, CasoCifra{123, Cifra::Pezzi, "123"},
                    CasoCifra{106.0 / 3, Cifra::Media, "35,3"}, CasoCifra{2.9166, Cifra::Rapporto, "2,92"},
                    CasoCifra{387.444, Cifra::Rapporto, "387,44"}, CasoCifra{1234.5, Cifra::Rapporto, "1.234,50"},
                    CasoCifra{0.998, Cifra::Quota, "99,8"}, CasoCifra{1, Cifra::Quota, "100,0"},
                    CasoCifra{-0.0321, Cifra::Quota, "-3,2"},
                    CasoCifra{std::numeric_limits<double>::infinity(), Cifra::Rapporto, "inf"}));

// The count is in ten-thousandths of the unit: 10175120 stands for 1017,5120.
struct CasoDenaro {
    std::int64_t conteggio;
    const char* testo;
};

class TestoDenaro : public testing::TestWithParam<CasoDenaro> {};

TEST_P(TestoDenaro, AlCentesimoSulConteggioEsatto) {
    EXPECT_EQ(testoDenaro(Currency{GetParam().conteggio}), GetParam().testo);
}

// The smallest count has no positive counterpart in 64 bits, so the sign cannot be dropped by
// negating it in the same type. 9999950 is 999,995, a tie whose even cent carries over into the
// thousands.
INSTANTIATE_TEST_SUITE_P(
    Importi, TestoDenaro,
    testing::Values(CasoDenaro{10175120, "1.017,51"}, CasoDenaro{78879, "7,89"}, CasoDenaro{0, "0,00"},
                    CasoDenaro{26750, "2,68"},  // a tie, to the even cent: the exact count, not a double's 2,67
                    CasoDenaro{26250, "2,62"},  // a tie the other way
                    CasoDenaro{-26750, "-2,68"}, CasoDenaro{-49, "0,00"},  // no "-0,00"
                    CasoDenaro{-9194800, "-919,48"}, CasoDenaro{1500000000, "150.000,00"},
                    CasoDenaro{9999950, "1.000,00"},
                    CasoDenaro{std::numeric_limits<std::int64_t>::max(), "922.337.203.685.477,58"},
                    CasoDenaro{std::numeric_limits<std::int64_t>::min(), "-922.337.203.685.477,58"}));

// conSegno works on the finished text: it adds a plus unless the text already has a minus or its
// figure is zero, with or without a unit after it.
TEST(Formati, LUnitaEIlSegno) {
    EXPECT_EQ(testoEuro(Currency{10175120}), "1.017,51 \u20AC");
    EXPECT_EQ(testoEuro(-919.48), "-919,48 \u20AC");
    EXPECT_EQ(testoPercento(0.9981), "99,8 %");
    EXPECT_EQ(conSegno("919,48 \u20AC"), "+919,48 \u20AC");
    EXPECT_EQ(conSegno("-919,48 \u20AC"), "-919,48 \u20AC");
    EXPECT_EQ(conSegno("0,00 \u20AC"), "0,00 \u20AC");  // zero has no sign
    EXPECT_EQ(conSegno("0,0"), "0,0");
}

TEST(Formati, IFileTengonoIlLoro) {
    // The second argument is the number of decimals; zero still appears without a minus.
    EXPECT_EQ(testoDecimale(1017.512, 2), "1017,51");  // no thousands for a spreadsheet
    EXPECT_EQ(testoDecimale(-0.0001, 1), "0,0");
}

}  // namespace
}  // namespace sim
