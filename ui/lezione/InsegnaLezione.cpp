// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "InsegnaLezione.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFontInfo>
#include <QLabel>
#include <QRegularExpression>
#include <algorithm>

#include "CodiceQR.h"

namespace sim {

namespace {

QLabel* etichetta(const QString& testo, const char* nome = nullptr) {
    auto* l = new QLabel(testo);
    if (nome) l->setObjectName(QLatin1String(nome));
    l->setTextFormat(Qt::PlainText);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QFont carattereDi(QFont f, int pixel, bool grassetto) {
    f.setPixelSize(std::max(1, pixel));
    f.setBold(grassetto);
    return f;
}

void imposta(QLabel* l, const QFont& f) {
    if (l->font() != f) l->setFont(f);
}

/// The code's type: a fixed width and its letters spaced, read one by one.
QFont carattereCodice(const QFont& base, int pixel) {
    QFont f = carattereDi(base, pixel, true);
    f.setStyleHint(QFont::Monospace);
    f.setFamily(QStringLiteral("monospace"));
    f.setLetterSpacing(QFont::PercentageSpacing, 120);
    return f;
}

}  // namespace

TInsegnaLezione::TInsegnaLezione(const QString& indirizzo, const QString& codice, DisposizioneInsegna disposizione,
                                 QWidget* genitore)
    : QWidget(genitore),
      disposizione_(disposizione),
      invitoIndirizzo_(etichetta(QStringLiteral("Aprite nel browser:"))),
      indirizzo_(etichetta(QString(indirizzo).remove(QRegularExpression(QStringLiteral("^http://|/$"))), "indirizzo")),
      invitoCodice_(etichetta(QStringLiteral("e scrivete il codice:"))),
      codice_(etichetta(codice, "codice")),
      qr_(new TCodiceQR) {
    setObjectName(QStringLiteral("insegna"));
    qr_->setTesto(indirizzo);
    qr_->setAccessibleName(QStringLiteral("Codice QR dell'indirizzo"));
    auto* riga = new QHBoxLayout(this);
    riga->setContentsMargins(0, 0, 0, 0);
    if (disposizione_ == DisposizioneInsegna::Riga) {
        for (auto [invito, testo] : {std::pair{invitoIndirizzo_, indirizzo_}, {invitoCodice_, codice_}}) {
            auto* colonna = new QVBoxLayout;
            colonna->setSpacing(0);
            colonna->addWidget(invito);
            colonna->addWidget(testo);
            riga->addLayout(colonna);
            riga->addSpacing(24);
        }
        riga->addStretch();
        riga->addWidget(qr_, 0, Qt::AlignVCenter);
    } else {
        auto* colonna = new QVBoxLayout;
        colonna->addStretch();
        for (QLabel* l : {invitoIndirizzo_, indirizzo_, invitoCodice_, codice_}) colonna->addWidget(l);
        colonna->addStretch();
        riga->addStretch();
        riga->addLayout(colonna);
        riga->addSpacing(48);
        riga->addWidget(qr_, 0, Qt::AlignVCenter);
        riga->addStretch();
    }
    adatta();
}

QString TInsegnaLezione::indirizzo() const { return indirizzo_->text(); }

int TInsegnaLezione::pixelIndirizzo() const { return QFontInfo(indirizzo_->font()).pixelSize(); }

int TInsegnaLezione::pixelCodice() const { return QFontInfo(codice_->font()).pixelSize(); }

void TInsegnaLezione::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    adatta();
}

void TInsegnaLezione::changeEvent(QEvent* evento) {
    QWidget::changeEvent(evento);
    if (evento->type() == QEvent::FontChange) adatta();
}

void TInsegnaLezione::adatta() {
    if (adattando_) return;
    adattando_ = true;
    const bool riga = disposizione_ == DisposizioneInsegna::Riga;
    // On a row, the window's type sets the sizes; on a page, its height.
    const int base = riga ? QFontInfo(font()).pixelSize() : std::max(12, height() / 18);
    const int invito = riga ? base : base * 6 / 5;
    double indirizzo = base * (riga ? 2.4 : 2.0), codice = base * (riga ? 3.4 : 3.2);
    const int qr = riga ? static_cast<int>(invito * 2.6 + codice * 1.2) : std::min(height() * 6 / 10, width() * 4 / 10);
    // The address and the code shrink together when they would not fit beside the QR code.
    const auto larghezza = [](const QLabel* l, const QFont& f) { return QFontMetrics(f).horizontalAdvance(l->text()); };
    const int lungo = larghezza(indirizzo_, carattereDi(font(), static_cast<int>(indirizzo), true));
    const int corto = larghezza(codice_, carattereCodice(font(), static_cast<int>(codice)));
    const int testi = riga ? lungo + corto + 48 : std::max(lungo, corto);
    const int posto = width() - qr - (riga ? 24 : 96);
    if (testi > posto && posto > 0) {
        const double f = std::max(0.4, static_cast<double>(posto) / testi);
        indirizzo *= f;
        codice *= f;
    }
    imposta(invitoIndirizzo_, carattereDi(font(), invito, false));
    imposta(invitoCodice_, carattereDi(font(), invito, false));
    imposta(indirizzo_, carattereDi(font(), static_cast<int>(indirizzo), true));
    imposta(codice_, carattereCodice(font(), static_cast<int>(codice)));
    if (qr_->width() != qr || qr_->height() != qr) qr_->setFixedSize(qr, qr);
    adattando_ = false;
}

}  // namespace sim
