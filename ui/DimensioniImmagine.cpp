// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DimensioniImmagine.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

namespace sim {

namespace {

// Builds and runs a modal form that yields a size in pixels, or nothing when it is cancelled. A
// list of presets and two spin boxes stand in one dialog kept on the stack; a preset only fills
// the boxes, which can still be edited, and the boxes alone give the result. Both boxes hold 200
// to 8000, so a proposal 150 wide comes back as 200 unless the user changes it.
QSpinBox* casellaPixel(QWidget* genitore, const char* nome, int valore) {
    auto* c = new QSpinBox(genitore);
    c->setObjectName(QLatin1String(nome));
    c->setRange(200, 8000);
    c->setSuffix(QStringLiteral(" pixel"));
    c->setValue(valore);
    return c;
}

}  // namespace

std::optional<QSize> chiediDimensioni(QWidget* sopra, QSize proposta) {
    QDialog dialogo(sopra);
    dialogo.setObjectName(QStringLiteral("dimensioniImmagine"));
    dialogo.setWindowTitle(QStringLiteral("Dimensioni dell'immagine"));
    auto* modulo = new QFormLayout(&dialogo);
    auto* misure = new QComboBox(&dialogo);
    misure->setObjectName(QStringLiteral("misure"));
    misure->addItem(QStringLiteral("Come sullo schermo (%1 × %2)").arg(proposta.width()).arg(proposta.height()),
                    proposta);
    for (const QSize s : {QSize(1280, 720), QSize(1920, 1080), QSize(2560, 1440), QSize(3840, 2160)})
        misure->addItem(QStringLiteral("%1 × %2").arg(s.width()).arg(s.height()), s);
    auto* larghezza = casellaPixel(&dialogo, "larghezza", proposta.width());
    auto* altezza = casellaPixel(&dialogo, "altezza", proposta.height());
    // Connected after the list is filled, since adding the first entry already changes the current
    // index. The pointers are captured by value and belong to the dialog, so they last as long as
    // the connection.
    QObject::connect(misure, &QComboBox::currentIndexChanged, &dialogo, [=] {
        const QSize s = misure->currentData().toSize();
        larghezza->setValue(s.width());
        altezza->setValue(s.height());
    });
    modulo->addRow(QStringLiteral("&Misure:"), misure);
    modulo->addRow(QStringLiteral("&Larghezza:"), larghezza);
    modulo->addRow(QStringLiteral("&Altezza:"), altezza);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
    QObject::connect(pulsanti, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    QObject::connect(pulsanti, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    modulo->addRow(pulsanti);
    larghezza->setFocus();
    larghezza->selectAll();
    // The values are read while the dialog still exists, as its destruction takes the boxes with
    // it.
    if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
    return QSize(larghezza->value(), altezza->value());
}

}  // namespace sim
