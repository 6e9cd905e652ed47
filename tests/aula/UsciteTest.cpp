// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// States held back until a commit: each player once, in the order first
// asked, then nothing more; a discarded batch leaves none behind.

#include <gtest/gtest.h>

#include "aula/Uscite.h"

namespace sim {
namespace {

using Giocatori = std::vector<std::size_t>;

TEST(Uscite, UnoStatoPerGiocatoreAllaConferma) {
    TUscite uscite;
    uscite.trattiene();
    EXPECT_TRUE(uscite.trattenute());
    for (const std::size_t g : {3u, 0u, 3u, 7u, 0u, 3u}) uscite.rimandaStato(g);
    EXPECT_EQ(uscite.libera(), (Giocatori{3, 0, 7}));
    EXPECT_FALSE(uscite.trattenute());
    EXPECT_EQ(uscite.libera(), Giocatori{});
    uscite.trattiene();
    uscite.rimandaStato(0);
    EXPECT_EQ(uscite.libera(), Giocatori{0});
}

TEST(Uscite, UnLottoScartatoNonLasciaStati) {
    TUscite uscite;
    uscite.trattiene();
    uscite.rimandaStato(2);
    uscite.scarta();
    uscite.trattiene();
    uscite.rimandaStato(1);
    uscite.rimandaStato(2);
    EXPECT_EQ(uscite.libera(), (Giocatori{1, 2}));
}

}  // namespace
}  // namespace sim
