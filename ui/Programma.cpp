// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Programma.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>

#include "Controlli.h"
#include "Dialoghi.h"
#include "Presentazione.h"
#include "Recupero.h"
#include "app/Informazioni.h"
#include "app/Riepilogo.h"

namespace sim {

// Joins the signals of the windows to the handlers in gestori_ and redraws the windows after them.
// Most actions pass through gestisci(), which runs the handler and then aggiorna(); gioca() adds
// the summary when a run ends, and suFile() adds a result and the remembered folder. The menu
// actions that replace the run first ask lavoroAlSicuro(), because the functions that open a file
// do not ask by themselves. aggiorna() ends by updating the recovery copy, so an action that
// leaves out gestisci() leaves that copy as it was too.
bool preparaAspetto() {
    bool caricato = true;
    for (const char* file : {"tahoma.ttf", "tahomabd.ttf"}) {
        const QString percorso = QStringLiteral(SIM_CARTELLA_CARATTERI "/") + QLatin1String(file);
        // The load stands to the left of &&, so the bold font is still tried when the first one
        // fails; a single failure is enough for a false result.
        caricato = QFontDatabase::addApplicationFont(percorso) != -1 && caricato;
    }
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setFont(carattere({}));
    return caricato;
}

namespace {

const QString filtroCorse = QStringLiteral("Corse della simulazione (*.simcorsa);;Tutti i file (*)");
const QString estensioneCorse = QStringLiteral("simcorsa");
const QString estensioneEsercizi = QStringLiteral("simesercizio");

// What the program remembers between sessions.
const QString cartellaCorse = QStringLiteral("cartellaCorse");        ///< of the last run file opened or saved
const QString cartellaEsercizi = QStringLiteral("cartellaEsercizi");  ///< of the last exercise opened or saved

}  // namespace

// Qt builds this location from the application's name and organisation, so they must be set before
// the call. The folder is only named here, not created.
QString cartellaRecuperoPredefinita() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recupero");
}

TProgramma::TProgramma(TCorsa& corsa, const QString& titolo, const QString& cartellaRecupero)
    : dati(&menu),
      andamento(&menu),
      guida(&menu),
      riepilogo(&menu),
      classe(&menu),
      lezioni(&menu, [this] { return gestori_.esercizioAttuale(); }),
      corsa_(corsa),
      titolo_(titolo),
      finestre_(
          menu, dati, titolo, [this] { aggiorna(); }, [this] { mostraPresentazione(); }),
      gestori_(corsa_, finestre_),
      regiaAndamento_(
          andamento, menu, gestori_, corsa_, [this](const std::function<void()>& g) { gestisci(g); },
          [this](const QString& percorso, const QString& chiave, const std::function<bool(const std::string&)>& g) {
              return suFile(percorso, chiave, g);
          }),
      cartellaRecupero_(cartellaRecupero) {
    if (!cartellaRecupero.isEmpty()) recupero_.emplace(locale(cartellaRecupero));
    collegaMenu();
    collegaMenuFile();
    collegaDati();
    regiaAndamento_.collega();
    collegaRiepilogo();
    collegaAiuto();
    collegaAula();
    aggiorna();
}

void TProgramma::avvia(const QString& fileDaAprire) {
    // Stored before show(), because the handler of the signal mostrata reads it to know what to
    // open.
    fileDaAprire_ = fileDaAprire;
    const QRect schermo = menu.screen()->availableGeometry();
    // Moves the corner by the distance between the two centres. With 1920x1040 available from the
    // origin and a 400x300 window, the centres are (959, 519) and (199, 149), so the corner goes
    // to (760, 370).
    menu.move(schermo.center() - menu.rect().center());
    menu.show();
}

