// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A text of the model: every way of writing it keeps it exactly, short in its
// block or long on the heap, from one to the other and back; and a write is
// seen by the journal and forgets the number the text last read as.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/giorno/Testo.h"

namespace sim {
namespace {

/// Texts around the block's limit, with bytes that are not letters.
std::vector<std::string> testi() {
    return {"",
            "0",
            "-1.234,56",
            std::string("a\0b", 3),
            std::string(TTesto::massimoBreve, '7'),
            std::string(TTesto::massimoBreve + 1, '8'),
            "\xC3\xA8 pi\xC3\xB9 di sedici byte",
            std::string(40000, '9')};
}

/// The text reads back whole, and the block tells how it is kept.
void verificaTesto(const TTesto& t, const std::string& atteso) {
    EXPECT_EQ(t.str(), atteso);
    EXPECT_EQ(t.breve(), atteso.size() <= TTesto::massimoBreve);
    const auto primo = static_cast<unsigned char>(t.blocco()[0]);
    if (t.breve()) {
        EXPECT_EQ(primo, atteso.size());
        EXPECT_EQ(std::string(t.blocco().data() + 1, primo), atteso);
    } else {
        EXPECT_EQ(primo, TTesto::segnoLungo);
    }
}

TEST(Testo, OgniScritturaTieneIlTestoEsattoDaCortoALungoEIndietro) {
    TTesto t;
    verificaTesto(t, "");
    for (const std::string& prima : testi()) {
        for (const std::string& x : testi()) {
            t = prima;
            std::string copia = x;
            TTesto altro;
            altro = x;
            t = std::string_view(x);
            verificaTesto(t, x);
            t = prima;
            t = x;
            verificaTesto(t, x);
            t = prima;
            t = std::move(copia);
            verificaTesto(t, x);
            t = prima;
            t = altro;
            verificaTesto(t, x);
            t = prima;
            TTesto spostato = altro;
            t = std::move(spostato);
            verificaTesto(t, x);
            verificaTesto(TTesto(altro), x);
        }
    }
}

TEST(Testo, UnaScritturaSiVedeEDimenticaIlNumeroLetto) {
    TTesto t = "12";
    EXPECT_FALSE(t.scritto());
    t.ricordaIntero(12);
    t.ricordaImporto(120000);
    const std::uint64_t prima = TTesto::scritture();
    t = "12";  // the same text is written all the same
    EXPECT_TRUE(t.scritto());
    EXPECT_EQ(TTesto::scritture(), prima + 1);
    EXPECT_EQ(t.interoLetto(), std::nullopt);
    EXPECT_EQ(t.importoLetto(), std::nullopt);
    t.dimenticaScrittura();
    EXPECT_FALSE(t.scritto());
}

}  // namespace
}  // namespace sim
