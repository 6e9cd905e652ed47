// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The daily step, alone and over a whole run; and a day without shipments
// beside its own text work, the parses and writes it makes, so that their
// ratio tells what keeping every quantity as a text costs.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "Comune.h"
#include "model/corsa/Voci.h"
#include "model/giorno/Collegamenti.h"
#include "model/giorno/Numeri.h"
#include "model/giorno/Passo.h"

namespace sim {
namespace {

void PassoGiornaliero(benchmark::State& stato) {
    TSimulazione sim;
    TNessunaFinestra finestre;
    nuovaCorsa(sim);
    int giorno = 0;
    for (auto _ : stato) {
        if (giorno == ultimoGiorno) {
            nuovaCorsa(sim);
            giorno = 0;
        }
        ordiniTipici(sim.stato, giorno++);
        passoGiornaliero(sim, finestre);
    }
    benchmark::DoNotOptimize(sim.stato.Profitto);
}
BENCHMARK(PassoGiornaliero);

void DuecentoGiorni(benchmark::State& stato) {
    TSimulazione sim;
    TNessunaFinestra finestre;
    for (auto _ : stato) {
        nuovaCorsa(sim);
        for (int giorno = 0; giorno < ultimoGiorno; ++giorno) {
            ordiniTipici(sim.stato, giorno);
            passoGiornaliero(sim, finestre);
        }
        benchmark::DoNotOptimize(sim.stato.Profitto);
    }
}
BENCHMARK(DuecentoGiorni)->Unit(benchmark::kMicrosecond);

// --- the day's own text work ------------------------------------------------

/// A day of the typical plan without shipments: nothing in transit and no
/// order, the shops stocked for a hundred days, so that every day after it
/// is such a day; its texts as the days before left them, each known as a
/// number when a day read it since it was last written.
TSimulazione giornoSenzaSpedizioni() {
    TSimulazione sim;
    TNessunaFinestra finestre;
    nuovaCorsa(sim);
    for (int giorno = 0; giorno < 40; ++giorno) {
        ordiniTipici(sim.stato, giorno);
        passoGiornaliero(sim, finestre);
    }
    const auto inViaggio = [&sim] {
        return std::any_of(collegamenti.begin(), collegamenti.end(), [&sim](const TCollegamento& l) {
            return !(sim.stato.*l.inViaggio == "0" && sim.stato.*l.giorni == "0");
        });
    };
    while (inViaggio()) passoGiornaliero(sim, finestre);
    for (const TCollegamento& n : collegamentiNegozi()) sim.stato.*n.destinazione = "1000";
    for (int giorno = 0; giorno < 2; ++giorno) passoGiornaliero(sim, finestre);
    return sim;
}

enum class Lavoro : std::uint8_t { Conteggio, Importo, ScriviConteggio, ScriviImporto, ScriviProfitto };

/// A read or a write of one text, as the day makes it; a write gives the
/// number that the day wrote.
struct TLavoroTesto {
    Lavoro lavoro;
    TTesto* testo;
    std::int64_t valore = 0;
};

/// The reads and writes of such a day on sim's texts, in the day's order
/// (Passo.cpp, Transito.cpp): 37 counts and 42 amounts read, 9 counts, 14
/// amounts and the profit written.
std::vector<TLavoroTesto> lavoriDelGiorno(TSimulazione& sim) {
    TStatoSimulazione& s = sim.stato;
    TParametri& p = sim.parametri;
    std::vector<TLavoroTesto> v;
    const auto fa = [&v](Lavoro l) { return [&v, l](TTesto& t) { v.push_back({l, &t}); }; };
    const auto c = fa(Lavoro::Conteggio), i = fa(Lavoro::Importo);
    const auto scriviC = fa(Lavoro::ScriviConteggio), scriviI = fa(Lavoro::ScriviImporto);
    const auto negozi = collegamentiNegozi();
    const TCollegamento& m = collegamentoMagazzino();
    // Calendar, arrivals, orders.
    c(s.giorno);
    scriviC(s.giorno);
    for (const TCollegamento& n : negozi) c(s.*n.giorni);
    c(s.*m.giorni);
    for (const TCollegamento& n : negozi) c(s.*n.ordine);
    c(s.*m.ordine);
    // Demand and sales.
    for (const TCollegamento& n : negozi) {
        c(p.venditemax);
        scriviC(s.*n.domanda);
    }
    for (const TCollegamento& n : negozi) {
        c(s.*n.destinazione);
        c(s.*n.domanda);
        scriviC(s.*n.destinazione);
    }
    for (const TCollegamento& n : negozi) c(s.*n.destinazione);
    scriviC(s.Pos_TN);
    scriviC(s.Ven_TN);
    // Accounting.
    for (const auto& [totale, campo, prezzo] :
         {std::tuple{&TStatoSimulazione::Ric_TN, &TCollegamento::ricavi, &p.R_pezzo},
          std::tuple{&TStatoSimulazione::Acq_TN, &TCollegamento::acquisti, &p.C_pezzo_N}}) {
        for (const TCollegamento& n : negozi) {
            i(s.*(n.*campo));
            i(*prezzo);
            scriviI(s.*(n.*campo));
        }
        for (const TCollegamento& n : negozi) i(s.*(n.*campo));
        scriviI(s.*totale);
    }
    i(s.Ord_M);
    for (const TCollegamento& n : negozi) i(s.*n.costoOrdini);
    scriviI(s.Ord_TN);
    for (const TCollegamento* l : {&negozi[0], &negozi[1], &negozi[2], &m}) {
        i(s.*l->mantenimento);
        i(p.*l->tassoScorte);
        i(p.*l->costoPezzo);
        c(s.*l->inViaggio);
        c(s.*l->destinazione);
        c(p.anno);
        scriviI(s.*l->mantenimento);
    }
    for (const TCollegamento& n : negozi) i(s.*n.mantenimento);
    i(s.Mant_M);
    scriviI(s.Mant_TN);
    for (TTesto* t : {&s.Ric_TN, &s.Acq_TN, &s.Ord_TN, &s.Mant_TN}) i(*t);
    fa(Lavoro::ScriviProfitto)(s.Profitto);
    // The transit display: each link's transport time.
    for (const TCollegamento& l : collegamenti) c(s.*l.viaggio);
    return v;
}

void fai(const TLavoroTesto& l) {
    switch (l.lavoro) {
        case Lavoro::Conteggio: benchmark::DoNotOptimize(LeggiIntero(*l.testo)); break;
        case Lavoro::Importo: benchmark::DoNotOptimize(LeggiImporto(*l.testo)); break;
        case Lavoro::ScriviConteggio: *l.testo = TestoIntero(static_cast<std::int32_t>(l.valore)); break;
        case Lavoro::ScriviImporto: *l.testo = TestoImporto(Currency{l.valore}); break;
        case Lavoro::ScriviProfitto: *l.testo = TestoProfitto(Currency{l.valore}); break;
    }
}

/// The text work of the day that `sim` is before, each write with the
/// number the day wrote, done once on sim. Thrown out, so that the
/// benchmarks fail, when it is not that day's: from the same texts, the day
/// and the work must write the same texts, to the same texts, and leave the
/// same texts known as numbers.
std::vector<TLavoroTesto> testiDelGiorno(TSimulazione& sim) {
    TSimulazione giorno = sim;
    TNessunaFinestra finestre;
    const std::uint64_t inizio = TTesto::scritture();
    passoGiornaliero(giorno, finestre);
    std::vector<TLavoroTesto> lavori = lavoriDelGiorno(sim);
    const std::vector<TLavoroTesto> fatti = lavoriDelGiorno(giorno);
    for (std::size_t k = 0; k < lavori.size(); ++k) {
        const std::string_view t = fatti[k].testo->str();
        if (lavori[k].lavoro == Lavoro::ScriviConteggio) lavori[k].valore = LeggiIntero(t);
        if (lavori[k].lavoro == Lavoro::ScriviImporto || lavori[k].lavoro == Lavoro::ScriviProfitto) {
            lavori[k].valore = LeggiImporto(t).conteggio;
        }
    }
    for (const TLavoroTesto& l : lavori) fai(l);
    std::string diversi;
    for (const TVoce& v : voci()) {
        if (!v.testuale()) continue;
        const TTesto &a = testoDi(giorno, v), &b = testoDi(sim, v);
        if (a.str() != b.str() || a.scrittoDopo(inizio) != b.scrittoDopo(inizio) ||
            a.interoLetto() != b.interoLetto() || a.importoLetto() != b.importoLetto()) {
            diversi += " " + std::string(v.nome);
        }
    }
    if (!diversi.empty()) throw std::logic_error("il lavoro sui testi non è quello del giorno:" + diversi);
    return lavori;
}

/// The day without shipments, played from its texts a hundred days at a
/// time: what TestiDiUnPasso is held against.
void PassoSenzaSpedizioni(benchmark::State& stato) {
    const TSimulazione prima = giornoSenzaSpedizioni();
    std::optional<TSimulazione> sim;
    TNessunaFinestra finestre;
    int giorni = 100;
    for (auto _ : stato) {
        if (giorni == 100) {
            stato.PauseTiming();
            sim.emplace(prima);  // a copy keeps what each text is known as
            giorni = 0;
            stato.ResumeTiming();
        }
        passoGiornaliero(*sim, finestre);
        ++giorni;
    }
}
BENCHMARK(PassoSenzaSpedizioni);

/// The text work of that day, alone: its parses and writes, its reads of a
/// text known as a number, as the day makes them. Its comparisons of texts
/// with "0" and "casuali", which parse nothing, are left to the day.
void TestiDiUnPasso(benchmark::State& stato) {
    TSimulazione sim = giornoSenzaSpedizioni();
    const std::vector<TLavoroTesto> lavori = testiDelGiorno(sim);
    for (auto _ : stato) {
        for (const TLavoroTesto& l : lavori) fai(l);
    }
}
BENCHMARK(TestiDiUnPasso);

}  // namespace
}  // namespace sim
