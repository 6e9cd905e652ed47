// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A class's results, and the exercise that gives every student the same
// demands.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "Aiuti.h"
#include "Cartella.h"
#include "Figlio.h"
#include "FinestreFinte.h"
#include "StudentiDiProva.h"
#include "app/Classe.h"
#include "app/FileCorsa.h"
#include "app/FileEsercizio.h"
#include "app/Gestori.h"
#include "model/analisi/Esercizio.h"
#include "model/analisi/FormatoCorsa.h"
#include "model/analisi/Registro.h"
#include "model/giorno/Numeri.h"

namespace sim {
namespace {

// Flattens the journal into one list, three figures for each recorded day in day order, so that
// two runs can be compared with a single equality.
std::vector<std::string> domande(const TGiornale& g) {
    std::vector<std::string> d;
    for (const TGiornoRegistro& giorno : giorniDi(g)) {
        // Sites 1 to 3 are read and site 0 is passed over. The demand is dereferenced without a
        // test, so the journal must hold one for each of the three on every day.
        for (std::size_t s = 1; s < 4; ++s) d.push_back(std::to_string(*giorno.siti[s].domanda));
    }
    return d;
}

// Two students share a seed but order different amounts at different intervals; what they order
// must not shift the demands drawn for either.
TEST(Esercizio, DueStudentiStesseDomandeGiornoPerGiorno) {
    TEsercizio esercizio;
    esercizio.seme = 4242;
    const TCorsa a = studente(esercizio, 120, "14", 5), b = studente(esercizio, 120, "30", 11);
    // The profits must differ first: had the two plays come out alike, equal demands would prove
    // nothing.
    EXPECT_NE(a.sim.stato.Profitto.str(), b.sim.stato.Profitto.str());
    EXPECT_EQ(domande(a.giornale()), domande(b.giornale()));
}

// Follows one exercise file from the teacher's save to a student's opening, then cuts the file
// short to see what a failed opening leaves behind.
TEST(Esercizio, ApertoDallInsegnanteIniziaUnaCorsaNuova) {
    TCartellaProvvisoria cartella;
    const std::string file = cartella.file("esercizio.simesercizio");
    TCorsa insegnante;
    FinestreFinte finestre;
    TGestori gestori{insegnante, finestre};
    // Three distinctive values, two parameters and the seed, which the student's run can have only
    // by reading them from the file.
    insegnante.sim.parametri.venditemax = "7";
    insegnante.sim.parametri.durata = "90";
    insegnante.sim.generatore.Seme = 99;
    ASSERT_TRUE(gestori.salvaEsercizio(file, {}));

    TCorsa corsa;
    FinestreFinte altre;
    TGestori studente{corsa, altre};
    // A day other than zero, so that the "0" expected after the opening shows that a new run
    // really replaced the old one.
    corsa.sim.stato.giorno = "37";
    EXPECT_TRUE(studente.apriEsercizio(file));
    // The fake windows log what they are asked to do, in order. The run is not started by the
    // opening: the Dati window comes up for the student to confirm the parameters.
    EXPECT_EQ(altre.registro, (std::vector<std::string>{"nascosto spento", "apri Dati conferma"}));
    EXPECT_EQ(corsa.sim.parametri.venditemax, "7");
    EXPECT_EQ(corsa.sim.parametri.durata, "90");
    EXPECT_EQ(corsa.sim.generatore.Seme, 99u);
    EXPECT_EQ(corsa.sim.stato.giorno, "0");

    // Thirty characters are too few for a whole exercise, so reading must fail. The log is cleared
    // so that only this second attempt is counted.
    scriviContenuto(file, contenutoDi(file).substr(0, 30));
    altre.registro.clear();
    EXPECT_FALSE(studente.apriEsercizio(file));  // a bad file: its error, and nothing else
    ASSERT_EQ(altre.registro.size(), 1u);
    EXPECT_EQ(altre.registro[0].rfind("errore: Impossibile aprire", 0), 0u) << altre.registro[0];
    // The values of the first, good opening are still there: a file that fails to read changes no
    // parameter.
    EXPECT_EQ(corsa.sim.parametri.venditemax, "7");

    // Named at start-up, a bad exercise leaves the parameters to confirm.
    TCorsa avvio;
    FinestreFinte finestreAvvio;
    TGestori gestoriAvvio{avvio, finestreAvvio};
    gestoriAvvio.attivazione(file);
    // Two entries here against the single one above: the same error, followed by the Dati window,
    // since at start-up there is no earlier run to go back to.
    ASSERT_EQ(finestreAvvio.registro.size(), 2u);
    EXPECT_EQ(finestreAvvio.registro[0].rfind("errore: Impossibile aprire", 0), 0u);
    EXPECT_EQ(finestreAvvio.registro[1], "apri Dati conferma");
}

TEST(Classe, TrentaCorseDueAlterateUnaTroncata) {
    TCartellaProvvisoria cartella;
    TEsercizio esercizio;
    esercizio.seme = 2026;
    for (int i = 0; i < 30; ++i) {
        const TCorsa c = studente(esercizio, 200, std::to_string(5 + i).c_str(), 3 + i % 5);
        salvaFileCorsa(cartella.file("studente" + std::to_string(100 + i) + ".simcorsa"), c.giornale());
    }
    TEsercizio altro;  // another exercise: ranked apart
    altro.seme = 7;
    salvaFileCorsa(cartella.file("altro.simcorsa"), studente(altro, 200, "14", 5).giornale());
    // Two edited by hand: a figure of day 57, a sale of day 120; one cut short.
    const auto altera = [&](const std::string& nome, const std::string& giorno, const std::string& campo) {
        const std::string file = cartella.file(nome);
        std::string t = contenutoDi(file);
        const std::size_t riga = t.find(" => giorno=\"" + giorno + "\"");
        const std::size_t c = t.find(" " + campo + "=\"", riga) + campo.size() + 3;
        t.insert(c, "1");
        scriviContenuto(file, t);
    };
    altera("studente107.simcorsa", "57", "Profitto");
    altera("studente121.simcorsa", "120", "Ric_TN");
    const std::string troncato = cartella.file("studente113.simcorsa");
    const std::string intero = contenutoDi(troncato);
    scriviContenuto(troncato, intero.substr(0, intero.size() / 2));

    const TClasse classe = risultatiClasse({cartella.percorso()});
    const std::vector<TRisultato>& r = classe.righe;
    ASSERT_EQ(r.size(), 31u);
    std::map<std::string, std::string> stati;
    for (const TRisultato& x : r) stati[std::filesystem::path(x.file).filename()] = x.stato;
    EXPECT_EQ(stati["studente107.simcorsa"], "alterata al giorno 57");
    EXPECT_EQ(stati["studente121.simcorsa"], "alterata al giorno 120");
    EXPECT_EQ(stati["studente113.simcorsa"], "troncata");
    EXPECT_EQ(std::count_if(r.begin(), r.end(), [](const TRisultato& x) { return x.stato == "verificata"; }), 28);

    // The verified runs first, by exercise, best profit first; the advisor's
    // profit is the same for every run of an exercise: the same demands.
    std::map<std::string, std::string> consigliere;
    for (std::size_t i = 0; i < 28; ++i) {
        ASSERT_EQ(r[i].stato, "verificata") << i;
        if (i > 0 && r[i].esercizio == r[i - 1].esercizio) {
            EXPECT_GE(LeggiImporto(r[i - 1].profitto).conteggio, LeggiImporto(r[i].profitto).conteggio);
            EXPECT_EQ(r[i].posizione, std::to_string(std::stoi(r[i - 1].posizione) + 1));
        } else {
            EXPECT_EQ(r[i].posizione, "1");
        }
        if (consigliere.count(r[i].esercizio)) {
            EXPECT_EQ(consigliere[r[i].esercizio], r[i].profittoConsigliere);
        }
        consigliere[r[i].esercizio] = r[i].profittoConsigliere;
    }
    EXPECT_EQ(consigliere.size(), 2u);
    const std::string csv = risultatiCsv(classe);
    const std::size_t titoli = csv.find("\r\n\r\nFile;Esercizio;Posizione;");
    ASSERT_NE(titoli, std::string::npos);
    EXPECT_EQ(std::count(csv.begin(), csv.begin() + titoli, '\n'), std::ssize(classe.intestazione) - 1);
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), std::ssize(classe.intestazione) + 1 + 32);
}

