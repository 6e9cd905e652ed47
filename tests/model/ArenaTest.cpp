// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's bytes: an arena moved from is empty and usable again, one that
// would pass its most refuses to grow, one made compact grows again.

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "model/corsa/Arena.h"

namespace sim {
namespace {

void aggiungi(TArena& a, std::string_view testo) { std::memcpy(a.estendi(testo.size()), testo.data(), testo.size()); }

TEST(Arena, QuellaDaCuiSiSpostaRicominciaVuota) {
    TArena a(100);
    aggiungi(a, "abcde");
    TArena b = std::move(a);
    EXPECT_EQ(a.size(), 0u);  // NOLINT: the moved-from state is what is tested
    aggiungi(a, "xyz");
    TArena c(100);
    aggiungi(c, "12");
    c = std::move(b);
    aggiungi(b, "uvw");  // NOLINT
    aggiungi(c, "f");
    EXPECT_EQ(a.vista(), "xyz");
    EXPECT_EQ(b.vista(), "uvw");
    EXPECT_EQ(c.vista(), "abcdef");
}

TEST(Arena, NonSuperaIlMassimoNeCambiaQuandoRifiuta) {
    TArena a(5000);  // more than the first buffer, which it passes
    aggiungi(a, std::string(4000, 'a'));
    EXPECT_THROW(a.estendi(1001), std::length_error);
    EXPECT_EQ(a.size(), 4000u);
    aggiungi(a, std::string(1000, 'b'));
    EXPECT_EQ(a.capacity(), 5000u);
    EXPECT_THROW(a.estendi(1), std::length_error);
    EXPECT_EQ(a.vista(), std::string(4000, 'a') + std::string(1000, 'b'));
}

TEST(Arena, CompattaTieneSoloIByteEPoiCresceAncora) {
    TArena a(100000);
    aggiungi(a, std::string(5000, 'a'));
    a.compatta();
    EXPECT_EQ(a.capacity(), 5000u);
    aggiungi(a, "b");
    EXPECT_EQ(a.vista(), std::string(5000, 'a') + "b");
    a.taglia(0);
    a.compatta();
    EXPECT_EQ(a.capacity(), 0u);
    aggiungi(a, "c");
    EXPECT_EQ(a.vista(), "c");
}

}  // namespace
}  // namespace sim
