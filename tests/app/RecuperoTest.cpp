// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Recovery copies: one only while the run has days not saved, written as the
// run grows and again after an undo, locked by the program that writes it,
// offered after a crash and never taken away by another program, whole after
// a kill -9.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <memory>

#include "Aiuti.h"
#include "Cartella.h"
#include "FinestreFinte.h"
#include "app/FileCorsa.h"
#include "app/Recupero.h"
#include "model/analisi/FormatoCorsa.h"
#include "model/corsa/Corsa.h"

namespace sim {
namespace {

namespace fs = std::filesystem;

class Recupero : public testing::Test {
protected:
    TCartellaProvvisoria cartella;
    std::string dove = cartella.file("recupero");
    std::unique_ptr<TRecupero> recupero = std::make_unique<TRecupero>(dove);
    TCorsa corsa;
    FinestreFinte finestre;

    /// The copies that a program starting now would offer.
    std::vector<TCopiaRecupero> copie() const { return copieDiRecupero(dove); }
    std::size_t file() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(dove), {})); }

    /// Days played by hand, the copy kept up to date as the windows keep it.
    void gioca(int giorni) {
        for (int i = 0; i < giorni; ++i) {
            corsa.passo(finestre);
            recupero->aggiorna(corsa.giornale(), true, true);
        }
    }
    /// The program ends without a word: the copy stays, unlocked.
    void cade() { recupero = std::make_unique<TRecupero>(dove); }
};

TEST_F(Recupero, LaCopiaSegueLaCorsaFinchéHaGiorniNonSalvati) {
    corsa.sim.generatore.Seme = 3;
    corsa.conferma();
    recupero->aggiorna(corsa.giornale(), false, true);  // no day played: no copy
    EXPECT_EQ(recupero->percorso(), "");
    EXPECT_EQ(file(), 0u);
    for (const char* ordine : {"14", "0", "7"}) {
        corsa.sim.stato.ordine_N2 = ordine;
        gioca(1);
        EXPECT_EQ(contenutoDi(recupero->percorso()), scriviCorsaAperta(corsa.giornale()));
    }
    EXPECT_TRUE(copie().empty());  // held by this program: never offered
    corsa.annullaUltimoGiorno();
    recupero->aggiorna(corsa.giornale(), true, true);
    EXPECT_EQ(contenutoDi(recupero->percorso()), scriviCorsaAperta(corsa.giornale()));
    gioca(2);
    EXPECT_EQ(contenutoDi(recupero->percorso()), scriviCorsaAperta(corsa.giornale()));

    recupero->aggiorna(corsa.giornale(), false, true);  // saved
    EXPECT_EQ(file(), 0u);
    gioca(1);
    EXPECT_EQ(file(), 1u);
    cade();
    ASSERT_EQ(copie().size(), 1u);
    EXPECT_EQ(copie().front().giorni, "5");
    EXPECT_EQ(copie().front().profitto, corsa.sim.stato.Profitto.str());
    EXPECT_EQ(copie().front().quando.size(), std::string("16/12/2026 06:30:12").size());
}

// What a crash left stays however often the next program begins runs anew
// or opens saved files, until it is recovered or discarded.
TEST_F(Recupero, DieciNuoveEDieciAperturaNonTolgonoLaCorsaCaduta) {
    corsa.conferma();
    gioca(7);
    cade();
    const std::string caduta = copie().front().percorso;
    for (int i = 0; i < 10; ++i) {
        corsa.nuova();
        corsa.conferma();
        recupero->aggiorna(corsa.giornale(), false, true);
        corsa.sostituisci(leggiCorsa(scriviCorsa(corsa.giornale())).giornale, {corsa.sim, corsa.confermaVisibile});
        recupero->aggiorna(corsa.giornale(), false, true);
        cade();
    }
    ASSERT_EQ(copie().size(), 1u);
    EXPECT_EQ(copie().front().percorso, caduta);
    EXPECT_TRUE(scartaCopia(caduta));
    EXPECT_EQ(file(), 0u);
}

/// The copy's last write `giorni` days ago.
void invecchia(const std::string& percorso, int giorni) {
    const timespec quando[2] = {{std::time(nullptr) - giorni * 86400L, 0}, {std::time(nullptr) - giorni * 86400L, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, percorso.c_str(), quando, 0), 0);
}

