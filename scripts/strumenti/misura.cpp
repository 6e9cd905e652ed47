// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the windowed program as a user meets it: the time from the
// launch to the parameters window on the screen, the wall time of a 200-day
// automatic run that repaints the main window and writes the recovery copy
// after every day, and the peak memory. Starts exactly as the program does.
// Keys and clicks go straight to their controls, so that no window manager
// is needed to give the focus.
//
// With --andamento the progress window is open all along, on the tab asked
// for: the automatic run brings it up to date and repaints it every day too;
// then the time to open it on the whole run (its ledger and chart made from
// the start), and what it adds to a day played by a click: bringing it up
// to date, and repainting it.
//
// Usage: misura LAUNCH_NS [--andamento[=TAB]]
//   LAUNCH_NS: the launch time, CLOCK_REALTIME nanoseconds; TAB: the progress
//   window's tab, by its place, the first by default.

#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "ui/Programma.h"

using namespace sim;

namespace {

double millisecondiDa(long long lancioNs) {
    timespec adesso{};
    clock_gettime(CLOCK_REALTIME, &adesso);
    const long long ns = static_cast<long long>(adesso.tv_sec) * 1'000'000'000 + adesso.tv_nsec;
    return static_cast<double>(ns - lancioNs) / 1e6;
}

double millisecondi(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

QPushButton* pulsante(QWidget* finestra, const char* nome) {
    return finestra->findChild<QPushButton*>(QLatin1String(nome));
}

void scegli(QWidget* finestra, const char* voce) {
    for (QAction* a : finestra->findChildren<QAction*>()) {
        if (a->text() == QLatin1String(voce)) a->trigger();
    }
}

/// Opens the progress window from its menu; the milliseconds until it is
/// on the screen and painted.
double apriAndamento(TProgramma& p) {
    QElapsedTimer cronometro;
    cronometro.start();
    scegli(&p.menu, "&Andamento");
    QDeadlineTimer scadenza(60000);
    while (!p.andamento.windowHandle()->isExposed() && !scadenza.hasExpired()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    QApplication::processEvents();  // the paintings the showing asked for
    return millisecondi(cronometro);
}

/// Days played by clicks on "Giorno successivo": the mean milliseconds of
/// the click, whose handler brings the windows up to date, and of the day
/// with the repainting that follows.
struct TGiorni {
    double clic = 0, totale = 0;
};

TGiorni giorniConUnClic(TProgramma& p, int giorni) {
    TGiorni t;
    QElapsedTimer giorno, clic;
    for (int i = 0; i < giorni; ++i) {
        giorno.start();
        clic.start();
        QTest::mouseClick(pulsante(&p.menu, "calcolo"), Qt::LeftButton);
        t.clic += millisecondi(clic);
        QApplication::processEvents();
        t.totale += millisecondi(giorno);
    }
    t.clic /= giorni;
    t.totale /= giorni;
    return t;
}

/// Takes back the run's last `giorni` days.
void annulla(TProgramma& p, int giorni) {
    for (int i = 0; i < giorni; ++i) scegli(&p.menu, "&Annulla ultimo giorno");
}

/// The progress window's own figures, once the automatic run is over.
void misuraAndamento(TProgramma& p) {
    // A day taken back while the window is closed: the ledger starts over,
    // and so does the window when it opens again.
    p.andamento.close();
    annulla(p, 1);
    const double apertura = apriAndamento(p);
    // The last days played again by clicks, half with the window open.
    const int giorni = 25;
    p.andamento.close();
    annulla(p, 2 * giorni - 1);
    apriAndamento(p);
    const TGiorni aperta = giorniConUnClic(p, giorni);
    p.andamento.close();
    const TGiorni chiusa = giorniConUnClic(p, giorni);
    std::printf("opening the progress window on a run of 199 days: %.1f ms\n", apertura);
    std::printf("bringing the progress window up to date after a day: %.2f ms (a click %.2f ms, without it %.2f ms)\n",
                aperta.clic - chiusa.clic, aperta.clic, chiusa.clic);
    std::printf("and repainting it: %.2f ms in all (a day %.2f ms, without it %.2f ms)\n",
                aperta.totale - chiusa.totale, aperta.totale, chiusa.totale);
}

}  // namespace

int main(int argc, char* argv[]) {
    // --andamento[=TAB]: the progress window open on that tab, the first by default.
    const char* opzione = argc == 3 ? argv[2] : "";
    const bool andamento = std::strncmp(opzione, "--andamento", 11) == 0;
    const int scheda = std::strncmp(opzione, "--andamento=", 12) == 0 ? std::atoi(opzione + 12) : 0;
    if (argc != 2 && !andamento) {
        std::fprintf(stderr, "usage: misura LAUNCH_NS [--andamento[=TAB]]\n");
        return 2;
    }
    const long long lancio = std::atoll(argv[1]);

    TCorsa corsa;
    TSimulazione& simulazione = corsa.sim;
    simulazione.generatore.Semina();
    QApplication applicazione(argc, argv);
    preparaAspetto();
    QTemporaryDir copie;  // the recovery copies are written as the program writes them
    TProgramma p(corsa, QStringLiteral("Simulazione"), copie.path());

    // The parameters window counts as on the screen once it is exposed
    // inside its modal display.
    double avvio = 0;
    QTimer sonda;
    sonda.setInterval(1);
    QObject::connect(&sonda, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() != &p.dati || !p.dati.windowHandle()->isExposed()) return;
        sonda.stop();
        avvio = millisecondiDa(lancio);
        QTest::keyClick(pulsante(&p.dati, "conferma"), Qt::Key_M);  // the hidden mode
        QTest::mouseClick(pulsante(&p.dati, "conferma"), Qt::LeftButton);
    });
    sonda.start();
    p.avvia();
    QDeadlineTimer scadenza(60000);
    while ((avvio == 0 || p.dati.isVisible()) && !scadenza.hasExpired()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    if (avvio == 0) {
        std::fprintf(stderr, "misura: the parameters window never appeared\n");
        return 1;
    }

    if (andamento) {
        p.andamento.mostraScheda(scheda);
        apriAndamento(p);
    }
    QElapsedTimer cronometro;
    cronometro.start();
    QTest::keyClick(pulsante(&p.menu, "calcolo"), Qt::Key_A);
    const double duecento = millisecondi(cronometro);
    const std::string giorni(simulazione.stato.giorno.str());

    std::printf("start-up to the parameters window: %.0f ms\n", avvio);
    const QString sulla = andamento
                              ? QStringLiteral(", the progress window open on \"%1\"")
                                    .arg(p.andamento.findChild<QTabWidget*>(QStringLiteral("schede"))->tabText(scheda))
                              : QString();
    std::printf("automatic run of %s days%s: %.0f ms\n", giorni.c_str(), qPrintable(sulla), duecento);
    if (andamento) misuraAndamento(p);
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    std::printf("peak memory: %.1f MB\n", static_cast<double>(uso.ru_maxrss) / 1024);
    return 0;
}