// --- the table ----------------------------------------------------------------

/// A row as the tests read it: the file's name, the rank, the days, the state and the notes.
std::string riga(const TRisultato& x, const TCartellaProvvisoria& cartella) {
    std::string nota = x.note;
    for (std::size_t p; (p = nota.find(cartella.percorso() + "/")) != std::string::npos;)
        nota.erase(p, cartella.percorso().size() + 1);
    return std::filesystem::path(x.file).filename().string() + " " + x.posizione + " " + x.giorni + " " + x.stato +
           " [" + nota + "]";
}

std::vector<std::string> righe(const TClasse& c, const TCartellaProvvisoria& cartella) {
    std::vector<std::string> t;
    for (const TRisultato& x : c.righe) t.push_back(riga(x, cartella));
    return t;
}

TEST(Classe, InClassificaSoloLeCorseCompleteDellEsercizio) {
    TCartellaProvvisoria cartella;
    const TEsercizio esercizio = esercizioDiProva();
    const auto salva = [&](const std::string& nome, const TCorsa& c) {
        salvaFileCorsa(cartella.file(nome), c.giornale());
    };
    salva("a.simcorsa", studente(esercizio, 30, "9", 4));
    salva("b.simcorsa", studente(esercizio, 30, "9", 4));  // the same play as a's
    salva("c.simcorsa", studente(esercizio, 30, "20", 2));
    salva("d.simcorsa", studente(esercizio, 29, "4", 4));  // stopped early: not ranked
    salva("e.simcorsa", studente(esercizio, 31, "4", 4));  // played past the length: neither
    TEsercizio altro = esercizio;
    altro.seme = 777;
    salva("f.simcorsa", studente(altro, 30, "9", 4));

    const TClasse classe = risultatiClasse({cartella.percorso()});
    const bool primoEsercizio = improntaDi(esercizio) < improntaDi(altro);
    std::vector<std::string> attese = {
        "a.simcorsa 1 30 verificata [stessa partita di b.simcorsa]",
        "b.simcorsa 1 30 verificata [stessa partita di a.simcorsa]",
        "c.simcorsa 3 30 verificata []",
        "e.simcorsa  31 oltre la durata: 31 giorni su 30 []",
        "d.simcorsa  29 incompleta: 29 giorni su 30 []",
    };
    attese.insert(primoEsercizio ? attese.begin() + 3 : attese.begin(), "f.simcorsa 1 30 verificata []");
    EXPECT_EQ(righe(classe, cartella), attese);

    // The teacher names the exercise: the other is listed apart, after the incomplete ones.
    const TClasse scelti = risultatiClasse({cartella.percorso()}, {improntaDi(altro), std::nullopt, {}, {}, {}, {}});
    EXPECT_EQ(righe(scelti, cartella), (std::vector<std::string>{
                                           "f.simcorsa 1 30 verificata []",
                                           "a.simcorsa  30 altro esercizio [stessa partita di b.simcorsa]",
                                           "b.simcorsa  30 altro esercizio [stessa partita di a.simcorsa]",
                                           "c.simcorsa  30 altro esercizio []",
                                           "d.simcorsa  29 altro esercizio []",
                                           "e.simcorsa  31 altro esercizio []",
                                       }));
    EXPECT_TRUE(std::any_of(scelti.intestazione.begin(), scelti.intestazione.end(),
                            [&](const std::string& t) { return t.find(impronta(altro)) != std::string::npos; }));
}

