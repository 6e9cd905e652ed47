// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Exercise files: every parameter and the generator's state, written and
// read back; what is not an exercise; and the exercise's fingerprint.

#include <gtest/gtest.h>

#include "Aiuti.h"
#include "model/analisi/Esercizio.h"
#include "model/analisi/Registro.h"
#include "model/corsa/Corsa.h"

namespace sim {
namespace {

// Takes an exercise through its text form and back, and checks that nothing is lost on the way.
// The sample built here goes to scriviEsercizio, and leggiEsercizio must return equal parameters,
// seed and presentation. The table of defects starts from the same text and spoils it at fixed
// offsets or by removing known pieces, so changing the sample's values can break rows further
// down. The fingerprint is checked beside the text, as it must follow the parameters and the seed
// but ignore the presentation.
TEsercizio diProva() {
    TEsercizio e;
    e.parametri.durata = "150";
    e.parametri.TipoVendite = "Casuali \"no\"\n";  // any text, kept as typed
    e.parametri.C_scorte_N = "0,3";
    e.seme = 4294967295u;
    return e;
}

TEST(Esercizio, RilettoComeScritto) {
    for (const TPresentazione& p : {TPresentazione{}, TPresentazione{"Settimana \"3\"", "Riga 1\nRiga\t2\n"}}) {
        TEsercizio e = diProva();
        e.presentazione = p;
        const std::string testo = scriviEsercizio(e);
        // The first 23 characters are the heading with its version, then come a newline and the 10
        // characters of "esercizio ". Rows of the table below cut and insert at these same
        // offsets, 23 and 34.
        EXPECT_EQ(testo.substr(0, 34), "simulazione-esercizio 2\nesercizio ");
        EXPECT_EQ(testo.find("\npresentazione ") != std::string::npos, !p.vuota());  // no line that says nothing
        const TEsercizio letto = leggiEsercizio(testo);
        // Goes through the table of parameters by member pointer, so a parameter added to that
        // table is checked here without a change to the test.
        for (const TCampoParametro& c : campiParametri) {
            EXPECT_EQ((letto.parametri.*c.testo).str(), (e.parametri.*c.testo).str()) << c.nome;
        }
        EXPECT_EQ(letto.seme, e.seme);
        EXPECT_EQ(letto.presentazione, p);
        EXPECT_EQ(scriviEsercizio(letto), testo);
        EXPECT_EQ(impronta(letto), impronta(diProva()));  // the same exercise, however presented
    }
}

TEST(Esercizio, UnFileDellaPrimaVersioneSiLeggeAncora) {
    std::string testo = scriviEsercizio(diProva());
    // Replaces the 23 characters of the heading. The sample has no presentation, so the rest is
    // already valid in version 1, which admits no presentation line.
    testo.replace(0, 23, "simulazione-esercizio 1");
    const TEsercizio letto = leggiEsercizio(testo);
    EXPECT_EQ(letto.seme, diProva().seme);
    EXPECT_TRUE(letto.presentazione.vuota());
}

TEST(Esercizio, LImprontaDistingueGliEsercizi) {
    const TEsercizio a = diProva();
    TEsercizio b = a;
    EXPECT_EQ(improntaDi(a), improntaDi(b));
    const std::string t = impronta(a);
    ASSERT_EQ(t.size(), 15u);
    EXPECT_EQ(t.substr(0, 3), "ES-");
    EXPECT_EQ(t.find_first_not_of("0123456789ABCDEFGHJKMNPQRSTVWXYZ", 3), std::string::npos) << t;
    b.seme = 1;
    EXPECT_NE(improntaDi(a), improntaDi(b));
    b = a;
    b.parametri.durata = "151";
    EXPECT_NE(improntaDi(a), improntaDi(b));
    EXPECT_NE(impronta(a), impronta(b));
    // What students and teachers see does not change from version to version.
    TEsercizio predefinito;
    predefinito.seme = 12345;
    EXPECT_EQ(impronta(predefinito), "ES-TYJJQ27BANSB");
}

TEST(Esercizio, LImprontaDiFormatoVecchio) {
    // Earlier versions' 32 bits, which padding with zeros could match: the
    // forgery of a class's exercise with half the purchase cost.
    TEsercizio classe;
    classe.parametri.durata = "30";
    classe.seme = 4242;
    TEsercizio falso = classe;
    falso.parametri.C_pezzo_N = "35";
    falso.parametri.riduzione = std::string(21490, '0') + "0,875";
    falso.parametri.moltiplicatore = std::string(104365, '0') + "3";
    EXPECT_EQ(improntaDiFormatoVecchio(classe), "ES-8729703F");
    EXPECT_EQ(improntaDiFormatoVecchio(falso), "ES-8729703F");
    EXPECT_NE(improntaDi(falso), improntaDi(classe));
    EXPECT_TRUE(sembraImprontaVecchia("ES-8729703F"));
    for (const char* t : {"ES-8729703f", "ES-8729703", "ES-8729703F0", "ES-0123456789AB", "XS-8729703F"})
        EXPECT_FALSE(sembraImprontaVecchia(t)) << t;
}

/// What a run played on the exercise does, every figure and message: its
/// confirmation, then an automatic run to its length, with the advisor.
std::string corsaSu(const TEsercizio& e) {
    TCorsa corsa;
    TNessunaFinestra finestre;
    impostaEsercizio(corsa.sim, e);
    std::string esito =
        messaggioDi([&] { corsa.conferma(); }) + "|" + corsa.sim.stato.Qm_M + "|" + corsa.sim.stato.Qm_N + "|";
    esito += messaggioDi([&] { corsa.automatica(finestre); }) + "|";
    return esito + registroCsv(giorniDi(corsa.giornale()));
}

// The fingerprint reads each parameter as the run does: two texts with one
// fingerprint play alike, and a text read as the same value everywhere the
// run reads it is the same exercise.
TEST(Esercizio, UnaStessaImprontaGiocaUgualmente) {
    struct Caso {
        CampoParametro campo;
        std::string testo;
        bool stesso;  ///< the same exercise as the defaults
    };
    std::vector<Caso> casi;
    for (const TCampoParametro& c : campiParametri) {
        const std::string predefinito(TParametri{}.*c.testo);
        casi.push_back({c.testo, "0" + predefinito, true});  // a leading zero, a blank
        casi.push_back({c.testo, " " + predefinito, true});
    }
    // Read as amounts alone, an integer's decimals change nothing; read as
    // counts too, they make every read fail.
    for (const CampoParametro c : {&TParametri::R_pezzo, &TParametri::C_ordine_M, &TParametri::C_pezzo_M,
                                   &TParametri::C_pezzo_N, &TParametri::ScortaSicurezza})
        casi.push_back({c, TParametri{}.*c + ",0", true});
    for (const CampoParametro c : {&TParametri::durata, &TParametri::anno, &TParametri::venditemax,
                                   &TParametri::Viaggio_M, &TParametri::Pos_M, &TParametri::moltiplicatore})
        casi.push_back({c, TParametri{}.*c + ",0", false});
    casi.push_back({&TParametri::riduzione, "0000,875", true});
    casi.push_back({&TParametri::riduzione, "0,8750", true});
    casi.push_back({&TParametri::C_pezzo_N, "35", false});
    casi.push_back({&TParametri::TipoVendite, "Fisse", true});  // only "casuali" is read otherwise
    casi.push_back({&TParametri::TipoVendite, "casuali", false});

    TEsercizio base;
    base.seme = 2026;
    const std::string giocata = corsaSu(base);
    for (const Caso& c : casi) {
        TEsercizio e = base;
        e.parametri.*c.campo = c.testo;
        SCOPED_TRACE(std::string(formaCanonica(e.parametri, e.seme)) + " [" + c.testo + "]");
        EXPECT_EQ(improntaDi(e) == improntaDi(base), c.stesso);
        if (c.stesso) {
            EXPECT_EQ(corsaSu(e), giocata);
        }
    }
}

// A faulty text with what the error must report: the line, counted from 1, the kind of fault, and
// a fragment to be found in the reason, not the whole of it.
struct CasoEsercizio {
    const char* nome;
    std::string testo;
    std::size_t riga;
    ErroreFormato::Tipo tipo;
    const char* motivo;
};

class EsercizioNonValido : public testing::TestWithParam<CasoEsercizio> {};

TEST_P(EsercizioNonValido, DiceRigaEMotivo) {
    try {
        leggiEsercizio(GetParam().testo);
        // Reached when nothing was thrown. An exception of another type is not caught here, and
        // GoogleTest reports it as a failure.
        ADD_FAILURE() << "read without an error";
    } catch (const ErroreFormato& e) {
        EXPECT_EQ(e.riga(), GetParam().riga);
        EXPECT_EQ(e.tipo(), GetParam().tipo);
        EXPECT_NE(e.motivo().find(GetParam().motivo), std::string::npos) << e.motivo();
    }
}

std::string buono() { return scriviEsercizio(diProva()); }
// The piece must occur in the good text: otherwise find gives npos and erase throws
// std::out_of_range instead of yielding a text.
std::string senza(const std::string& pezzo) {
    std::string t = buono();
    return t.erase(t.find(pezzo), pezzo.size());
}

using T = ErroreFormato::Tipo;
// The good text has two lines, so a line appended to it is the third. Version 2 admits a
// presentation there and nothing beyond, which makes a fourth line one too many; version 1 already
// stops at two. Cutting at 60 falls inside the second line, which starts at offset 24.
INSTANTIATE_TEST_SUITE_P(
    Difetti, EsercizioNonValido,
    testing::Values(
        CasoEsercizio{"Vuoto", "", 1, T::Vuoto, "vuoto"},
        CasoEsercizio{"UnaCorsa", "simulazione-corsa 1\n", 1, T::Estraneo, "non è un file di esercizio"},
        CasoEsercizio{"Recente", "simulazione-esercizio 9\n", 1, T::Recente, "più recente"},
        CasoEsercizio{"SoloIntestazione", "simulazione-esercizio 1\n", 2, T::Troncato, "troncato"},
        CasoEsercizio{"Troncato", buono().substr(0, 60), 2, T::Troncato, "troncato"},
        CasoEsercizio{"SenzaUnParametro", senza(" Dati.anno=\"365\""), 2, T::Malformato, "manca Dati.anno"},
        CasoEsercizio{"SenzaSeme", senza(" Seme=4294967295"), 2, T::Malformato, "manca Seme"},
        CasoEsercizio{"UnTestoDellaCorsa", buono().insert(34, "giorno=\"5\" "), 2, T::Malformato,
                      "non fa parte di un esercizio"},
        CasoEsercizio{"RigaInPiu", buono() + "presentazione\nesercizio\n", 4, T::Malformato, "righe in più"},
        CasoEsercizio{"PresentazioneNellaPrimaVersione",
                      "simulazione-esercizio 1" + buono().substr(23) + "presentazione\n", 3, T::Malformato,
                      "righe in più"},
        CasoEsercizio{"AltroDopoLEsercizio", buono() + "esercizio\n", 3, T::Malformato, "solo la sua presentazione"},
        CasoEsercizio{"UnaVoceEstranea", buono() + "presentazione autore=\"io\"\n", 3, T::Malformato,
                      "autore non fa parte della presentazione"},
        CasoEsercizio{"TitoloDueVolte", buono() + "presentazione titolo=\"a\" titolo=\"b\"\n", 3, T::Malformato,
                      "titolo compare due volte"},
        CasoEsercizio{"TitoloSenzaVirgolette", buono() + "presentazione titolo=3\n", 3, T::Malformato,
                      "titolo deve essere un testo tra virgolette"}),
    [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace sim
