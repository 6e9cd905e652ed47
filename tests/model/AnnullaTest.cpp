// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Days taken back and given back by the values the journal recorded, held
// against the replay: on a run with every kind of event and more events than
// a walk back may pass, as played and as read from its file (which brings no
// copies of the run); and the events taken back, kept apart, given back as
// they were.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Aiuti.h"
#include "CorsaDiProva.h"
#include "model/analisi/FormatoCorsa.h"
#include "model/corsa/Corsa.h"
#include "model/corsa/Ripetizione.h"
#include "model/giorno/Numeri.h"

namespace sim {
namespace {

TIstantanea ora(const TCorsa& corsa) { return {corsa.sim, corsa.confermaVisibile}; }

std::string differenze(const TIstantanea& a, const TIstantanea& b) {
    return sim::differenze(a.sim, b.sim) + (a.confermaVisibile != b.confermaVisibile ? "conferma " : "");
}

/// The last day that can be taken back: a daily step not refused at the limit.
std::size_t ultimoGiorno(const TGiornale& g) {
    for (std::size_t i = g.size(); i-- > 0;) {
        if (g[i].tipo == TipoEvento::Giorno && g[i].esito != Esito::Terminata) return i;
    }
    return g.size();
}

/// A run that meets every kind of value a day taken back must set back:
/// more events than a walk back may pass, then a shipment of the warehouse,
/// whose values no day changed for long; a failed day, the advisor, an
/// automatic run, the parameters window in view mode, days in mode
/// "casuali", a parameter changed, a text too long for a text's block.
void giocaCorsaVaria(TCorsa& corsa, FinestreFinte& finestre) {
    TSimulazione& sim = corsa.sim;
    sim.generatore.Seme = 7;
    corsa.conferma();
    for (int g = 0; g < 1100; ++g) {
        if (sim.stato.giorno == "200") sim.stato.giorno = "0";
        if (g % 5 == 0) sim.stato.ordine_N1 = "3";
        provaAGiocare(corsa, finestre);
    }
    sim.stato.ordine_M = "100";
    for (int g = 0; g < 2; ++g) provaAGiocare(corsa, finestre);
    sim.stato.ordine_N2 = "x";
    provaAGiocare(corsa, finestre);  // fails at the order, which stays
    sim.stato.ordine_N2 = "4";
    corsa.suggerimento();
    sim.parametri.durata = TestoIntero(LeggiIntero(sim.stato.giorno) + 4);
    corsa.automatica(finestre);
    corsa.vista();
    for (int g = 0; g < 2; ++g) provaAGiocare(corsa, finestre);
    std::uint32_t letture = 1000;
    sim.generatore.orologio = [&letture] { return letture += 7919; };
    sim.parametri.TipoVendite = "casuali";
    for (int g = 0; g < 3; ++g) provaAGiocare(corsa, finestre);
    sim.parametri.TipoVendite = "fisse";
    sim.generatore.orologio = orologioDiSistema;
    sim.parametri.C_ordine_N = "3";
    provaAGiocare(corsa, finestre);
    sim.stato.ordine_N3 = std::string(30, '0') + "5";
    provaAGiocare(corsa, finestre);
}

class AnnullaComeLaRipetizione : public testing::TestWithParam<bool> {
protected:
    TCorsa corsa;
    FinestreFinte finestre;

    void SetUp() override {
        giocaCorsaVaria(corsa, finestre);
        ASSERT_EQ(corsa.sim.stato.giorno, "114");  // no day refused at the limit: all can be taken back
        if (GetParam()) {
            TLetturaCorsa letta = leggiCorsa(scriviCorsa(corsa.giornale()));
            corsa.sostituisci(std::move(letta.giornale), ora(corsa));
        }
    }
};

// Something typed before some of the days taken back: it goes with the day.
TEST_P(AnnullaComeLaRipetizione, OgniGiornoTornaDoveLaRipetizioneLoRicostruisce) {
    for (int volta = 0; volta < 30; ++volta) {
        if (volta % 4 == 1) corsa.sim.parametri.C_ordine_M = "16" + std::to_string(volta);
        if (volta % 4 == 3) corsa.sim.stato.ordine_N1 = "9";
        TCorsa registrata = corsa;
        registrata.registraImpostazioni();
        const TGiornale& g = registrata.giornale();
        const TIstantanea atteso = ripeti(g, ultimoGiorno(g));
        ASSERT_TRUE(corsa.annullaUltimoGiorno());
        ASSERT_EQ(differenze(ora(corsa), atteso), "") << "undo " << volta;
    }
    EXPECT_EQ(primaDivergenza(corsa.giornale()), std::nullopt);
}

TEST_P(AnnullaComeLaRipetizione, RipetereRidaOgniGiornoComEraEIlGiornaleIntero) {
    corsa.sim.stato.ordine_M = "50";  // typed after the last day: it goes, and comes back, with it
    TCorsa registrata = corsa;
    registrata.registraImpostazioni();
    const std::string file = scriviCorsa(registrata.giornale());
    std::vector<TIstantanea> prima;
    for (int volta = 0; volta < 30; ++volta) {
        prima.push_back(ora(corsa));
        ASSERT_TRUE(corsa.annullaUltimoGiorno());
    }
    for (std::size_t volta = prima.size(); volta-- > 0;) {
        ASSERT_TRUE(corsa.ripetiGiorno());
        ASSERT_EQ(differenze(ora(corsa), prima[volta]), "") << "redo " << volta;
    }
    EXPECT_FALSE(corsa.ripetibile());
    EXPECT_EQ(scriviCorsa(corsa.giornale()), file);
    provaAGiocare(corsa, finestre);
    EXPECT_EQ(primaDivergenza(corsa.giornale()), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Corse, AnnullaComeLaRipetizione, testing::Values(false, true),
                         [](const auto& i) { return i.param ? "Riletta" : "Giocata"; });

// The events taken from a journal's end are given back as they were; the
// Annulla events at the end, as many as the days taken back in a row, are
// held as a count, one recorded otherwise as an event.
TEST(CodaDelGiornale, RiattaccataRidaGliStessiEventi) {
    TCorsa corsa;
    FinestreFinte finestre;
    corsa.conferma();
    corsa.sim.stato.ordine_N1 = "14";
    for (int g = 0; g < 5; ++g) corsa.passo(finestre);
    for (int g = 0; g < 3; ++g) ASSERT_TRUE(corsa.annullaUltimoGiorno());
    TGiornale giornale = corsa.giornale();  // the confirmation, a text, two days, three Annulla events
    ASSERT_EQ(giornale.size(), 7u);
    TEvento annullamento = giornale[giornale.size() - 1];
    giornale.aggiungi(annullamento, {}, {{*cercaVoce("ordine_N2"), "5", 0}});
    giornale.aggiungi(annullamento, {}, {});

    const TCodaGiornale coda = giornale.coda(3);
    EXPECT_EQ(coda.eventi.size(), 5u);  // the second day, three Annulla events, the one with a value
    EXPECT_EQ(coda.annullamenti, 1u);
    TGiornale riattaccato = giornale;
    riattaccato.tronca(3);
    riattaccato.riattacca(coda);
    ASSERT_EQ(riattaccato.size(), giornale.size());
    for (std::size_t i = 0; i < giornale.size(); ++i) {
        const TEvento &a = riattaccato[i], &b = giornale[i];
        EXPECT_TRUE(a.tipo == b.tipo && a.esito == b.esito && a.estrazioni == b.estrazioni) << "event " << i;
        EXPECT_EQ(riattaccato.byte(a), giornale.byte(b)) << "event " << i;
    }
}

}  // namespace
}  // namespace sim
