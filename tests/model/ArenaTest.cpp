// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's bytes: an arena moved from is empty and usable again.

#include <gtest/gtest.h>

#include <cstring>
#include <string_view>

#include "model/Arena.h"

namespace sim {
namespace {

void aggiungi(TArena& a, std::string_view testo) { std::memcpy(a.estendi(testo.size()), testo.data(), testo.size()); }

TEST(Arena, QuellaDaCuiSiSpostaRicominciaVuota) {
    TArena a;
    aggiungi(a, "abcde");
    TArena b = std::move(a);
    EXPECT_EQ(a.size(), 0u);  // NOLINT: the moved-from state is what is tested
    aggiungi(a, "xyz");
    TArena c;
    aggiungi(c, "12");
    c = std::move(b);
    aggiungi(b, "uvw");  // NOLINT
    aggiungi(c, "f");
    EXPECT_EQ(a.vista(), "xyz");
    EXPECT_EQ(b.vista(), "uvw");
    EXPECT_EQ(c.vista(), "abcdef");
}

}  // namespace
}  // namespace sim
