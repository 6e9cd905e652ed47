// Measures the windowed program as a user meets it: the time from the
// launch to the parameters window on the screen, the wall time of a 200-day
// automatic run that repaints the main window after every day, and the peak
// memory. Starts exactly as the program does.
// Usage: misura LAUNCH_NS   (the launch time, CLOCK_REALTIME nanoseconds)

#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QtTest>
#include <cstdio>
#include <ctime>

#include "Modale.h"
#include "ui/Programma.h"

using namespace sim;

namespace {

double millisecondiDa(long long lancioNs) {
    timespec adesso{};
    clock_gettime(CLOCK_REALTIME, &adesso);
    const long long ns = static_cast<long long>(adesso.tv_sec) * 1'000'000'000 + adesso.tv_nsec;
    return static_cast<double>(ns - lancioNs) / 1e6;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: misura LAUNCH_NS\n");
        return 2;
    }
    const long long lancio = std::atoll(argv[1]);

    TSimulazione simulazione;
    simulazione.generatore.Semina();
    QApplication applicazione(argc, argv);
    preparaAspetto();
    TProgramma p(simulazione, QStringLiteral("Simulazione"));

    double avvio = 0;
    prova::quandoAperta(&p.dati, [&](QWidget* dati) {
        avvio = millisecondiDa(lancio);
        for (int i = 0; i < 11; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M);
        QTest::mouseClick(dati->findChild<QPushButton*>(QStringLiteral("conferma")), Qt::LeftButton);
    });
    p.avvia();
    while (avvio == 0 || p.dati.isVisible()) QTest::qWait(1);

    auto* calcolo = p.menu.findChild<QPushButton*>(QStringLiteral("calcolo"));
    calcolo->setFocus();
    QElapsedTimer corsa;
    corsa.start();
    QTest::keyClick(calcolo, Qt::Key_A);
    const double duecento = static_cast<double>(corsa.nsecsElapsed()) / 1e6;

    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    std::printf("start-up to the parameters window: %.0f ms\n", avvio);
    std::printf("automatic run of %s days: %.0f ms\n", simulazione.stato.giorno.c_str(), duecento);
    std::printf("peak memory: %.1f MB\n", static_cast<double>(uso.ru_maxrss) / 1024);
    return 0;
}
