// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Scheduled changes: a demand step on day 40 played, taken back and played
// again; the run file and the exercise file that carry it, the versions
// before it, what cannot be scheduled; the advisor's run on the same
// schedule, and the ledger's column of the changes.

#include <gtest/gtest.h>

#include <algorithm>

#include "Aiuti.h"
#include "FinestreFinte.h"
#include "model/analisi/Confronto.h"
#include "model/analisi/Esame.h"
#include "model/analisi/Esercizio.h"
#include "model/analisi/FormatoCorsa.h"
#include "model/analisi/GiorniDelConsigliere.h"
#include "model/analisi/Registro.h"
#include "model/analisi/Ripasso.h"
#include "model/corsa/Corsa.h"
#include "model/corsa/Ripetizione.h"

namespace sim {
namespace {

TCambio cambio(std::int32_t giorno, std::string_view campo, std::string testo, Annuncio annuncio = Annuncio::Nessuno) {
    return {giorno, *campoProgrammabile(campo), std::move(testo), annuncio};
}

/// The classic scenario: the demand ceiling steps from 4 to 8 on day 40.
TEsercizio gradino() {
    TEsercizio e;
    e.seme = 4242;
    e.parametri.durata = "60";
    e.calendario = TCalendario({cambio(40, "Dati.venditemax", "8")});
    return e;
}

/// A student who starts on the exercise and plays `giorni` days, ordering
/// for every shop each day.
TCorsa giocata(const TEsercizio& esercizio, int giorni) {
    TCorsa corsa;
    FinestreFinte finestre;
    impostaEsercizio(corsa.sim, esercizio);
    corsa.nuova();
    corsa.conferma();
    for (int g = 0; g < giorni; ++g) {
        corsa.sim.stato.ordine_N1 = corsa.sim.stato.ordine_N2 = corsa.sim.stato.ordine_N3 = "5";
        corsa.passo(finestre);
    }
    return corsa;
}

/// The largest demand of a shop on each day of the ledger.
std::vector<std::int32_t> domandaMassima(const std::vector<TGiornoRegistro>& giorni) {
    std::vector<std::int32_t> d;
    for (const TGiornoRegistro& g : giorni)
        d.push_back(std::max({*g.siti[1].domanda, *g.siti[2].domanda, *g.siti[3].domanda}));
    return d;
}

/// Demands above 4 from day 40 only, and never above 8.
void gradinoAlGiorno40(const std::vector<TGiornoRegistro>& giorni) {
    const std::vector<std::int32_t> d = domandaMassima(giorni);
    ASSERT_GE(d.size(), 60u);
    EXPECT_LE(*std::max_element(d.begin(), d.begin() + 39), 4);
    EXPECT_GT(*std::max_element(d.begin() + 39, d.end()), 4);
    EXPECT_LE(*std::max_element(d.begin() + 39, d.end()), 8);
}

std::vector<std::string> colonnaCambio(const std::vector<TGiornoRegistro>& giorni) {
    std::vector<std::string> c;
    for (const TGiornoRegistro& g : giorni) c.push_back(g.cambio);
    return c;
}

/// Every day's change as the ledger's column has it: "" but on day 40.
std::vector<std::string> soloAlGiorno40(std::size_t giorni) {
    std::vector<std::string> c(giorni);
    c[39] = "V. max = 8";
    return c;
}

TEST(Calendario, IlGradinoDellaDomandaDalGiorno40) {
    const TCorsa corsa = giocata(gradino(), 60);
    gradinoAlGiorno40(giorniDi(corsa.giornale()));
    EXPECT_EQ(corsa.sim.parametri.venditemax, "8");
    // One Cambio event, just before the step of day 40, that wrote the ceiling.
    std::vector<std::size_t> cambi;
    for (std::size_t i = 0; i < corsa.giornale().size(); ++i) {
        if (corsa.giornale()[i].tipo == TipoEvento::Cambio) cambi.push_back(i);
    }
    ASSERT_EQ(cambi.size(), 1u);
    EXPECT_EQ(corsa.giornale()[cambi[0] + 1].tipo, TipoEvento::Giorno);
    EXPECT_EQ(LeggiIntero(ripeti(corsa.giornale(), cambi[0]).sim.stato.giorno), 39);
    EXPECT_EQ(colonnaCambio(giorniDi(corsa.giornale())), soloAlGiorno40(60));
    EXPECT_FALSE(esamina(corsa.giornale()).fallo);
    EXPECT_EQ(primaDivergenza(corsa.giornale()), std::nullopt);
}

TEST(Calendario, AnnullareIlGiorno40TogliePureIlCambioRipeterloLoRida) {
    TCorsa corsa = giocata(gradino(), 40);
    const TSimulazione al40 = corsa.sim;
    ASSERT_TRUE(corsa.annullaUltimoGiorno());
    EXPECT_EQ(corsa.sim.stato.giorno, "39");
    EXPECT_EQ(corsa.sim.parametri.venditemax, "4");
    ASSERT_TRUE(corsa.ripetiGiorno());
    EXPECT_EQ(differenze(corsa.sim, al40), "");
    EXPECT_EQ(corsa.sim.parametri.venditemax, "8");

    // Taken back again and played anew: the change comes back with the day.
    ASSERT_TRUE(corsa.annullaUltimoGiorno());
    FinestreFinte finestre;
    corsa.sim.stato.ordine_N1 = corsa.sim.stato.ordine_N2 = corsa.sim.stato.ordine_N3 = "5";
    corsa.passo(finestre);
    EXPECT_EQ(differenze(corsa.sim, al40), "");
    // A day after it keeps it.
    corsa.passo(finestre);
    ASSERT_TRUE(corsa.annullaUltimoGiorno());
    EXPECT_EQ(corsa.sim.parametri.venditemax, "8");
    EXPECT_FALSE(esamina(corsa.giornale()).fallo);
}

// After day 40 the ceiling reads as the change left it: typed again as it
// reads, it is no change; typed back to the confirmed 4, it is one.
TEST(Calendario, DopoIlCambioUnDatoScrittoSiConfrontaConIlCambio) {
    const struct {
        const char* testo;
        std::optional<std::string> fallo;
    } casi[] = {{"08", std::nullopt}, {"4", "Dati.venditemax cambiato dopo la conferma"}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.testo);
        TCorsa corsa = giocata(gradino(), 41);
        corsa.vista();
        corsa.sim.parametri.venditemax = caso.testo;
        FinestreFinte finestre;
        corsa.passo(finestre);
        const std::optional<TFallo> fallo = esamina(corsa.giornale()).fallo;
        EXPECT_EQ(fallo ? std::optional(fallo->cosa) : std::nullopt, caso.fallo);
    }
}

// A journal that ends with the day's changes made and not its step, as a
// recovery copy cut between the two is read: the step that follows makes
// them no second time.
TEST(Calendario, UnGiornaleCheFinisceConICambiNonLiRifa) {
    const std::string intero = scriviCorsa(giocata(gradino(), 40).giornale());
    const std::size_t cambio = intero.find("\ncambio ");
    ASSERT_NE(cambio, std::string::npos);
    const std::string tagliato = intero.substr(0, intero.find('\n', cambio + 1) + 1);
    const TGiornale letto = leggiCorsa(tagliato, /*troncaturaAmmessa=*/true).giornale;
    TIstantanea fine;
    ASSERT_EQ(primaDivergenza(letto, &fine), std::nullopt);
    TCorsa corsa;
    corsa.sostituisci(letto, fine);
    EXPECT_EQ(corsa.sim.parametri.venditemax, "8");
    FinestreFinte finestre;
    for (int g = 0; g < 3; ++g) corsa.passo(finestre);
    const TGiornale& giornale = corsa.giornale();
    std::size_t cambi = 0;
    for (std::size_t i = 0; i < giornale.size(); ++i) cambi += giornale[i].tipo == TipoEvento::Cambio;
    EXPECT_EQ(cambi, 1u);
    EXPECT_FALSE(esamina(giornale).fallo);
    EXPECT_EQ(primaDivergenza(giornale), std::nullopt);
}

TEST(Calendario, IlFileDiCorsaLoPortaELoRigioca) {
    const TCorsa corsa = giocata(gradino(), 60);
    const std::string testo = scriviCorsa(corsa.giornale());
    EXPECT_TRUE(testo.starts_with("simulazione-corsa 3\n"));
    EXPECT_NE(testo.find("\ncalendario giorno=40 Dati.venditemax=\"8\" annuncio=nessuno\n"), std::string::npos);
    TCorsa letta;
    letta.sostituisci(leggiCorsa(testo).giornale, {});
    const TGiornale& g = letta.giornale();
    EXPECT_EQ(g.inizio().sim.calendario, gradino().calendario);
    EXPECT_EQ(scriviCorsa(g), testo);
    TIstantanea fine;
    ASSERT_EQ(primaDivergenza(g, &fine), std::nullopt);
    EXPECT_EQ(differenze(fine.sim, corsa.sim), "");
    gradinoAlGiorno40(giorniDi(g));

    // Taken back to day 39 on the run read: the ceiling is 4 again; played
    // again, 8.
    letta.sostituisci(g, fine);
    for (int i = 0; i < 21; ++i) ASSERT_TRUE(letta.annullaUltimoGiorno());
    EXPECT_EQ(letta.sim.stato.giorno, "39");
    EXPECT_EQ(letta.sim.parametri.venditemax, "4");
    ASSERT_TRUE(letta.ripetiGiorno());
    EXPECT_EQ(letta.sim.parametri.venditemax, "8");
    EXPECT_EQ(letta.sim.stato.giorno, "40");
}

// The automatic run plays the advisor's orders every day, the advisor
// asked before the day's changes: every day is one of the advisor's, and
// a teacher reads no fault in it.
TEST(Calendario, LaCorsaAutomaticaConICambi) {
    TEsercizio e = gradino();
    e.calendario = e.calendario.con(cambio(10, "Dati.ScortaSicurezza", "40"));
    TCorsa corsa;
    FinestreFinte finestre;
    impostaEsercizio(corsa.sim, e);
    corsa.nuova();
    corsa.conferma();
    corsa.automatica(finestre);
    EXPECT_EQ(corsa.sim.stato.giorno, "60");
    EXPECT_EQ(corsa.sim.parametri.ScortaSicurezza, "40");
    gradinoAlGiorno40(giorniDi(corsa.giornale()));
    EXPECT_FALSE(esamina(corsa.giornale()).fallo);
    EXPECT_EQ(primaDivergenza(corsa.giornale()), std::nullopt);
    TGiorniDelConsigliere consigliere;
    ripassa(corsa.giornale(), {&consigliere});
    EXPECT_EQ(consigliere.giorni(), 60);
    // The advisor's run of it is the automatic run itself.
    EXPECT_EQ(differenze(corsaDelConsigliere(corsa.giornale()).sim, corsa.sim), "");
}

// The run's schedule and its events, edited: the line that is wrong, and why.
struct CasoCorsaAlterata {
    const char* nome;
    const char* da;
    const char* a;
    const char* motivo;
};

class CorsaConCalendarioNonValida : public testing::TestWithParam<CasoCorsaAlterata> {};

TEST_P(CorsaConCalendarioNonValida, DiceRigaEMotivo) {
    static const std::string buono = scriviCorsa(giocata(gradino(), 41).giornale());
    std::string testo = buono;
    testo.replace(testo.find(GetParam().da), std::string_view(GetParam().da).size(), GetParam().a);
    try {
        leggiCorsa(testo);
        ADD_FAILURE() << "read without an error";
    } catch (const ErroreFormato& e) {
        EXPECT_NE(e.motivo().find(GetParam().motivo), std::string::npos) << e.motivo();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Difetti, CorsaConCalendarioNonValida,
    testing::Values(
        CasoCorsaAlterata{"CampoCheNonSiProgramma", "calendario giorno=40 Dati.venditemax",
                          "calendario giorno=40 Dati.durata", "Dati.durata non si può programmare"},
        CasoCorsaAlterata{"GiornoFuoriDallaCorsa", "giorno=40 Dati", "giorno=201 Dati", "va da 1 a 200, non 201"},
        CasoCorsaAlterata{"DopoGliEventi", "calendario giorno=40 Dati.venditemax=\"8\" annuncio=nessuno\nnuova",
                          "nuova\ncalendario giorno=40 Dati.venditemax=\"8\" annuncio=nessuno",
                          "subito dopo l'istantanea iniziale"},
        // Version 2, which runs without a schedule are still written in, has none.
        CasoCorsaAlterata{"NellaSecondaVersione", "simulazione-corsa 3", "simulazione-corsa 2",
                          "i cambi programmati non esistono nel formato 2"}),
    [](const auto& i) { return std::string(i.param.nome); });

// --- the exercise file ---------------------------------------------------------

TEST(Calendario, LEsercizioDellaTerzaVersioneSiRilegge) {
    TEsercizio e = gradino();
    e.calendario = TCalendario({cambio(40, "Dati.venditemax", "8", Annuncio::Giorno),
                                cambio(12, "MenuGEN.Viaggio_M", "21", Annuncio::Istruzioni),
                                cambio(40, "Dati.TipoVendite", "fisse \"x\"\n")});
    e.presentazione = {"Settimana 3", "Tenete il servizio."};
    const std::string testo = scriviEsercizio(e);
    EXPECT_EQ(testo.substr(0, 24), "simulazione-esercizio 3\n");
    // In the order of their days, those of one day as given, before the presentation.
    const std::size_t dopoEsercizio = testo.find('\n', 24) + 1;
    EXPECT_EQ(testo.substr(dopoEsercizio),
              "calendario giorno=12 MenuGEN.Viaggio_M=\"21\" annuncio=istruzioni\n"
              "calendario giorno=40 Dati.venditemax=\"8\" annuncio=giorno\n"
              "calendario giorno=40 Dati.TipoVendite=\"fisse \\\"x\\\"\\n\" annuncio=nessuno\n"
              "presentazione titolo=\"Settimana 3\" istruzioni=\"Tenete il servizio.\"\n");
    const TEsercizio letto = leggiEsercizio(testo);
    EXPECT_EQ(letto.calendario, e.calendario);
    EXPECT_EQ(letto.presentazione, e.presentazione);
    EXPECT_EQ(scriviEsercizio(letto), testo);
    EXPECT_EQ(improntaDi(letto), improntaDi(e));
    EXPECT_EQ(cambiAnnunciati(letto.calendario),
              (std::vector<std::string>{"Dal giorno 12 il viaggio verso il magazzino è 21 giorni."}));
    EXPECT_EQ(annuncioDelGiorno(letto.calendario, 40), "Da oggi la domanda massima è 8.");
    EXPECT_EQ(annuncioDelGiorno(letto.calendario, 12), "");
}

TEST(Calendario, GliEserciziDelleVersioniPrimaSiApronoSenzaCambiEConLaLoroImpronta) {
    TEsercizio senza = gradino();
    senza.calendario = {};
    const TImpronta impronta = improntaDi(senza);
    // Written as before: the second version, which programs before the changes open.
    const std::string testo = scriviEsercizio(senza);
    EXPECT_EQ(testo.substr(0, 24), "simulazione-esercizio 2\n");
    EXPECT_EQ(testo.find("calendario"), std::string::npos);
    for (const char* versione : {"1", "2"}) {
        SCOPED_TRACE(versione);
        const TEsercizio letto = leggiEsercizio(std::string(testo).replace(22, 1, versione));
        EXPECT_TRUE(letto.calendario.vuoto());
        EXPECT_EQ(improntaDi(letto), impronta);
    }
    // The fingerprint the first versions gave an exercise is still its.
    TEsercizio predefinito;
    predefinito.seme = 12345;
    EXPECT_EQ(sim::impronta(predefinito), "ES-TYJJQ27BANSB");
    EXPECT_EQ(improntaSenzaCalendario(gradino()), impronta);
}

TEST(Calendario, LImprontaCopreIlCalendarioComeLaCorsaLoLegge) {
    const TImpronta gradino40 = improntaDi(gradino());
    const auto conCambi = [](std::vector<TCambio> cambi) {
        TEsercizio e = gradino();
        e.calendario = TCalendario(std::move(cambi));
        return improntaDi(e);
    };
    EXPECT_NE(conCambi({}), gradino40);
    EXPECT_NE(conCambi({cambio(39, "Dati.venditemax", "8")}), gradino40);
    EXPECT_NE(conCambi({cambio(40, "Dati.venditemax", "9")}), gradino40);
    EXPECT_NE(conCambi({cambio(40, "Dati.ScortaSicurezza", "8")}), gradino40);
    // The same reading, however typed or announced, is the same exercise.
    EXPECT_EQ(conCambi({cambio(40, "Dati.venditemax", "08", Annuncio::Giorno)}), gradino40);
    EXPECT_EQ(conCambi({cambio(12, "MenuGEN.Viaggio_M", "21")}), conCambi({cambio(12, "MenuGEN.Viaggio_M", "021")}));
    // One day's changes, of different fields, play the same in any order.
    EXPECT_EQ(conCambi({cambio(40, "Dati.venditemax", "8"), cambio(40, "Dati.R_pezzo", "90")}),
              conCambi({cambio(40, "Dati.R_pezzo", "90"), cambio(40, "Dati.venditemax", "8")}));
}

TEST(Calendario, LaDifferenzaDiCalendarioInParole) {
    const TCalendario esercizio = gradino().calendario;
    EXPECT_EQ(differenzaDiCalendario(esercizio, TCalendario({cambio(39, "Dati.venditemax", "8")})),
              "il cambio V. max = 8 al giorno 39, non al 40");
    EXPECT_EQ(differenzaDiCalendario(esercizio, {}), "senza il cambio V. max = 8 del giorno 40");
    EXPECT_EQ(differenzaDiCalendario(esercizio, esercizio.con(cambio(39, "MenuGEN.viaggio_N", "9"))),
              "un cambio in più al giorno 39: Viaggio Negozi = 9");
}

// What cannot be scheduled, refused where the change is written with the
// reason: an exercise file's line, and the changes given so far.
struct CasoCambio {
    const char* nome;
    std::string riga;  ///< after the exercise's line
    const char* motivo;
};

class CambioNonValido : public testing::TestWithParam<CasoCambio> {};

std::string conRighe(const std::string& righe) {
    std::string t = scriviEsercizio(gradino());
    const std::size_t dopoEsercizio = t.find('\n', 24) + 1;
    return t.substr(0, dopoEsercizio) + righe;
}

TEST_P(CambioNonValido, IlFileDiEsercizioDiceRigaEMotivo) {
    try {
        leggiEsercizio(conRighe(GetParam().riga));
        ADD_FAILURE() << "read without an error";
    } catch (const ErroreFormato& e) {
        EXPECT_EQ(e.riga(),
                  static_cast<std::size_t>(2 + std::count(GetParam().riga.begin(), GetParam().riga.end(), '\n')));
        EXPECT_EQ(e.tipo(), ErroreFormato::Tipo::Malformato);
        EXPECT_NE(e.motivo().find(GetParam().motivo), std::string::npos) << e.motivo();
    }
}

const std::string alQuaranta = "calendario giorno=40 Dati.venditemax=\"8\" annuncio=nessuno\n";

INSTANTIATE_TEST_SUITE_P(
    Difetti, CambioNonValido,
    testing::Values(
        CasoCambio{"LaDurata", "calendario giorno=3 Dati.durata=\"9\" annuncio=nessuno\n",
                   "Dati.durata non si può programmare: la durata della corsa è quella confermata"},
        CasoCambio{"IlViaggioDeiDati", "calendario giorno=3 Dati.Viaggio_M=\"9\" annuncio=nessuno\n",
                   "Dati.Viaggio_M non si può programmare: conta solo alla conferma; si programma MenuGEN.Viaggio_M"},
        CasoCambio{"UnaPosizione", "calendario giorno=3 Dati.Pos_M=\"9\" annuncio=nessuno\n",
                   "Dati.Pos_M non si può programmare: conta solo alla conferma"},
        CasoCambio{"UnaQuantitaDellaCorsa", "calendario giorno=3 ordine_N1=\"9\" annuncio=nessuno\n",
                   "ordine_N1 non si può programmare"},
        CasoCambio{"UnCampoSconosciuto", "calendario giorno=3 pippo=\"9\" annuncio=nessuno\n",
                   "campo sconosciuto pippo"},
        CasoCambio{"IlGiornoZero", "calendario giorno=0 Dati.anno=\"9\" annuncio=nessuno\n", "va da 1 a 200, non 0"},
        CasoCambio{"OltreIlLimite", "calendario giorno=201 Dati.anno=\"9\" annuncio=nessuno\n",
                   "va da 1 a 200, non 201"},
        CasoCambio{"DueVolteNelloStessoGiorno", alQuaranta + alQuaranta,
                   "Dati.venditemax ha già un cambio al giorno 40"},
        CasoCambio{"SenzaVirgolette", "calendario giorno=3 Dati.anno=9 annuncio=nessuno\n", "virgolette"},
        CasoCambio{"AnnuncioSconosciuto", "calendario giorno=3 Dati.anno=\"9\" annuncio=forse\n",
                   "nessuno, istruzioni o giorno"},
        CasoCambio{"SenzaGiorno", "calendario Dati.anno=\"9\" annuncio=nessuno\n", "giorno="},
        CasoCambio{"DopoLaPresentazione", "presentazione titolo=\"a\"\n" + alQuaranta,
                   "i cambi programmati stanno prima della presentazione"},
        CasoCambio{"DopoLaPresentazioneAltro", "presentazione titolo=\"a\"\nfine\n", "righe in più"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(Calendario, UnaSecondaVersioneConCambiSiRifiuta) {
    std::string testo = conRighe(alQuaranta);
    testo.replace(22, 1, "2");
    EXPECT_THROW(leggiEsercizio(testo), ErroreFormato);
}

TEST(Calendario, IMotiviDiRifiutoDiUnCambio) {
    const TCalendario c = gradino().calendario;
    EXPECT_EQ(motivoRifiutoCambio(c.cambi(), 40, "Dati.venditemax"), "Dati.venditemax ha già un cambio al giorno 40");
    EXPECT_EQ(motivoRifiutoCambio(c.cambi(), 41, "Dati.venditemax"), std::nullopt);
    EXPECT_EQ(motivoRifiutoCambio(c.cambi(), 40, "Dati.ScortaSicurezza"), std::nullopt);
    EXPECT_EQ(motivoRifiutoCambio(c.cambi(), 200, "MenuGEN.viaggio_N"), std::nullopt);
    EXPECT_EQ(motivoRifiutoCambio(c.cambi(), -1, "MenuGEN.viaggio_N"), "il giorno di un cambio va da 1 a 200, non -1");
    // Every field the step reads at use can be scheduled.
    for (const TCampoProgrammabile& campo : campiProgrammabili) {
        EXPECT_EQ(motivoRifiutoCambio({}, 1, campo.nome), std::nullopt) << campo.nome;
    }
    EXPECT_EQ(campiProgrammabili.size(), 15u);
}

// --- the advisor and the ledger ----------------------------------------------

TEST(Calendario, IlConsigliereHaLoStessoCambioAlGiorno40) {
    const TCorsa corsa = giocata(gradino(), 60);
    const TCorsa consigliere = corsaDelConsigliere(corsa.giornale());
    EXPECT_EQ(consigliere.sim.parametri.venditemax, "8");
    const std::vector<TGiornoRegistro> suoi = giorniDi(consigliere.giornale());
    gradinoAlGiorno40(suoi);
    EXPECT_EQ(domandaMassima(suoi), domandaMassima(giorniDi(corsa.giornale())));
    EXPECT_EQ(colonnaCambio(suoi), soloAlGiorno40(60));
    EXPECT_EQ(profittoDelConsigliere(corsa.giornale()), suoi.back().profitto);
    // Without the step it would have earned something else.
    EXPECT_NE(profittoDelConsigliere(giocata(TEsercizio{gradino().parametri, 4242, {}, {}}, 60).giornale()),
              suoi.back().profitto);
}

TEST(Calendario, IlRegistroHaLaColonnaCambioSoloConUnCalendario) {
    const TCorsa con = giocata(gradino(), 41);
    EXPECT_EQ(cambiDelRegistro(con.giornale()), CambiDelRegistro::Con);
    const std::string csv = registroCsv(giorniDi(con.giornale()), FormatoCsv::Italiano, CambiDelRegistro::Con);
    EXPECT_EQ(csv.substr(0, 14), "Giorno;Cambio;");
    const std::size_t riga40 = csv.find("\r\n40;");
    ASSERT_NE(riga40, std::string::npos) << csv.substr(0, 300);
    EXPECT_EQ(csv.substr(riga40 + 2, 14), "40;V. max = 8;");
    EXPECT_NE(csv.find("\r\n39;;"), std::string::npos);

    TEsercizio senzaCambi = gradino();
    senzaCambi.calendario = {};
    const TCorsa senza = giocata(senzaCambi, 41);
    EXPECT_EQ(cambiDelRegistro(senza.giornale()), CambiDelRegistro::Senza);
    const std::string csvSenza = registroCsv(giorniDi(senza.giornale()), FormatoCsv::Italiano, CambiDelRegistro::Senza);
    EXPECT_EQ(csvSenza, registroCsv(giorniDi(senza.giornale())));  // as before the changes
    EXPECT_EQ(csvSenza.find("Cambio"), std::string::npos);
    EXPECT_EQ(colonneRegistro(CambiDelRegistro::Con).size(), colonneRegistro().size() + 1);
}

}  // namespace
}  // namespace sim