void TProgramma::aggiorna() {
    menu.aggiorna(corsa_.sim.stato, corsa_.sim.transito);
    dati.aggiorna(corsa_.sim.parametri);
    const bool nonSalvato = gestori_.lavoroNonSalvato();
    TMenuGEN::TStatoCorsa stato;
    stato.nome = nomeCorsa();
    // Three cases. With a file, its name is shown and modificata() decides the mark. Without a
    // file but with days not saved, the name is "Senza nome" and the mark is set. Without either,
    // the mark is off and the next line clears the name.
    stato.modificata = gestori_.fileCorsa().empty() ? nonSalvato : gestori_.modificata();
    if (gestori_.fileCorsa().empty() && !nonSalvato) stato.nome.clear();  // nothing to tell yet
    stato.annullabile = corsa_.annullabile();
    stato.ripetibile = corsa_.ripetibile();
    stato.confrontabile = gestori_.confrontoDisponibile();
    stato.attesaConfronto = QString::fromStdString(gestori_.attesaConfronto());
    stato.automatica = gestori_.automaticaInCorso();
    menu.mostraStatoCorsa(stato);
    regiaAndamento_.aggiorna();
    if (riepilogo.isVisible()) {  // it follows the comparison, and goes with the run's end
        if (gestori_.corsaFinita()) {
            mostraRiepilogo();
        } else {
            riepilogo.close();
        }
    }
    // Comes last, so that an error box raised by a failed write opens over windows already brought
    // up to date.
    aggiornaRecupero(nonSalvato);
}

QString TProgramma::nomeCorsa() const {
    const QString file = QFileInfo(daLocale(gestori_.fileCorsa())).fileName();
    // A run without a file has an empty path, whose fileName() is empty as well.
    return file.isEmpty() ? QStringLiteral("Senza nome") : file;
}

// A failed write arrives as an exception and is stopped here, so it does not break off the action
// that led to the refresh. recupero_ is emptied before the message is shown: a refresh that
// happens while the box is open finds no copy to write and cannot raise the same error again.
void TProgramma::aggiornaRecupero(bool daTenere) {
    if (!recupero_) return;
    try {
        // Every day played by hand reaches the disk at once; during an
        // automatic run, at most once a second, and at its end.
        recupero_->aggiorna(corsa_.giornale(), daTenere, !gestori_.automaticaInCorso());
    } catch (const std::exception& e) {
        recupero_.reset();  // said once; the run goes on without its copy
        finestre_.mostraErrore("La copia di recupero della corsa non si può più scrivere. " + std::string(e.what()) +
                               ".");
    }
}

template <class Gestore>
void TProgramma::gestisci(Gestore&& gestore) {
    // If the handler throws, the refresh is skipped and the exception goes on to the caller.
    gestore();
    aggiorna();
}

template <class Gestore>
void TProgramma::gioca(Gestore&& gestore) {
    const bool finitaPrima = gestori_.corsaFinita();
    gestisci(gestore);
    mostraAnnuncio();
    if (!finitaPrima && gestori_.corsaFinita()) mostraRiepilogo();
}

void TProgramma::mostraRiepilogo() {
    const TConfronto* confronto = gestori_.confronto();
    riepilogo.mostra(testoQt(corsa_.sim.stato.giorno), riepilogoCorsa(gestori_.registro().giorni(), confronto),
                     confronto == nullptr);
}

