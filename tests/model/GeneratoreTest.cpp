// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The demand generator's sequence and draws.

#include <gtest/gtest.h>

#include "model/giorno/Generatore.h"

namespace sim {
namespace {

TEST(Generatore, SequenzaDiRiferimentoDaZero) {
    TGeneratoreVendite g;
    const std::array<std::uint32_t, 6> semi{1, 134775814, 3698175007, 870078620, 1172187917, 2884733762};
    const std::array<std::int32_t, 6> estratti{0, 0, 4, 1, 1, 3};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(g.Estrai(5), estratti[i]);
        EXPECT_EQ(g.Seme, semi[i]);
    }
}

TEST(Generatore, AmpiezzeNulleONegative) {
    TGeneratoreVendite g;
    EXPECT_EQ(g.Estrai(1), 0);  // ceiling 0
    EXPECT_EQ(g.Estrai(0), 0);  // ceiling -1: still one step
    EXPECT_EQ(g.Seme, 134775814u);
    // Ceiling -2: the range -1 read as 2^32 - 1, so a draw can lie far
    // beyond the ceiling's magnitude or read as a negative demand.
    g.Seme = 1;
    EXPECT_EQ(g.Estrai(-1), 134775813);
    g.Seme = 16;
    EXPECT_EQ(g.Estrai(-1), -2138554288);
}

TEST(Generatore, SeminaPrendeLOrologio) {
    TGeneratoreVendite g;
    std::uint32_t letture = 0;
    g.orologio = [&] { return 4000000000u + letture++; };
    g.Semina();
    EXPECT_EQ(g.Seme, 4000000000u);
    g.Semina();
    EXPECT_EQ(g.Seme, 4000000001u);
}

TEST(Generatore, LOrologioDiSistemaAvanza) {
    const std::uint32_t primo = orologioDiSistema();
    std::uint32_t dopo = primo;
    for (int i = 0; i < 1000 && dopo == primo; ++i) dopo = orologioDiSistema();
    EXPECT_NE(dopo, primo);
}

}  // namespace
}  // namespace sim
