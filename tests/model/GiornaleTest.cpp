// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The run's journal: what it records, the replay that rebuilds the run after
// every event, the check that finds an altered event, and undo.

#include <gtest/gtest.h>

#include <random>

#include "Aiuti.h"
#include "CorsaDiProva.h"
#include "model/analisi/FormatoCorsa.h"
#include "model/corsa/Corsa.h"
#include "model/corsa/Ripetizione.h"

namespace sim {
namespace {

/// The values in which two runs differ, the parameters window's mode
/// included; "" when none.
std::string differenze(const TIstantanea& a, const TIstantanea& b) {
    return sim::differenze(a.sim, b.sim) + (a.confermaVisibile != b.confermaVisibile ? "conferma " : "");
}

/// A run played through TCorsa, with the run as it stood after each event,
/// to compare with what the replay rebuilds.
class Giornale : public testing::Test {
protected:
    TCorsa corsa;
    TSimulazione& sim = corsa.sim;
    FinestreFinte finestre;
    std::vector<std::optional<TIstantanea>> dopoOgniEvento;  ///< index: the journal's length

    void SetUp() override {
        sim.generatore.Seme = 7;
        corsa.conferma();
        annota();
    }

    /// Notes the run as the journal's events so far leave it.
    void annota() {
        dopoOgniEvento.resize(corsa.giornale().size() + 1);
        dopoOgniEvento.back() = TIstantanea{sim, corsa.confermaVisibile};
    }

    void gioca(int giorni = 1) {
        for (int i = 0; i < giorni; ++i) {
            provaAGiocare(corsa, finestre);
            annota();
        }
    }

    TIstantanea ora() const { return {sim, corsa.confermaVisibile}; }

