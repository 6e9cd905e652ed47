// Measures the windowed program as a user meets it: the time from the
// launch to the parameters window on the screen, the wall time of a 200-day
// automatic run that repaints the main window and writes the recovery copy
// after every day, and the peak memory. Starts exactly as the program does. Keys and clicks go straight to
// their controls, so that no window manager is needed to give the focus.
// Usage: misura LAUNCH_NS   (the launch time, CLOCK_REALTIME nanoseconds)

#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <cstdio>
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

QPushButton* pulsante(QWidget* finestra, const char* nome) {
    return finestra->findChild<QPushButton*>(QLatin1String(nome));
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: misura LAUNCH_NS\n");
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

    QElapsedTimer cronometro;
    cronometro.start();
    QTest::keyClick(pulsante(&p.menu, "calcolo"), Qt::Key_A);
    const double duecento = static_cast<double>(cronometro.nsecsElapsed()) / 1e6;

    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    std::printf("start-up to the parameters window: %.0f ms\n", avvio);
    std::printf("automatic run of %s days: %.0f ms\n", simulazione.stato.giorno.str().c_str(), duecento);
    std::printf("peak memory: %.1f MB\n", static_cast<double>(uso.ru_maxrss) / 1024);
    return 0;
}
