// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs that played alike: the same orders on the same days, or on all but a
// few, within one exercise and one length.

#include <gtest/gtest.h>

#include <random>

#include "model/analisi/Copie.h"

namespace sim {
namespace {

/// A run of `giorni` days whose shop 1 orders `ordine(giorno)`.
TPartita partita(int giorni, const std::function<std::optional<std::int32_t>(int)>& ordine) {
    std::vector<TGiornoRegistro> righe(static_cast<std::size_t>(giorni));
    for (int g = 0; g < giorni; ++g) {
        righe[g].giorno = g + 1;
        for (TSitoGiorno& s : righe[g].siti) s.ordinati = 0;
        righe[g].siti[1].ordinati = ordine(g + 1);
    }
    return TPartita(righe);
}

/// A plan that orders 14 every fifth day, except on the days listed, where it orders 9.
TPartita tranne(int giorni, std::vector<int> diversi) {
    return partita(giorni, [diversi](int g) {
        return std::find(diversi.begin(), diversi.end(), g) != diversi.end() ? 9 : g % 5 == 0 ? 14 : 0;
    });
}

std::vector<std::optional<TSomiglianza>> tra(const std::vector<std::pair<std::size_t, TPartita>>& corse) {
    std::vector<TGiocata> giocate;
    for (const auto& [gruppo, p] : corse) giocate.push_back({gruppo, &p});
    return somiglianze(giocate);
}

using S = std::optional<TSomiglianza>;

TEST(Copie, StessaPartitaEQuasiUguale) {
    const struct {
        const char* nome;
        std::vector<std::pair<std::size_t, TPartita>> corse;
        std::vector<S> attese;
    } casi[] = {
        {"Uguali", {{0, tranne(30, {})}, {0, tranne(30, {})}}, {TSomiglianza{1, 0}, TSomiglianza{0, 0}}},
        {"TreUguali",
         {{0, tranne(30, {})}, {0, tranne(30, {})}, {0, tranne(30, {})}},
         {TSomiglianza{1, 0}, TSomiglianza{0, 0}, TSomiglianza{0, 0}}},
        {"DueGiorniDiversi", {{0, tranne(30, {})}, {0, tranne(30, {3, 17})}}, {TSomiglianza{1, 2}, TSomiglianza{0, 2}}},
        {"IlPiuVicino",
         {{0, tranne(30, {})}, {0, tranne(30, {3, 17, 22})}, {0, tranne(30, {3})}},
         {TSomiglianza{2, 1}, TSomiglianza{2, 2}, TSomiglianza{0, 1}}},
        {"QuattroGiorniSonTroppi", {{0, tranne(30, {})}, {0, tranne(30, {1, 9, 17, 25})}}, {S{}, S{}}},
        {"UnDecimoDeiGiorni", {{0, tranne(10, {})}, {0, tranne(10, {4})}}, {TSomiglianza{1, 1}, TSomiglianza{0, 1}}},
        {"TroppoCorte", {{0, tranne(9, {})}, {0, tranne(9, {4})}}, {S{}, S{}}},
        {"AltroEsercizio", {{0, tranne(30, {})}, {1, tranne(30, {})}}, {S{}, S{}}},
        {"AltraDurata", {{0, tranne(30, {})}, {0, tranne(31, {})}}, {S{}, S{}}},
        {"UnOrdineIlleggibileNonEZero",
         {{0, partita(30, [](int) { return 0; })}, {0, partita(30, [](int) { return std::nullopt; })}},
         {S{}, S{}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(tra(c.corse), c.attese);
    }
}

// A large class of different plans: none is taken for another's.
TEST(Copie, UnaClasseGrandeSenzaCopie) {
    std::mt19937 caso(7);
    std::vector<std::pair<std::size_t, TPartita>> corse;
    for (int i = 0; i < 2000; ++i) {
        std::vector<std::int32_t> ordini(200);
        for (std::int32_t& o : ordini) o = caso() % 3 == 0 ? static_cast<std::int32_t>(caso() % 30) : 0;
        corse.emplace_back(0, partita(200, [&](int g) { return ordini[g - 1]; }));
    }
    corse.push_back({0, corse[1234].second});
    const auto r = tra(corse);
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (i == 1234 || i == 2000) continue;
        EXPECT_FALSE(r[i]) << i;
    }
    EXPECT_EQ(r[1234], (TSomiglianza{2000, 0}));
    EXPECT_EQ(r[2000], (TSomiglianza{1234, 0}));
}

}  // namespace
}  // namespace sim
