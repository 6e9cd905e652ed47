// Start-up of the windowed program: the demand generator is seeded before
// any window exists, the main window is created, then the parameters
// window; the event loop shows the main window, whose first activation opens
// the parameters window in confirm mode. Nothing is read from the command
// line and nothing is saved.

#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "app/Titolo.h"
#include "ui/Programma.h"

int main(int argc, char* argv[]) {
    sim::TCorsa corsa;
    corsa.sim.generatore.Semina();

    QApplication applicazione(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(SIM_ID_APPLICAZIONE));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/immagini/icona.svg")));
    if (!sim::preparaAspetto()) std::fprintf(stderr, "simulazione: Tahoma not found, using a wider font\n");

    sim::TProgramma programma(corsa, QString::fromStdString(sim::titoloProgramma(argv[0])));
    programma.avvia();
    return QApplication::exec();
}
