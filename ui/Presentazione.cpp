// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Presentazione.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace sim {

// Runs a modal form filled with the present title and instructions and hands back the edited pair.
// The dialog stands on the stack and owns its widgets, so their text is copied out before the
// return destroys them. Two empty strings are a valid answer, distinct from the empty optional
// that means cancelled.
std::optional<TPresentazione> chiediPresentazione(QWidget* padre, const TPresentazione& attuale) {
    QDialog finestra(padre);
    finestra.setObjectName(QStringLiteral("presentazione"));
    finestra.setWindowTitle(QStringLiteral("Salva esercizio"));
    auto* strati = new QFormLayout(&finestra);
    strati->addRow(new QLabel(QStringLiteral("Gli studenti leggono titolo e istruzioni quando aprono l'esercizio; "
                                             "si possono lasciare vuoti."),
                              &finestra));
    auto* titolo = new QLineEdit(QString::fromStdString(attuale.titolo), &finestra);
    titolo->setObjectName(QStringLiteral("titolo"));
    strati->addRow(QStringLiteral("&Titolo:"), titolo);
    auto* istruzioni = new QPlainTextEdit(QString::fromStdString(attuale.istruzioni), &finestra);
    istruzioni->setObjectName(QStringLiteral("istruzioni"));
    istruzioni->setTabChangesFocus(true);  // the keyboard moves on to the buttons
    strati->addRow(QStringLiteral("&Istruzioni:"), istruzioni);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &finestra);
    // Only the label changes: the button keeps its accept role, so a click still emits accepted.
    pulsanti->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Avanti..."));
    strati->addRow(pulsanti);
    QObject::connect(pulsanti, &QDialogButtonBox::accepted, &finestra, &QDialog::accept);
    QObject::connect(pulsanti, &QDialogButtonBox::rejected, &finestra, &QDialog::reject);
    finestra.resize(520, 360);
    // Escape and the window's own close button end exec() with Rejected too, so they count as
    // cancelling and the edits are dropped.
    if (finestra.exec() != QDialog::Accepted) return std::nullopt;
    return TPresentazione{titolo->text().toStdString(), istruzioni->toPlainText().toStdString()};
}

}  // namespace sim
