// SPDX-License-Identifier: GPL-3.0-or-later
// Recovery copies: written as the run grows, written again after an undo,
// one per run, the ten newest kept, and whole after a kill -9.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "Aiuti.h"
#include "Cartella.h"
#include "FinestreFinte.h"
#include "app/FileCorsa.h"
#include "app/Recupero.h"
#include "model/analisi/FormatoCorsa.h"

namespace sim {
namespace {

class Recupero : public testing::Test {
protected:
    TCartellaProvvisoria cartella;
    TRecupero recupero{cartella.file("recupero")};
    TCorsa corsa;
    FinestreFinte finestre;

    std::vector<TCopiaRecupero> copie() const { return copieDiRecupero(cartella.file("recupero")); }

    void gioca(int giorni) {
        for (int i = 0; i < giorni; ++i) {
            corsa.passo(finestre);
            recupero.aggiorna(corsa);
        }
    }
};

TEST_F(Recupero, LaCopiaSegueLaCorsa) {
    recupero.aggiorna(corsa);
    EXPECT_TRUE(copie().empty());  // nothing played yet: no copy
    corsa.sim.generatore.Seme = 3;
    corsa.conferma();
    recupero.aggiorna(corsa);
    ASSERT_EQ(copie().size(), 1u);
    const std::string file = copie().front().percorso;
    for (const char* ordine : {"14", "0", "7"}) {
        corsa.sim.stato.ordine_N2 = ordine;
        gioca(1);
        EXPECT_EQ(contenutoDi(file), scriviCorsaAperta(corsa.giornale()));
    }
    corsa.annullaUltimoGiorno();
    recupero.aggiorna(corsa);
    EXPECT_EQ(contenutoDi(file), scriviCorsaAperta(corsa.giornale()));
    gioca(2);
    EXPECT_EQ(contenutoDi(file), scriviCorsaAperta(corsa.giornale()));
    EXPECT_EQ(copie().front().giorni, "4");
    EXPECT_EQ(copie().front().profitto, corsa.sim.stato.Profitto.str());
}

TEST_F(Recupero, UnaCopiaPerCorsaLeDieciPiuRecenti) {
    for (int corsaN = 1; corsaN <= 12; ++corsaN) {
        corsa.nuova();
        corsa.conferma();
        gioca(corsaN);
    }
    const auto elenco = copie();
    ASSERT_EQ(elenco.size(), TRecupero::copieTenute);
    EXPECT_EQ(elenco.front().giorni, "12");  // newest first
    EXPECT_EQ(elenco.back().giorni, "3");
    EXPECT_EQ(elenco.front().avviata.size(), std::string("16/12/2026 06:30:12").size());
}

TEST_F(Recupero, DopoUnKillTornaOgniGiornoTranneQuelloInCorso) {
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        ::close(tubo[0]);
        corsa.conferma();
        finestre.eventiInAttesa = [&] {
            recupero.aggiorna(corsa);
            const std::string giorno = corsa.sim.stato.giorno.str() + "\n";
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
    recupero.aggiorna(corsa);
    ASSERT_EQ(copie().size(), 1u);
    const std::string file = copie().front().percorso, prima = contenutoDi(file);
    corsa.sim.stato.ordine_N1 = testoPiuLungoDi(limiteFileCorsa);
    corsa.registraImpostazioni();
    EXPECT_EQ(messaggioDi([&] { recupero.aggiorna(corsa); }),
              "Impossibile salvare \"" + file + "\": il file supererebbe i 64 MB e non si potrebbe riaprire");
    EXPECT_EQ(contenutoDi(file), prima);

    corsa.nuova();  // the new run starts with the long text
    corsa.conferma();
    EXPECT_NE(messaggioDi([&] { recupero.aggiorna(corsa); }).find("supererebbe i 64 MB"), std::string::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cartella.file("recupero")), {}), 1);
}

}  // namespace
}  // namespace sim