void TProgramma::collegaMenu() {
    const auto clic = [this](void (TGestori::*gestore)()) {
        return [this, gestore] { gestisci([&] { (gestori_.*gestore)(); }); };
    };
    const auto giorni = [this](void (TGestori::*gestore)()) {
        return [this, gestore] { gioca([&] { (gestori_.*gestore)(); }); };
    };
    QObject::connect(&menu, &TMenuGEN::mostrata, &menu, [this] {
        // A lesson that the students are waiting to resume comes before the run's parameters.
        lezioni.offriAllAvvio();
        gestisci([&] { gestori_.attivazione(locale(fileDaAprire_), [this] { return offriRecupero(true); }); });
    });
    QObject::connect(&menu, &TMenuGEN::premutoVediDati, &menu, clic(&TGestori::VediDatiClick));
    QObject::connect(&menu, &TMenuGEN::premutoNuova, &menu, [this, nuova = clic(&TGestori::NuovaClick)] {
        if (lavoroAlSicuro()) nuova();
    });
    QObject::connect(&menu, &TMenuGEN::premutoCalcolo, &menu, giorni(&TGestori::calcoloClick));
    QObject::connect(&menu, &TMenuGEN::premutoSuggerimento, &menu, clic(&TGestori::suggerimentoClick));
    QObject::connect(&menu, &TMenuGEN::premutoAutomatico, &menu, giorni(&TGestori::AutomaticoClick));
    QObject::connect(&menu, &TMenuGEN::tastoSuCalcolo, &menu,
                     [this](char32_t c) { gioca([&] { gestori_.calcoloKeyPress(c); }); });
    QObject::connect(&menu, &TMenuGEN::testoDigitato, &menu, [this](const TCampoStato* campo, const QString& testo) {
        gestori_.testoDigitato(campo->testo, testo.toStdString());
    });
    menu.puoChiudere = [this] { return lavoroAlSicuro() && lezioni.puoChiudere(); };
    QObject::connect(&menu, &TMenuGEN::chiusa, &menu, [this] {
        if (recupero_) recupero_->scarta();  // a normal end: the copy is no longer needed
        finestre_.segnalaChiusura();
    });
}

bool TProgramma::lavoroAlSicuro() {
    if (!gestori_.lavoroNonSalvato()) return true;
    switch (chiediSeSalvare(&menu, nomeCorsa())) {
        // Saving can still give false, when the file chooser is cancelled or the write fails. The
        // caller must then stop, or the days not saved would be lost with the run it replaces.
        case Risposta::Salva: return salva();
        case Risposta::NonSalvare: return true;
        case Risposta::Annulla: break;
    }
    return false;
}

void TProgramma::collegaMenuFile() {
    QObject::connect(&menu, &TMenuGEN::richiestaApri, &menu, [this] { scegliEApri(); });
    QObject::connect(&menu, &TMenuGEN::richiestaCorseRecenti, &menu, [this] { mostraCorseRecenti(); });
    QObject::connect(&menu, &TMenuGEN::richiestaApriRecente, &menu, [this](const QString& percorso) {
        if (lavoroAlSicuro()) apriCorsa(percorso);
    });
    QObject::connect(&menu, &TMenuGEN::richiestaSvuotaRecenti, &menu, [this] {
        dimenticaCorseRecenti();
        mostraCorseRecenti();
    });
    QObject::connect(&menu, &TMenuGEN::richiestaSalva, &menu, [this] { salva(); });
    QObject::connect(&menu, &TMenuGEN::richiestaSalvaConNome, &menu, [this] { scegliESalva(); });
    QObject::connect(&menu, &TMenuGEN::richiestaRecupero, &menu, [this] { offriRecupero(false); });
    QObject::connect(&menu, &TMenuGEN::richiestaAnnulla, &menu,
                     [this] { gestisci([&] { gestori_.annullaGiorno(); }); });
    QObject::connect(&menu, &TMenuGEN::richiestaRipeti, &menu, [this] { gestisci([&] { gestori_.ripetiGiorno(); }); });
    QObject::connect(&menu, &TMenuGEN::richiestaApriEsercizio, &menu, [this] { scegliEApriEsercizio(); });
    QObject::connect(&menu, &TMenuGEN::richiestaSalvaEsercizio, &menu, [this] { scegliESalvaEsercizio(); });
    QObject::connect(&menu, &TMenuGEN::richiestaEsercizio, &menu, [this] { mostraEsercizio(); });
    QObject::connect(&menu, &TMenuGEN::richiestaRisultatiClasse, &menu, [this] { classe.apri(); });
    QObject::connect(&classe, &TRisultatiClasse::richiestaApriCorsa, &menu, [this](const QString& percorso) {
        if (lavoroAlSicuro() && apriCorsa(percorso)) menu.activateWindow();
    });
    mostraCorseRecenti();
}

