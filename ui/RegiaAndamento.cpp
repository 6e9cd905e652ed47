// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RegiaAndamento.h"

#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <optional>
#include <utility>

#include "Collocazione.h"
#include "Dialoghi.h"
#include "DimensioniImmagine.h"

namespace sim {

namespace {

// What the program remembers between sessions.
const QString cartellaEsportazioni = QStringLiteral("cartellaEsportazioni");  ///< of the last export
// Both keys are read in collega and written in ricorda, so the two methods must go on using the
// same ones.
const QString geometriaAndamento = QStringLiteral("andamento/geometria");
const QString schedaAndamento = QStringLiteral("andamento/scheda");

/// How each format of a chart's picture is chosen and named.
struct RigaFormato {
    FormatoImmagine formato;
    const char* titolo;
    const char* filtro;
    const char* estensione;
};

// Each format that scegliEEsportaGrafico may be given needs its row here: the lookup there uses
// the row it finds without testing for the end of the table.
const RigaFormato formati[] = {
    {FormatoImmagine::Png, "Esporta grafico PNG", "Immagini PNG (*.png);;Tutti i file (*)", "png"},
    {FormatoImmagine::Svg, "Esporta grafico SVG", "Disegni SVG (*.svg);;Tutti i file (*)", "svg"},
};

}  // namespace

// The window, the menu, the handlers and the run are held by reference and must outlive this
// object. Nothing happens until collega is called.
TRegiaAndamento::TRegiaAndamento(TAndamento& andamento, TMenuGEN& menu, TGestori& gestori, const TCorsa& corsa,
                                 Gestisci gestisci, SuFile suFile)
    : andamento_(andamento),
      menu_(menu),
      gestori_(gestori),
      corsa_(corsa),
      gestisci_(std::move(gestisci)),
      suFile_(std::move(suFile)) {}

void TRegiaAndamento::collega() {
    collocata_ = andamento_.restoreGeometry(impostazioni().value(geometriaAndamento).toByteArray());
    andamento_.mostraScheda(impostazioni().value(schedaAndamento, 0).toInt());
    QObject::connect(&menu_, &TMenuGEN::richiestaAndamento, &menu_, [this] { apri(); });
    QObject::connect(&menu_, &TMenuGEN::richiestaConfronto, &menu_, [this] { confronta(); });
    QObject::connect(&menu_, &TMenuGEN::richiestaEsportaRegistro, &menu_, [this] { scegliEEsportaRegistro(&menu_); });
    QObject::connect(&menu_, &TMenuGEN::chiusa, &andamento_, [this] { andamento_.close(); });
    QObject::connect(&andamento_, &TAndamento::richiestaEsportaRegistro, &andamento_,
                     [this] { scegliEEsportaRegistro(&andamento_); });
    QObject::connect(&andamento_, &TAndamento::richiestaEsportaGrafico, &andamento_,
                     [this](FormatoImmagine formato) { scegliEEsportaGrafico(formato); });
    QObject::connect(&andamento_, &TAndamento::nascosta, &andamento_, [this] { ricorda(); });
    QObject::connect(&andamento_, &TAndamento::schedaCambiata, &andamento_, [this] { aggiorna(); });
    QObject::connect(&menu_, &TMenuGEN::richiestaStampa, &menu_, [this] { stampa(); });
    andamento_.impostaIntestazione([this] { return intestazione(); });
}

void TRegiaAndamento::apri() {
    if (!collocata_) {  // the first time ever: beside the main window
        // Done while collocata_ is false; later openings leave the window where the user put it.
        collocaAccanto(&andamento_, &menu_, andamento_.sizeHint());
        collocata_ = true;
    }
    // Calls mostra and not aggiorna, which does nothing while the window is still hidden; the
    // figures are in place before it appears.
    mostra();
    andamento_.show();
    andamento_.raise();
    andamento_.activateWindow();
}

void TRegiaAndamento::aggiorna() {
    // A hidden window is left behind the run at no cost, since apri fills it again as a whole.
    if (andamento_.isVisible()) mostra();
}

void TRegiaAndamento::mostra() {
    // The indicators are computed again from the whole ledger at each call; nothing is kept here
    // between calls.
    const TRegistro& registro = gestori_.registro();
    andamento_.mostra(corsa_.giornale(), registro.giorni(), righeIndicatori(calcolaIndicatori(registro.giorni())),
                      gestori_.confronto());
}

TIntestazione TRegiaAndamento::intestazione() const {
    const QString file = QFileInfo(daLocale(gestori_.fileCorsa())).fileName();
    const std::optional<TEsercizio> esercizio = gestori_.esercizioDellaCorsa();
    return {QStringLiteral("Corsa %1").arg(file.isEmpty() ? QStringLiteral("senza nome") : file),
            esercizio ? esercizioInIntestazione(*esercizio) : QString()};
}

void TRegiaAndamento::stampa() {
    const TRegistro& registro = gestori_.registro();
    andamento_.stampaCorsa(&menu_, corsa_.giornale(), registro.giorni(),
                           righeIndicatori(calcolaIndicatori(registro.giorni())), gestori_.confronto());
}

void TRegiaAndamento::confronta() {
    bool riuscito = false;
    // The result comes out through a captured local, so gestisci_ has to run the handler before it
    // returns; if it did not run it, `riuscito` would stay false and no window would open.
    gestisci_([&] { riuscito = gestori_.confronta(); });
    if (!riuscito) return;
    apri();
    // After apri, which has by then handed the new comparison to the window.
    andamento_.mostraConfronto();
}

bool TRegiaAndamento::esportaRegistro(const QString& percorso, FormatoCsv formato) {
    return suFile_(percorso, cartellaEsportazioni,
                   [&](const std::string& p) { return gestori_.esportaRegistro(p, formato); });
}

bool TRegiaAndamento::esportaGrafico(const QString& percorso, FormatoImmagine formato, QSize dimensioni) {
    TGrafico* grafico = andamento_.graficoMostrato();
    if (!grafico) return false;
    // The picture is made in memory first; the handler gets a view of these bytes, not a copy, so
    // `immagine` must live until suFile_ returns.
    const QByteArray immagine = grafico->immagine(formato, dimensioni);
    return suFile_(percorso, cartellaEsportazioni, [&](const std::string& p) {
        return gestori_.esporta(p, std::string_view(immagine.constData(), static_cast<std::size_t>(immagine.size())));
    });
}

void TRegiaAndamento::scegliEEsportaRegistro(QWidget* sopra) {
    // Goes into the dialog as the filter proposed and is read afterwards as the one chosen: the
    // format follows the filter, not the extension typed.
    QString tipo = filtroCsv(ultimoFormatoCsv());
    const QString file = scegliFileDaSalvare(sopra, QStringLiteral("Esporta registro"), cartellaEsportazioni,
                                             filtriCsv(), QStringLiteral("csv"), QStringLiteral("registro.csv"), &tipo);
    if (file.isEmpty()) return;
    const FormatoCsv formato = formatoDelFiltro(tipo);
    // The format becomes the next proposal only when the export succeeded.
    if (esportaRegistro(file, formato)) ricordaFormatoCsv(formato);
}

void TRegiaAndamento::scegliEEsportaGrafico(FormatoImmagine formato) {
    const TGrafico* grafico = andamento_.graficoMostrato();
    if (!grafico) return;
    // A picture's size first: the size on the screen proposed.
    std::optional<QSize> dimensioni;
    // Only a PNG asks for a size. An SVG leaves it unset, and the invalid QSize() passed at the
    // end means the size on the screen.
    if (formato == FormatoImmagine::Png) {
        dimensioni = chiediDimensioni(&andamento_, grafico->dimensioniPiani());
        if (!dimensioni) return;
    }
    const RigaFormato& f = *std::find_if(std::begin(formati), std::end(formati),
                                         [formato](const RigaFormato& r) { return r.formato == formato; });
    const QString estensione = QLatin1String(f.estensione);
    const QString file =
        scegliFileDaSalvare(&andamento_, QString::fromUtf8(f.titolo), cartellaEsportazioni, QString::fromUtf8(f.filtro),
                            estensione, QStringLiteral("grafico-%1.%2").arg(grafico->objectName(), estensione));
    if (!file.isEmpty()) esportaGrafico(file, formato, dimensioni.value_or(QSize()));
}

// Runs each time the window is hidden, so the place and tab are saved even if it is never opened
// again.
void TRegiaAndamento::ricorda() {
    QSettings s = impostazioni();
    s.setValue(geometriaAndamento, andamento_.saveGeometry());
    s.setValue(schedaAndamento, andamento_.scheda());
}

}  // namespace sim
