// SPDX-License-Identifier: GPL-3.0-or-later
// A class's results, and the exercise that gives every student the same
// demands.

#include <gtest/gtest.h>

#include <filesystem>

#include "Aiuti.h"
#include "Cartella.h"
#include "FinestreFinte.h"
#include "app/Classe.h"
#include "app/FileCorsa.h"
#include "app/FileEsercizio.h"
#include "app/Gestori.h"
#include "model/Numeri.h"
#include "model/Registro.h"

namespace sim {
namespace {

/// A student who starts from the exercise and plays `giorni` days, ordering
/// `ordine` for shop 1 every `ogni` days.
TCorsa studente(const TEsercizio& esercizio, int giorni, const char* ordine, int ogni) {
    TCorsa corsa;
    FinestreFinte finestre;
    corsa.sim.parametri = esercizio.parametri;
    corsa.sim.generatore.Seme = esercizio.seme;
    corsa.nuova();
    corsa.conferma();
    for (int g = 0; g < giorni; ++g) {
        if (g % ogni == 0) corsa.sim.stato.ordine_N1 = ordine;
        corsa.passo(finestre);
    }
    return corsa;
}

std::vector<std::string> domande(const TGiornale& g) {
    std::vector<std::string> d;
    for (const TGiornoRegistro& giorno : giorniDi(g)) {
        for (std::size_t s = 1; s < 4; ++s) d.push_back(std::to_string(*giorno.siti[s].domanda));
    }
    return d;
}

TEST(Esercizio, DueStudentiStesseDomandeGiornoPerGiorno) {
    TEsercizio esercizio;
    esercizio.seme = 4242;
    const TCorsa a = studente(esercizio, 120, "14", 5), b = studente(esercizio, 120, "30", 11);
    EXPECT_NE(a.sim.stato.Profitto.str(), b.sim.stato.Profitto.str());
    EXPECT_EQ(domande(a.giornale()), domande(b.giornale()));
}

TEST(Esercizio, ApertoDallInsegnanteIniziaUnaCorsaNuova) {
    TCartellaProvvisoria cartella;
    const std::string file = cartella.file("esercizio.simesercizio");
    TCorsa insegnante;
    FinestreFinte finestre;
    TGestori gestori{insegnante, finestre};
    insegnante.sim.parametri.venditemax = "7";
    insegnante.sim.parametri.durata = "90";
    insegnante.sim.generatore.Seme = 99;
    ASSERT_TRUE(gestori.salvaEsercizio(file));

    TCorsa corsa;
    FinestreFinte altre;
    TGestori studente{corsa, altre};
    corsa.sim.stato.giorno = "37";
    EXPECT_TRUE(studente.apriEsercizio(file));
    EXPECT_EQ(altre.registro, (std::vector<std::string>{"nascosto spento", "apri Dati conferma"}));
    EXPECT_EQ(corsa.sim.parametri.venditemax, "7");
    EXPECT_EQ(corsa.sim.parametri.durata, "90");
    EXPECT_EQ(corsa.sim.generatore.Seme, 99u);
    EXPECT_EQ(corsa.sim.stato.giorno, "0");

    scriviContenuto(file, contenutoDi(file).substr(0, 30));
    altre.registro.clear();
    EXPECT_FALSE(studente.apriEsercizio(file));  // a bad file: its error, and nothing else
    ASSERT_EQ(altre.registro.size(), 1u);
    EXPECT_EQ(altre.registro[0].rfind("errore: Impossibile aprire", 0), 0u) << altre.registro[0];
    EXPECT_EQ(corsa.sim.parametri.venditemax, "7");

    // Named at start-up, a bad exercise leaves the parameters to confirm.
    TCorsa avvio;
    FinestreFinte finestreAvvio;
    TGestori gestoriAvvio{avvio, finestreAvvio};
    gestoriAvvio.attivazione(file);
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
    salvaFileCorsa(cartella.file("altro.simcorsa"), studente(altro, 50, "14", 5).giornale());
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

    const std::vector<TRisultato> r = risultatiClasse({cartella.percorso()});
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
    const std::string csv = risultatiCsv(r);
    EXPECT_EQ(csv.substr(0, 22), "File;Esercizio;Posizio");
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 32);
}

// A row as a spreadsheet must read it: the figures numbers in either format,
// a file's name a text that can be no formula.
TEST(Classe, CsvConTestiENumeri) {
    TRisultato r;
    r.file = "=1+1.simcorsa";
    r.esercizio = "0A1B2C3D";
    r.posizione = "1";
    r.giorni = "200";
    r.profitto = "-919,48";
    r.livelloServizio = "93,5";
    r.vendutePerse = "12";
    r.acquisti = "7,5179";
    r.stato = "verificata";
    const std::string it = risultatiCsv({r}), en = risultatiCsv({r}, FormatoCsv::Internazionale);
    EXPECT_EQ(it.substr(it.find("\r\n") + 2, 30), "'=1+1.simcorsa;0A1B2C3D;1;200;");
    EXPECT_EQ(en.substr(en.find("\r\n") + 2, 30), "'=1+1.simcorsa,0A1B2C3D,1,200,");
    for (const char* campo : {";\"-919,48\";", ";\"93,5\";", ";12;", ";\"7,5179\";", ";verificata\r\n"}) {
        EXPECT_NE(it.find(campo), std::string::npos) << campo;
    }
    for (const char* campo : {",-919.48,", ",93.5,", ",12,", ",7.5179,", ",verificata\r\n"}) {
        EXPECT_NE(en.find(campo), std::string::npos) << campo;
    }
}

}  // namespace
}  // namespace sim
