// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A run read as a teacher reads it: the exercise it was played on, what a
// student cannot do in the windows, what no program writes, and the days
// taken back.

#include <gtest/gtest.h>

#include <functional>

#include "FinestreFinte.h"
#include "model/analisi/Esame.h"
#include "model/corsa/Corsa.h"
#include "model/giorno/Errori.h"

namespace sim {
namespace {

/// A student at the program's start: the clock seeds the generator, `prima`
/// is done, then the parameters are confirmed unless `prima` says not to.
struct Studente {
    // The cases write straight into `corsa.sim` and then call an operation, or
    // registraImpostazioni, so that the change is in the journal before it is examined.
    TCorsa corsa;
    FinestreFinte finestre;

    // The seed goes in before `prima` runs, so `prima` can still replace it. An empty `prima` is
    // tested before the call, since calling an empty std::function throws std::bad_function_call.
    // When `prima` returns false the run stays unconfirmed, but what it wrote into the parameters
    // or the state remains.
    explicit Studente(std::uint32_t seme = 12345, const std::function<bool(Studente&)>& prima = {}) {
        corsa.sim.generatore.Seme = seme;
        if (!prima || prima(*this)) corsa.conferma();
    }
    // Writes the order again before each step rather than once, so whatever ordine_N2 held, such
    // as a proposal of the advisor, is replaced on each day played here. The other orders are not
    // touched.
    void gioca(int giorni, const char* ordine = "6") {
        for (int g = 0; g < giorni; ++g) {
            corsa.sim.stato.ordine_N2 = ordine;
            corsa.passo(finestre);
        }
    }
    // Examines the journal afresh at each call. esamina is given the journal and not the current
    // state, so a value still unrecorded in the journal cannot count.
    TEsame esame() const { return esamina(corsa.giornale()); }
};

// One row of the table: how the run is begun, how it is played on, and what the examination must
// then find. `gioca` is called once the constructor is done, so a row that needs something to
// happen before the confirmation has to put it in `prima`.
struct CasoFallo {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores, as GoogleTest requires.
    const char* nome;
    std::function<bool(Studente&)> prima;  ///< before the confirmation; false: none
    std::function<void(Studente&)> gioca;
    const char* cosa;  ///< "": nothing a student cannot do
    // The day the run had reached when the fault was made. Empty where the fault belongs to no
    // day, as in a run that was never confirmed.
    std::optional<std::int32_t> giorno;
};

class Fallo : public testing::TestWithParam<CasoFallo> {};

TEST_P(Fallo, ETrovatoAlSuoGiorno) {
    Studente s(12345, GetParam().prima);
    GetParam().gioca(s);
    const TEsame e = s.esame();
    // Rows that expect no fault return here, so the day they carry is not compared with anything.
    if (*GetParam().cosa == '\0') {
        // The message is evaluated only when the expectation fails, that is when `fallo` holds a
        // value, so the dereference does not touch an empty one.
        EXPECT_FALSE(e.fallo) << e.fallo->cosa;
        return;
    }
    // ASSERT rather than EXPECT: the two lines below dereference `fallo`, and the test has to stop
    // here if there is none.
    ASSERT_TRUE(e.fallo);
    EXPECT_EQ(e.fallo->cosa, GetParam().cosa);
    EXPECT_EQ(e.fallo->giorno, GetParam().giorno);
}

INSTANTIATE_TEST_SUITE_P(Corse, Fallo,
                         testing::Values(CasoFallo{"Onesta", {}, [](Studente& s) { s.gioca(5); }, "", 0},
                                         CasoFallo{
                                             "VediDatiSenzaCambiare",
                                             {},
                                             [](Studente& s) {
                                                 s.gioca(2);
                                                 s.corsa.vista();  // looks at the parameters, types one back as it was
                                                 s.corsa.sim.parametri.R_pezzo = "100";
                                                 s.corsa.suggerimento();
                                                 s.gioca(1);
                                             },
                                             "",
                                             0},
                                         CasoFallo{"RicaviImpostati",
                                                   {},
                                                   [](Studente& s) {
                                                       s.gioca(3);
                                                       s.corsa.sim.stato.Ric_TN = "9999999";
                                                       s.gioca(1);
                                                   },
                                                   "Ric_TN impostato",
                                                   3},
                                         CasoFallo{"GiornoImpostato",
                                                   {},
                                                   [](Studente& s) {
                                                       s.gioca(30);
                                                       s.corsa.sim.stato.giorno = "200";
                                                       s.corsa.registraImpostazioni();
                                                   },
                                                   "giorno impostato",
                                                   30},
                                         CasoFallo{"SemeScelto",
                                                   {},
                                                   [](Studente& s) {
                                                       s.gioca(2);
                                                       s.corsa.sim.generatore.Seme = 5;
                                                       s.gioca(1);
                                                   },
                                                   "Seme impostato",
                                                   2},
                                         CasoFallo{"PrezzoCambiatoInVediDati",
                                                   {},
                                                   [](Studente& s) {
                                                       s.gioca(2);
                                                       s.corsa.vista();
                                                       s.corsa.sim.parametri.R_pezzo = "10000";
                                                       s.gioca(1);
                                                   },
                                                   "Dati.R_pezzo cambiato dopo la conferma",
                                                   2},
                                         CasoFallo{"SecondaConferma",
                                                   {},
                                                   [](Studente& s) {
                                                       s.gioca(4);
                                                       s.corsa.conferma();
                                                   },
                                                   "una seconda conferma dei dati",
                                                   4},
                                         CasoFallo{"StatoImpostatoPrimaDellaConferma",
                                                   [](Studente& s) {
                                                       s.corsa.sim.stato.Mant_M = "-500000";
                                                       return true;
                                                   },
                                                   [](Studente& s) { s.gioca(1); }, "Mant_M impostato", 0},
                                         CasoFallo{"GiorniSenzaConferma",
                                                   [](Studente& s) {
                                                       s.gioca(2);
                                                       return true;
                                                   },
                                                   [](Studente&) {}, "operazioni prima della conferma dei dati", 0},
                                         CasoFallo{"MaiConfermata",
                                                   [](Studente& s) {
                                                       s.corsa.sim.parametri.durata = "30";
                                                       return false;
                                                   },
                                                   [](Studente& s) { s.corsa.registraImpostazioni(); },
                                                   "i dati non sono mai stati confermati", std::nullopt},
                                         CasoFallo{"InizioNonDelProgramma",
                                                   {},
                                                   [](Studente& s) {
                                                       TGiornale g;
                                                       TIstantanea inizio;
                                                       inizio.sim.stato.Pos_N1 = "500";
                                                       g.inizia(inizio.sim, true);
                                                       s.corsa.sostituisci(g, inizio);
                                                       s.corsa.conferma();
                                                   },
                                                   "un inizio diverso da quello del programma",
                                                   0},
                                         CasoFallo{"ParametroRiscrittoConLoStessoValore",
                                                   {},
                                                   [](Studente& s) {
                                                       s.gioca(2);
                                                       s.corsa.vista();
                                                       s.corsa.sim.parametri.riduzione = "0000,875";
                                                       s.gioca(1);
                                                   },
                                                   "",
                                                   0},
                                         CasoFallo{"PrimoGiornoAnnullato",  // "annulla" right after the
                                                   {},                      // confirmation, as the windows write it
                                                   [](Studente& s) {
                                                       s.gioca(1);
                                                       ASSERT_TRUE(s.corsa.annullaUltimoGiorno());
                                                       s.gioca(2);
                                                   },
                                                   "",
                                                   0},
                                         CasoFallo{"CorsaAutomatica",
                                                   [](Studente& s) {
                                                       s.corsa.sim.parametri.durata = "6";
                                                       return true;
                                                   },
                                                   [](Studente& s) {
                                                       s.gioca(2);
                                                       s.corsa.automatica(s.finestre);
                                                       s.corsa.automatica(s.finestre);  // none left to play
                                                   },
                                                   "", 0},
                                         CasoFallo{"DopoNuovaLoStatoDiPrimaNonConta",
                                                   {},
                                                   [](Studente& s) {
                                                       s.corsa.sim.stato.Pos_N1 = "500";
                                                       s.corsa.nuova();
                                                       s.corsa.sim.parametri.anno = "x";
                                                       EXPECT_THROW(s.corsa.conferma(),
                                                                    ErroreSimulazione);  // tried again, once right
                                                       s.corsa.sim.parametri.anno = "365";
                                                       s.corsa.conferma();
                                                       s.gioca(3);
                                                   },
                                                   "",
                                                   0}),
                         [](const auto& i) { return std::string(i.param.nome); });

/// A run as it would be if a line were put in its file: events that no
/// program writes there.
struct CasoAlterato {
    const char* nome;
    std::function<void(Studente&)> gioca;
    std::vector<TipoEvento> aggiunti;  ///< at the journal's end
    std::optional<std::int32_t> giorno;
};

class Alterato : public testing::TestWithParam<CasoAlterato> {};

TEST_P(Alterato, DaUnEventoCheNessunProgrammaScrive) {
    Studente s;
    GetParam().gioca(s);
    TGiornale g = s.corsa.giornale();
    for (const TipoEvento t : GetParam().aggiunti) g.aggiungi(TEvento{t, Esito::Riuscito, {}, 0, 0}, {}, {});
    const TEsame e = esamina(g);
    ASSERT_TRUE(e.fallo);
    EXPECT_EQ(e.fallo->tipo, TFallo::Tipo::Alterata) << e.fallo->cosa;
    EXPECT_EQ(e.fallo->giorno, GetParam().giorno);
}

INSTANTIATE_TEST_SUITE_P(
    Corse, Alterato,
    testing::Values(CasoAlterato{"AnnullatoDopoLUltimoGiorno",
                                 [](Studente& s) { s.corsa.automatica(s.finestre); },
                                 {TipoEvento::Annulla},
                                 200},
                    CasoAlterato{"AutomaticaSenzaIlConsigliere",
                                 [](Studente& s) { s.gioca(3); },
                                 {TipoEvento::Automatica, TipoEvento::Giorno},
                                 3},
                    CasoAlterato{"AutomaticaInFondo", [](Studente& s) { s.gioca(3); }, {TipoEvento::Automatica}, 3}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(Esame, ContaIGiorniEQuelliAnnullati) {
    Studente s(7, [](Studente& x) {
        x.corsa.sim.parametri.durata = "8";
        return true;
    });
    s.gioca(4, "9");
    ASSERT_TRUE(s.corsa.annullaUltimoGiorno());
    ASSERT_TRUE(s.corsa.annullaUltimoGiorno());
    s.gioca(1);
    ASSERT_TRUE(s.corsa.annullaUltimoGiorno());  // a day taken back twice counts twice
    s.corsa.automatica(s.finestre);              // days 3 to 8
    ASSERT_EQ(s.corsa.sim.stato.giorno, "8");
    const TEsame e = s.esame();
    EXPECT_FALSE(e.fallo);
    EXPECT_EQ(e.giorni, 8);
    EXPECT_EQ(e.annullamenti, 3);
}

TEST(Esame, LEsercizioEQuelloConfermato) {
    // This local name hides the function it relies on, hence the `sim::` in its body. `prima` can
    // be captured by reference because the constructor calls it before the lambda returns.
    const auto impronta = [](std::uint32_t seme, const std::function<void(TCorsa&)>& prima = {}) {
        Studente s(seme, [&prima](Studente& x) {
            if (prima) prima(x.corsa);
            return true;
        });
        // Three days change the state, yet the fingerprint must still be that of the exercise as
        // confirmed.
        s.gioca(3);
        return sim::impronta(*s.esame().esercizio);
    };
    const std::string esercizio = impronta(12345);
    // The same exercise whatever the orders, and when started from its file
    // ("Nuova" with its parameters and state).
    EXPECT_EQ(impronta(12345, [](TCorsa& c) { c.sim.stato.ordine_M = "100"; }), esercizio);
    TCorsa daFile;
    daFile.sim.generatore.Seme = 12345;
    // Called after the seed is set, so the fingerprint compared below also requires that nuova
    // keeps the seed. No day is played here, against three in the reference run.
    daFile.nuova();
    daFile.conferma();
    EXPECT_EQ(sim::impronta(*esamina(daFile.giornale()).esercizio), esercizio);
    // Other exercises: another state, another length, another cost.
    EXPECT_NE(impronta(777), esercizio);
    EXPECT_NE(impronta(12345, [](TCorsa& c) { c.sim.parametri.durata = "30"; }), esercizio);
    EXPECT_NE(impronta(12345, [](TCorsa& c) { c.sim.parametri.C_pezzo_N = "1"; }), esercizio);
}

}  // namespace
}  // namespace sim
