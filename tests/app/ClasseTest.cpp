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

/// A student who starts from the exercise and plays `giorni` days, ordering
/// `ordine` for shop 1 every `ogni` days.
TCorsa studente(const TEsercizio& esercizio, int giorni, const char* ordine, int ogni) {
    // The parameters and the seed go in before nuova() and conferma(), so that the run confirmed
    // is the exercise's and not one with the default settings.
    TCorsa corsa;
    FinestreFinte finestre;
    corsa.sim.parametri = esercizio.parametri;
    corsa.sim.generatore.Seme = esercizio.seme;
    corsa.nuova();
    corsa.conferma();
    for (int g = 0; g < giorni; ++g) {
        // Day 0 always orders: with ogni = 5 the order is written before days 0, 5, 10 and so on.
        // On the other days the field stays as the last step left it.
        if (g % ogni == 0) corsa.sim.stato.ordine_N1 = ordine;
        corsa.passo(finestre);
    }
    return corsa;
}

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

// Puts 31 runs in one folder, 30 of one exercise and one of another. Two are altered and one is
// cut, which leaves 28 verified: 27 of the first exercise and the one of the second.
TEST(Classe, TrentaCorseDueAlterateUnaTroncata) {
    TCartellaProvvisoria cartella;
    TEsercizio esercizio;
    esercizio.seme = 2026;
    for (int i = 0; i < 30; ++i) {
        // Orders go from "5" to "34" and the intervals from 3 to 7 days, so the students play
        // differently on the same demands.
        const TCorsa c = studente(esercizio, 200, std::to_string(5 + i).c_str(), 3 + i % 5);
        salvaFileCorsa(cartella.file("studente" + std::to_string(100 + i) + ".simcorsa"), c.giornale());
    }
    TEsercizio altro;  // another exercise: ranked apart
    altro.seme = 7;
    salvaFileCorsa(cartella.file("altro.simcorsa"), studente(altro, 50, "14", 5).giornale());
    // Two edited by hand: a figure of day 57, a sale of day 120; one cut short.
    const auto altera = [&](const std::string& nome, const std::string& giorno, const std::string& campo) {
        // Edits the file in place of a cheating student: one digit is put in front of a figure in
        // the record of the given day.
        const std::string file = cartella.file(nome);
        std::string t = contenutoDi(file);
        // The text after "=>" is matched together with the day, so the search lands on that day's
        // outcome and not on an earlier mention of the same number.
        const std::size_t riga = t.find(" => giorno=\"" + giorno + "\"");
        // The 3 stands for the space before the name and the =" after it. For Profitto the match
        // is 11 characters long, 8 + 3, and the insertion falls just inside the opening quote.
        const std::size_t c = t.find(" " + campo + "=\"", riga) + campo.size() + 3;
        t.insert(c, "1");
        scriviContenuto(file, t);
    };
    altera("studente107.simcorsa", "57", "Profitto");
    altera("studente121.simcorsa", "120", "Ric_TN");
    const std::string troncato = cartella.file("studente113.simcorsa");
    const std::string intero = contenutoDi(troncato);
    // Half of the text loses the closing line and probably ends inside a record, which must be
    // told apart from an alteration.
    scriviContenuto(troncato, intero.substr(0, intero.size() / 2));

    const std::vector<TRisultato> r = risultatiClasse({cartella.percorso()});
    // One row per file: altered and truncated runs are listed too, not dropped.
    ASSERT_EQ(r.size(), 31u);
    std::map<std::string, std::string> stati;
    // Results carry the whole path, and the temporary folder's name is not known beforehand, so
    // the states are keyed by the bare file name.
    for (const TRisultato& x : r) stati[std::filesystem::path(x.file).filename()] = x.stato;
    // The day reported is the one whose figure was touched, although the days after it are still
    // as they were written.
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
            // Amounts are compared by their count and not as text, where "9,00" would come after
            // "10,00".
            EXPECT_GE(LeggiImporto(r[i - 1].profitto).conteggio, LeggiImporto(r[i].profitto).conteggio);
            // Positions go up by exactly one here because no two of these runs tie. With a tie the
            // position would repeat and then skip, as the test on separate rankings shows.
            EXPECT_EQ(r[i].posizione, std::to_string(std::stoi(r[i - 1].posizione) + 1));
        } else {
            // A change of exercise starts a new ranking from 1.
            EXPECT_EQ(r[i].posizione, "1");
        }
        if (consigliere.count(r[i].esercizio)) {
            EXPECT_EQ(consigliere[r[i].esercizio], r[i].profittoConsigliere);
        }
        consigliere[r[i].esercizio] = r[i].profittoConsigliere;
    }
    // Exactly two exercises were met among the verified rows, so the loop above has checked both
    // groups and not a single merged one.
    EXPECT_EQ(consigliere.size(), 2u);
    const std::string csv = risultatiCsv(r);
    EXPECT_EQ(csv.substr(0, 22), "File;Esercizio;Posizio");
    // The heading and the 31 runs make 32 lines, each with its own line end, the last included.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 32);
}