template <class Gestore>
bool TProgramma::suFile(const QString& percorso, const QString& chiave, Gestore&& gestore) {
    // gestisci() returns nothing, so the result comes out through this variable. The windows are
    // refreshed on failure too, while the folder is remembered only on success.
    bool riuscito = false;
    gestisci([&] { riuscito = gestore(locale(percorso)); });
    if (riuscito && !chiave.isEmpty()) ricordaCartella(chiave, percorso);
    return riuscito;
}

bool TProgramma::apriCorsa(const QString& percorso) {
    // suFile() is evaluated as an argument, so the file has been opened, or has failed to open,
    // before ricordaSeRiuscito() begins.
    return ricordaSeRiuscito(
        percorso, suFile(percorso, cartellaCorse, [this](const std::string& p) { return gestori_.apriCorsa(p); }));
}

bool TProgramma::salvaCorsa(const QString& percorso) {
    return ricordaSeRiuscito(
        percorso, suFile(percorso, cartellaCorse, [this](const std::string& p) { return gestori_.salvaCorsa(p); }));
}

bool TProgramma::ricordaSeRiuscito(const QString& percorso, bool riuscito) {
    if (riuscito) ricordaCorsaRecente(percorso);
    return riuscito;
}

void TProgramma::mostraCorseRecenti() {
    std::vector<TMenuGEN::TCorsaRecente> corse;
    // Whether a file exists is checked anew each time the list is built, so one deleted since then
    // arrives in the menu with false.
    for (const QString& p : corseRecenti()) corse.push_back({p, QFileInfo::exists(p)});
    menu.mostraCorseRecenti(corse);
}

bool TProgramma::recuperaCorsa(const QString& percorso) {
    // The empty key keeps the recovery folder from becoming the folder remembered for runs. This
    // path also bypasses ricordaSeRiuscito(), so the copy, deleted just below, does not enter the
    // recent runs.
    const bool recuperata = suFile(percorso, {}, [this](const std::string& p) { return gestori_.recuperaCorsa(p); });
    // The run is now this program's, in a copy of its own, already written.
    if (recuperata) scartaCopia(locale(percorso));
    return recuperata;
}

bool TProgramma::apriEsercizio(const QString& percorso) {
    // Its title and instructions show before the parameters window opens.
    return suFile(percorso, cartellaEsercizi, [this](const std::string& p) { return gestori_.apriEsercizio(p); });
}

bool TProgramma::salvaEsercizio(const QString& percorso, const TPresentazione& presentazione,
                                const TCalendario& calendario) {
    return suFile(percorso, cartellaEsercizi,
                  [&](const std::string& p) { return gestori_.salvaEsercizio(p, presentazione, calendario); });
}

void TProgramma::mostraPresentazione() {
    const std::optional<TPresentazione> p = gestori_.presentazioneDaMostrare();
    if (!p) return;
    const QString titolo = QString::fromStdString(p->titolo);
    // With title "A" and instructions "B" the window is called A and reads A, an empty line, then
    // B. Without a title it is called "Esercizio" and reads B alone.
    mostraTesto(titolo.isEmpty() ? QStringLiteral("Esercizio") : titolo,
                p->titolo.empty() ? p->istruzioni : p->titolo + "\n\n" + p->istruzioni);
}

void TProgramma::mostraAnnuncio() {
    const std::optional<std::string> annuncio = gestori_.annuncioDaMostrare();
    if (annuncio) mostraTesto(QStringLiteral("Giorno %1").arg(testoQt(corsa_.sim.stato.giorno)), *annuncio);
}

