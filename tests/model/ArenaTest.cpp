// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's bytes: every piece keeps its bytes, and its place, while the
// arena grows over many blocks, is cut back, made compact and copied; one
// that would pass the most is refused; an arena moved from is empty and
// usable again.

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/corsa/Arena.h"

namespace sim {
namespace {

void aggiungi(TArena& a, std::string_view testo) { std::memcpy(a.estendi(testo.size()), testo.data(), testo.size()); }

TArena::TTratto pezzo(TArena& a, std::string_view testo) {
    aggiungi(a, testo);
    return a.chiudi();
}

/// A piece as it was written, and where its bytes were then.
struct Scritto {
    TArena::TTratto tratto;
    std::string testo;
    const char* dove;
};

void verifica(const TArena& a, const std::vector<Scritto>& scritti, bool fermi) {
    for (std::size_t i = 0; i < scritti.size(); ++i) {
        const std::string_view v = a.vista(scritti[i].tratto.inizio, scritti[i].tratto.fine);
        ASSERT_EQ(v, scritti[i].testo) << "piece " << i;
        if (fermi && !v.empty()) {
            ASSERT_EQ(v.data(), scritti[i].dove) << "piece " << i << " moved";
        }
    }
}

// Pieces of a few bytes, of about a kilobyte and larger than a block, some
// written in parts that no longer fit where they began; the arena cut back
// now and then, made compact, copied.
TEST(Arena, OgniPezzoTieneIsuoiByteEIlSuoPosto) {
    std::mt19937 caso(5);
    TArena a(std::size_t{1} << 32);
    std::vector<Scritto> scritti;
    bool fermi = true;  // nothing moved the blocks since the pieces were written
    const auto lunghezza = [&] {
        const auto tipo = caso() % 20;
        return tipo == 0 ? 40000 + caso() % 60000 : tipo < 8 ? 500 + caso() % 1500 : caso() % 40;
    };
    for (int prova = 0; prova < 3000; ++prova) {
        std::string testo;
        for (unsigned parti = 1 + caso() % 3; parti > 0; --parti) {
            std::string parte(lunghezza(), static_cast<char>('a' + caso() % 26));
            parte.front() = static_cast<char>('0' + prova % 10);
            const std::size_t resi = caso() % 3 == 0 ? parte.size() / 2 : 0;  // reserved, then given back
            char* p = a.estendi(parte.size() + resi);
            std::memcpy(p, parte.data(), parte.size());
            a.accorcia(resi);
            testo += parte;
        }
        const TArena::TTratto t = a.chiudi();
        ASSERT_EQ(t.fine - t.inizio, testo.size());
        scritti.push_back({t, testo, a.vista(t.inizio, t.fine).data()});
        const auto scelta = caso() % 100;
        if (scelta < 3) {
            const std::size_t tenuti = caso() % scritti.size();
            a.taglia(scritti[tenuti].tratto.inizio);
            scritti.resize(tenuti);
        } else if (scelta == 3) {
            a.compatta();
            EXPECT_LE(a.capacity(), a.size());  // no room after the last piece
            fermi = false;
        } else if (scelta == 4) {
            const TArena copia = a;
            verifica(copia, scritti, false);
            a = copia;
            fermi = false;
        }
        if (scelta < 5) verifica(a, scritti, fermi);
        if (!fermi && scelta < 5) {
            for (Scritto& s : scritti) s.dove = a.vista(s.tratto.inizio, s.tratto.fine).data();
            fermi = true;
        }
    }
    verifica(a, scritti, fermi);
}

TEST(Arena, TagliareRendeIBlocchiDopo) {
    TArena a(std::size_t{1} << 32);
    const std::string blocco(20000, 'x');
    std::vector<TArena::TTratto> pezzi;
    for (int i = 0; i < 10; ++i) pezzi.push_back(pezzo(a, blocco));
    const std::size_t tutta = a.capacity();
    a.taglia(pezzi[2].inizio);
    EXPECT_LT(a.capacity(), tutta / 3);
    const TArena::TTratto dopo = pezzo(a, "abc");
    EXPECT_EQ(a.vista(pezzi[1].inizio, pezzi[1].fine), blocco);
    EXPECT_EQ(a.vista(dopo.inizio, dopo.fine), "abc");
    a.taglia(0);
    EXPECT_EQ(a.capacity(), 0u);
    EXPECT_EQ(a.size(), 0u);
}

TEST(Arena, NonSuperaIlMassimoNeCambiaQuandoRifiuta) {
    TArena a(5000);
    const TArena::TTratto primo = pezzo(a, std::string(4000, 'a'));
    EXPECT_THROW(a.estendi(1001), std::length_error);
    EXPECT_EQ(a.size(), 4000u);
    aggiungi(a, std::string(600, 'b'));
    EXPECT_THROW(a.estendi(401), std::length_error);  // the piece so far stays
    aggiungi(a, std::string(400, 'c'));
    const TArena::TTratto secondo = a.chiudi();
    EXPECT_LE(a.capacity(), 5000u);
    EXPECT_THROW(a.estendi(1), std::length_error);
    EXPECT_EQ(a.vista(primo.inizio, primo.fine), std::string(4000, 'a'));
    EXPECT_EQ(a.vista(secondo.inizio, secondo.fine), std::string(600, 'b') + std::string(400, 'c'));
}

TEST(Arena, QuellaDaCuiSiSpostaRicominciaVuota) {
    TArena a(100);
    pezzo(a, "abcde");
    TArena b = std::move(a);
    EXPECT_EQ(a.size(), 0u);  // NOLINT: the moved-from state is what is tested
    EXPECT_EQ(a.capacity(), 0u);
    const TArena::TTratto x = pezzo(a, "xyz");
    TArena c(100);
    pezzo(c, "12");
    c = std::move(b);
    const TArena::TTratto u = pezzo(b, "uvw");  // NOLINT
    const TArena::TTratto f = pezzo(c, "f");
    EXPECT_EQ(a.vista(x.inizio, x.fine), "xyz");
    EXPECT_EQ(b.vista(u.inizio, u.fine), "uvw");
    EXPECT_EQ(c.vista(0, f.fine), "abcdef");
}

}  // namespace
}  // namespace sim