// --- forgeries ----------------------------------------------------------------

/// An honest student of the exercise, 30 days, then `trucco` as a console
/// or the windows would do it; the run's file text.
std::string corsaCon(const std::function<void(TCorsa&, FinestreFinte&)>& trucco) {
    TEsercizio esercizio;
    esercizio.seme = 4242;
    // The run is made as long as the days played, so the honest text is a finished run and a
    // forgery is the only thing wrong with it.
    esercizio.parametri.durata = "30";
    TCorsa corsa = studente(esercizio, 30, "9", 4);
    FinestreFinte finestre;
    // An empty function gives the honest run itself, which the cases that edit the text start
    // from.
    if (trucco) trucco(corsa, finestre);
    // Brings into the journal what the trick set directly in the state. Only the journal is
    // written out, so a change made without a further step would otherwise leave no trace in the
    // text.
    corsa.registraImpostazioni();
    return scriviCorsa(corsa.giornale());
}

/// A line put in before the closing one, which is counted again.
std::string conRiga(std::string testo, const std::string& riga) {
    // The search goes from the end, so the closing line is found even if the same words occur
    // earlier. The number starts 12 characters on, the length of "fine eventi=".
    const std::size_t fine = testo.rfind("fine eventi=");
    const int eventi = std::stoi(testo.substr(fine + 12));
    // Everything from the closing line on is replaced. A count of 40 becomes 41, so the forged
    // line agrees with the total and has to be caught by what it says.
    return testo.replace(fine, std::string::npos, riga + "\nfine eventi=" + std::to_string(eventi + 1) + "\n");
}

// The text comes from a function, so each run is played when its own test executes and not while
// the table is being registered.
struct CasoTrucco {
    const char* nome;
    std::function<std::string()> file;
    const char* stato;
};

class Trucco : public testing::TestWithParam<CasoTrucco> {};

// A forged run still gets its row, with the reason in the state, but no place in the ranking.
TEST_P(Trucco, NonEVerificato) {
    TCartellaProvvisoria cartella;
    scriviContenuto(cartella.file("furbo.simcorsa"), GetParam().file());
    const std::vector<TRisultato> r = risultatiClasse({cartella.percorso()});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].stato, GetParam().stato);
    EXPECT_EQ(r[0].posizione, "");
}

// Builds a case that sets one field of the state after the 30 honest days, as a console would. The
// inner function keeps the pointer to the text and not a copy, so the argument must be a literal
// or live as long as the table.
const auto impostaDopo = [](CampoStato campo, const char* testo) {
    return [campo, testo] { return corsaCon([=](TCorsa& c, FinestreFinte&) { c.sim.stato.*campo = testo; }); };
};