    /// Every prefix of the journal rebuilds the run as it stood then.
    void verificaOgniPrefisso() {
        const TGiornale& g = corsa.giornale();
        for (std::size_t n = 0; n <= g.size(); ++n) {
            if (n >= dopoOgniEvento.size() || !dopoOgniEvento[n]) continue;
            EXPECT_EQ(differenze(ripeti(g, n), *dopoOgniEvento[n]), "") << "after " << n << " events";
        }
        TIstantanea fine;
        EXPECT_EQ(primaDivergenza(g, &fine), std::nullopt);
        EXPECT_EQ(differenze(fine, ora()), "");
    }
};

TEST_F(Giornale, LaRipetizioneRicostruisceLaCorsaDopoOgniGiorno) {
    sim.stato.ordine_N1 = "14";
    sim.stato.ordine_M = "218";
    gioca(3);
    sim.parametri.C_ordine_N = "3";  // read live from the next shipment on
    sim.stato.ordine_N2 = "050";
    gioca(2);
    sim.stato.ordine_N3 = "1,5";  // the step stops there; the order stays
    gioca();
    sim.stato.ordine_N3 = "5";
    sim.parametri.venditemax = "0";
    gioca(4);
    sim.generatore.Seme = 12345;  // a script sets the generator
    sim.parametri.venditemax = "4";
    corsa.suggerimento();
    annota();
    sim.parametri.durata = "60";
    corsa.automatica(finestre);
    annota();
    try {
        sim.parametri.anno = "0";  // every holding cost divides by it
        corsa.passo(finestre);
    } catch (const ErroreAritmetico&) {
    }
    sim.parametri.anno = "365";
    gioca(2);
    corsa.nuova();
    annota();
    gioca(3);
    corsa.vista();
    annota();
    EXPECT_EQ(sim.stato.giorno, "3");
    verificaOgniPrefisso();
}

TEST_F(Giornale, NelModoCasualeLaRipetizioneNonLeggeLOrologio) {
    std::uint32_t letture = 1000;
    sim.generatore.orologio = [&] { return letture += 7919; };
    sim.parametri.TipoVendite = "casuali";
    sim.parametri.venditemax = "$7FFFFFFF";  // draws spread over the whole range
    gioca(5);
    sim.parametri.venditemax = "x";  // re-seeds, then fails at the first draw
    gioca();
    sim.parametri.venditemax = "4";
    gioca(3);
    verificaOgniPrefisso();
}

TEST_F(Giornale, AllaFineDellaCorsaSoloIlMessaggio) {
    sim.stato.giorno = "199";
    gioca(3);
    EXPECT_EQ(finestre.registro,
              (std::vector<std::string>{"messaggio: Simulazione Terminata", "messaggio: Simulazione Terminata"}));
    const TGiornale& g = corsa.giornale();
    EXPECT_EQ(g[g.size() - 1].esito, Esito::Terminata);
    EXPECT_TRUE(g.modifiche(g[g.size() - 1]).empty());
    verificaOgniPrefisso();
}

TEST_F(Giornale, UnTestoScrittoDaUnOperazioneSiRegistraComEQualunqueSiaLaSuaLunghezza) {
    // The order's text travels as it is typed: "14" with zeros before it.
    for (std::size_t lunghezza = 2; lunghezza <= 40; ++lunghezza) {
        const std::string ordine = std::string(lunghezza - 2, '0') + "14";
        sim.stato.ordine_N1 = ordine;
        sim.stato.inv_N1 = "0";  // it leaves at once, in full
        sim.stato.gg_N1 = "0";
        sim.stato.Pos_M = "1000";
        gioca();
        const TGiornale& g = corsa.giornale();
        std::string registrato = "(not written)";
        g.perOgniModifica(g[g.size() - 1], [&](const TModifica& m) {
            if (voci()[m.voce].nome == "inv_N1") registrato = m.testo;
        });
        EXPECT_EQ(registrato, ordine);
    }
    verificaOgniPrefisso();
}

// Whatever texts an operation wrote, of whatever lengths, its event holds
// them in the order of voci(), each with its last text, and nothing else; and
// its bytes are those of the same event added value by value, as a file's is.
TEST(Registrazione, UnOperazioneRegistraOgniTestoScrittoEssoSoltanto) {
    std::mt19937 caso(17);
    TSimulazione sim;
    TGiornale giornale;
    giornale.inizia(sim, true);
    for (int prova = 0; prova < 2000; ++prova) {
        std::vector<std::pair<std::uint8_t, std::string>> attese;
        for (std::size_t i = 0; i < campiStato.size(); ++i) {
            if (caso() % 3 != 0) continue;
            // Lengths around the block's limit, a long one now and then.
            std::string testo(caso() % 8 == 0 ? 16 + caso() % 40 : caso() % 17, 'a');
            for (char& c : testo) c = static_cast<char>('0' + caso() % 10);
            if (caso() % 4 == 0) sim.stato.*campiStato[i].testo = "prima";  // written twice: the last counts
            sim.stato.*campiStato[i].testo = testo;
            attese.emplace_back(static_cast<std::uint8_t>(i), testo);
        }
        giornale.registraOperazione(TipoEvento::Consiglio, Esito::Riuscito, {}, sim);
        const TEvento& e = giornale[giornale.size() - 1];
        std::vector<std::pair<std::uint8_t, std::string>> registrate;
        for (const TModifica& m : giornale.modifiche(e)) registrate.emplace_back(m.voce, std::string(m.testo));
        ASSERT_EQ(registrate, attese) << "prova " << prova;
        TGiornale copia;
        copia.aggiungi(e, {}, giornale.modifiche(e));
        ASSERT_EQ(copia.byte(copia[0]), giornale.byte(e)) << "prova " << prova;
        ASSERT_FALSE(giornale.scrittoDaRegistrare(sim)) << "prova " << prova;
    }
}

// An operation records the run's quantities; a parameter written meanwhile
// is recorded before the next operation, as a text set, whichever is first.
TEST(Registrazione, UnParametroScrittoDuranteUnOperazioneSiRegistraPrimaDellaProssima) {
    TSimulazione sim;
    TGiornale giornale;
    giornale.inizia(sim, true);
    sim.stato.ordine_N1 = "14";
    sim.parametri.durata = "60";
    giornale.registraOperazione(TipoEvento::Consiglio, Esito::Riuscito, {}, sim);
    ASSERT_EQ(giornale.size(), 1u);
    EXPECT_EQ(giornale.modifiche(giornale[0]).size(), 1u);
    EXPECT_TRUE(giornale.scrittoDaRegistrare(sim));
    giornale.registraImpostazioni(sim);
    ASSERT_EQ(giornale.size(), 2u);
    EXPECT_EQ(giornale[1].tipo, TipoEvento::Testo);
    EXPECT_EQ(voci()[giornale.modifiche(giornale[1]).at(0).voce].nome, "Dati.durata");
    EXPECT_FALSE(giornale.scrittoDaRegistrare(sim));
    giornale.registraImpostazioni(sim);
    EXPECT_EQ(giornale.size(), 2u);
}

// An event changed after the fact is found by the replay, and it is the first.
struct CasoAlterazione {
    const char* nome;
    std::function<void(TEvento&, std::string&, std::vector<TModifica>&)> altera;
};

class Alterazione : public Giornale, public testing::WithParamInterface<CasoAlterazione> {};

TEST_P(Alterazione, LaRipetizioneTrovaLEventoAlterato) {
    sim.stato.ordine_N1 = "14";
    gioca(2);
    sim.stato.ordine_N1 = "1,5";
    gioca();
    sim.stato.ordine_N1 = "0";
    gioca(2);
    const TGiornale& g = corsa.giornale();
    std::size_t bersaglio = 0;
    for (std::size_t i = 0; i < g.size(); ++i) {
        if (g[i].tipo == TipoEvento::Giorno && g[i].esito == Esito::Errore) bersaglio = i;
    }
    // The journal again, with the failed day altered.
    TGiornale alterato;
    TIstantanea inizio = g.inizio();
    alterato.inizia(inizio.sim, inizio.confermaVisibile);
    for (std::size_t i = 0; i < g.size(); ++i) {
        TEvento e = g[i];
        std::string messaggio(g.messaggio(e));
        std::vector<TModifica> modifiche = g.modifiche(e);
        if (i == bersaglio) GetParam().altera(e, messaggio, modifiche);
        alterato.aggiungi(e, messaggio, modifiche);
    }
    EXPECT_EQ(primaDivergenza(alterato), bersaglio);
}

INSTANTIATE_TEST_SUITE_P(
    Eventi, Alterazione,
    testing::Values(
        CasoAlterazione{"Messaggio",
                        [](TEvento&, std::string& m, auto&) { m = "''1,6'' is not a valid integer value"; }},
        CasoAlterazione{"Esito",
                        [](TEvento& e, std::string& m, auto&) {
                            e.esito = Esito::Riuscito;
                            m.clear();
                        }},
        CasoAlterazione{"Estrazioni", [](TEvento& e, auto&, auto&) { e.estrazioni.avvenute = true; }},
        CasoAlterazione{"UnTestoScritto", [](TEvento&, auto&, std::vector<TModifica>& m) { m.front().testo = "4"; }},
        CasoAlterazione{"UnoScrittoInMeno", [](TEvento&, auto&, std::vector<TModifica>& m) { m.pop_back(); }},
        CasoAlterazione{"UnoScrittoInPiu",
                        [](TEvento&, auto&, std::vector<TModifica>& m) {
                            m.push_back({*cercaVoce("Profitto"), "1000000", 0});
                        }},
        CasoAlterazione{"Tipo", [](TEvento& e, auto&, auto&) { e.tipo = TipoEvento::Consiglio; }}),
    [](const auto& i) { return std::string(i.param.nome); });

// --- undo ---------------------------------------------------------------------

TEST_F(Giornale, AnnullareUnGiornoRiportaADoveEraPrimaDelClic) {
    sim.stato.ordine_N1 = "14";
    gioca(2);
    sim.stato.ordine_M = "100";  // typed for the next day
    sim.stato.ordine_N2 = "7";
    const TIstantanea primaDelClic = ora();
    gioca();
    ASSERT_TRUE(corsa.annullaUltimoGiorno());
    EXPECT_EQ(differenze(ora(), primaDelClic), "");
    EXPECT_EQ(sim.stato.ordine_M, "100");
}

TEST_F(Giornale, DopoUnaCorsaAutomaticaUnGiornoAllaVolta) {
    sim.parametri.durata = "30";
    corsa.automatica(finestre);
    ASSERT_EQ(sim.stato.giorno, "30");
    for (const char* giorno : {"29", "28", "27"}) {
        ASSERT_TRUE(corsa.annullaUltimoGiorno());
        EXPECT_EQ(sim.stato.giorno, giorno);
    }
    // The advisor's proposals for the day taken back stay in the order fields.
    const TIstantanea adesso = ora();
    EXPECT_EQ(differenze(ripeti(corsa.giornale(), corsa.giornale().size()), adesso), "");
}

TEST_F(Giornale, SiAnnullaFinoAllaConfermaENonOltre) {
    gioca(2);
    sim.stato.giorno = "200";
    gioca(2);  // refused at the limit: nothing to take back there
    EXPECT_TRUE(corsa.annullaUltimoGiorno());
    EXPECT_EQ(sim.stato.giorno, "1");
    EXPECT_TRUE(corsa.annullaUltimoGiorno());
    EXPECT_EQ(sim.stato.giorno, "0");
    EXPECT_EQ(sim.stato.Qm_M, "218");  // the confirmation stays
    EXPECT_FALSE(corsa.annullabile());
    EXPECT_FALSE(corsa.annullaUltimoGiorno());
}

TEST_F(Giornale, TreAnnullamentiPoiAltriOrdiniComeSeFosseroStatiGliUnici) {
    // The same run twice: once with orders that three undos replace...
    TCorsa altra;
    altra.sim.generatore.Seme = 7;
    altra.conferma();
    const auto giocaCon = [&](TCorsa& c, const char* ordine) {
        c.sim.stato.ordine_N2 = ordine;
        c.passo(finestre);
    };
    for (const char* o : {"5", "6", "7", "8", "9"}) giocaCon(corsa, o);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(corsa.annullaUltimoGiorno());
    for (const char* o : {"11", "12", "13"}) giocaCon(corsa, o);
    // ...and once with the new orders in the first place.
    for (const char* o : {"5", "6", "11", "12", "13"}) giocaCon(altra, o);
    EXPECT_EQ(differenze(ora(), {altra.sim, altra.confermaVisibile}), "");
    EXPECT_EQ(primaDivergenza(corsa.giornale()), std::nullopt);
}

// A run far longer than the events between two of its copies, with failed
// days, taken back day by day: once as played, once as read from its file,
// which brings no copies.
class AnnullaMolti : public Giornale, public testing::WithParamInterface<bool> {};

TEST_P(AnnullaMolti, OgniGiornoRiportaADoveEraPrimaDelClic) {
    std::vector<TIstantanea> primaDelClic;
    for (int g = 0; g < 400; ++g) {
        if (g % 3 == 0) sim.stato.ordine_N1 = g % 30 == 0 ? "x" : "7";
        if (g % 50 == 0) sim.stato.ordine_M = "100";
        if (sim.stato.giorno == "200") sim.stato.giorno = "0";
        primaDelClic.push_back(ora());
        gioca();
    }
    if (GetParam()) {
        TLetturaCorsa letta = leggiCorsa(scriviCorsa(corsa.giornale()));
        corsa.sostituisci(std::move(letta.giornale), ora());
    }
    for (int g = 399; g >= 100; --g) {
        ASSERT_TRUE(corsa.annullaUltimoGiorno());
        ASSERT_EQ(differenze(ora(), primaDelClic[static_cast<std::size_t>(g)]), "") << "day " << g;
    }
    EXPECT_EQ(primaDivergenza(corsa.giornale()), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Corse, AnnullaMolti, testing::Values(false, true),
                         [](const auto& i) { return i.param ? "Riletta" : "Giocata"; });

// --- redo ---------------------------------------------------------------------

TEST_F(Giornale, RipetereRimetteCorsaEGiornaleComeErano) {
    sim.stato.ordine_N1 = "14";
    gioca(3);
    sim.stato.ordine_M = "100";  // typed for the next day, not played yet
    const TIstantanea prima = ora();
    corsa.registraImpostazioni();  // as saving does
    const std::string file = scriviCorsa(corsa.giornale());
    EXPECT_FALSE(corsa.ripetibile());
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(corsa.annullaUltimoGiorno());
    EXPECT_EQ(sim.stato.giorno, "1");
    ASSERT_TRUE(corsa.ripetibile());
    ASSERT_TRUE(corsa.ripetiGiorno());
    EXPECT_EQ(sim.stato.giorno, "2");
    ASSERT_TRUE(corsa.ripetiGiorno());
    EXPECT_FALSE(corsa.ripetibile());
    EXPECT_FALSE(corsa.ripetiGiorno());
    EXPECT_EQ(differenze(ora(), prima), "");
    // The file is the run's as if nothing had been taken back.
    EXPECT_EQ(scriviCorsa(corsa.giornale()), file);
    gioca();
    EXPECT_EQ(primaDivergenza(corsa.giornale()), std::nullopt);
    EXPECT_EQ(sim.stato.giorno, "4");
    EXPECT_EQ(sim.stato.inv_M, "100");
}

/// What ends the chance to give the days taken back.
struct CasoSenzaRipetizione {
    const char* nome;
    void (*azione)(TCorsa&, FinestreFinte&);
};

class SenzaRipetizione : public Giornale, public testing::WithParamInterface<CasoSenzaRipetizione> {};

TEST_P(SenzaRipetizione, DopoUnAltroFattoNonSiRipete) {
    gioca(3);
    ASSERT_TRUE(corsa.annullaUltimoGiorno());
    ASSERT_TRUE(corsa.annullaUltimoGiorno());
    GetParam().azione(corsa, finestre);
    const TIstantanea dopo = ora();
    EXPECT_FALSE(corsa.ripetibile());
    EXPECT_FALSE(corsa.ripetiGiorno());
    EXPECT_EQ(differenze(ora(), dopo), "");
    // Taken back again, only what was taken back since can be given.
    if (corsa.annullaUltimoGiorno()) {
        EXPECT_TRUE(corsa.ripetiGiorno());
        EXPECT_FALSE(corsa.ripetibile());
        EXPECT_EQ(differenze(ora(), dopo), "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Corse, SenzaRipetizione,
    testing::Values(
        CasoSenzaRipetizione{"UnGiorno", [](TCorsa& c, FinestreFinte& f) { c.passo(f); }},
        CasoSenzaRipetizione{"UnOrdineScritto", [](TCorsa& c, FinestreFinte&) { c.sim.stato.ordine_N2 = "3"; }},
        CasoSenzaRipetizione{"LoStessoTestoRiscritto",
                             [](TCorsa& c, FinestreFinte&) { c.sim.stato.ordine_N2 = c.sim.stato.ordine_N2; }},
        CasoSenzaRipetizione{"UnParametro", [](TCorsa& c, FinestreFinte&) { c.sim.parametri.C_ordine_N = "3"; }},
        CasoSenzaRipetizione{"IlSeme", [](TCorsa& c, FinestreFinte&) { c.sim.generatore.Seme = 9; }},
        CasoSenzaRipetizione{"IlConsiglio", [](TCorsa& c, FinestreFinte&) { c.suggerimento(); }},
        CasoSenzaRipetizione{"LaVista", [](TCorsa& c, FinestreFinte&) { c.vista(); }},
        CasoSenzaRipetizione{"Nuova", [](TCorsa& c, FinestreFinte&) { c.nuova(); }},
        CasoSenzaRipetizione{"UnFile",
                             [](TCorsa& c, FinestreFinte&) {
                                 TLetturaCorsa letta = leggiCorsa(scriviCorsa(c.giornale()));
                                 c.sostituisci(std::move(letta.giornale), {c.sim, c.confermaVisibile});
                             }}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(Corsa, NuovaIniziaUnaCorsaNuovaEQuellaDiPrimaRestaIntera) {
    TCorsa corsa;
    FinestreFinte finestre;
    corsa.sim.parametri.Pos_M = "300";  // typed before the confirmation: part of the run
    corsa.conferma();
    const auto identita = corsa.giornale().identita();
    corsa.passo(finestre);
    const TGiornale primaCorsa = corsa.giornale();
    EXPECT_EQ(ripeti(primaCorsa, primaCorsa.size()).sim.stato.giorno, "1");
    corsa.sim.stato.ordine_N1 = "5";  // typed, then Nuova: it ends the old run
    corsa.nuova();
    EXPECT_NE(corsa.giornale().identita(), identita);
    EXPECT_EQ(corsa.giornale().inizio().sim.stato.ordine_N1, "5");
    EXPECT_EQ(corsa.giornale().size(), 1u);  // the reset
    corsa.conferma();
    EXPECT_EQ(corsa.giornale().size(), 2u);
    EXPECT_FALSE(corsa.annullabile());
}

}  // namespace
}  // namespace sim
