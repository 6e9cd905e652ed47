// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogoSposta.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "NomiLezione.h"
#include "app/lezione/Lezione.h"

namespace sim {

TDialogoSposta::TDialogoSposta(const TLezione& lezione, std::size_t giocatore, QWidget* genitore)
    : QDialog(genitore), lezione_(lezione), squadra_(new QComboBox), posto_(new QComboBox) {
    setWindowTitle(QStringLiteral("Sposta giocatore"));
    const TGiocatore& g = lezione.giocatori()[giocatore];
    // Only the teams with a free place, its own too for another role in it;
    // another team proposed first, a new one when no other has room.
    int proposta = -1;
    for (std::size_t s = 0; s < lezione.squadre(); ++s) {
        if (!haPostoLibero(s)) continue;
        if (s != g.squadra && proposta < 0) proposta = squadra_->count();
        squadra_->addItem(
            s == g.squadra ? QStringLiteral("Squadra %1 (la sua)").arg(s + 1) : QStringLiteral("Squadra %1").arg(s + 1),
            qulonglong{s});
    }
    squadra_->addItem(QStringLiteral("Nuova squadra (%1)").arg(lezione.squadre() + 1), qulonglong{lezione.squadre()});
    squadra_->setCurrentIndex(proposta >= 0 ? proposta : squadra_->count() - 1);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    pulsanti->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Sposta"));
    pulsanti->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    auto* modulo = new QFormLayout(this);
    auto* domanda = new QLabel(
        QStringLiteral("Dove va %1, ora nella squadra %2?").arg(QString::fromStdString(g.nome)).arg(g.squadra + 1));
    domanda->setTextFormat(Qt::PlainText);  // a name is shown as typed
    modulo->addRow(domanda);
    modulo->addRow(QStringLiteral("S&quadra:"), squadra_);
    modulo->addRow(QStringLiteral("&Ruoli:"), posto_);
    modulo->addRow(pulsanti);
    connect(squadra_, &QComboBox::currentIndexChanged, this, &TDialogoSposta::mostraPosti);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    mostraPosti();
}

bool TDialogoSposta::haPostoLibero(std::size_t squadra) const {
    const auto& titolari = lezione_.titolari(squadra);
    return std::any_of(titolari.begin(), titolari.end(), [](const auto& t) { return !t.has_value(); });
}

void TDialogoSposta::mostraPosti() {
    posto_->clear();
    const auto squadra = static_cast<std::size_t>(squadra_->currentData().toULongLong());
    const auto posti = postiDellaSquadra(lezione_.impostazioni().dimensioneSquadra);
    for (std::size_t p = 0; p < posti.size(); ++p) {
        // A new team has no holders to look up, so the bound is tested first and all its places
        // are offered.
        if (squadra < lezione_.squadre() && lezione_.titolari(squadra)[p]) continue;
        // The place's own index is stored because skipped places shift the rows: with 0 and 2
        // taken out of four, rows 0 and 1 hold 1 and 3.
        posto_->addItem(nomeDeiRuoli(posti[p]), qulonglong{p});
    }
}

// Meaningful once the dialog is accepted: with no free place the second number would also read 0,
// but then OK is disabled.
std::pair<std::size_t, std::size_t> TDialogoSposta::destinazione() const {
    return {static_cast<std::size_t>(squadra_->currentData().toULongLong()),
            static_cast<std::size_t>(posto_->currentData().toULongLong())};
}

}  // namespace sim
