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
#include <algorithm>

#include "Controlli.h"
#include "Recupero.h"
#include "app/Informazioni.h"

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
const QString filtroEsercizi = QStringLiteral("Esercizi della simulazione (*.simesercizio);;Tutti i file (*)");
const QString estensioneEsercizi = QStringLiteral("simesercizio");

// What the program remembers between sessions.
const QString cartellaCorse = QStringLiteral("cartellaCorse");                ///< of the last run file opened or saved
const QString cartellaEsercizi = QStringLiteral("cartellaEsercizi");          ///< of the last exercise opened or saved
const QString cartellaEsportazioni = QStringLiteral("cartellaEsportazioni");  ///< of the last export
const QString formatoRegistro = QStringLiteral("formatoRegistro");  ///< of the last ledger exported: "it" or "en"
const QString geometriaAndamento = QStringLiteral("andamento/geometria");
const QString schedaAndamento = QStringLiteral("andamento/scheda");

/// How each format of a chart's picture is chosen and named.
struct RigaFormato {
    FormatoImmagine formato;
    const char* titolo;
    const char* filtro;
    const char* estensione;
};

const RigaFormato formati[] = {
    {FormatoImmagine::Png, "Esporta grafico PNG", "Immagini PNG (*.png);;Tutti i file (*)", "png"},
    {FormatoImmagine::Svg, "Esporta grafico SVG", "Disegni SVG (*.svg);;Tutti i file (*)", "svg"},
};

/// How each format of the ledger's CSV is offered in the export dialog.
struct RigaFormatoCsv {
    FormatoCsv formato;
    const char* filtro;
};

const RigaFormatoCsv formatiCsv[] = {
    {FormatoCsv::Italiano, "CSV per fogli di calcolo in italiano (*.csv)"},
    {FormatoCsv::Internazionale, "CSV internazionale, virgola e punto (*.csv)"},
};

QString filtriCsv() {
    QStringList filtri;
    for (const RigaFormatoCsv& f : formatiCsv) filtri << QString::fromUtf8(f.filtro);
    return filtri.join(QStringLiteral(";;"));
}

QString filtroCsv(FormatoCsv formato) {
    const auto f = std::find_if(std::begin(formatiCsv), std::end(formatiCsv),
                                [formato](const RigaFormatoCsv& r) { return r.formato == formato; });
    return QString::fromUtf8(f->filtro);
}

/// The format of the name filter chosen; Italian for another.
FormatoCsv formatoDelFiltro(const QString& filtro) {
    const auto f = std::find_if(std::begin(formatiCsv), std::end(formatiCsv),
                                [&filtro](const RigaFormatoCsv& r) { return filtro == QString::fromUtf8(r.filtro); });
    return f == std::end(formatiCsv) ? FormatoCsv::Italiano : f->formato;
}

QSettings impostazioni() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("simulazione"));
}

QString ultimaCartella(const QString& chiave) { return impostazioni().value(chiave, QDir::homePath()).toString(); }

void ricordaCartella(const QString& chiave, const QString& file) {
    impostazioni().setValue(chiave, QFileInfo(file).absolutePath());
}

FormatoCsv ultimoFormatoCsv() {
    const std::string sigla = impostazioni().value(formatoRegistro).toString().toStdString();
    return formatoCsvDaSigla(sigla).value_or(FormatoCsv::Italiano);
}

void ricordaFormatoCsv(FormatoCsv formato) {
    impostazioni().setValue(formatoRegistro, QString::fromUtf8(siglaFormatoCsv(formato)));
}

std::string locale(const QString& percorso) { return QFile::encodeName(percorso).toStdString(); }
QString daLocale(const std::string& percorso) { return QFile::decodeName(QByteArray::fromStdString(percorso)); }

