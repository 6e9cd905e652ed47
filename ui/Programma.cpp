#include "Programma.h"

#include <QApplication>
#include <QFontDatabase>
#include <QScreen>

#include "Controlli.h"

namespace sim {

bool preparaAspetto() {
    bool caricato = true;
    for (const char* file : {"tahoma.ttf", "tahomabd.ttf"}) {
        const QString percorso = QStringLiteral(SIM_CARTELLA_CARATTERI "/") + QLatin1String(file);
        caricato = QFontDatabase::addApplicationFont(percorso) != -1 && caricato;
    }
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setFont(carattere({}));
    return caricato;
}

TProgramma::TProgramma(TSimulazione& simulazione, const QString& titolo)
    : menu(simulazione.stato, simulazione.transito),
      dati(simulazione.parametri, menu),
      finestre(menu, dati, titolo),
      gestori(simulazione, finestre) {
    menu.collega(gestori);
}

void TProgramma::avvia() {
    const QRect schermo = menu.screen()->availableGeometry();
    menu.move(schermo.center() - menu.rect().center());
    menu.show();
}

}  // namespace sim
