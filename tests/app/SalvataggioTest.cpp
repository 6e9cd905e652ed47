// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Unsaved work as the handlers see it: which runs have days not saved, a new
// run without a file, and nothing that replaces or rewinds a run while an
// automatic run plays it.

#include <gtest/gtest.h>

#include <functional>

#include "Cartella.h"
#include "FinestreFinte.h"
#include "app/FileCorsa.h"
#include "app/Gestori.h"

namespace sim {
namespace {

class Salvataggio : public testing::Test {
protected:
    TCorsa corsa;
    FinestreFinte finestre;
    TGestori gestori{corsa, finestre};
    TCartellaProvvisoria cartella;
    std::string file = cartella.file("corsa.simcorsa");

    void SetUp() override {
        finestre.mentreDatiAperto = [&] { gestori.confermaClick(); };
        gestori.attivazione();
    }
};

TEST_F(Salvataggio, SoloIGiorniGiocatiEDaSalvareContano) {
    EXPECT_FALSE(gestori.lavoroNonSalvato());  // confirmed, no day played
    gestori.calcoloClick();
    EXPECT_TRUE(gestori.lavoroNonSalvato());
    ASSERT_TRUE(gestori.salvaCorsa(file));
    EXPECT_FALSE(gestori.lavoroNonSalvato());
    gestori.calcoloClick();
    EXPECT_TRUE(gestori.lavoroNonSalvato());
    ASSERT_TRUE(gestori.annullaGiorno());
    ASSERT_TRUE(gestori.annullaGiorno());
    EXPECT_FALSE(gestori.lavoroNonSalvato());  // back before every day

    // "Nuova": a new run, with no file until it is saved.
    gestori.calcoloClick();
    ASSERT_TRUE(gestori.salvaCorsa(file));
    finestre.mentreDatiAperto = [&] { gestori.confermaClick(); };
    gestori.NuovaClick();
    EXPECT_EQ(gestori.fileCorsa(), "");
    gestori.calcoloClick();
    EXPECT_TRUE(gestori.lavoroNonSalvato());
}

TEST_F(Salvataggio, UnaCorsaRecuperataNonHaFileEHaGiorniDaSalvare) {
    gestori.calcoloClick();
    ASSERT_TRUE(gestori.salvaCorsa(file));
    ASSERT_TRUE(gestori.recuperaCorsa(file));
    EXPECT_EQ(gestori.fileCorsa(), "");
    EXPECT_TRUE(gestori.lavoroNonSalvato());
}

TEST_F(Salvataggio, UnFileApertoDuranteLaCorsaAutomaticaRestaComEra) {
    for (int g = 0; g < 5; ++g) gestori.calcoloClick();
    ASSERT_TRUE(gestori.salvaCorsa(file));
    const auto automaticaCon = [&](const std::function<void()>& alGiornoTre) {
        finestre.mentreDatiAperto = [&] {
            gestori.confermaKeyPress(U'M');
            gestori.confermaClick();
        };
        gestori.NuovaClick();
        finestre.eventiInAttesa = [&] {
            if (corsa.sim.stato.giorno == "3") alGiornoTre();
        };
        gestori.calcoloKeyPress(U'A');
    };
    automaticaCon([&] { gestori.apriCorsa(file); });
    EXPECT_EQ(corsa.sim.stato.giorno, "5");  // the file's run, not played on
    EXPECT_EQ(gestori.fileCorsa(), file);
    EXPECT_FALSE(gestori.modificata());
    // Taking a day back waits in the same way: the run stops at day 3, then
    // goes back to day 2.
    automaticaCon([&] { gestori.annullaGiorno(); });
    EXPECT_EQ(corsa.sim.stato.giorno, "2");
    EXPECT_FALSE(gestori.automaticaInCorso());
}

TEST_F(Salvataggio, AllAvvioSiOffreIlRecuperoPrimaDeiDati) {
    gestori.calcoloClick();
    ASSERT_TRUE(gestori.salvaCorsa(file));
    for (const bool recupera : {true, false}) {
        TCorsa altra;
        FinestreFinte f;
        TGestori g{altra, f};
        int offerte = 0;
        g.attivazione({}, [&] { return ++offerte == 1 && recupera && g.recuperaCorsa(file); });
        g.attivazione({}, [&] { return ++offerte > 0; });  // once only
        EXPECT_EQ(offerte, 1);
        // Recovered, the run is there; "Più tardi", the parameters as always.
        EXPECT_EQ(f.registro, recupera ? std::vector<std::string>{} : std::vector<std::string>{"apri Dati conferma"});
        EXPECT_EQ(altra.sim.stato.giorno, recupera ? "1" : "0");
    }
}

}  // namespace
}  // namespace sim
