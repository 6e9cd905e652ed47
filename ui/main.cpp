// Start-up of the windowed program: the demand generator is seeded before
// any window exists, the main window is created, then the parameters
// window; the event loop shows the main window, whose first activation opens
// the parameters window in confirm mode, or the run file named on the
// command line.

#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "app/Titolo.h"
#include "ui/Programma.h"

namespace {

constexpr const char* uso = "Uso: simulazione [FILE.simcorsa]\n";

/// The run file named on the command line, empty for none; nothing when the
/// command line is not one the program takes.
std::optional<QString> fileDaAprire(const QStringList& argomenti) {
    QString file;
    for (qsizetype i = 1; i < argomenti.size(); ++i) {
        const QString& a = argomenti[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            std::fputs(uso, stdout);
            std::exit(0);
        }
        if (a.startsWith(QLatin1Char('-')) || !file.isEmpty()) {
            std::fprintf(stderr, "simulazione: %s \"%s\"\n%s",
                         a.startsWith(QLatin1Char('-')) ? "opzione sconosciuta" : "un solo file alla volta, non anche",
                         qPrintable(a), uso);
            return std::nullopt;
        }
        file = a;
    }
    return file;
}

}  // namespace

int main(int argc, char* argv[]) {
    sim::TCorsa corsa;
    corsa.sim.generatore.Semina();

    QApplication applicazione(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("simulazione"));
    QGuiApplication::setDesktopFileName(QStringLiteral(SIM_ID_APPLICAZIONE));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/immagini/icona.svg")));
    const std::optional<QString> file = fileDaAprire(QCoreApplication::arguments());
    if (!file) return 2;
    if (!sim::preparaAspetto())
        std::fprintf(stderr, "simulazione: carattere Tahoma non trovato, ne uso uno più largo\n");

    sim::TProgramma programma(corsa, QString::fromStdString(sim::titoloProgramma(argv[0])),
                              sim::cartellaRecuperoPredefinita());
    programma.avvia(*file);
    return QApplication::exec();
}