// Forgeries fall into three kinds, told apart by the state: "non ammessa" for a change that a
// player may not make, "malformata" or "troncata" for a damaged structure, and "alterata" for a
// figure that replaying does not give. All the days named are 30, the last one played, except for
// the altered digit at day 12.
INSTANTIATE_TEST_SUITE_P(
    Classe, Trucco,
    testing::Values(CasoTrucco{"RicaviScrittiAMano", [] { return conRiga(corsaCon({}), "testo Ric_TN=\"9999999\""); },
                               "non ammessa: Ric_TN impostato al giorno 30"},
                    CasoTrucco{"MantenimentoScrittoAMano",
                               [] { return conRiga(corsaCon({}), "testo Mant_TN=\"-500000\""); },
                               "non ammessa: Mant_TN impostato al giorno 30"},
                    CasoTrucco{"GiorniScrittiAMano", [] { return conRiga(corsaCon({}), "testo giorno=\"200\""); },
                               "non ammessa: giorno impostato al giorno 30"},
                    CasoTrucco{"RigaAggiuntaInFondo", [] { return corsaCon({}) + "testo Ric_TN=\"9999999\"\n"; },
                               "malformata: riga 44: righe dopo la riga di fine"},
                    CasoTrucco{"RigaAggiuntaAUnaCorsaDellaPrimaVersione",
                               [] {
                                   std::string t = corsaCon({});
                                   // The new heading is 20 characters with its line end and takes
                                   // the place of as many, so the rest of the text does not move.
                                   t.replace(0, 20, "simulazione-corsa 1\n");
                                   // The closing line goes, and the forged line becomes the last.
                                   // Without that line the text is still not called truncated
                                   // under this heading: the forbidden setting is what gets
                                   // reported.
                                   return t.erase(t.rfind("fine ")) + "testo Ric_TN=\"9999999\"\n";
                               },
                               "non ammessa: Ric_TN impostato al giorno 30"},
                    CasoTrucco{"RicavoDiUnNegozioDallaConsole", impostaDopo(&TStatoSimulazione::Ric_N1, "50000"),
                               "non ammessa: Ric_N1 impostato al giorno 30"},
                    CasoTrucco{"ScortaDallaConsole", impostaDopo(&TStatoSimulazione::Pos_N1, "40"),
                               "non ammessa: MenuGEN.Pos_N1 impostato al giorno 30"},
                    CasoTrucco{"MantenimentoDallaConsole", impostaDopo(&TStatoSimulazione::Mant_M, "0"),
                               "non ammessa: Mant_M impostato al giorno 30"},
                    CasoTrucco{"DomandaSceltaOgniGiorno",
                               [] {
                                   return corsaCon([](TCorsa& c, FinestreFinte& f) {
                                       // Choosing the seed again before a step would let a player
                                       // pick the demands of the day to come.
                                       c.sim.generatore.Seme = 0;
                                       c.passo(f);
                                   });
                               },
                               "non ammessa: Seme impostato al giorno 30"},
                    CasoTrucco{"ScorteRiempiteDaUnaSecondaConferma",
                               [] {
                                   return corsaCon([](TCorsa& c, FinestreFinte& f) {
                                       // The second confirmation is itself what gets refused; the
                                       // step after it only makes the run go on from there.
                                       c.conferma();
                                       c.passo(f);
                                   });
                               },
                               "non ammessa: una seconda conferma dei dati al giorno 30"},
                    CasoTrucco{"PrezzoCambiatoInVediDati",
                               [] {
                                   return corsaCon([](TCorsa& c, FinestreFinte& f) {
                                       c.vista();
                                       // The price is changed while the data are merely being
                                       // viewed, after the confirmation, and the step then plays a
                                       // day with it.
                                       c.sim.parametri.R_pezzo = "10000";
                                       c.passo(f);
                                   });
                               },
                               "non ammessa: Dati.R_pezzo cambiato dopo la conferma al giorno 30"},
                    CasoTrucco{"TroncataAFineRiga",
                               [] {
                                   const std::string t = corsaCon({});
                                   // The cut falls exactly where the last day's line begins, so
                                   // each line left is whole. Only the missing end tells that the
                                   // run is incomplete.
                                   return t.substr(0, t.rfind("giorno "));
                               },
                               "troncata"},
                    CasoTrucco{"UnaCifraCambiata",
                               [] {
                                   std::string t = corsaCon({});
                                   // Looks for Ric_TN from day 12's record on, then skips the 8
                                   // characters of the name, the equals sign and the quote, to put
                                   // the extra digit in front of the figure.
                                   const std::size_t p = t.find("Ric_TN=\"", t.find(" => giorno=\"12\"")) + 8;
                                   return t.insert(p, "1");
                               },
                               "alterata al giorno 12"}),
    [](const auto& i) { return std::string(i.param.nome); });

// --- the table ----------------------------------------------------------------

