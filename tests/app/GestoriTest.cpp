// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers and the window flow, on a fake window side.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "Aiuti.h"
#include "Allocazioni.h"
#include "Cartella.h"
#include "Figlio.h"
#include "FinestreFinte.h"
#include "app/File.h"
#include "app/FileCorsa.h"
#include "app/Gestori.h"
#include "app/Titolo.h"
#include "model/analisi/Indicatori.h"
#include "model/corsa/Ripetizione.h"

namespace sim {
namespace {

using Registro = std::vector<std::string>;

// Runs the program's handlers against a fake window side, without a real window. The fixture ties
// a run, FinestreFinte and TGestori together: a test calls a handler, then reads the run's state
// and the log in finestre.registro. Callbacks placed in the fake come into play midway:
// mentreDatiAperto acts while the Dati window is open, eventiInAttesa at each pass of an automatic
// run, allErrore when an error is shown. The derived fixtures start from an already confirmed run
// and go on to the hidden mode, run files, undo, exports and the comparison with the advisor.
class Gestori : public testing::Test {
protected:
    TCorsa corsa;
    // An alias into corsa, so what a test writes here is what the handlers see. The declaration
    // order matters: corsa and finestre must exist before the reference and gestori are bound to
    // them, and gestori is destroyed first.
    TSimulazione& sim = corsa.sim;
    FinestreFinte finestre;
    TGestori gestori{corsa, finestre};
};

TEST_F(Gestori, LAttivazioneApreDatiUnaSolaVolta) {
    // Must be set before the activation, because confirming is what closes Dati and it has to
    // happen while the window is open. The second activation adds nothing to the log.
    finestre.mentreDatiAperto = [&] { gestori.confermaClick(); };
    gestori.attivazione();
    gestori.attivazione();
    EXPECT_EQ(finestre.registro, (Registro{"apri Dati conferma", "chiudi Dati"}));
    EXPECT_EQ(sim.stato.Qm_M, "218");
}

TEST_F(Gestori, UnaFifoDaAprireAllAvvioSiRifiutaSubito) {
    TCartellaProvvisoria cartella;
    const std::string tubo = cartella.file("tubo.simcorsa");
    // Opening a FIFO for reading normally blocks until someone opens it for writing, and nobody
    // does here. A handler that opened the path before checking its kind would hang instead of
    // reporting an error.
    ASSERT_EQ(::mkfifo(tubo.c_str(), 0666), 0);
    finestre.mentreDatiAperto = [&] { gestori.confermaClick(); };
    const std::string registro = nelFiglio([&] {
        gestori.attivazione(tubo);
        std::string r;
        for (const std::string& riga : finestre.registro) r += riga + "\n";
        return r;
    });
    // The refusal comes first, and the activation then goes on as it would without a file: Dati
    // still opens and can be confirmed.
    EXPECT_EQ(registro, "errore: Impossibile aprire \"" + tubo +
                            "\": non è un file ordinario.\napri Dati conferma\nchiudi Dati\n");
}

TEST_F(Gestori, UnaConfermaFallitaMostraLErroreELasciaDatiAperto) {
    // A zero here makes the confirmation divide by zero. The error has to leave Dati open, so that
    // the second confirmation, with 0,21, can close the same window; the log therefore shows a
    // single opening.
    sim.parametri.C_scorte_M = "0";
    finestre.mentreDatiAperto = [&] {
        gestori.confermaClick();
        EXPECT_TRUE(finestre.datiAperto);
        sim.parametri.C_scorte_M = "0,21";  // the user corrects the text and confirms again
        gestori.confermaClick();
    };
    gestori.FormActivate();
    EXPECT_EQ(finestre.registro,
              (Registro{"apri Dati conferma", "errore: Floating point division by zero.", "chiudi Dati"}));
    EXPECT_EQ(sim.stato.Qm_M, "218");
}

TEST_F(Gestori, NuovaAzzeraLaCorsaPoiRiapreDatiSenzaModoNascosto) {
    finestre.nascosto = true;
    sim.stato.giorno = "200";
    sim.stato.Qm_N = "14";
    // Gives each link a nonzero bar, so that the zeros checked while Dati is open can only come
    // from the reset. The vehicles get positions of their own for the opposite reason: the reset
    // must leave them alone.
    for (const TCollegamento& l : collegamenti) (sim.transito.*l.posizione).barra = 3;
    impostaVeicoli(sim.transito, {302, 763, 659, 607});
    // The checks run inside the open window, which proves that the reset comes before Dati is
    // shown. This callback does not confirm, hence no closing entry in the log.
    finestre.mentreDatiAperto = [&] {
        EXPECT_EQ(sim.stato.giorno, "0");
        EXPECT_EQ(barre(sim.transito), (QuattroInteri{}));
    };
    gestori.NuovaClick();
    EXPECT_EQ(finestre.registro, (Registro{"nascosto spento", "apri Dati conferma"}));
    EXPECT_EQ(sim.stato.Qm_N, "14");
    EXPECT_EQ(veicoli(sim.transito), (QuattroInteri{302, 763, 659, 607}));  // not moved back
}

TEST_F(Gestori, VediDatiApreInVistaSenzaToccareNulla) {
    finestre.nascosto = true;
    // A full copy of the state, compared afterwards through campiStato, so a field listed there is
    // covered without being named here.
    const TStatoSimulazione prima = sim.stato;
    gestori.VediDatiClick();
    EXPECT_EQ(finestre.registro, (Registro{"apri Dati vista"}));
    EXPECT_TRUE(finestre.nascosto);
    for (const TCampoStato& c : campiStato) EXPECT_EQ(sim.stato.*c.testo, prima.*c.testo) << c.nome;
}

// Whatever leaves an operation is reported and the program goes on.
struct CasoEccezione {
    const char* nome;
    std::function<void()> lancia;
    // The text expected after the "errore: " prefix, final full stop included.
    const char* errore;
};

class Eccezioni : public Gestori, public testing::WithParamInterface<CasoEccezione> {};

TEST_P(Eccezioni, NessunaEsceDaUnGestore) {
    finestre.nascosto = true;
    sim.stato.giorno = "150";
    // The exception leaves from the event handling inside the run, after the day has been played:
    // day 150 has already become 151 when it is thrown.
    finestre.eventiInAttesa = GetParam().lancia;
    EXPECT_NO_THROW(gestori.calcoloKeyPress(U'A'));
    EXPECT_EQ(sim.stato.giorno, "151");  // the run ends at the first pass
    EXPECT_EQ(finestre.registro.back(), std::string("errore: ") + GetParam().errore);
}

// One case for each way of catching: an error of the model, a standard exception and a thrown
// value that is no exception at all. The standard one shows that a missing full stop is added to
// what(), while the int has no text to show and gets the generic message.
INSTANTIATE_TEST_SUITE_P(Confine, Eccezioni,
                         testing::Values(CasoEccezione{"DelModello", [] { throw ErroreAritmetico::divisionePerZero(); },
                                                       "Floating point division by zero."},
                                         CasoEccezione{"DellaLibreria",
                                                       [] { throw std::runtime_error("memoria esaurita"); },
                                                       "memoria esaurita."},
                                         CasoEccezione{"Qualunque", [] { throw 42; }, "Errore imprevisto."}),
                         [](const auto& i) { return std::string(i.param.nome); });

// The title is the last part of the path, cut at its first dot, with a capital first letter and
// the rest in lower case. So "./sim.ula.zione" loses "./", then everything from ".ula" on, and
// gives "Sim"; a hyphen does not cut.
TEST(Titolo, DalNomeDellEseguibile) {
    EXPECT_EQ(titoloProgramma("/usr/bin/simulazione"), "Simulazione");
    EXPECT_EQ(titoloProgramma("SIMULAZIONE.bin"), "Simulazione");
    EXPECT_EQ(titoloProgramma("./sim.ula.zione"), "Sim");
    EXPECT_EQ(titoloProgramma("simulazione-console"), "Simulazione-console");
}

// --- hidden mode and automatic run ------------------------------------------

class ModoNascosto : public Gestori {
protected:
    void SetUp() override {
        finestre.mentreDatiAperto = [&] { gestori.confermaClick(); };
        gestori.attivazione();
        // Drops the entries of the activation, so that tests can compare the whole log with just
        // what they caused.
        finestre.registro.clear();
        sim.parametri.venditemax = "0";  // no sales: stocks move only by orders
    }

