// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FinestreQt.h"

#include <QApplication>
#include <QMessageBox>

#include "Dati_sim.h"
#include "MenuGE.h"

namespace sim {

namespace {

QString testoQt(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

/// A modal box with one button "OK". Its text is shown as typed: never
/// read as markup, whatever a field held.
void mostraScatola(QMessageBox::Icon icona, const QString& titolo, std::string_view testo, QWidget* sopra) {
    QMessageBox scatola(icona, titolo, testoQt(testo), QMessageBox::Ok, sopra);
    scatola.setTextFormat(Qt::PlainText);
    scatola.exec();
}

}  // namespace

TFinestreQt::TFinestreQt(TMenuGEN& menu, TDati& dati, QString titolo, std::function<void()> aggiorna,
                         std::function<void()> primaDeiDati)
    : menu_(menu),
      dati_(dati),
      titolo_(std::move(titolo)),
      aggiorna_(std::move(aggiorna)),
      primaDeiDati_(std::move(primaDeiDati)) {}

// Each box first shows the windows as the model left them, since they stay
// visible behind it.

void TFinestreQt::mostraMessaggio(std::string_view testo) {
    aggiorna_();
    mostraScatola(QMessageBox::NoIcon, titolo_, testo, nullptr);  // centred on the screen
}

void TFinestreQt::mostraErrore(std::string_view testo) {
    aggiorna_();
    // Over the window the user was acting in: a modal one, the progress
    // window, or the main window.
    QWidget* sopra = QApplication::activeModalWidget();
    if (!sopra) sopra = QApplication::activeWindow();
    mostraScatola(QMessageBox::Critical, titolo_, testo, sopra ? sopra : &menu_);
}

void TFinestreQt::apriDati(ModoDati modo) {
    aggiorna_();
    if (primaDeiDati_) primaDeiDati_();
    dati_.mostraModale(modo == ModoDati::Conferma);
}

void TFinestreQt::chiudiDati() { dati_.chiudi(); }

bool TFinestreQt::modoNascosto() const { return dati_.indicatoreVisibile(); }

void TFinestreQt::impostaModoNascosto(bool acceso) { dati_.mostraIndicatore(acceso); }

void TFinestreQt::gestisciEventiInAttesa() {
    aggiorna_();
    QCoreApplication::processEvents();
}

}  // namespace sim
