#include "Programma.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>

#include "Controlli.h"
#include "Recupero.h"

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

namespace {

const QString filtroCorse = QStringLiteral("Corse della simulazione (*.simcorsa);;Tutti i file (*)");
const QString estensioneCorse = QStringLiteral("simcorsa");

QSettings impostazioni() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("simulazione"));
}

/// The folder of the last run file opened or saved.
QString ultimaCartella() { return impostazioni().value(QStringLiteral("cartellaCorse"), QDir::homePath()).toString(); }

void ricordaCartella(const QString& file) {
    impostazioni().setValue(QStringLiteral("cartellaCorse"), QFileInfo(file).absolutePath());
}

std::string locale(const QString& percorso) { return QFile::encodeName(percorso).toStdString(); }

}  // namespace

QString cartellaRecuperoPredefinita() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recupero");
}

TProgramma::TProgramma(TCorsa& corsa, const QString& titolo, const QString& cartellaRecupero)
    : dati(&menu),
      corsa_(corsa),
      finestre_(menu, dati, titolo, [this] { aggiorna(); }),
      gestori_(corsa_, finestre_),
      cartellaRecupero_(cartellaRecupero) {
    if (!cartellaRecupero.isEmpty()) recupero_.emplace(locale(cartellaRecupero));
    collegaMenu();
    collegaMenuFile();
    collegaDati();
    aggiorna();
}

void TProgramma::avvia(const QString& fileDaAprire) {
    fileDaAprire_ = fileDaAprire;
    const QRect schermo = menu.screen()->availableGeometry();
    menu.move(schermo.center() - menu.rect().center());
    menu.show();
}

void TProgramma::aggiorna() {
    menu.aggiorna(corsa_.sim.stato, corsa_.sim.transito);
    dati.aggiorna(corsa_.sim.parametri);
    const QString file = QFileInfo(QFile::decodeName(QByteArray::fromStdString(gestori_.fileCorsa()))).fileName();
    menu.mostraStatoCorsa(file, gestori_.modificata(), corsa_.annullabile());
    aggiornaRecupero();
}

void TProgramma::aggiornaRecupero() {
    if (!recupero_) return;
    try {
        recupero_->aggiorna(corsa_);
    } catch (const ErroreSimulazione& e) {
        recupero_.reset();  // said once; the run goes on without its copy
        finestre_.mostraErrore("La copia di recupero della corsa non si può più scrivere. " + e.messaggio() + ".");
    }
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
    QObject::connect(&menu, &TMenuGEN::mostrata, &menu,
                     [this] { gestisci([&] { gestori_.attivazione(locale(fileDaAprire_)); }); });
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

void TProgramma::collegaMenuFile() {
    QObject::connect(&menu, &TMenuGEN::richiestaApri, &menu, [this] { scegliEApri(); });
    QObject::connect(&menu, &TMenuGEN::richiestaSalva, &menu, [this] { salva(); });
    QObject::connect(&menu, &TMenuGEN::richiestaSalvaConNome, &menu, [this] { scegliESalva(); });
    QObject::connect(&menu, &TMenuGEN::richiestaRecupero, &menu, [this] { scegliERecupera(); });
    QObject::connect(&menu, &TMenuGEN::richiestaAnnulla, &menu,
                     [this] { gestisci([&] { gestori_.annullaGiorno(); }); });
}

bool TProgramma::apriCorsa(const QString& percorso) {
    bool aperta = false;
    gestisci([&] { aperta = gestori_.apriCorsa(locale(percorso)); });
    if (aperta) ricordaCartella(percorso);
    return aperta;
}

bool TProgramma::salvaCorsa(const QString& percorso) {
    bool salvata = false;
    gestisci([&] { salvata = gestori_.salvaCorsa(locale(percorso)); });
    if (salvata) ricordaCartella(percorso);
    return salvata;
}

bool TProgramma::recuperaCorsa(const QString& percorso) {
    bool recuperata = false;
    gestisci([&] { recuperata = gestori_.recuperaCorsa(locale(percorso)); });
    return recuperata;
}

void TProgramma::scegliEApri() {
    const QString file =
        QFileDialog::getOpenFileName(&menu, QStringLiteral("Apri corsa"), ultimaCartella(), filtroCorse);
    menu.activateWindow();  // as after the parameters window
    if (!file.isEmpty()) apriCorsa(file);
}

void TProgramma::salva() {
    if (gestori_.fileCorsa().empty()) return scegliESalva();
    salvaCorsa(QFile::decodeName(QByteArray::fromStdString(gestori_.fileCorsa())));
}

void TProgramma::scegliESalva() {
    QFileDialog finestra(&menu, QStringLiteral("Salva corsa con nome"), ultimaCartella(), filtroCorse);
    finestra.setAcceptMode(QFileDialog::AcceptSave);
    finestra.setDefaultSuffix(estensioneCorse);
    const QString attuale = QFile::decodeName(QByteArray::fromStdString(gestori_.fileCorsa()));
    finestra.selectFile(attuale.isEmpty() ? QStringLiteral("corsa.simcorsa") : QFileInfo(attuale).fileName());
    const bool scelto = finestra.exec() == QDialog::Accepted && !finestra.selectedFiles().isEmpty();
    menu.activateWindow();
    if (scelto) salvaCorsa(finestra.selectedFiles().constFirst());
}

void TProgramma::scegliERecupera() {
    const std::string cartella = locale(cartellaRecupero_);
    TFinestraRecupero finestra(&menu, cartella.empty() ? std::vector<TCopiaRecupero>{} : copieDiRecupero(cartella));
    const bool scelto = finestra.exec() == QDialog::Accepted;
    menu.activateWindow();
    if (!scelto) return;
    if (const TCopiaRecupero* c = finestra.scelta())
        recuperaCorsa(QFile::decodeName(QByteArray::fromStdString(c->percorso)));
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
