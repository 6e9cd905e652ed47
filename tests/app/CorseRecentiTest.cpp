// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The list of the run files last opened or saved.

#include <gtest/gtest.h>

#include "app/CorseRecenti.h"

namespace sim {
namespace {

using Elenco = std::vector<std::string>;

// Checks conCorsaRecente, which takes a list of paths and the path just used and gives back the
// new list. A row holds the list before, the path and the list expected, and one parameterised
// test compares them. The path used goes to the front, is not repeated, and the list keeps at most
// eight.
struct CasoRecenti {
    const char* nome;
    Elenco prima;
    const char* percorso;
    Elenco dopo;
};

class CorseRecenti : public testing::TestWithParam<CasoRecenti> {};

TEST_P(CorseRecenti, LUltimaPrimaUnaVoltaSolaAlPiuOtto) {
    // The order is part of the comparison: the most recent comes first, and the others keep their
    // relative places.
    EXPECT_EQ(conCorsaRecente(GetParam().prima, GetParam().percorso), GetParam().dopo);
}

// A ninth path pushes out the oldest, "/8". When the full list already holds the path, it only
// moves to the front and nothing is lost.
INSTANTIATE_TEST_SUITE_P(Elenchi, CorseRecenti,
                         testing::Values(CasoRecenti{"Vuoto", {}, "/a.simcorsa", {"/a.simcorsa"}},
                                         CasoRecenti{"Nuova", {"/a", "/b"}, "/c", {"/c", "/a", "/b"}},
                                         CasoRecenti{"GiaPrima", {"/a", "/b"}, "/a", {"/a", "/b"}},
                                         CasoRecenti{"PiuGiu", {"/a", "/b", "/c"}, "/c", {"/c", "/a", "/b"}},
                                         CasoRecenti{"Piena",
                                                     {"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8"},
                                                     "/9",
                                                     {"/9", "/1", "/2", "/3", "/4", "/5", "/6", "/7"}},
                                         CasoRecenti{"PienaConLaStessa",
                                                     {"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8"},
                                                     "/8",
                                                     {"/8", "/1", "/2", "/3", "/4", "/5", "/6", "/7"}}),
                         [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace sim
