// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An exercise with a demand step on day 40, as the windows play it: opened,
// announced, saved, reopened, taken back and played again, recovered after
// a crash; and a class's table, which admits a run only with the changes
// of its exercise.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "Aiuti.h"
#include "Cartella.h"
#include "FinestreFinte.h"
#include "app/Classe.h"
#include "app/FileCorsa.h"
#include "app/FileEsercizio.h"
#include "app/Gestori.h"
#include "app/Informazioni.h"
#include "app/Recupero.h"
#include "model/analisi/Esercizio.h"
#include "model/analisi/FormatoCorsa.h"

namespace sim {
namespace {

TCambio cambio(std::int32_t giorno, std::string testo, Annuncio annuncio = Annuncio::Nessuno) {
    return {giorno, *campoProgrammabile("Dati.venditemax"), std::move(testo), annuncio};
}

/// 60 days; the demand ceiling steps from 4 to `testo` on `giorno`, or stays.
TEsercizio gradino(std::optional<std::int32_t> giorno = 40, Annuncio annuncio = Annuncio::Nessuno) {
    TEsercizio e;
    e.seme = 4242;
    e.parametri.durata = "60";
    if (giorno) e.calendario = TCalendario({cambio(*giorno, "8", annuncio)});
    return e;
}

/// The highest demand of a shop on each day.
std::vector<std::int32_t> domandaMassima(const TGiornale& g) {
    std::vector<std::int32_t> d;
    for (const TGiornoRegistro& r : giorniDi(g))
        d.push_back(std::max({*r.siti[1].domanda, *r.siti[2].domanda, *r.siti[3].domanda}));
    return d;
}

/// Above 4 from day 40 only.
bool gradinoAl40(const TGiornale& g) {
    const std::vector<std::int32_t> d = domandaMassima(g);
    return d.size() >= 41 && *std::max_element(d.begin(), d.begin() + 39) <= 4 &&
           *std::max_element(d.begin() + 39, d.end()) > 4;
}

class Scenario : public testing::Test {
protected:
    TCartellaProvvisoria cartella;
    const std::string esercizio = cartella.file("gradino.simesercizio");
    TCorsa corsa;
    FinestreFinte finestre;
    TGestori gestori{corsa, finestre};

    /// The exercise opened and confirmed as a student does.
    void apriEConferma(const std::string& file) {
        finestre.mentreDatiAperto = [&] { gestori.confermaClick(); };
        ASSERT_TRUE(gestori.apriEsercizio(file));
    }
    /// Days played with "Giorno successivo"; what each told the student.
    std::vector<std::string> gioca(int giorni) {
        std::vector<std::string> annunci;
        for (int i = 0; i < giorni; ++i) {
            corsa.sim.stato.ordine_N1 = corsa.sim.stato.ordine_N2 = corsa.sim.stato.ordine_N3 = "5";
            gestori.calcoloClick();
            if (const auto a = gestori.annuncioDaMostrare())
                annunci.push_back(std::string(corsa.sim.stato.giorno.str()) + ": " + *a);
        }
        return annunci;
    }
};

TEST_F(Scenario, LEsercizioApertoGiocaIlGradinoELoAnnunciaNelGiorno) {
    TEsercizio e = gradino(40, Annuncio::Giorno);
    e.calendario = e.calendario.con({12, *campoProgrammabile("Dati.ScortaSicurezza"), "20", Annuncio::Istruzioni});
    e.presentazione = {"Settimana 3", "Tenete il servizio."};
    salvaFileEsercizio(esercizio, e);
    apriEConferma(esercizio);
    EXPECT_EQ(corsa.sim.calendario, e.calendario);
    const std::optional<TPresentazione> p = gestori.presentazioneDaMostrare();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->istruzioni,
              "Tenete il servizio.\n\nDal giorno 12 la scorta di sicurezza del consigliere è 20 pezzi.\n");
    // The box about the exercise tells what the instructions announce, not the surprise.
    const std::string informazioni = testoEsercizio(e, false);
    EXPECT_TRUE(
        informazioni.ends_with("\nCambi durante la corsa:\n  Dal giorno 12 la scorta di sicurezza del "
                               "consigliere è 20 pezzi.\n  Un altro cambio, che non si annuncia in anticipo.\n"))
        << informazioni;
    EXPECT_EQ(gioca(45), (std::vector<std::string>{"40: Da oggi la domanda massima è 8."}));
    EXPECT_TRUE(gradinoAl40(corsa.giornale()));
    ASSERT_TRUE(gestori.esercizioDellaCorsa());
    EXPECT_EQ(improntaDi(*gestori.esercizioDellaCorsa()), improntaDi(e));