/// The file chosen in a save dialog over `sopra`, which opens in the folder
/// remembered under `chiave` and proposes `nome`; empty when none was. With
/// `tipo`, the dialog proposes that name filter and leaves there the one
/// chosen.
QString scegliFileDaSalvare(QWidget* sopra, const QString& titolo, const QString& chiave, const QString& filtri,
                            const QString& estensione, const QString& nome, QString* tipo = nullptr) {
    QFileDialog finestra(sopra, titolo, ultimaCartella(chiave), filtri);
    finestra.setAcceptMode(QFileDialog::AcceptSave);
    finestra.setDefaultSuffix(estensione);
    finestra.selectFile(nome);
    if (tipo) finestra.selectNameFilter(*tipo);
    const bool scelto = finestra.exec() == QDialog::Accepted && !finestra.selectedFiles().isEmpty();
    sopra->activateWindow();  // as after the parameters window
    if (scelto && tipo) *tipo = finestra.selectedNameFilter();
    return scelto ? finestra.selectedFiles().constFirst() : QString();
}

/// The file chosen in an open dialog over `sopra`, which opens in the
/// folder remembered under `chiave`; empty when none was.
QString scegliFileDaAprire(QWidget* sopra, const QString& titolo, const QString& chiave, const QString& filtro) {
    const QString file = QFileDialog::getOpenFileName(sopra, titolo, ultimaCartella(chiave), filtro);
    sopra->activateWindow();  // as after the parameters window
    return file;
}

}  // namespace

QString cartellaRecuperoPredefinita() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recupero");
}

TProgramma::TProgramma(TCorsa& corsa, const QString& titolo, const QString& cartellaRecupero)
    : dati(&menu),
      andamento(&menu),
      guida(&menu),
      corsa_(corsa),
      titolo_(titolo),
      finestre_(menu, dati, titolo, [this] { aggiorna(); }),
      gestori_(corsa_, finestre_),
      cartellaRecupero_(cartellaRecupero) {
    if (!cartellaRecupero.isEmpty()) recupero_.emplace(locale(cartellaRecupero));
    collegaMenu();
    collegaMenuFile();
    collegaDati();
    collegaAndamento();
    collegaAiuto();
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
    const QString file = QFileInfo(daLocale(gestori_.fileCorsa())).fileName();
    menu.mostraStatoCorsa(file, gestori_.modificata(), corsa_.annullabile(), gestori_.confrontoDisponibile());
    if (andamento.isVisible()) mostraAndamento();
    aggiornaRecupero();
}

