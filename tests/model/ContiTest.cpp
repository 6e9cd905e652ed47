// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The day ledger's accounts, on random scripts of a run with days that fail
// at every point of the step: the days' amounts add up to what the run's
// sites booked, and the last running profit is the profit of that.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "CorsaDiProva.h"
#include "model/analisi/Registro.h"
#include "model/corsa/Corsa.h"
#include "model/giorno/Collegamenti.h"
#include "model/giorno/Errori.h"
#include "model/giorno/Numeri.h"

namespace sim {
namespace {

/// A text made bad: each stops the step at another point.
struct TGuasto {
    CampoStato stato;          ///< a text of the run...
    CampoParametro parametro;  ///< ...or a parameter
    const char* testo;
};

const TGuasto guasti[] = {
    {&TStatoSimulazione::viaggio_N, nullptr, "0"},  // the transit display, after the accounting
    {&TStatoSimulazione::viaggio_N, nullptr, "x"},  // a shop's shipment, or the display
    {&TStatoSimulazione::Viaggio_M, nullptr, "0"},
    {&TStatoSimulazione::giorno, nullptr, "x"},  // the first read
    {nullptr, &TParametri::R_pezzo, "x"},        // the revenue
    {nullptr, &TParametri::C_pezzo_N, "x"},      // the purchase cost, after the revenue
    {nullptr, &TParametri::anno, "0"},           // the holding costs
    {nullptr, &TParametri::C_scorte_M, "x"},     // the warehouse's, after the shops'
    {nullptr, &TParametri::C_ordine_N, "x"},     // a shop's shipment
    {nullptr, &TParametri::venditemax, "x"},     // the draws
};

TTesto& testoDi(TSimulazione& sim, const TGuasto& g) {
    return g.stato ? sim.stato.*g.stato : sim.parametri.*g.parametro;
}

/// What the run's sites have booked of one kind, summed from their texts.
std::int64_t prenotato(const TStatoSimulazione& s, CampoStato TCollegamento::*testo) {
    std::int64_t somma = 0;
    for (const TCollegamento& l : collegamenti) {
        if (l.*testo) somma += LeggiImporto(s.*(l.*testo)).conteggio;
    }
    return somma;
}

std::int64_t somma(const std::vector<TGiornoRegistro>& giorni, std::optional<Currency> TGiornoRegistro::*importo) {
    std::int64_t s = 0;
    for (const TGiornoRegistro& g : giorni) s += (g.*importo)->conteggio;
    return s;
}

/// A seeded script: orders, texts made bad and good again, days, undo, the
/// advisor and short automatic runs, in random order.
class TCopione {
public:
    explicit TCopione(std::uint32_t seme) : caso_(seme) {}

    /// One step of the script; what it did, for a failure's trace.
    std::string passo(TCorsa& corsa, FinestreFinte& finestre) {
        TSimulazione& sim = corsa.sim;
        const unsigned n = caso_() % 100;
        if (n < 40) {
            provaAGiocare(corsa, finestre);
            return "day";
        }
        if (n < 55) {
            static const char* const ordini[] = {"0", "3", "14", "40", "218", "x"};
            const TCollegamento& l = collegamenti[caso_() % collegamenti.size()];
            sim.stato.*l.ordine = ordini[caso_() % std::size(ordini)];
            return "order " + std::string((sim.stato.*l.ordine).str());
        }
        if (n < 75) return guasto(sim);
        if (n < 83) {
            corsa.annullaUltimoGiorno();
            return "undo";
        }
        if (n < 90) {
            prova([&] { corsa.suggerimento(); });
            return "advisor";
        }
        if (n < 96) return automatica(corsa, finestre);
        sim.stato.giorno = caso_() % 2 ? "0" : "199";  // a script sets the day: back, or to the limit
        return "giorno " + std::string(sim.stato.giorno.str());
    }

private:
    template <class Operazione>
    static void prova(Operazione&& operazione) {
        try {
            operazione();
        } catch (const ErroreSimulazione&) {
        }
    }

    /// A text made bad, or one made bad before made good again.
    std::string guasto(TSimulazione& sim) {
        const TGuasto& g = guasti[caso_() % std::size(guasti)];
        TTesto& t = testoDi(sim, g);
        for (auto i = guastati_.begin(); i != guastati_.end(); ++i) {
            if (&testoDi(sim, *i->first) != &t) continue;
            t = i->second;
            guastati_.erase(i);
            return "good again";
        }
        guastati_.push_back({&g, std::string(t.str())});
        t = g.testo;
        return "bad " + std::string(g.testo);
    }

