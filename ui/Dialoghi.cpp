// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialoghi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <algorithm>

#include "app/CorseRecenti.h"

namespace sim {

namespace {

const QString formatoRegistro = QStringLiteral("formatoRegistro");  ///< of the last ledger exported: "it" or "en"
// These keys name entries in the stored settings; with a key renamed, what earlier sessions saved
// under it is no longer found.
const QString chiaveCorseRecenti = QStringLiteral("corseRecenti");

/// How each format of the ledger's CSV is offered in the export dialog.
struct RigaFormatoCsv {
    FormatoCsv formato;
    const char* filtro;
};

// The dialog reports only the text of the filter chosen, and both formats share the extension, so
// the texts must differ: formatoDelFiltro tells the formats apart by them alone.
const RigaFormatoCsv formatiCsv[] = {
    {FormatoCsv::Italiano, "CSV per fogli di calcolo in italiano (*.csv)"},
    {FormatoCsv::Internazionale, "CSV internazionale, virgola e punto (*.csv)"},
};

}  // namespace

bool traduciQt() {
    // installTranslator keeps a pointer to the object and does not copy it, so a local that ended
    // with the function would leave the application with a dangling one.
    static QTranslator traduzione;  // as long as the program
    // The name is built from prefix and locale, from the more specific to the less: "qtbase_it_IT"
    // can fall back to "qtbase_it".
    const bool caricata = traduzione.load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return caricata && QCoreApplication::installTranslator(&traduzione);
}

QString filtroEsercizi() { return QStringLiteral("Esercizi della simulazione (*.simesercizio);;Tutti i file (*)"); }

QString filtriCsv() {
    QStringList filtri;
    for (const RigaFormatoCsv& f : formatiCsv) filtri << QString::fromUtf8(f.filtro);
    // QFileDialog expects its name filters in one string, separated by two semicolons.
    return filtri.join(QStringLiteral(";;"));
}

QString filtroCsv(FormatoCsv formato) {
    // Every format passed must have a row in `formatiCsv`, since the row found is used directly; a
    // new format needs its row there first.
    const auto f = std::find_if(std::begin(formatiCsv), std::end(formatiCsv),
                                [formato](const RigaFormatoCsv& r) { return r.formato == formato; });
    return QString::fromUtf8(f->filtro);
}

FormatoCsv formatoDelFiltro(const QString& filtro) {
    // The whole text has to match, as filtriCsv offered it.
    const auto f = std::find_if(std::begin(formatiCsv), std::end(formatiCsv),
                                [&filtro](const RigaFormatoCsv& r) { return filtro == QString::fromUtf8(r.filtro); });
    return f == std::end(formatiCsv) ? FormatoCsv::Italiano : f->formato;
}

QSettings impostazioni() {
    // Each call builds a fresh object that the callers use as a temporary; its destructor writes
    // pending changes to storage at the end of their statement.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("simulazione"));
}

QString ultimaCartella(const QString& chiave) { return impostazioni().value(chiave, QDir::homePath()).toString(); }

void ricordaCartella(const QString& chiave, const QString& file) {
    // Only the folder is stored: "/dati/prova/a.csv" leaves "/dati/prova".
    impostazioni().setValue(chiave, QFileInfo(file).absolutePath());
}

// An entry never written gives an empty list.
QStringList corseRecenti() { return impostazioni().value(chiaveCorseRecenti).toStringList(); }

// Reads the list, lets conCorsaRecente work out the new one, and writes it back whole. The paths
// go through locale and daLocale because that function works on std::string.
void ricordaCorsaRecente(const QString& file) {
    std::vector<std::string> elenco;
    for (const QString& f : corseRecenti()) elenco.push_back(locale(f));
    QStringList nuovo;
    // The path is made absolute so that the entry still leads to the file when a later session
    // starts in another working folder.
    for (const std::string& f : conCorsaRecente(elenco, locale(QFileInfo(file).absoluteFilePath())))
        nuovo << daLocale(f);
    impostazioni().setValue(chiaveCorseRecenti, nuovo);
}

void dimenticaCorseRecenti() { impostazioni().remove(chiaveCorseRecenti); }

FormatoCsv ultimoFormatoCsv() {
    const std::string sigla = impostazioni().value(formatoRegistro).toString().toStdString();
    // The format is stored as its short code, not as the enumerator's number, so reordering the
    // enumeration does not change what was saved; a code not recognised gives Italian.
    return formatoCsvDaSigla(sigla).value_or(FormatoCsv::Italiano);
}

void ricordaFormatoCsv(FormatoCsv formato) {
    impostazioni().setValue(formatoRegistro, QString::fromUtf8(siglaFormatoCsv(formato)));
}

std::string locale(const QString& percorso) { return QFile::encodeName(percorso).toStdString(); }
QString daLocale(const std::string& percorso) { return QFile::decodeName(QByteArray::fromStdString(percorso)); }

// Only reads the folder under `chiave`; remembering the new one is left to the caller, through
// ricordaCartella. `sopra` must not be null, as it is activated when the dialog closes.
QString scegliFileDaSalvare(QWidget* sopra, const QString& titolo, const QString& chiave, const QString& filtri,
                            const QString& estensione, const QString& nome, QString* tipo) {
    QFileDialog finestra(sopra, titolo, ultimaCartella(chiave), filtri);
    finestra.setAcceptMode(QFileDialog::AcceptSave);
    // Added only when the name typed has no extension of its own.
    finestra.setDefaultSuffix(estensione);
    finestra.selectFile(nome);
    if (tipo) finestra.selectNameFilter(*tipo);
    const bool scelto = finestra.exec() == QDialog::Accepted && !finestra.selectedFiles().isEmpty();
    sopra->activateWindow();  // as after the parameters window
    // On cancel `*tipo` keeps the caller's value.
    if (scelto && tipo) *tipo = finestra.selectedNameFilter();
    return scelto ? finestra.selectedFiles().constFirst() : QString();
}

QString scegliFileDaAprire(QWidget* sopra, const QString& titolo, const QString& chiave, const QString& filtro) {
    const QString file = QFileDialog::getOpenFileName(sopra, titolo, ultimaCartella(chiave), filtro);
    sopra->activateWindow();  // as after the parameters window
    return file;
}

Risposta chiediSeSalvare(QWidget* sopra, const QString& nome) {
    QMessageBox domanda(QMessageBox::Warning, QStringLiteral("Giorni non salvati"),
                        QStringLiteral("La corsa «%1» ha giorni giocati che non sono salvati.").arg(nome),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, sopra);
    domanda.setInformativeText(
        QStringLiteral("Salvarla prima di continuare? Se non la salvi, quei giorni vanno persi."));
    // With their texts set here, these three buttons read in Italian even when traduciQt found no
    // translations.
    domanda.button(QMessageBox::Save)->setText(QStringLiteral("Salva"));
    domanda.button(QMessageBox::Discard)->setText(QStringLiteral("Non salvare"));
    domanda.button(QMessageBox::Cancel)->setText(QStringLiteral("Annulla"));
    domanda.setDefaultButton(QMessageBox::Save);
    // Escape, or closing the box, counts as "Annulla".
    domanda.setEscapeButton(QMessageBox::Cancel);
    const int scelta = domanda.exec();
    sopra->activateWindow();
    if (scelta == QMessageBox::Save) return Risposta::Salva;
    // Whatever is neither Save nor Discard becomes Annulla, so days are given up only on an
    // explicit "Non salvare".
    return scelta == QMessageBox::Discard ? Risposta::NonSalvare : Risposta::Annulla;
}

}  // namespace sim