TEST_F(Recupero, DueProgrammiNonToccanoLUnoLaCopiaDellAltro) {
    corsa.conferma();
    gioca(3);
    const std::string mia = recupero->percorso();
    TCorsa altra;
    altra.conferma();
    altra.passo(finestre);
    TRecupero altro(dove);
    altro.aggiorna(altra.giornale(), true, true);
    EXPECT_NE(altro.percorso(), mia);
    invecchia(mia, 400);
    TRecupero terzo(dove);  // starts with a copy older than a month in use: it stays
    EXPECT_TRUE(fs::exists(mia));
    EXPECT_TRUE(copie().empty());
    EXPECT_FALSE(scartaCopia(mia));
    altro.scarta();
    EXPECT_TRUE(fs::exists(mia));
    EXPECT_EQ(file(), 1u);
}

// Copies that nobody holds go when they are older than a month, but never
// the newest, and never by count.
TEST_F(Recupero, LeCopieLasciateSiTolgonoPerEtàTranneLaPiùRecente) {
    corsa.conferma();
    std::vector<std::string> lasciate;
    for (int i = 0; i < 14; ++i) {
        gioca(1);
        lasciate.push_back(recupero->percorso());
        cade();
        corsa.nuova();
        corsa.conferma();
    }
    for (std::size_t i = 0; i < lasciate.size(); ++i) invecchia(lasciate[i], i < 3 ? 0 : 40 + static_cast<int>(i));
    cade();
    EXPECT_EQ(copie().size(), 3u);
    for (const TCopiaRecupero& c : copie()) invecchia(c.percorso, 90);
    cade();
    ASSERT_EQ(copie().size(), 1u);
}

TEST_F(Recupero, DopoUnKillTornaOgniGiornoTranneQuelloInCorso) {
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        ::close(tubo[0]);
        corsa.conferma();
        finestre.eventiInAttesa = [&] {
            recupero->aggiorna(corsa.giornale(), true, false);  // an automatic run: at most a flush a second
            const std::string giorno = corsa.sim.stato.giorno + "\n";
            (void)!::write(tubo[1], giorno.data(), giorno.size());
        };
        corsa.automatica(finestre);
        ::_exit(0);
    }
    ::close(tubo[1]);
    std::string letto;
    char c;
    while (letto.find("\n57\n") == std::string::npos && ::read(tubo[0], &c, 1) == 1) letto += c;
    ::kill(figlio, SIGKILL);
    ::waitpid(figlio, nullptr, 0);
    ::close(tubo[0]);

    const auto elenco = copie();
    ASSERT_EQ(elenco.size(), 1u);
    EXPECT_GE(std::stoi(elenco.front().giorni), 57);
    const TCorsaLetta letta = apriFileCorsa(elenco.front().percorso, true);
    EXPECT_EQ(letta.fine.sim.stato.giorno.str(), elenco.front().giorni);
}

// A copy that a run file's reading limit would refuse could never be
// recovered: it is refused before it is written, as a new copy or as an
// addition to one.
TEST_F(Recupero, UnaCopiaTroppoGrandeSiRifiutaPrimaDiScrivere) {
    corsa.conferma();
    gioca(1);
    const std::string file = recupero->percorso(), prima = contenutoDi(file);
    corsa.sim.stato.ordine_N1 = testoPiuLungoDi(limiteFileCorsa);
    corsa.registraImpostazioni();
    EXPECT_EQ(messaggioDi([&] { recupero->aggiorna(corsa.giornale(), true, true); }),
              "Impossibile salvare \"" + file + "\": il file supererebbe i 64 MB e non si potrebbe riaprire");
    EXPECT_EQ(contenutoDi(file), prima);

    corsa.nuova();  // the new run starts with the long text
    corsa.conferma();
    corsa.passo(finestre);
    EXPECT_NE(messaggioDi([&] { recupero->aggiorna(corsa.giornale(), true, true); }).find("supererebbe i 64 MB"),
              std::string::npos);
    EXPECT_EQ(this->file(), 0u);
}

}  // namespace
}  // namespace sim