// Files that played the same orders on the same days are the same game,
// whatever else their lines hold.
TEST(Classe, LeCopieSonoTrovateDaCioCheHannoGiocato) {
    TCartellaProvvisoria cartella;
    const std::string buona = corsaCon({});
    scriviContenuto(cartella.file("a.simcorsa"), buona);
    scriviContenuto(cartella.file("b.simcorsa"), corsaCon([](TCorsa& c, FinestreFinte&) { c.vista(); }));
    // Typed with zeros: the same orders.
    salvaFileCorsa(cartella.file("c.simcorsa"), studente(esercizioDiProva(), 30, "009", 4).giornale());
    TCorsa quasi = studente(esercizioDiProva(), 27, "9", 4);
    FinestreFinte f;
    for (int g = 27; g < 30; ++g) {
        quasi.sim.stato.ordine_N2 = "3";
        quasi.passo(f);
    }
    salvaFileCorsa(cartella.file("d.simcorsa"), quasi.giornale());
    EXPECT_EQ(righe(risultatiClasse({cartella.percorso()}), cartella),
              (std::vector<std::string>{
                  "a.simcorsa 1 30 verificata [stessa partita di b.simcorsa]",
                  "b.simcorsa 1 30 verificata [stessa partita di a.simcorsa]",
                  "c.simcorsa 1 30 verificata [stessa partita di a.simcorsa]",
                  "d.simcorsa 4 30 verificata [quasi uguale a a.simcorsa (3 giorni diversi)]",
              }));
}