    /// An automatic run of a few days.
    std::string automatica(TCorsa& corsa, FinestreFinte& finestre) {
        TSimulazione& sim = corsa.sim;
        const std::string durata(sim.parametri.durata.str());
        const auto giorno = interoSeValido(sim.stato.giorno);
        if (giorno) sim.parametri.durata = TestoIntero(*giorno + 1 + static_cast<std::int32_t>(caso_() % 8));
        prova([&] { corsa.automatica(finestre); });
        sim.parametri.durata = durata;
        return "automatic";
    }

    std::mt19937 caso_;
    std::vector<std::pair<const TGuasto*, std::string>> guastati_;  ///< with their good texts
};

/// The totals hold what the sites booked: the last day reached them.
bool totaliAggiornati(const TStatoSimulazione& s) {
    return LeggiImporto(s.Ric_TN).conteggio == prenotato(s, &TCollegamento::ricavi) &&
           LeggiImporto(s.Acq_TN).conteggio == prenotato(s, &TCollegamento::acquisti) &&
           LeggiImporto(s.Ord_TN).conteggio == prenotato(s, &TCollegamento::costoOrdini) &&
           LeggiImporto(s.Mant_TN).conteggio == prenotato(s, &TCollegamento::mantenimento);
}

/// The ledger's accounts against the run's.
void verificaConti(const std::vector<TGiornoRegistro>& giorni, const TStatoSimulazione& s) {
    if (giorni.empty()) return;
    for (const TGiornoRegistro& g : giorni) {
        ASSERT_TRUE(g.ricavi && g.acquisti && g.ordini && g.mantenimento && g.profittoGiorno && g.profitto);
        EXPECT_EQ(g.profittoGiorno->conteggio,
                  g.ricavi->conteggio - g.acquisti->conteggio - g.ordini->conteggio - g.mantenimento->conteggio);
    }
    const std::int64_t ricavi = prenotato(s, &TCollegamento::ricavi);
    const std::int64_t acquisti = prenotato(s, &TCollegamento::acquisti);
    const std::int64_t ordini = prenotato(s, &TCollegamento::costoOrdini);
    const std::int64_t mantenimento = prenotato(s, &TCollegamento::mantenimento);
    EXPECT_EQ(somma(giorni, &TGiornoRegistro::ricavi), ricavi);
    EXPECT_EQ(somma(giorni, &TGiornoRegistro::acquisti), acquisti);
    EXPECT_EQ(somma(giorni, &TGiornoRegistro::ordini), ordini);
    EXPECT_EQ(somma(giorni, &TGiornoRegistro::mantenimento), mantenimento);
    const std::int64_t profitto = ricavi - acquisti - ordini - mantenimento;
    EXPECT_EQ(somma(giorni, &TGiornoRegistro::profittoGiorno), profitto);
    EXPECT_EQ(giorni.back().profitto->conteggio, profitto);
    if (totaliAggiornati(s)) {
        EXPECT_EQ(profittoEsatto(s), giorni.back().profitto);
    }
}

TEST(Conti, IGiorniSommanoCioCheLaCorsaHaPrenotato) {
    std::size_t falliti = 0, fallitiDopoAverPrenotato = 0;
    for (std::uint32_t seme = 1; seme <= 300; ++seme) {
        TCorsa corsa;
        FinestreFinte finestre;
        TRegistro registro;
        corsa.sim.generatore.Seme = seme;
        corsa.conferma();
        TCopione copione(seme);
        std::string fatto;
        for (int i = 0; i < 60; ++i) {
            fatto += copione.passo(corsa, finestre) + "; ";
            SCOPED_TRACE("script " + std::to_string(seme) + ": " + fatto);
            registro.aggiorna(corsa.giornale());
            verificaConti(registro.giorni(), corsa.sim.stato);
            if (testing::Test::HasFailure()) return;
        }
        for (const TGiornoRegistro& g : registro.giorni()) {
            falliti += !g.errore.empty();
            fallitiDopoAverPrenotato += !g.errore.empty() && g.profittoGiorno->conteggio != 0;
        }
    }
    // The scripts did meet days that stopped part-way, some after booking.
    EXPECT_GT(fallitiDopoAverPrenotato, 100u);
    EXPECT_GT(falliti, fallitiDopoAverPrenotato);
}

}  // namespace
}  // namespace sim