void TProgramma::aggiornaRecupero() {
    if (!recupero_) return;
    try {
        recupero_->aggiorna(corsa_);
    } catch (const std::exception& e) {
        recupero_.reset();  // said once; the run goes on without its copy
        finestre_.mostraErrore("La copia di recupero della corsa non si può più scrivere. " + std::string(e.what()) +
                               ".");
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
    QObject::connect(&menu, &TMenuGEN::richiestaApriEsercizio, &menu, [this] { scegliEApriEsercizio(); });
    QObject::connect(&menu, &TMenuGEN::richiestaSalvaEsercizio, &menu, [this] { scegliESalvaEsercizio(); });
    QObject::connect(&menu, &TMenuGEN::richiestaEsercizio, &menu, [this] { mostraEsercizio(); });
}

template <class Gestore>
bool TProgramma::suFile(const QString& percorso, const QString& chiave, Gestore&& gestore) {
    bool riuscito = false;
    gestisci([&] { riuscito = gestore(locale(percorso)); });
    if (riuscito && !chiave.isEmpty()) ricordaCartella(chiave, percorso);
    return riuscito;
}

bool TProgramma::apriCorsa(const QString& percorso) {
    return suFile(percorso, cartellaCorse, [this](const std::string& p) { return gestori_.apriCorsa(p); });
}

bool TProgramma::salvaCorsa(const QString& percorso) {
    return suFile(percorso, cartellaCorse, [this](const std::string& p) { return gestori_.salvaCorsa(p); });
}

bool TProgramma::recuperaCorsa(const QString& percorso) {
    return suFile(percorso, {}, [this](const std::string& p) { return gestori_.recuperaCorsa(p); });
}

bool TProgramma::apriEsercizio(const QString& percorso) {
    return suFile(percorso, cartellaEsercizi, [this](const std::string& p) { return gestori_.apriEsercizio(p); });
}

bool TProgramma::salvaEsercizio(const QString& percorso) {
    return suFile(percorso, cartellaEsercizi, [this](const std::string& p) { return gestori_.salvaEsercizio(p); });
}

bool TProgramma::esportaRegistro(const QString& percorso, FormatoCsv formato) {
    return suFile(percorso, cartellaEsportazioni,
                  [&](const std::string& p) { return gestori_.esportaRegistro(p, formato); });
}

bool TProgramma::esportaGrafico(const QString& percorso, FormatoImmagine formato) {
    TGrafico* grafico = andamento.graficoMostrato();
    if (!grafico) return false;
    const QByteArray immagine = grafico->immagine(formato);
    return suFile(percorso, cartellaEsportazioni, [&](const std::string& p) {
        return gestori_.esporta(p, std::string_view(immagine.constData(), static_cast<std::size_t>(immagine.size())));
    });
}

void TProgramma::scegliEApri() {
    const QString file = scegliFileDaAprire(&menu, QStringLiteral("Apri corsa"), cartellaCorse, filtroCorse);
    if (!file.isEmpty()) apriCorsa(file);
}

void TProgramma::salva() {
    if (gestori_.fileCorsa().empty()) return scegliESalva();
    salvaCorsa(daLocale(gestori_.fileCorsa()));
}

void TProgramma::scegliESalva() {
    const QString attuale = daLocale(gestori_.fileCorsa());
    const QString file =
        scegliFileDaSalvare(&menu, QStringLiteral("Salva corsa con nome"), cartellaCorse, filtroCorse, estensioneCorse,
                            attuale.isEmpty() ? QStringLiteral("corsa.simcorsa") : QFileInfo(attuale).fileName());
    if (!file.isEmpty()) salvaCorsa(file);
}

void TProgramma::scegliEApriEsercizio() {
    const QString file = scegliFileDaAprire(&menu, QStringLiteral("Apri esercizio"), cartellaEsercizi, filtroEsercizi);
    if (!file.isEmpty()) apriEsercizio(file);
}

void TProgramma::scegliESalvaEsercizio() {
    const QString file = scegliFileDaSalvare(&menu, QStringLiteral("Salva esercizio"), cartellaEsercizi, filtroEsercizi,
                                             estensioneEsercizi, QStringLiteral("esercizio.simesercizio"));
    if (file.isEmpty() || !salvaEsercizio(file)) return;
    // The fingerprint that the class's results will show for it.
    mostraTesto(QStringLiteral("Esercizio salvato"), "L'esercizio è salvato in " +
                                                         QFileInfo(file).fileName().toStdString() + ".\n\n" +
                                                         testoEsercizio(gestori_.esercizioAttuale(), false));
}

void TProgramma::scegliEEsportaRegistro(QWidget* sopra) {
    QString tipo = filtroCsv(ultimoFormatoCsv());
    const QString file = scegliFileDaSalvare(sopra, QStringLiteral("Esporta registro"), cartellaEsportazioni,
                                             filtriCsv(), QStringLiteral("csv"), QStringLiteral("registro.csv"), &tipo);
    if (file.isEmpty()) return;
    const FormatoCsv formato = formatoDelFiltro(tipo);
    if (esportaRegistro(file, formato)) ricordaFormatoCsv(formato);
}

void TProgramma::scegliEEsportaGrafico(FormatoImmagine formato) {
    const TGrafico* grafico = andamento.graficoMostrato();
    if (!grafico) return;
    const RigaFormato& f = *std::find_if(std::begin(formati), std::end(formati),
                                         [formato](const RigaFormato& r) { return r.formato == formato; });
    const QString estensione = QLatin1String(f.estensione);
    const QString file =
        scegliFileDaSalvare(&andamento, QString::fromUtf8(f.titolo), cartellaEsportazioni, QString::fromUtf8(f.filtro),
                            estensione, QStringLiteral("grafico-%1.%2").arg(grafico->objectName(), estensione));
    if (!file.isEmpty()) esportaGrafico(file, formato);
}

void TProgramma::scegliERecupera() {
    const std::string cartella = locale(cartellaRecupero_);
    TFinestraRecupero finestra(&menu, cartella.empty() ? std::vector<TCopiaRecupero>{} : copieDiRecupero(cartella));
    const bool scelto = finestra.exec() == QDialog::Accepted;
    menu.activateWindow();
    if (!scelto) return;
    if (const TCopiaRecupero* c = finestra.scelta()) recuperaCorsa(daLocale(c->percorso));
}

void TProgramma::collegaDati() {
    QObject::connect(&dati, &TDati::premutoConferma, &dati, [this] { gestisci([&] { gestori_.confermaClick(); }); });
    QObject::connect(&dati, &TDati::tastoSuConferma, &dati,
                     [this](char32_t c) { gestisci([&] { gestori_.confermaKeyPress(c); }); });
    QObject::connect(&dati, &TDati::parametroDigitato, &dati, [this](CampoParametro campo, const QString& testo) {
        gestori_.parametroDigitato(campo, testo.toStdString());
    });
}

void TProgramma::collegaAndamento() {
    andamento.restoreGeometry(impostazioni().value(geometriaAndamento).toByteArray());
    andamento.mostraScheda(impostazioni().value(schedaAndamento, 0).toInt());
    QObject::connect(&menu, &TMenuGEN::richiestaAndamento, &menu, [this] { apriAndamento(); });
    QObject::connect(&menu, &TMenuGEN::richiestaConfronto, &menu, [this] { confronta(); });
    QObject::connect(&menu, &TMenuGEN::richiestaEsportaRegistro, &menu, [this] { scegliEEsportaRegistro(&menu); });
    QObject::connect(&menu, &TMenuGEN::chiusa, &andamento, [this] { andamento.close(); });
    QObject::connect(&andamento, &TAndamento::richiestaEsportaRegistro, &andamento,
                     [this] { scegliEEsportaRegistro(&andamento); });
    QObject::connect(&andamento, &TAndamento::richiestaEsportaGrafico, &andamento,
                     [this](FormatoImmagine formato) { scegliEEsportaGrafico(formato); });
    QObject::connect(&andamento, &TAndamento::nascosta, &andamento, [this] { ricordaAndamento(); });
    QObject::connect(&andamento, &TAndamento::schedaCambiata, &andamento, [this] {
        if (andamento.isVisible()) mostraAndamento();
    });
}

void TProgramma::apriAndamento() {
    mostraAndamento();
    andamento.show();
    andamento.raise();
    andamento.activateWindow();
}

void TProgramma::mostraAndamento() {
    const TRegistro& registro = gestori_.registro();
    andamento.mostra(corsa_.giornale(), registro.giorni(), righeIndicatori(calcolaIndicatori(registro.giorni())),
                     gestori_.confronto());
}

void TProgramma::confronta() {
    bool riuscito = false;
    gestisci([&] { riuscito = gestori_.confronta(); });
    if (!riuscito) return;
    apriAndamento();
    andamento.mostraConfronto();
}

void TProgramma::collegaAiuto() {
    QObject::connect(&menu, &TMenuGEN::richiestaGuida, &menu, [this] { guida.apri(); });
    QObject::connect(&menu, &TMenuGEN::richiestaInformazioni, &menu, [this] { mostraInformazioni(); });
}

void TProgramma::mostraInformazioni() {
    mostraTesto(QStringLiteral("Informazioni su %1").arg(titolo_),
                testoInformazioni(titolo_.toStdString(), locale(cartellaRecupero_)),
                QApplication::windowIcon().pixmap(64));
}

void TProgramma::mostraEsercizio() {
    const std::optional<TEsercizio> dellaCorsa = gestori_.esercizioDellaCorsa();
    mostraTesto(QStringLiteral("Informazioni sull'esercizio"),
                testoEsercizio(dellaCorsa.value_or(gestori_.esercizioAttuale()), dellaCorsa.has_value()));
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
    finestra.exec();
    menu.activateWindow();
}

void TProgramma::ricordaAndamento() {
    QSettings s = impostazioni();
    s.setValue(geometriaAndamento, andamento.saveGeometry());
    s.setValue(schedaAndamento, andamento.scheda());
}

}  // namespace sim
