// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AvvisoSalvataggio.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace sim {

namespace {

/// White text on them reads at 7:1 or more.
constexpr const char* rosso = "#a4161a";
constexpr const char* verde = "#1e6b3a";

}  // namespace

TAvvisoSalvataggio::TAvvisoSalvataggio(QWidget* genitore)
    : QFrame(genitore), testo_(new QLabel), chiudi_(new QPushButton(QStringLiteral("Chiudi"))) {
    setObjectName(QStringLiteral("avvisoSalvataggio"));
    testo_->setTextFormat(Qt::PlainText);  // the system's reason may hold any text
    testo_->setWordWrap(true);
    QFont f = testo_->font();
    f.setBold(true);
    testo_->setFont(f);
    chiudi_->setAutoDefault(false);
    auto* riga = new QHBoxLayout(this);
    riga->addWidget(testo_, 1);
    riga->addWidget(chiudi_);
    connect(chiudi_, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

void TAvvisoSalvataggio::mostra(const std::optional<std::string>& guasto) {
    if (!guasto && isHidden()) return;
    testo_->setText(guasto ? QStringLiteral("Il salvataggio della lezione non riesce (%1): gli ordini degli studenti "
                                            "sono rifiutati finché non funziona di nuovo. Liberate spazio sul disco "
                                            "della cartella della lezione.")
                                 .arg(QString::fromStdString(*guasto))
                           : QStringLiteral("Il salvataggio funziona di nuovo: gli ordini sono registrati."));
    setStyleSheet(QStringLiteral("#avvisoSalvataggio { background: %1; } #avvisoSalvataggio QLabel { color: white; }")
                      .arg(QLatin1String(guasto ? rosso : verde)));
    setAccessibleName(testo_->text());
    chiudi_->setVisible(!guasto);
    show();
}

QString TAvvisoSalvataggio::testo() const { return isHidden() ? QString() : testo_->text(); }

}  // namespace sim