TEST(Classe, InModoCasualiUnaClassificaAParte) {
    TCartellaProvvisoria cartella;
    TEsercizio casuali = esercizioDiProva();
    casuali.parametri.TipoVendite = "casuali";
    salvaFileCorsa(cartella.file("a.simcorsa"), studente(casuali, 30, "9", 4).giornale());
    salvaFileCorsa(cartella.file("b.simcorsa"), studente(casuali, 30, "20", 3).giornale());
    const TClasse classe = risultatiClasse({cartella.percorso()});
    ASSERT_EQ(classe.righe.size(), 2u);
    for (const TRisultato& r : classe.righe) {
        EXPECT_EQ(r.stato, "verificata");
        EXPECT_EQ(r.note, "domanda non verificabile (modo casuali)");
    }
    // Ranked by the profit less the advisor's on the same demand.
    EXPECT_EQ(classe.righe[0].posizione, "1");
    EXPECT_EQ(classe.righe[1].posizione, "2");
    EXPECT_GT(LeggiImporto(classe.righe[0].differenza), LeggiImporto(classe.righe[1].differenza));
    EXPECT_TRUE(std::any_of(classe.intestazione.begin(), classe.intestazione.end(),
                            [](const std::string& t) { return t.find("«casuali»") != std::string::npos; }));
}

// A lesson's own table: the teacher's program played every run, and ended
// the lesson before the exercise's length.
TEST(Classe, LaLezioneClassificaAiGiorniRaggiunti) {
    TCartellaProvvisoria cartella;
    const TEsercizio esercizio = esercizioDiProva();
    salvaFileCorsa(cartella.file("squadra-001.simcorsa"), studente(esercizio, 10, "9", 4).giornale());
    salvaFileCorsa(cartella.file("squadra-002.simcorsa"), studente(esercizio, 10, "30", 2).giornale());
    const TClasse classe =
        risultatiClasse({cartella.percorso()}, {improntaDi(esercizio), std::nullopt, OrigineCorse::Lezione, {}, {}, {}});
    const std::vector<std::string> r = righe(classe, cartella);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].substr(r[0].find(' ')), " 1 10 giocata in aula [10 giorni su 30: la lezione è finita prima]");
    EXPECT_EQ(r[1].substr(r[1].find(' ')), " 2 10 giocata in aula [10 giorni su 30: la lezione è finita prima]");
    EXPECT_NE(classe.intestazione.front().find("«giocata in aula»"), std::string::npos);
    // Handed in, the same files are incomplete.
    for (const TRisultato& x : risultatiClasse({cartella.percorso()}).righe)
        EXPECT_EQ(x.stato, "incompleta: 10 giorni su 30");
}

// An exercise known only by a fingerprint of an earlier version: its runs
// are found by it, and marked, since a forged exercise can share it.
TEST(Classe, UnImprontaDiFormatoVecchio) {
    TCartellaProvvisoria cartella;
    const TEsercizio esercizio = esercizioDiProva();
    salvaFileCorsa(cartella.file("a.simcorsa"), studente(esercizio, 30, "9", 4).giornale());
    TEsercizio altro = esercizio;
    altro.seme = 1;
    salvaFileCorsa(cartella.file("b.simcorsa"), studente(altro, 30, "9", 4).giornale());
    const TClasse classe =
        risultatiClasse({cartella.percorso()}, {std::nullopt, improntaDiFormatoVecchio(esercizio), {}, {}, {}, {}});
    EXPECT_EQ(righe(classe, cartella), (std::vector<std::string>{
                                           "a.simcorsa 1 30 verificata [impronta di formato vecchio]",
                                           "b.simcorsa  30 altro esercizio []",
                                       }));
}

