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

TProgramma::TProgramma(TCorsa& corsa, const QString& titolo)
    : dati(&menu), corsa_(corsa), finestre_(menu, dati, titolo, [this] { aggiorna(); }), gestori_(corsa_, finestre_) {
    collegaMenu();
    collegaDati();
    aggiorna();
}

void TProgramma::avvia() {
    const QRect schermo = menu.screen()->availableGeometry();
    menu.move(schermo.center() - menu.rect().center());
    menu.show();
}

void TProgramma::aggiorna() {
    menu.aggiorna(corsa_.sim.stato, corsa_.sim.transito);
    dati.aggiorna(corsa_.sim.parametri);
}

template <class Gestore>
void TProgramma::gestisci(Gestore&& gestore) {
    gestore();
    aggiorna();
}

void TProgramma::collegaMenu() {
    const auto clic = [this](void (TGestori::*gestore)()) {
        return [this, gestore] { gestisci([&] { (gestori_.*gestore)(); }); };
    };
    QObject::connect(&menu, &TMenuGEN::mostrata, &menu, clic(&TGestori::attivazione));
    QObject::connect(&menu, &TMenuGEN::premutoVediDati, &menu, clic(&TGestori::VediDatiClick));
    QObject::connect(&menu, &TMenuGEN::premutoNuova, &menu, clic(&TGestori::NuovaClick));
    QObject::connect(&menu, &TMenuGEN::premutoCalcolo, &menu, clic(&TGestori::calcoloClick));
    QObject::connect(&menu, &TMenuGEN::premutoSuggerimento, &menu, clic(&TGestori::suggerimentoClick));
    QObject::connect(&menu, &TMenuGEN::premutoAutomatico, &menu, clic(&TGestori::AutomaticoClick));
    QObject::connect(&menu, &TMenuGEN::tastoSuCalcolo, &menu,
                     [this](char32_t c) { gestisci([&] { gestori_.calcoloKeyPress(c); }); });
    QObject::connect(&menu, &TMenuGEN::testoDigitato, &menu, [this](const TCampoStato* campo, const QString& testo) {
        gestori_.testoDigitato(campo->testo, testo.toStdString());
    });
    QObject::connect(&menu, &TMenuGEN::chiusa, &menu, [this] { finestre_.segnalaChiusura(); });
}

void TProgramma::collegaDati() {
    QObject::connect(&dati, &TDati::premutoConferma, &dati, [this] { gestisci([&] { gestori_.confermaClick(); }); });
    QObject::connect(&dati, &TDati::tastoSuConferma, &dati,
                     [this](char32_t c) { gestisci([&] { gestori_.confermaKeyPress(c); }); });
    QObject::connect(&dati, &TDati::parametroDigitato, &dati, [this](CampoParametro campo, const QString& testo) {
        gestori_.parametroDigitato(campo, testo.toStdString());
    });
}

}  // namespace sim
