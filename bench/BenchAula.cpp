// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the lesson's host does for one team-day of a team of four, without
// network or store: the four orders checked and applied (the last plays the
// day), and after each the state for every player of the team; and a whole
// state built afresh.

#include <benchmark/benchmark.h>

#include <string>

#include "app/lezione/Lezione.h"
#include "aula/Messaggi.h"
#include "aula/Stati.h"

namespace sim {
namespace {

TLezione lezioneDiQuattro() {
    TEsercizio e;
    e.seme = 12345;
    TLezione l({e, 4, VistaLezione::Propria, RitmoLezione::Libero, 0, "ABCDEF"});
    for (int i = 0; i < 4; ++i) {
        l.applica({.tipo = TipoOperazioneLezione::Unisciti, .testo = "t" + std::to_string(i), .nome = "Studente"});
    }
    l.applica({.tipo = TipoOperazioneLezione::Inizia});
    return l;
}

/// One order and what the host sends after it, with the parts of the states
/// that it keeps.
void ordineEStati(TLezione& l, TStati& stati, std::size_t giocatore, std::int64_t giorno) {
    const TOperazioneLezione op{.tipo = TipoOperazioneLezione::Ordine,
                                .giocatore = static_cast<std::int64_t>(giocatore),
                                .giorno = giorno,
                                .campo = std::string(ruoli[giocatore].campo),
                                .testo = "30"};
    if (l.rifiuto(op)) return;
    l.applica(op);
    for (std::size_t g = 0; g < 4; ++g) benchmark::DoNotOptimize(stati.stato(l, g, std::nullopt));
}

void GiornoDiSquadra(benchmark::State& stato) {
    TLezione l = lezioneDiQuattro();
    TStati stati;
    for (auto _ : stato) {
        if (l.squadra(0).finita()) {
            stato.PauseTiming();
            l = lezioneDiQuattro();
            stati.dimentica();
            stato.ResumeTiming();
        }
        const std::int64_t giorno = l.squadra(0).giorno() + 1;
        for (std::size_t g = 0; g < 4; ++g) ordineEStati(l, stati, g, giorno);
    }
}
BENCHMARK(GiornoDiSquadra);

void StatoDiUnGiocatore(benchmark::State& stato) {
    TLezione l = lezioneDiQuattro();
    for (auto _ : stato) benchmark::DoNotOptimize(messaggioState(l, 1, std::nullopt));
}
BENCHMARK(StatoDiUnGiocatore);

}  // namespace
}  // namespace sim
