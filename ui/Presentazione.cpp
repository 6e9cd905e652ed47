// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Presentazione.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "TabellaCambi.h"

namespace sim {

namespace {

QString cheCosaSiSalva(EsercizioDaSalvare quale) {
    switch (quale) {
        case EsercizioDaSalvare::DellaCorsa:
            return QStringLiteral(
                "Si salva l'esercizio della corsa: i parametri e lo stato del generatore della domanda come erano "
                "alla sua conferma, non come li hanno lasciati i giorni giocati. In modo «fisse» chi lo apre "
                "incontra la domanda di questa corsa dal primo giorno. Per un esercizio con altri parametri si "
                "parte da «Nuova».");
        case EsercizioDaSalvare::ParametriAttuali: break;
    }
    return QStringLiteral(
        "Nessuna corsa è stata confermata: si salvano i parametri e lo stato del generatore della domanda come sono "
        "adesso.");
}

}  // namespace

std::optional<TConsegnaEsercizio> chiediPresentazione(QWidget* padre, const TEsercizio& esercizio,
                                                      EsercizioDaSalvare quale) {
    const TPresentazione& attuale = esercizio.presentazione;
    QDialog finestra(padre);
    finestra.setObjectName(QStringLiteral("presentazione"));
    finestra.setWindowTitle(QStringLiteral("Salva esercizio"));
    auto* strati = new QFormLayout(&finestra);
    auto* cosa = new QLabel(cheCosaSiSalva(quale), &finestra);
    cosa->setObjectName(QStringLiteral("cheCosaSiSalva"));
    cosa->setWordWrap(true);
    strati->addRow(cosa);
    auto* spiegazione = new QLabel(
        QStringLiteral(
            "Gli studenti leggono titolo e istruzioni quando aprono l'esercizio; si possono lasciare vuoti."),
        &finestra);
    spiegazione->setWordWrap(true);
    strati->addRow(spiegazione);
    auto* titolo = new QLineEdit(QString::fromStdString(attuale.titolo), &finestra);
    titolo->setObjectName(QStringLiteral("titolo"));
    strati->addRow(QStringLiteral("&Titolo:"), titolo);
    auto* istruzioni = new QPlainTextEdit(QString::fromStdString(attuale.istruzioni), &finestra);
    istruzioni->setObjectName(QStringLiteral("istruzioni"));
    istruzioni->setTabChangesFocus(true);  // the keyboard moves on to the buttons
    strati->addRow(QStringLiteral("&Istruzioni:"), istruzioni);
    auto* cambiSpiegati = new QLabel(
        QStringLiteral("Cambi durante la corsa: il giorno scelto, prima che si giochi, il campo prende il nuovo "
                       "valore come se lo si scrivesse nei dati, uguale per tutti. Per ciascuno si sceglie se gli "
                       "studenti lo leggono nelle istruzioni, se lo sanno il giorno stesso o se non lo sanno."),
        &finestra);
    cambiSpiegati->setWordWrap(true);
    strati->addRow(cambiSpiegati);
    auto* cambi = new TTabellaCambi(esercizio.parametri, &finestra);
    cambi->mostra(esercizio.calendario);
    strati->addRow(cambi);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &finestra);
    pulsanti->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Avanti..."));
    strati->addRow(pulsanti);
    QObject::connect(pulsanti, &QDialogButtonBox::accepted, &finestra, [&finestra, cambi] {
        // A schedule that cannot be is said before anything is saved.
        if (const QString errore = cambi->errore(); !errore.isEmpty()) {
            QMessageBox::warning(&finestra, QStringLiteral("Cambi durante la corsa"), errore);
            return;
        }
        finestra.accept();
    });
    QObject::connect(pulsanti, &QDialogButtonBox::rejected, &finestra, &QDialog::reject);
    finestra.resize(680, 620);
    if (finestra.exec() != QDialog::Accepted) return std::nullopt;
    return TConsegnaEsercizio{{titolo->text().toStdString(), istruzioni->toPlainText().toStdString()},
                              cambi->calendario()};
}

}  // namespace sim