TEST(Classe, OgniEsercizioEOgniDurataHannoLaLoroClassifica) {
    // Five runs make three rankings: a, b and c share exercise and length, d stops after 25 days,
    // and e belongs to another seed.
    TCartellaProvvisoria cartella;
    TEsercizio esercizio;
    esercizio.seme = 4242;
    esercizio.parametri.durata = "30";
    const auto salva = [&](const std::string& nome, const TCorsa& c) {
        salvaFileCorsa(cartella.file(nome), c.giornale());
    };
    salva("a.simcorsa", studente(esercizio, 30, "9", 4));
    salva("b.simcorsa", studente(esercizio, 30, "9", 4));  // the same play as a's
    salva("c.simcorsa", studente(esercizio, 30, "20", 2));
    salva("d.simcorsa", studente(esercizio, 25, "9", 4));  // stopped early: ranked apart
    TEsercizio altro = esercizio;
    altro.seme = 777;
    salva("e.simcorsa", studente(altro, 30, "9", 4));

    const std::vector<TRisultato> r = risultatiClasse({cartella.percorso()});
    std::vector<std::string> righe;
    for (const TRisultato& x : r) {
        // Each result becomes one line of name, position, days, state and note, so a failure shows
        // the whole table at once.
        righe.push_back(std::filesystem::path(x.file).filename().string() + " " + x.posizione + " " + x.giorni + " " +
                        x.stato + " [" + x.note + "]");
    }
    // Groups are ordered by the exercise's fingerprint, whose value the test does not fix. It
    // works out which of the two comes first instead of assuming it.
    const bool primoEsercizio = impronta(esercizio) < impronta(altro);
    // Equal plays share position 1 and each names the other in its note; the next run is third,
    // not second. The shorter run is first in a ranking of its own, with the days it played in the
    // note.
    std::vector<std::string> attese = {
        "a.simcorsa 1 30 verificata [uguale a " + cartella.file("b.simcorsa") + "]",
        "b.simcorsa 1 30 verificata [uguale a " + cartella.file("a.simcorsa") + "]",
        "c.simcorsa 3 30 verificata []",
        "d.simcorsa 1 25 verificata [25 giorni su 30]",
    };
    attese.insert(primoEsercizio ? attese.end() : attese.begin(), "e.simcorsa 1 30 verificata []");
    EXPECT_EQ(righe, attese);
    // Compares a with c, the first and the third of their group. They are rows 0 and 2 when this
    // exercise comes first, and rows 1 and 3 when e's row stands before them.
    EXPECT_GT(LeggiImporto(r[primoEsercizio ? 0 : 1].profitto), LeggiImporto(r[primoEsercizio ? 2 : 3].profitto));

    // The teacher names the exercise: the other is listed apart.
    const std::vector<TRisultato> scelti = risultatiClasse({cartella.percorso()}, impronta(altro));
    EXPECT_EQ(std::filesystem::path(scelti[0].file).filename(), "e.simcorsa");
    EXPECT_EQ(scelti[0].posizione, "1");
    // Runs of other exercises stay in the list, so that a student who played the wrong one is
    // seen, but they get no position even though they were verified before.
    for (std::size_t i = 1; i < scelti.size(); ++i) {
        EXPECT_EQ(scelti[i].stato, "altro esercizio");
        EXPECT_EQ(scelti[i].posizione, "");
    }
}

// One day is played by hand and undone, then the advisor plays the whole run. The undone day
// counts as one undo and takes nothing from the advisor's ten days.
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
    const std::vector<TRisultato> r = risultatiClasse({cartella.file("c.simcorsa")});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].stato, "verificata");
    EXPECT_EQ(r[0].annullamenti, "1");
    EXPECT_EQ(r[0].giorniConsigliere, "10");
    // The fingerprint is worked out again from the parameters and from the seed in the journal's
    // opening state, not from the generator as it stands after ten days.
    EXPECT_EQ(r[0].esercizio, impronta({corsa.sim.parametri, corsa.giornale().inizio().sim.generatore.Seme, {}}));
}

TEST(Classe, ICostiEIlProfittoSonoQuelliCheIGiorniHannoPrenotato) {
    TCartellaProvvisoria cartella;
    TCorsa corsa = studente(TEsercizio{}, 10, "14", 4);
    // The last day ships shop 1's order, then stops at shop 2's: the
    // shipment is charged, but Ord_TN and Profitto do not hold it yet.
    corsa.sim.stato.ordine_N1 = "5";
    // "x" is no number, so the step throws halfway through the day, after shop 1 has been served.
    // The run is saved in that state on purpose.
    corsa.sim.stato.ordine_N2 = "x";
    FinestreFinte finestre;
    EXPECT_THROW(corsa.passo(finestre), ErroreConversione);
    salvaFileCorsa(cartella.file("c.simcorsa"), corsa.giornale());
    const std::vector<TRisultato> r = risultatiClasse({cartella.file("c.simcorsa")});
    ASSERT_EQ(r.size(), 1u);
    ASSERT_EQ(r[0].stato, "verificata");
    const TStatoSimulazione& s = corsa.sim.stato;
    // The results add the shipment already charged: 25000 more in orders than the state's total
    // and, just below, 25000 less in profit, so the two figures stay consistent with each other.
    EXPECT_EQ(LeggiImporto(r[0].ordini).conteggio, LeggiImporto(s.Ord_TN).conteggio + 25000);
    EXPECT_EQ(LeggiImporto(r[0].profitto).conteggio, profittoEsatto(s)->conteggio - 25000);
    // The interrupted day leaves purchases and maintenance alone, so these must match the state's
    // text exactly.
    EXPECT_EQ(r[0].acquisti, s.Acq_TN.str());
    EXPECT_EQ(r[0].mantenimento, s.Mant_TN.str());
}