    // "Nuova" is a run of the user's own: no schedule, the parameters as the
    // changes left them, as if typed.
    finestre.mentreDatiAperto = [&] { gestori.confermaClick(); };
    gestori.NuovaClick();
    EXPECT_TRUE(corsa.sim.calendario.vuoto());
    EXPECT_EQ(corsa.sim.parametri.venditemax, "8");
    gioca(45);
    EXPECT_TRUE(corsa.giornale().inizio().sim.calendario.vuoto());
    for (std::size_t i = 0; i < corsa.giornale().size(); ++i) EXPECT_NE(corsa.giornale()[i].tipo, TipoEvento::Cambio);
}

TEST_F(Scenario, LaCorsaSalvataSiRiapreSiAnnullaESiRipete) {
    salvaFileEsercizio(esercizio, gradino());
    apriEConferma(esercizio);
    gioca(42);
    const std::string file = cartella.file("corsa.simcorsa");
    ASSERT_TRUE(gestori.salvaCorsa(file));

    TCorsa riaperta;
    FinestreFinte altre;
    TGestori suoi{riaperta, altre};
    ASSERT_TRUE(suoi.apriCorsa(file));
    EXPECT_EQ(differenze(riaperta.sim, corsa.sim), "");
    EXPECT_TRUE(gradinoAl40(riaperta.giornale()));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(suoi.annullaGiorno());
    EXPECT_EQ(riaperta.sim.stato.giorno, "39");
    EXPECT_EQ(riaperta.sim.parametri.venditemax, "4");
    ASSERT_TRUE(suoi.ripetiGiorno());
    EXPECT_EQ(riaperta.sim.stato.giorno, "40");
    EXPECT_EQ(riaperta.sim.parametri.venditemax, "8");
    // The exercise saved from the run reopened is the one it was played on.
    const std::string di = cartella.file("di-nuovo.simesercizio");
    ASSERT_TRUE(suoi.salvaEsercizio(di, {}));
    EXPECT_EQ(apriFileEsercizio(di).calendario, gradino().calendario);
}

TEST_F(Scenario, LaCopiaDiRecuperoHaIlCalendario) {
    salvaFileEsercizio(esercizio, gradino());
    apriEConferma(esercizio);
    const std::string dove = cartella.file("recupero");
    {
        TRecupero recupero(dove);
        for (int i = 0; i < 42; ++i) {
            gioca(1);
            recupero.aggiorna(corsa.giornale(), true, true);
        }
    }  // left behind by a crash
    const std::vector<TCopiaRecupero> copie = copieDiRecupero(dove);
    ASSERT_EQ(copie.size(), 1u);
    TCorsa recuperata;
    FinestreFinte altre;
    TGestori suoi{recuperata, altre};
    ASSERT_TRUE(suoi.recuperaCorsa(copie[0].percorso));
    EXPECT_EQ(recuperata.giornale().inizio().sim.calendario, gradino().calendario);
    EXPECT_EQ(differenze(recuperata.sim, corsa.sim), "");
    EXPECT_TRUE(gradinoAl40(recuperata.giornale()));
}

// --- a class's table ------------------------------------------------------------

/// A student who starts on the exercise and plays its 60 days.
TCorsa studenteDi(const TEsercizio& e) {
    TCorsa c;
    FinestreFinte finestre;
    impostaEsercizio(c.sim, e);
    c.nuova();
    c.conferma();
    for (int g = 0; g < 60; ++g) {
        c.sim.stato.ordine_N1 = g % 3 == 0 ? "9" : "0";
        c.passo(finestre);
    }
    return c;
}

/// A file's text with its closing line counting `di` events more.
std::string contaEventi(std::string testo, int di) {
    const std::size_t fine = testo.rfind("\nfine eventi=") + 13;
    const int eventi = std::stoi(testo.substr(fine));
    return testo.replace(fine, testo.size() - fine, std::to_string(eventi + di) + "\n");
}

/// A file's text with a Cambio event that wrote nothing before the step of `giorno`.
std::string conCambioPrimaDel(std::string testo, int giorno) {
    std::size_t p = testo.find("\ngiorno ");
    for (int g = 1; g < giorno; ++g) p = testo.find("\ngiorno ", p + 1);
    return contaEventi(testo.insert(p + 1, "cambio\n"), 1);
}

/// A file's text without the line of its first Cambio event.
std::string senzaCambio(std::string testo) {
    const std::size_t p = testo.find("\ncambio ") + 1;
    return contaEventi(testo.erase(p, testo.find('\n', p) + 1 - p), -1);
}

TEST(ClasseConCalendario, SoloLeCorseConICambiDellEsercizio) {
    TCartellaProvvisoria cartella;
    const std::string esercizio = cartella.file("gradino.simesercizio");
    salvaFileEsercizio(esercizio, gradino());
    const auto salva = [&](const std::string& nome, const TEsercizio& e) {
        salvaFileCorsa(cartella.file(nome), studenteDi(e).giornale());
    };
    salva("a-onesta.simcorsa", gradino());
    salva("b-al-39.simcorsa", gradino(39));
    salva("c-senza.simcorsa", gradino(std::nullopt));
    TEsercizio altro = gradino();
    altro.seme = 1;
    salva("d-altro.simcorsa", altro);
    const std::string onesta = contenutoDi(cartella.file("a-onesta.simcorsa"));
    scriviContenuto(cartella.file("e-cambio-in-piu.simcorsa"), conCambioPrimaDel(onesta, 20));
    // In the version that has changes, as a forger would write it; in version 2 it is not even read.
    const std::string senza = conCambioPrimaDel(contenutoDi(cartella.file("c-senza.simcorsa")), 40);
    scriviContenuto(cartella.file("f-cambio-senza-calendario.simcorsa"), "simulazione-corsa 3" + senza.substr(19));
    scriviContenuto(cartella.file("h-cambio-nella-versione-2.simcorsa"), senza);
    scriviContenuto(cartella.file("g-giorno-senza-cambio.simcorsa"), senzaCambio(onesta));

    const TClasse classe = risultatiClasse({cartella.percorso()}, sceltaDellEsercizio(esercizio));
    std::vector<std::string> stati;
    for (const TRisultato& r : classe.righe)
        stati.push_back(std::filesystem::path(r.file).filename().string() + " " + r.stato);
    std::ranges::sort(stati);
    EXPECT_EQ(stati, (std::vector<std::string>{
                         "a-onesta.simcorsa verificata",
                         "b-al-39.simcorsa non ammessa: il cambio V. max = 8 al giorno 39, non al 40",
                         "c-senza.simcorsa non ammessa: senza il cambio V. max = 8 del giorno 40",
                         "d-altro.simcorsa altro esercizio",
                         "e-cambio-in-piu.simcorsa alterata al giorno 20",
                         "f-cambio-senza-calendario.simcorsa alterata al giorno 40",
                         "g-giorno-senza-cambio.simcorsa alterata al giorno 40",
                         "h-cambio-nella-versione-2.simcorsa malformata: riga 84: i cambi programmati non esistono "
                         "nel formato 2",
                     }));
}

// A schedule that turns the demand to mode "casuali" makes a run whose
// demand no file can show; the fingerprints of earlier versions, which knew
// no schedule, admit no run that has one.
TEST(ClasseConCalendario, IlModoCasualeProgrammatoEIlFormatoVecchio) {
    TCartellaProvvisoria cartella;
    TEsercizio casuale = gradino();
    casuale.calendario = casuale.calendario.con({40, *campoProgrammabile("Dati.TipoVendite"), "casuali"});
    salvaFileCorsa(cartella.file("casuale.simcorsa"), studenteDi(casuale).giornale());
    const TClasse conCasuali = risultatiClasse({cartella.file("casuale.simcorsa")}, sceltaDi(casuale));
    EXPECT_EQ(conCasuali.righe.at(0).note, "domanda non verificabile (modo casuali)");

    salvaFileCorsa(cartella.file("con-cambi.simcorsa"), studenteDi(gradino()).giornale());
    salvaFileCorsa(cartella.file("senza-cambi.simcorsa"), studenteDi(gradino(std::nullopt)).giornale());
    TSceltaClasse vecchia;
    vecchia.improntaVecchia = improntaDiFormatoVecchio(gradino(std::nullopt));
    const TClasse classe = risultatiClasse({cartella.file("con-cambi.simcorsa"), cartella.file("senza-cambi.simcorsa")},
                                           vecchia);
    ASSERT_EQ(classe.righe.size(), 2u);
    for (const TRisultato& r : classe.righe) {
        const bool conCambi = std::filesystem::path(r.file).filename() == "con-cambi.simcorsa";
        EXPECT_EQ(r.stato, conCambi ? "altro esercizio" : "verificata") << r.file;
    }
}

}  // namespace
}  // namespace sim
