// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A text of the model: every way of writing it keeps it exactly, short in its
// block or long on the heap, from one to the other and back; a long one is
// shared by its copies until each is written, and goes with a move; and a
// write is seen by the journal and forgets the number the text last read as.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/giorno/Stato.h"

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
            std::string(TTesto::massimoBreve + 2, '8'),
            "\xC3\xA8 pi\xC3\xB9 di sedici byte",
            std::string(40000, '9')};
}

/// The text reads back whole, and the block tells how it is kept: as the
/// journal records a text, its place, its length, its bytes.
void verificaTesto(const TTesto& t, const std::string& atteso, std::uint8_t posto) {
    EXPECT_EQ(t.str(), atteso);
    EXPECT_EQ(t.breve(), atteso.size() <= TTesto::massimoBreve);
    EXPECT_EQ(t.posto(), posto);
    EXPECT_EQ(static_cast<unsigned char>(t.blocco()[0]), posto);
    const auto lunghezza = static_cast<unsigned char>(t.blocco()[1]);
    if (t.breve()) {
        EXPECT_EQ(lunghezza, atteso.size());
        EXPECT_EQ(std::string(t.blocco().data() + 2, lunghezza), atteso);
    } else {
        EXPECT_EQ(lunghezza, TTesto::segnoLungo);
    }
}

/// Every way a text is written, from a text x.
struct ModoDiScrivere {
    const char* nome;
    void (*scrivi)(TTesto&, const std::string&);
};

constexpr ModoDiScrivere modiDiScrivere[] = {
    {"string_view", [](TTesto& t, const std::string& x) { t = std::string_view(x); }},
    {"string", [](TTesto& t, const std::string& x) { t = x; }},
    {"string temporanea", [](TTesto& t, const std::string& x) { t = std::string(x); }},
    {"TTesto",
     [](TTesto& t, const std::string& x) {
         TTesto altro;
         altro = x;
         t = altro;
     }},
    {"TTesto spostato",
     [](TTesto& t, const std::string& x) {
         TTesto altro;
         altro = x;
         t = std::move(altro);
     }},
};

TEST(Testo, OgniScritturaTieneIlTestoEsattoDaCortoALungoEIndietro) {
    TTesto t("", 7);
    verificaTesto(t, "", 7);
    for (const std::string& prima : testi()) {
        for (const std::string& x : testi()) {
            for (const ModoDiScrivere& modo : modiDiScrivere) {
                SCOPED_TRACE(modo.nome);
                t = prima;
                modo.scrivi(t, x);
                verificaTesto(t, x, 7);
            }
            TTesto altro;
            altro = x;
            verificaTesto(TTesto(altro), x, 0);
            verificaTesto(TTesto(std::move(altro)), x, 0);
        }
    }
}

/// A write of a text, and the text it leaves from a text x.
struct Riscrittura {
    const char* nome;
    void (*scrivi)(TTesto&);
    std::string (*atteso)(const std::string& x);
};

constexpr Riscrittura riscritture[] = {
    {"un altro testo lungo", [](TTesto& t) { t = std::string(500, 'b'); },
     [](const std::string&) { return std::string(500, 'b'); }},
    {"una parte di sé", [](TTesto& t) { t = t.str().substr(1); }, [](const std::string& x) { return x.substr(1); }},
    {"un testo breve", [](TTesto& t) { t = "7"; }, [](const std::string&) { return std::string("7"); }},
};

// A long text copied, or assigned, is one buffer for all, until one is
// written, shared or alone with its buffer, from any text or from a part of
// its own; the others stay as they were. Moved, the buffer goes with it.
TEST(Testo, UnTestoLungoECondivisoDalleCopieFinoAUnaScrittura) {
    const std::string lungo(1000, 'a');
    for (const Riscrittura& r : riscritture) {
        SCOPED_TRACE(r.nome);
        TTesto a("", 3);
        a = lungo;
        TTesto copia(a), assegnato("", 5);
        assegnato = a;
        EXPECT_EQ(copia.str().data(), a.str().data());
        EXPECT_EQ(assegnato.str().data(), a.str().data());
        verificaTesto(assegnato, lungo, 5);
        std::string atteso = r.atteso(lungo);
        for (int volta = 0; volta < 2; ++volta) {  // shared, then alone with its buffer
            r.scrivi(a);
            verificaTesto(a, atteso, 3);
            atteso = r.atteso(atteso);
        }
        verificaTesto(copia, lungo, 3);
        verificaTesto(assegnato, lungo, 5);
    }
    TTesto a;
    a = lungo;
    const char* byte = a.str().data();
    TTesto spostato(std::move(a));
    EXPECT_EQ(spostato.str().data(), byte);
    verificaTesto(a, "", 0);  // NOLINT: the moved-from state is what is tested
    TTesto assegnato;
    assegnato = std::move(spostato);
    EXPECT_EQ(assegnato.str().data(), byte);
    verificaTesto(spostato, "", 0);  // NOLINT
}

TEST(Testo, OgniQuantitaHaPerPostoIlSuoIndice) {
    const TStatoSimulazione s;
    for (std::size_t i = 0; i < campiStato.size(); ++i) EXPECT_EQ((s.*campiStato[i].testo).posto(), i);
}

TEST(Testo, UnaScritturaSiVedeDopoOgniSegnoPrimaEDimenticaIlNumeroLetto) {
    TTesto t = "12";
    const std::uint64_t prima = TTesto::scritture();
    EXPECT_FALSE(t.scrittoDopo(prima));  // made, not written
    t.ricordaIntero(12);
    t.ricordaImporto(120000);
    t = "12";  // the same text is written all the same
    EXPECT_EQ(TTesto::scritture(), prima + 1);
    EXPECT_TRUE(t.scrittoDopo(prima));
    EXPECT_FALSE(t.scrittoDopo(TTesto::scritture()));
    EXPECT_TRUE(TTesto(t).scrittoDopo(prima));  // a copy keeps its writes
    EXPECT_EQ(t.interoLetto(), std::nullopt);
    EXPECT_EQ(t.importoLetto(), std::nullopt);
}

}  // namespace
}  // namespace sim
