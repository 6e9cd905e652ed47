// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Andamento della simulazione" on Qt's offscreen platform, open
// on one tab, a day at a time after a run of 200 and of 5,000 days: what
// bringing it up to date costs (the indicators and the window's `mostra`,
// as the program does after every day; the indicators' part apart), and
// what repainting it costs (the paintings the event loop then delivers).
// Each figure is the mean over the 200 days that follow, axes that grow
// included, and the slowest day of them.
// A run goes past the day limit by setting its day back: the ledger's days
// are numbered on from the last, as a longer run numbers them.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <string>

#include "Comune.h"
#include "model/corsa/Corsa.h"
#include "model/analisi/Indicatori.h"
#include "model/giorno/Passo.h"
#include "ui/Andamento.h"
#include "ui/Programma.h"

namespace sim {
namespace {

/// Counts the paintings of every widget of the program.
class TContaPitture : public QObject {
public:
    int pitture = 0;

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Paint) ++pitture;
        return false;
    }
};

/// A run that a day at a time gives the window its ledger.
class TCorsaLunga {
public:
    TCorsaLunga() {
        corsa_.sim.generatore.Seme = 12345;
        corsa_.conferma();
    }

    void gioca() {
        ordiniTipici(corsa_.sim.stato, giocati_);
        if (corsa_.sim.stato.giorno == std::to_string(ultimoGiorno - 1)) corsa_.sim.stato.giorno = "0";
        corsa_.passo(finestre_);
        ++giocati_;
        registro_.aggiorna(corsa_.giornale());
        for (std::size_t i = giorni_.size(); i < registro_.giorni().size(); ++i) {
            giorni_.push_back(registro_.giorni()[i]);
            giorni_.back().giorno = static_cast<std::int32_t>(giorni_.size());
        }
    }

    const TGiornale& giornale() const { return corsa_.giornale(); }
    const std::vector<TGiornoRegistro>& giorni() const { return giorni_; }

private:
    TCorsa corsa_;
    TNessunaFinestra finestre_;
    TRegistro registro_;
    std::vector<TGiornoRegistro> giorni_;
    int giocati_ = 0;
};

/// What the program does after a day with the window open: the
/// indicators, then the window's `mostra`; the milliseconds of the first.
double mostra(TAndamento& andamento, const TCorsaLunga& corsa) {
    QElapsedTimer cronometro;
    cronometro.start();
    const std::vector<TRigaIndicatore> righe = righeIndicatori(calcolaIndicatori(corsa.giorni()));
    const double indicatori = static_cast<double>(cronometro.nsecsElapsed()) / 1e6;
    andamento.mostra(corsa.giornale(), corsa.giorni(), righe);
    return indicatori;
}

/// Lets the event loop deliver what was asked: rounds of events until one
/// paints nothing.
void dipingi(TContaPitture& conta) {
    do {
        conta.pitture = 0;
        QApplication::processEvents();
    } while (conta.pitture > 0);
}

double millisecondi(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

void AndamentoUnGiorno(benchmark::State& stato) {
    const auto giorni = static_cast<std::size_t>(stato.range(0));
    TCorsaLunga corsa;
    while (corsa.giorni().size() < giorni) corsa.gioca();
    TAndamento andamento(nullptr);
    andamento.mostraScheda(static_cast<int>(stato.range(1)));
    andamento.show();
    TContaPitture conta;
    qApp->installEventFilter(&conta);
    mostra(andamento, corsa);
    dipingi(conta);

    double aggiornamento = 0, indicatori = 0, pittura = 0, peggiore = 0;
    QElapsedTimer cronometro;
    for (auto _ : stato) {
        stato.PauseTiming();
        corsa.gioca();
        stato.ResumeTiming();
        cronometro.start();
        indicatori += mostra(andamento, corsa);
        const double a = millisecondi(cronometro);
        cronometro.start();
        dipingi(conta);
        const double p = millisecondi(cronometro);
        aggiornamento += a;
        pittura += p;
        peggiore = std::max(peggiore, a + p);
    }
    qApp->removeEventFilter(&conta);
    const auto n = static_cast<double>(stato.iterations());
    stato.counters["aggiornamento_ms"] = aggiornamento / n;
    stato.counters["indicatori_ms"] = indicatori / n;  // a part of aggiornamento_ms
    stato.counters["pittura_ms"] = pittura / n;
    stato.counters["peggiore_ms"] = peggiore;
}
BENCHMARK(AndamentoUnGiorno)
    ->ArgNames({"giorni", "scheda"})
    ->ArgsProduct({{200, 5000}, {0, 1, 2, 3}})
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sim

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication applicazione(argc, argv);
    sim::preparaAspetto();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