TEST(Classe, ContaIGiorniAnnullatiEQuelliDelConsigliere) {
    TCartellaProvvisoria cartella;
    TCorsa corsa;
    FinestreFinte finestre;
    corsa.sim.parametri.durata = "10";
    corsa.conferma();
    corsa.passo(finestre);
    corsa.annullaUltimoGiorno();
    corsa.automatica(finestre);
    salvaFileCorsa(cartella.file("c.simcorsa"), corsa.giornale());
    const std::vector<TRisultato> r = risultatiClasse({cartella.file("c.simcorsa")}).righe;
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].stato, "verificata");
    EXPECT_EQ(r[0].annullamenti, "1");
    EXPECT_EQ(r[0].giorniConsigliere, "10");
    EXPECT_EQ(r[0].esercizio, impronta({corsa.sim.parametri, corsa.giornale().inizio().sim.generatore.Seme, {}, {}}));
}

TEST(Classe, ICostiEIlProfittoSonoQuelliCheIGiorniHannoPrenotato) {
    TCartellaProvvisoria cartella;
    TEsercizio esercizio;
    esercizio.parametri.durata = "11";
    TCorsa corsa = studente(esercizio, 10, "14", 4);
    // The last day ships shop 1's order, then stops at shop 2's: the
    // shipment is charged, but Ord_TN and Profitto do not hold it yet.
    corsa.sim.stato.ordine_N1 = "5";
    corsa.sim.stato.ordine_N2 = "x";
    FinestreFinte finestre;
    EXPECT_THROW(corsa.passo(finestre), ErroreConversione);
    salvaFileCorsa(cartella.file("c.simcorsa"), corsa.giornale());
    const std::vector<TRisultato> r = risultatiClasse({cartella.file("c.simcorsa")}).righe;
    ASSERT_EQ(r.size(), 1u);
    ASSERT_EQ(r[0].stato, "verificata");
    const TStatoSimulazione& s = corsa.sim.stato;
    EXPECT_EQ(LeggiImporto(r[0].ordini).conteggio, LeggiImporto(s.Ord_TN).conteggio + 25000);
    EXPECT_EQ(LeggiImporto(r[0].profitto).conteggio, profittoEsatto(s)->conteggio - 25000);
    EXPECT_EQ(r[0].acquisti, s.Acq_TN.str());
    EXPECT_EQ(r[0].mantenimento, s.Mant_TN.str());
}

TEST(Classe, OgniVoceDellaCartellaEUnaRigaAncheQuandoNonSiLegge) {
    TCartellaProvvisoria cartella;
    const std::string buona = corsaCon({});
    namespace fs = std::filesystem;
    for (const char* nome : {"Rossi.SIMCORSA", "Verdi.simcorsa.txt", "=1+1.simcorsa", "altra/Bianchi.simcorsa",
                             "chiusa/Neri.simcorsa", "leggimi.txt"}) {
        fs::create_directories(fs::path(cartella.file(nome)).parent_path());
        scriviContenuto(cartella.file(nome), buona);
    }
    ASSERT_EQ(::mkfifo(cartella.file("x.simcorsa").c_str(), 0644), 0);
    for (const char* c : {"", "altra"})
        fs::permissions(cartella.file(c), fs::perms::all & ~fs::perms::others_write & ~fs::perms::group_write);
    fs::permissions(cartella.file("chiusa"), fs::perms::none);

    const std::string righe = nelFiglio(
        [&] {
            std::string t;
            for (const TRisultato& r : risultatiClasse({cartella.percorso()}).righe) {
                t += r.file.substr(cartella.percorso().size() + 1) + " | " + r.stato + "\n";
            }
            return t;
        },
        true);
    EXPECT_EQ(righe,
              "=1+1.simcorsa | verificata\n"
              "Rossi.SIMCORSA | verificata\n"
              "Verdi.simcorsa.txt | verificata\n"
              "altra/Bianchi.simcorsa | verificata\n"
              "chiusa | illeggibile: permesso negato\n"
              "x.simcorsa | illeggibile: non è un file ordinario\n");
    fs::permissions(cartella.file("chiusa"), fs::perms::owner_all);
}

