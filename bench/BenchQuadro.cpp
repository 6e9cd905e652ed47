// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What following a lesson costs the teacher's view: one team plays a day
// (its four orders, the view brought up to date after each) among teams of
// four at day 100 of 200. The figures for 1 and for 250 teams should be
// close: a change costs the team it touched, not the whole class.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/lezione/Lezione.h"
#include "app/lezione/QuadroLezione.h"

namespace sim {
namespace {

using Tipo = TipoOperazioneLezione;

/// A player's order for the day about to be played: each team orders
/// something of its own.
TOperazioneLezione ordine(const TLezione& l, std::size_t giocatore) {
    const std::size_t squadra = l.giocatori()[giocatore].squadra;
    const std::int32_t giorno = l.squadra(squadra).giorno() + 1;
    return {.tipo = Tipo::Ordine,
            .giocatore = static_cast<std::int64_t>(giocatore),
            .giorno = giorno,
            .campo = std::string(ruoli[giocatore % 4].campo),
            .testo = std::to_string(giorno % 7 * 10 + squadra % 5)};
}

struct TLezioneSeguita {
    TLezione lezione;
    TQuadroLezione quadro;
};

/// `squadre` teams of four, each at day 100, and the view of them.
std::unique_ptr<TLezioneSeguita> lezioneAMeta(std::size_t squadre) {
    TEsercizio e;
    e.seme = 12345;
    auto l = std::make_unique<TLezioneSeguita>(
        TLezioneSeguita{TLezione({e, 4, VistaLezione::Propria, RitmoLezione::Libero, 0, "ABCDEF"}), {}});
    for (std::size_t i = 0; i < 4 * squadre; ++i) {
        l->lezione.applica({.tipo = Tipo::Unisciti, .testo = "t" + std::to_string(i), .nome = "Studente"});
    }
    l->lezione.applica({.tipo = Tipo::Inizia});
    for (int giorno = 0; giorno < 100; ++giorno) {
        for (std::size_t g = 0; g < 4 * squadre; ++g) l->lezione.applica(ordine(l->lezione, g));
    }
    l->quadro.aggiorna(l->lezione);
    return l;
}

void GiornoDiUnaSquadra(benchmark::State& stato) {
    const auto squadre = static_cast<std::size_t>(stato.range(0));
    std::unique_ptr<TLezioneSeguita> l = lezioneAMeta(squadre);
    std::size_t squadra = 0;
    for (auto _ : stato) {
        if (l->lezione.squadra(squadra).finita()) {
            stato.PauseTiming();
            l = lezioneAMeta(squadre);
            stato.ResumeTiming();
        }
        for (std::size_t g = 4 * squadra; g < 4 * squadra + 4; ++g) {
            l->lezione.applica(ordine(l->lezione, g));
            l->quadro.aggiorna(l->lezione);
        }
        benchmark::DoNotOptimize(l->quadro.righe().data());
        squadra = (squadra + 1) % squadre;
    }
}
BENCHMARK(GiornoDiUnaSquadra)->ArgName("squadre")->Arg(1)->Arg(250)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sim