TEST(Classe, OgniVoceDellaCartellaEUnaRigaAncheQuandoNonSiLegge) {
    TCartellaProvvisoria cartella;
    // One honest text goes under every name, so any difference between the rows comes from the
    // name, the folder or the permissions.
    const std::string buona = corsaCon({});
    namespace fs = std::filesystem;
    // The extension counts in capitals too and with ".txt" after it, and subfolders are searched.
    // leggimi.txt holds a valid run but gets no row, because files are chosen by name.
    for (const char* nome : {"Rossi.SIMCORSA", "Verdi.simcorsa.txt", "=1+1.simcorsa", "altra/Bianchi.simcorsa",
                             "chiusa/Neri.simcorsa", "leggimi.txt"}) {
        fs::create_directories(fs::path(cartella.file(nome)).parent_path());
        scriviContenuto(cartella.file(nome), buona);
    }
    // A fifo with a run's extension: opening one that nobody writes to could wait for ever, so it
    // must be recognised and refused, yet still listed.
    ASSERT_EQ(::mkfifo(cartella.file("x.simcorsa").c_str(), 0644), 0);
    // Gives 0755 to the folder and to the subfolder that must be read: an ordinary user can enter
    // and list them, but only the owner can write there.
    for (const char* c : {"", "altra"})
        fs::permissions(cartella.file(c), fs::perms::all & ~fs::perms::others_write & ~fs::perms::group_write);
    // Without any permission the folder cannot be listed, so it stands in the table as one row
    // itself and its run is never named.
    fs::permissions(cartella.file("chiusa"), fs::perms::none);

    const std::string righe = nelFiglio(
        [&] {
            std::string t;
            for (const TRisultato& r : risultatiClasse({cartella.percorso()})) {
                // Cuts the temporary folder's path and the slash after it, which leaves names that
                // can be compared with fixed text.
                t += r.file.substr(cartella.percorso().size() + 1) + " | " + r.stato + "\n";
            }
            return t;
        },
        true);
    // The four verified copies tie, and their names then follow byte order: "=" before capitals,
    // and capitals before small letters. The two entries that could not be read come after them.
    EXPECT_EQ(righe,
              "=1+1.simcorsa | verificata\n"
              "Rossi.SIMCORSA | verificata\n"
              "Verdi.simcorsa.txt | verificata\n"
              "altra/Bianchi.simcorsa | verificata\n"
              "chiusa | illeggibile: permesso negato\n"
              "x.simcorsa | illeggibile: non è un file ordinario\n");
    // Gives the owner access again, since a folder with no permissions could not be emptied at the
    // end by an ordinary user.
    fs::permissions(cartella.file("chiusa"), fs::perms::owner_all);
}

// A row as a spreadsheet must read it: the figures numbers in either format,
// a file's name a text that can be no formula.
TEST(Classe, CsvConTestiENumeri) {
    // Only some fields are filled; the fields looked for below are found by their separators,
    // wherever the columns stand.
    TRisultato r;
    r.file = "=1+1.simcorsa";
    r.esercizio = "ES-0A1B2C3D";
    r.posizione = "1";
    r.giorni = "200";
    r.profitto = "-919,48";
    r.livelloServizio = "93,5";
    r.vendutePerse = "12";
    r.acquisti = "7,5179";
    r.stato = "verificata";
    // The same row in both formats: the default one separates with semicolons and keeps the
    // decimal comma, the international one separates with commas and writes a decimal point.
    const std::string it = risultatiCsv({r}), en = risultatiCsv({r}, FormatoCsv::Internazionale);
    // The first line end closes the heading, and the row starts two characters after it. The
    // apostrophe before "=1+1" is what keeps a spreadsheet from computing the name.
    EXPECT_EQ(it.substr(it.find("\r\n") + 2, 33), "'=1+1.simcorsa;ES-0A1B2C3D;1;200;");
    EXPECT_EQ(en.substr(en.find("\r\n") + 2, 33), "'=1+1.simcorsa,ES-0A1B2C3D,1,200,");
    // Figures with a decimal comma are put in quotes here, while the whole number 12 is not. The
    // last field is followed directly by the line end.
    for (const char* campo : {";\"-919,48\";", ";\"93,5\";", ";12;", ";\"7,5179\";", ";verificata;\r\n"}) {
        EXPECT_NE(it.find(campo), std::string::npos) << campo;
    }
    // The comma becomes a point, so "-919,48" is written -919.48 and needs no quotes even though
    // commas separate the fields.
    for (const char* campo : {",-919.48,", ",93.5,", ",12,", ",7.5179,", ",verificata,\r\n"}) {
        EXPECT_NE(en.find(campo), std::string::npos) << campo;
    }
}

}  // namespace
}  // namespace sim