    // Counts entries equal to the whole text, not those that merely begin with it.
    std::size_t conta(const std::string& voce) const {
        return static_cast<std::size_t>(std::count(finestre.registro.begin(), finestre.registro.end(), voce));
    }
};

TEST_F(ModoNascosto, SiAccendeSoloConLaLetteraSuConferma) {
    // With the hidden mode still off, the letters on the calculation button must neither play a
    // day nor fill in an order.
    for (const char32_t c : {U'a', U'A', U's', U'S'}) gestori.calcoloKeyPress(c);
    EXPECT_EQ(sim.stato.giorno, "0");
    EXPECT_EQ(sim.stato.ordine_M, "0");
    // The last character is the micro sign, whose Unicode capital is the Greek Mu: it looks like
    // an M but must not pass for one.
    for (const char32_t c : {U'x', U'N', U' ', U'\u00B5'}) gestori.confermaKeyPress(c);
    EXPECT_FALSE(finestre.nascosto);
    gestori.confermaKeyPress(U'm');
    EXPECT_TRUE(finestre.nascosto);
    gestori.confermaKeyPress(U'M');
    EXPECT_TRUE(finestre.nascosto);

    gestori.VediDatiClick();
    EXPECT_TRUE(finestre.nascosto);
    sim.stato.Pos_N1 = "3";
    // S only writes the advisor's orders: a stock of 3 gets an order of 14, and the day stays at
    // 0. Playing days is left to A.
    gestori.calcoloKeyPress(U's');
    EXPECT_EQ(sim.stato.ordine_N1, "14");
    EXPECT_EQ(sim.stato.giorno, "0");
    gestori.calcoloKeyPress(U'x');
    EXPECT_EQ(sim.stato.giorno, "0");

    finestre.mentreDatiAperto = [&] { gestori.confermaClick(); };
    // A new run turns the hidden mode off, so the A that follows does nothing until the mode is
    // switched on again.
    gestori.NuovaClick();
    EXPECT_FALSE(finestre.nascosto);
    gestori.calcoloKeyPress(U'A');
    EXPECT_EQ(sim.stato.giorno, "0");
}

struct CasoAutomatico {
    const char* nome;
    const char* giorno;
    const char* durata;
    const char* giornoFinale;
    // Passes are counted by their "eventi" entries, and messages by the end-of-simulation notices.
    std::size_t passate, messaggi;
    const char* errore;
};

class Automatico : public ModoNascosto, public testing::WithParamInterface<CasoAutomatico> {};

// The number of passes is the duration minus the current day, taken once at the start. The day
// stops at 200 but the passes do not: from day 0 with duration 365 there are 365 passes, of which
// the last 165 find the run finished and each show the message. If either text is not an integer,
// no pass is made and the day keeps its text.
TEST_P(Automatico, FaIlNumeroDiPassateFissatoAllInizio) {
    const CasoAutomatico& c = GetParam();
    gestori.confermaKeyPress(U'M');
    sim.stato.giorno = c.giorno;
    sim.parametri.durata = c.durata;
    gestori.calcoloKeyPress(U'a');
    EXPECT_EQ(sim.stato.giorno, c.giornoFinale);
    EXPECT_EQ(conta("eventi"), c.passate);
    EXPECT_EQ(conta("messaggio: Simulazione Terminata"), c.messaggi);
    EXPECT_EQ(conta(std::string("errore: ") + c.errore), *c.errore ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Durate, Automatico,
                         testing::Values(CasoAutomatico{"FinoAllaDurata", "150", "200", "200", 50, 0, ""},
                                         CasoAutomatico{"DurataOltreIl200", "0", "365", "200", 365, 165, ""},
                                         CasoAutomatico{"DurataBreve", "0", "120", "120", 120, 0, ""},
                                         CasoAutomatico{"GiaAllaFine", "200", "200", "200", 0, 0, ""},
                                         CasoAutomatico{"DurataNonIntera", "0", "200,5", "0", 0, 0,
                                                        "''200,5'' is not a valid integer value."},
                                         CasoAutomatico{"GiornoNonValido", "x", "200", "x", 0, 0,
                                                        "''x'' is not a valid integer value."}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ModoNascosto, UnOrdineNonValidoFermaLaCorsaDopoIlPrimoGiorno) {
    gestori.confermaKeyPress(U'M');
    sim.stato.ordine_N2 = "1,5";  // stock 20: the advisor leaves the field as it is
    gestori.calcoloKeyPress(U'A');
    EXPECT_EQ(sim.stato.giorno, "1");
    // There is no "eventi" entry: the error leaves the first pass before pending events are
    // handled, although the day has already moved to 1.
    EXPECT_EQ(finestre.registro, (Registro{"nascosto acceso", "errore: ''1,5'' is not a valid integer value."}));
}

TEST_F(ModoNascosto, UnaCorsaInteraConIConsigli) {
    gestori.confermaKeyPress(U'M');
    sim.parametri.venditemax = "4";
    // A fixed seed makes the sales, and so the whole run, repeatable.
    sim.generatore.Seme = 0;
    gestori.calcoloKeyPress(U'A');
    EXPECT_EQ(sim.stato.giorno, "200");
    EXPECT_NE(sim.stato.Ven_F, "180");  // the warehouse ordered from the factory
    EXPECT_EQ(conta("eventi"), 200u);
}

TEST_F(ModoNascosto, LaChiusuraFermaLaCorsaDopoIlGiornoInCorso) {
    gestori.confermaKeyPress(U'M');
    sim.parametri.durata = "2147483647";
    // Asks for closure while the events of day 3 are handled. The run looks at the request after
    // each pass, so three days are played out of a practically endless duration.
    finestre.eventiInAttesa = [&] { finestre.chiusura = sim.stato.giorno == "3"; };
    gestori.calcoloKeyPress(U'A');
    EXPECT_EQ(sim.stato.giorno, "3");
    EXPECT_EQ(conta("eventi"), 3u);
}

TEST_F(ModoNascosto, GestoriAnnidatiNellaCorsa) {
    gestori.confermaKeyPress(U'M');
    sim.stato.giorno = "150";
    sim.parametri.durata = "160";
    int passata = 0;
    finestre.eventiInAttesa = [&] {
        ++passata;
        if (passata == 1) gestori.calcoloKeyPress(U'A');  // nested run: 9 passes, days 152..160
        // The counter is shared by both runs: one outer pass, nine nested ones and two more outer
        // ones make 12, which falls on day 162.
        if (passata == 12) {
            finestre.mentreDatiAperto = [&] { gestori.confermaClick(); };
            gestori.NuovaClick();  // the outer run goes on with the new run
        }
    };
    gestori.calcoloKeyPress(U'A');
    // Outer pass 1 plays day 151 and the nested run days 152 to 160; outer
    // passes 2 and 3 play 161 and 162, then the reset; passes 4 to 10 play
    // days 1 to 7 of the new run.
    EXPECT_EQ(passata, 19);
    EXPECT_EQ(sim.stato.giorno, "7");
    // The new run switched the hidden mode off, yet the outer run still used up its ten passes:
    // the mode matters when a run starts, not while it goes on.
    EXPECT_FALSE(finestre.nascosto);
}

// --- run files and undo ----------------------------------------------------------

class FileDiCorsa : public ModoNascosto, public testing::WithParamInterface<const char*> {
protected:
    TCartellaProvvisoria cartella;
    std::string file = cartella.file("corsa.simcorsa");
    // The journal length tells how many events to replay to get back to the copy of the run stored
    // beside it.
    std::vector<std::pair<std::size_t, TSimulazione>> dopoOgniGiorno;  ///< journal length, run

    void giorno() {
        gestori.calcoloClick();
        dopoOgniGiorno.emplace_back(corsa.giornale().size(), sim);
    }
};

TEST_P(FileDiCorsa, CentoventiGiorniSalvatiERiapertiUgualiGiornoPerGiorno) {
    std::uint32_t orologio = 99;
    // Replaces the clock with a repeatable sequence, its unsigned product wrapping around by
    // design. The reopened run never receives this clock, so it can match only through what the
    // file holds.
    sim.generatore.orologio = [&] { return orologio = orologio * 1103515245u + 12345u; };
    // Texts go through the handlers instead of straight into sim, because a replay has nothing but
    // the journal to rebuild them from.
    gestori.parametroDigitato(&TParametri::TipoVendite, GetParam());
    gestori.parametroDigitato(&TParametri::venditemax, "4");
    for (int g = 1; g <= 120; ++g) {
        if (g % 7 == 0) gestori.testoDigitato(&TStatoSimulazione::ordine_N1, "14");
        if (g % 20 == 0) gestori.testoDigitato(&TStatoSimulazione::ordine_M, "218");
        if (g == 30) gestori.parametroDigitato(&TParametri::C_ordine_N, "3,25");
        if (g == 45) gestori.testoDigitato(&TStatoSimulazione::ordine_N2, "1,5");  // fails twice...
        if (g == 47) gestori.testoDigitato(&TStatoSimulazione::ordine_N2, "5");    // ...then ships
        if (g == 60) gestori.parametroDigitato(&TParametri::venditemax, "6");
        if (g == 80) {
            gestori.confermaKeyPress(U'M');
            gestori.parametroDigitato(&TParametri::durata, "100");
            gestori.calcoloKeyPress(U'A');  // days 80 to 100 by the advisor
            dopoOgniGiorno.emplace_back(corsa.giornale().size(), sim);
            // The automatic run has played 21 days, from 80 to 100, and left one snapshot for them
            // all. With g at 100, the loop's own increment resumes at day 101.
            g = 100;
            continue;
        }
        giorno();
    }
    ASSERT_EQ(sim.stato.giorno, "120");
    ASSERT_TRUE(gestori.salvaCorsa(file));
    EXPECT_FALSE(gestori.modificata());

    TCorsa riaperta;
    FinestreFinte altre;
    TGestori altri{riaperta, altre};
    ASSERT_TRUE(altri.apriCorsa(file));
    EXPECT_EQ(differenze(riaperta.sim, sim), "");
    for (const auto& [n, atteso] : dopoOgniGiorno) {
        // Uses lengths taken from the original journal on the reopened one, so the events must
        // come back in the same number and order, not just lead to the same final state.
        EXPECT_EQ(differenze(ripeti(riaperta.giornale(), n).sim, atteso), "") << "after " << n << " events";
    }
}

INSTANTIATE_TEST_SUITE_P(Modi, FileDiCorsa, testing::Values("fisse", "casuali"));

TEST_F(ModoNascosto, UnFileCheNonSiApreNonCambiaNulla) {
    TCartellaProvvisoria cartella;
    const std::string file = cartella.file("diario.txt");
    scriviContenuto(file, "Caro diario,\n");
    gestori.calcoloClick();
    // Taken after a played day, so that a failed opening which reset the run, or replaced part of
    // it, would show up as a difference.
    const TSimulazione prima = sim;
    EXPECT_FALSE(gestori.apriCorsa(file));
    EXPECT_EQ(finestre.registro.back(),
              "errore: Impossibile aprire \"" + file + "\": riga 1: non è un file di corsa della simulazione.");
    EXPECT_EQ(differenze(sim, prima), "");
    EXPECT_TRUE(gestori.fileCorsa().empty());
}

TEST_F(ModoNascosto, ModificataFinoAlSalvataggio) {
    TCartellaProvvisoria cartella;
    const std::string file = cartella.file("corsa.simcorsa");
    gestori.calcoloClick();
    ASSERT_TRUE(gestori.salvaCorsa(file));
    // Saving also makes the path the run's current file.
    EXPECT_EQ(gestori.fileCorsa(), file);
    EXPECT_FALSE(gestori.modificata());
    gestori.calcoloClick();
    EXPECT_TRUE(gestori.modificata());
    ASSERT_TRUE(gestori.annullaGiorno());
    EXPECT_TRUE(gestori.modificata());  // the same day count, not the same run file
    ASSERT_TRUE(gestori.salvaCorsa(file));
    EXPECT_FALSE(gestori.modificata());
}

TEST_F(ModoNascosto, IlRegistroEsportatoSegueLaCorsa) {
    TCartellaProvvisoria cartella;
    const std::string file = cartella.file("registro.csv");
    for (int i = 0; i < 3; ++i) gestori.calcoloClick();
    ASSERT_TRUE(gestori.esportaRegistro(file, FormatoCsv::Italiano));
    // A second register, built from the journal alone, must give the same text as the one the
    // handlers keep. It also shows that registroCsv without a format means the Italian one.
    TRegistro atteso;
    atteso.aggiorna(corsa.giornale());
    EXPECT_EQ(leggiFile(file, 1 << 20), registroCsv(atteso.giorni()));
    EXPECT_EQ(gestori.registro().giorni().size(), 3u);

    ASSERT_TRUE(gestori.annullaGiorno());
    ASSERT_TRUE(gestori.esportaRegistro(file, FormatoCsv::Internazionale));  // replaces the file
    const std::string csv = leggiFile(file, 1 << 20);
    // Three days less the undone one leave two, plus one line that is not a day. The register has
    // to shrink with the undo, not only grow.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 2);
    EXPECT_EQ(gestori.registro().giorni().size(), 2u);
    EXPECT_EQ(csv, registroCsv(gestori.registro().giorni(), FormatoCsv::Internazionale));
}

TEST_F(ModoNascosto, UnEsportazioneFallitaMostraLErroreENonScriveNulla) {
    TCartellaProvvisoria cartella;
    gestori.calcoloClick();
    // The folder "manca" does not exist and must not be created: the final check that the
    // directory is empty also rules out a temporary file left behind.
    const std::string registro = cartella.file("manca/registro.csv"), grafico = cartella.file("manca/grafico.svg");
    EXPECT_FALSE(gestori.esportaRegistro(registro, FormatoCsv::Italiano));
    EXPECT_FALSE(gestori.esporta(grafico, "<svg/>"));
    EXPECT_EQ(finestre.registro,
              (Registro{"errore: Impossibile salvare \"" + registro + "\": il file o la cartella non esiste.",
                        "errore: Impossibile salvare \"" + grafico + "\": il file o la cartella non esiste."}));
    EXPECT_TRUE(std::filesystem::is_empty(cartella.percorso()));
}

class Confronto : public Gestori {
protected:
    void SetUp() override {
        finestre.mentreDatiAperto = [&] { gestori.confermaClick(); };
        gestori.attivazione();
        // A short duration, so that the run is over, and the comparison available, after ten
        // clicks.
        sim.parametri.durata = "10";
    }

    void gioca(int giorni) {
        for (int i = 0; i < giorni; ++i) gestori.calcoloClick();
    }
};

TEST_F(Confronto, DisponibileAFineCorsaSeguitoFinCheLaCorsaNonCambia) {
    gioca(9);
    // Asking too early is refused with a plain false; the last check of the test makes sure that
    // no error was shown for it.
    EXPECT_FALSE(gestori.confronta());
    EXPECT_EQ(gestori.confronto(), nullptr);

    gioca(1);
    const TStatoSimulazione prima = sim.stato;
    const std::uint32_t seme = sim.generatore.Seme;
    ASSERT_TRUE(gestori.confronta());
    const TConfronto* c = gestori.confronto();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->consigliere.size(), 10u);
    EXPECT_EQ(c->righe.front().nome, "Profitto");
    EXPECT_EQ(c->righe.front().utente, testoEuro(*profittoEsatto(sim.stato)));
    // The advisor plays its own copy of the run: computing the comparison must not move the user's
    // state or seed, or the following days would change.
    for (const TCampoStato& campo : campiStato) EXPECT_EQ(sim.stato.*campo.testo, prima.*campo.testo) << campo.nome;
    EXPECT_EQ(sim.generatore.Seme, seme);

    // Past the run's length the run is still over: the comparison follows it.
    const std::uint64_t edizione = c->edizione;
    gioca(1);
    c = gestori.confronto();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->consigliere.size(), 11u);
    EXPECT_GT(c->edizione, edizione);

    // Back before the end it is gone, and stays gone until asked for again.
    ASSERT_TRUE(gestori.annullaGiorno());
    // Two undos take day 11 back to 9, below the duration of 10; one alone would leave the run
    // finished. Replaying day 10 does not bring the comparison back, since the earlier request no
    // longer holds.
    ASSERT_TRUE(gestori.annullaGiorno());
    EXPECT_EQ(gestori.confronto(), nullptr);
    gioca(1);
    EXPECT_EQ(gestori.confronto(), nullptr);
    EXPECT_TRUE(std::none_of(finestre.registro.begin(), finestre.registro.end(),
                             [](const std::string& r) { return r.starts_with("errore"); }));
}

struct CasoAttesa {
    const char* durata;
    int giorni;
    const char* attesa;
};

class AttesaConfronto : public Confronto, public testing::WithParamInterface<CasoAttesa> {};

// The run counts as finished at its duration, but no later than day 200: 250 gives 200, and so
// does a text such as "dieci" that is not a number. Duration 0 is finished from the start. An
// empty text and availability must go together.
TEST_P(AttesaConfronto, DiceDaQualeGiorno) {
    sim.parametri.durata = GetParam().durata;
    gioca(GetParam().giorni);
    EXPECT_EQ(gestori.attesaConfronto(), GetParam().attesa);
    EXPECT_EQ(gestori.confrontoDisponibile(), std::string_view(GetParam().attesa).empty());
}

INSTANTIATE_TEST_SUITE_P(Gestori, AttesaConfronto,
                         testing::Values(CasoAttesa{"10", 0, "Disponibile a corsa finita: dal giorno 10."},
                                         CasoAttesa{"10", 9, "Disponibile a corsa finita: dal giorno 10."},
                                         CasoAttesa{"10", 10, ""},
                                         CasoAttesa{"250", 3, "Disponibile a corsa finita: dal giorno 200."},
                                         CasoAttesa{"dieci", 3, "Disponibile a corsa finita: dal giorno 200."},
                                         CasoAttesa{"0", 0, ""}));

TEST_F(Confronto, UnErroreMentreSiCalcolaNonLoFaCalcolareDiNuovo) {
    sim.parametri.durata = "150";
    gioca(150);
    ASSERT_TRUE(gestori.confronta());
    gioca(1);  // asked for next, it is computed again
    // Brings the register up to date while memory can still be had, so that the failure below
    // comes from the comparison.
    gestori.registro();
    int chieste = 0;
    // Stands for windows that redraw when an error appears and ask for the comparison again from
    // inside the failing call. That inner request must get null without starting a new
    // computation, which would fail and report in turn; a count of 1 at the end proves it.
    finestre.allErrore = [&] {
        // The windows refresh and ask for the comparison, while it is computed.
        if (++chieste > 1) return;  // (without the guard, for ever)
        EXPECT_EQ(gestori.confronto(), nullptr);
    };
    {
        const TRifiutoAllocazioni memoriaFinita(16 * 1024);  // the advisor's ledger cannot grow
        EXPECT_EQ(gestori.confronto(), nullptr);
    }
    EXPECT_EQ(chieste, 1);
    EXPECT_EQ(finestre.registro.back(), "errore: std::bad_alloc.");
    EXPECT_EQ(gestori.confronto(), nullptr);  // gone until asked for again
    ASSERT_TRUE(gestori.confronta());
    EXPECT_EQ(gestori.confronto()->consigliere.size(), 151u);
}

TEST_F(Confronto, NelModoNascostoDuranteLaCorsaFinoAllaNuova) {
    // In the hidden mode the comparison does not wait for the end: it is granted on day 3 of 10
    // and follows the run to day 5, until a new run drops it.
    finestre.nascosto = true;
    gioca(3);
    ASSERT_TRUE(gestori.confronta());
    gioca(2);
    ASSERT_NE(gestori.confronto(), nullptr);
    EXPECT_EQ(gestori.confronto()->consigliere.size(), 5u);
    gestori.NuovaClick();
    EXPECT_EQ(gestori.confronto(), nullptr);
}

}  // namespace
}  // namespace sim
