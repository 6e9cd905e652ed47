// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the windowed program: the demand generator is seeded before
// any window exists, the main window is created, then the parameters
// window; the event loop shows the main window, whose first activation opens
// the parameters window in confirm mode, or the file named on the command
// line.

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <string>
#include <vector>

#include "app/Avvio.h"
#include "app/Titolo.h"
#include "ui/Dialoghi.h"
#include "ui/Programma.h"

namespace {

/// The command line once Qt has taken its own options (-platform, -style...).
sim::TAvvio leggiArgomenti() {
    std::vector<std::string> argomenti;
    for (const QString& a : QCoreApplication::arguments().mid(1)) argomenti.push_back(a.toLocal8Bit().toStdString());
    return sim::leggiAvvio({argomenti.begin(), argomenti.end()});
}

/// Writes what the command line asked for, or its error; the exit status.
int scrivi(const sim::TAvvio& avvio) {
    const bool errore = avvio.azione == sim::TAvvio::Azione::Errore;
    std::fputs(avvio.testo.c_str(), errore ? stderr : stdout);
    return errore ? 2 : 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    // --help and --version answer before Qt, which needs a display; when one
    // comes first, so does its error (nothing may follow it, Qt's options
    // neither).
    if (const sim::TAvvio prima = sim::leggiAvvio({argv + 1, argv + argc});
        prima.azione == sim::TAvvio::Azione::Scrivi || (argc > 1 && sim::chiedeRisposta(argv[1])))
        return scrivi(prima);

    sim::TCorsa corsa;
    corsa.sim.generatore.Semina();

    QApplication applicazione(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("simulazione"));
    QGuiApplication::setDesktopFileName(QStringLiteral(SIM_ID_APPLICAZIONE));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/immagini/icona.svg")));
    const sim::TAvvio avvio = leggiArgomenti();
    if (avvio.azione != sim::TAvvio::Azione::Avvia) return scrivi(avvio);
    if (!sim::traduciQt()) std::fprintf(stderr, "simulazione: traduzione italiana di Qt non trovata\n");
    if (!sim::preparaAspetto())
        std::fprintf(stderr, "simulazione: carattere Tahoma non trovato, ne uso uno più largo\n");

    sim::TProgramma programma(corsa, QString::fromStdString(sim::titoloProgramma(argv[0])),
                              sim::cartellaRecuperoPredefinita());
    programma.avvia(QString::fromLocal8Bit(avvio.file));
    return QApplication::exec();
}
