// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Ranks by merit, as the class table and the lesson give them: ties share
// the first's rank and the next counts them all; an unknown merit is last.

#include <gtest/gtest.h>

#include "model/analisi/Posizioni.h"

namespace sim {
namespace {

struct CasoPosizioni {
    const char* nome;
    std::vector<std::optional<Currency>> merito;
    std::vector<std::size_t> posizioni;
};

class Posizioni : public testing::TestWithParam<CasoPosizioni> {};

TEST_P(Posizioni, PariMeritoEIgnotiInFondo) { EXPECT_EQ(posizioni(GetParam().merito), GetParam().posizioni); }

const Currency uno{10000}, due{20000}, meno{-5000};

INSTANTIATE_TEST_SUITE_P(
    Analisi, Posizioni,
    testing::Values(CasoPosizioni{"Nessuno", {}, {}},
                    CasoPosizioni{"DuePariEUnoMeglio", {uno, uno, due}, {2, 2, 1}},
                    CasoPosizioni{"PariInTesta", {due, meno, due, uno}, {1, 4, 1, 3}},
                    CasoPosizioni{"UnCentesimoDiMenoNonEPari", {Currency{36765}, Currency{36764}}, {1, 2}},
                    CasoPosizioni{"IgnotiUltimiEPariTraLoro", {std::nullopt, meno, std::nullopt}, {2, 1, 2}},
                    CasoPosizioni{"TuttiPari", {uno, uno, uno}, {1, 1, 1}}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace sim