void TProgramma::scegliEApri() {
    // Asked before the file chooser, since apriCorsa() does not ask; cancelling either of the two
    // keeps the present run.
    if (!lavoroAlSicuro()) return;
    const QString file = scegliFileDaAprire(&menu, QStringLiteral("Apri corsa"), cartellaCorse, filtroCorse);
    if (!file.isEmpty()) apriCorsa(file);
}

bool TProgramma::salva() {
    if (gestori_.fileCorsa().empty()) return scegliESalva();
    return salvaCorsa(daLocale(gestori_.fileCorsa()));
}

bool TProgramma::scegliESalva() {
    const QString attuale = daLocale(gestori_.fileCorsa());
    const QString file =
        scegliFileDaSalvare(&menu, QStringLiteral("Salva corsa con nome"), cartellaCorse, filtroCorse, estensioneCorse,
                            attuale.isEmpty() ? QStringLiteral("corsa.simcorsa") : QFileInfo(attuale).fileName());
    // An empty name means the chooser was cancelled. The false that results also reaches
    // lavoroAlSicuro() through salva(), and stops the action that was waiting.
    return !file.isEmpty() && salvaCorsa(file);
}

void TProgramma::scegliEApriEsercizio() {
    if (!lavoroAlSicuro()) return;
    const QString file =
        scegliFileDaAprire(&menu, QStringLiteral("Apri esercizio"), cartellaEsercizi, filtroEsercizi());
    if (!file.isEmpty()) apriEsercizio(file);
}

void TProgramma::scegliESalvaEsercizio() {
    const bool dellaCorsa = gestori_.esercizioDellaCorsa().has_value();
    TEsercizio daMostrare = gestori_.esercizioInUso();
    daMostrare.presentazione = gestori_.esercizioAttuale().presentazione;
    const std::optional<TConsegnaEsercizio> consegna = chiediPresentazione(
        &menu, daMostrare, dellaCorsa ? EsercizioDaSalvare::DellaCorsa : EsercizioDaSalvare::ParametriAttuali);
    if (!consegna) return;
    const QString file =
        scegliFileDaSalvare(&menu, QStringLiteral("Salva esercizio"), cartellaEsercizi, filtroEsercizi(),
                            estensioneEsercizi, QStringLiteral("esercizio.simesercizio"));
    if (file.isEmpty() || !salvaEsercizio(file, consegna->presentazione, consegna->calendario)) return;
    // The fingerprint that the class's results will show for it: the
    // changes given are the file's, and the run's own only when the same.
    TEsercizio salvato = gestori_.esercizioInUso();
    const bool comeLaCorsa = dellaCorsa && salvato.calendario == consegna->calendario;
    salvato.presentazione = consegna->presentazione;
    salvato.calendario = consegna->calendario;
    mostraTesto(QStringLiteral("Esercizio salvato"), "L'esercizio è salvato in " +
                                                         QFileInfo(file).fileName().toStdString() + ".\n\n" +
                                                         testoEsercizio(salvato, comeLaCorsa));
}

bool TProgramma::offriRecupero(bool allAvvio) {
    const std::string cartella = locale(cartellaRecupero_);
    std::vector<TCopiaRecupero> copie = cartella.empty() ? std::vector<TCopiaRecupero>{} : copieDiRecupero(cartella);
    // At start-up an empty list opens no window. From the menu the window opens all the same, and
    // says that there is nothing to recover.
    if (allAvvio && copie.empty()) return false;
    // The result tells the window whether to drop the row: after a failed deletion the copy is
    // still on disk and must stay in the list.
    const auto scarta = [this](const TCopiaRecupero& c) {
        if (scartaCopia(c.percorso)) return true;
        finestre_.mostraErrore("La corsa non si può scartare: il file \"" + c.percorso + "\" non si può eliminare.");
        return false;
    };
    TFinestraRecupero finestra(&menu, std::move(copie), scarta,
                               allAvvio ? QStringLiteral("Più tardi") : QStringLiteral("Chiudi"));
    const bool scelto = finestra.exec() == QDialog::Accepted;
    menu.activateWindow();
    // The pointer leads into the list held by finestra, so it may be used only while that dialog
    // exists, here until the function returns.
    const TCopiaRecupero* c = scelto ? finestra.scelta() : nullptr;
    // The conditions are read from left to right: at start-up the question about days not saved is
    // skipped, while from the menu a refusal prevents the recovery and leaves the copy where it
    // is.
    return c && (allAvvio || lavoroAlSicuro()) && recuperaCorsa(daLocale(c->percorso));
}