// The same file reached twice is one row; a name that passes for another's
// shows what it holds.
TEST(Classe, OgniFileUnaVoltaOgniNomeComE) {
    TCartellaProvvisoria cartella;
    namespace fs = std::filesystem;
    fs::create_directories(cartella.file("consegne"));
    scriviContenuto(cartella.file("consegne/Rossi.simcorsa"), corsaCon({}));
    fs::create_symlink("Rossi.simcorsa", cartella.file("consegne/Verdi.simcorsa"));
    fs::create_hard_link(cartella.file("consegne/Rossi.simcorsa"), cartella.file("consegne/Bianchi.simcorsa"));
    scriviContenuto(cartella.file("consegne/R\xD0\xBEssi.simcorsa"), corsaCon({}));
    const std::string consegne = cartella.file("consegne");
    EXPECT_EQ(righe(risultatiClasse({consegne, consegne}), cartella),
              (std::vector<std::string>{
                  "Bianchi.simcorsa 1 30 verificata [stessa partita di consegne/R<U+043E>ssi.simcorsa]",
                  "R<U+043E>ssi.simcorsa 1 30 verificata [stessa partita di consegne/Bianchi.simcorsa; nome con "
                  "caratteri ambigui]",
                  "Bianchi.simcorsa   stesso file di " + consegne + "/Bianchi.simcorsa []",
                  "Rossi.simcorsa   stesso file di " + consegne + "/Bianchi.simcorsa []",
                  "Rossi.simcorsa   stesso file di " + consegne + "/Bianchi.simcorsa []",
                  "R<U+043E>ssi.simcorsa   stesso file di " + consegne +
                      "/R<U+043E>ssi.simcorsa [nome con caratteri ambigui]",
                  "Verdi.simcorsa   stesso file di " + consegne + "/Bianchi.simcorsa []",
                  "Verdi.simcorsa   stesso file di " + consegne + "/Bianchi.simcorsa []",
              }));
}

// A row as a spreadsheet must read it: the figures numbers in either format,
// a file's name a text that can be no formula; the table's first rows say
// what it shows.
TEST(Classe, CsvConTestiENumeri) {
    TRisultato r;
    r.file = "=1+1.simcorsa";
    r.esercizio = "ES-0A1B2C3D4E5F";
    r.posizione = "1";
    r.giorni = "200";
    r.profitto = "-919,48";
    r.livelloServizio = "93,5";
    r.vendutePerse = "12";
    r.acquisti = "7,5179";
    r.stato = "verificata";
    const TClasse classe{{"Una frase; con un punto e virgola, e una virgola."}, {r}, {}};
    const std::string it = risultatiCsv(classe), en = risultatiCsv(classe, FormatoCsv::Internazionale);
    EXPECT_EQ(it.substr(0, 60), "\"Una frase; con un punto e virgola, e una virgola.\"\r\n\r\nFile;");
    const std::size_t dati = it.find("\r\n", it.find("\r\nFile;") + 2) + 2,
                      datiEn = en.find("\r\n", en.find("\r\nFile,") + 2) + 2;
    EXPECT_EQ(it.substr(dati, 37), "'=1+1.simcorsa;ES-0A1B2C3D4E5F;1;200;");
    EXPECT_EQ(en.substr(datiEn, 37), "'=1+1.simcorsa,ES-0A1B2C3D4E5F,1,200,");
    for (const char* campo : {";\"-919,48\";", ";\"93,5\";", ";12;", ";\"7,5179\";", ";verificata;\r\n"}) {
        EXPECT_NE(it.find(campo), std::string::npos) << campo;
    }
    for (const char* campo : {",-919.48,", ",93.5,", ",12,", ",7.5179,", ",verificata,\r\n"}) {
        EXPECT_NE(en.find(campo), std::string::npos) << campo;
    }
}

}  // namespace
}  // namespace sim