void TProgramma::collegaDati() {
    QObject::connect(&dati, &TDati::premutoConferma, &dati, [this] { gestisci([&] { gestori_.confermaClick(); }); });
    QObject::connect(&dati, &TDati::tastoSuConferma, &dati,
                     [this](char32_t c) { gestisci([&] { gestori_.confermaKeyPress(c); }); });
    // As with the fields of the main window, typing is passed on without a refresh; the two
    // confirming signals above go through gestisci().
    QObject::connect(&dati, &TDati::parametroDigitato, &dati, [this](CampoParametro campo, const QString& testo) {
        gestori_.parametroDigitato(campo, testo.toStdString());
    });
}

void TProgramma::collegaRiepilogo() {
    QObject::connect(&riepilogo, &TRiepilogo::richiestaAndamento, &riepilogo, [this] { regiaAndamento_.apri(); });
    QObject::connect(&riepilogo, &TRiepilogo::richiestaConfronto, &riepilogo, [this] { regiaAndamento_.confronta(); });
    // The summary is a window of its own, so it is closed explicitly when the main one ends.
    QObject::connect(&menu, &TMenuGEN::chiusa, &riepilogo, [this] { riepilogo.close(); });
}

void TProgramma::collegaAiuto() {
    QObject::connect(&menu, &TMenuGEN::richiestaGuida, &menu, [this] { guida.apri(); });
    QObject::connect(&menu, &TMenuGEN::richiestaInformazioni, &menu, [this] { mostraInformazioni(); });
}

// Lessons stay outside gestisci(): they read the exercise through the lambda given to lezioni at
// construction, and starting one redraws nothing from here.
void TProgramma::collegaAula() {
    QObject::connect(&menu, &TMenuGEN::richiestaNuovaLezione, &menu, [this] { lezioni.nuova(); });
    QObject::connect(&menu, &TMenuGEN::richiestaRiprendiLezione, &menu, [this] { lezioni.riprendi(); });
}

void TProgramma::mostraInformazioni() {
    // Without an application icon the pixmap is null, and mostraTesto() then uses the usual
    // information icon.
    mostraTesto(QStringLiteral("Informazioni su %1").arg(titolo_),
                testoInformazioni(titolo_.toStdString(), locale(cartellaRecupero_)),
                QApplication::windowIcon().pixmap(64));
}

void TProgramma::mostraEsercizio() {
    mostraTesto(QStringLiteral("Informazioni sull'esercizio"),
                testoEsercizio(gestori_.esercizioInUso(), gestori_.esercizioDellaCorsa().has_value()));
}

void TProgramma::mostraTesto(const QString& titolo, const std::string& testo, const QPixmap& icona) {
    QMessageBox finestra(&menu);
    finestra.setWindowTitle(titolo);
    if (icona.isNull()) {
        finestra.setIcon(QMessageBox::Information);
    } else {
        finestra.setIconPixmap(icona);
    }
    finestra.setTextFormat(Qt::PlainText);  // a folder's name is shown as it is
    finestra.setText(QString::fromStdString(testo));
    // Returns only when the box is closed, so callers can rely on the user having dismissed it
    // before their next step.
    finestra.exec();
    menu.activateWindow();
}

}  // namespace sim
