// SPDX-License-Identifier: GPL-3.0-or-later
#include "Recupero.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace sim {

namespace {

QTableWidgetItem* cella(const std::string& testo, Qt::Alignment allineamento) {
    auto* c = new QTableWidgetItem(QString::fromStdString(testo));
    c->setTextAlignment(allineamento | Qt::AlignVCenter);
    return c;
}

}  // namespace

TFinestraRecupero::TFinestraRecupero(QWidget* padre, std::vector<TCopiaRecupero> copie)
    : QDialog(padre), copie_(std::move(copie)) {
    setObjectName(QStringLiteral("Recupero"));
    setWindowTitle(QStringLiteral("Recupera corsa"));
    auto* strati = new QVBoxLayout(this);
    auto* spiegazione = new QLabel(
        copie_.empty() ? QStringLiteral("Non c'è nessuna corsa da recuperare.")
                       : QStringLiteral("Le ultime corse giocate, dalla più recente. Ognuna torna com'era dopo "
                                        "l'ultimo giorno registrato."),
        this);
    spiegazione->setWordWrap(true);
    strati->addWidget(spiegazione);

    tabella_ = new QTableWidget(static_cast<int>(copie_.size()), 3, this);
    tabella_->setObjectName(QStringLiteral("corse"));
    tabella_->setHorizontalHeaderLabels(
        {QStringLiteral("Avviata"), QStringLiteral("Giorno"), QStringLiteral("Profitto")});
    tabella_->verticalHeader()->hide();
    tabella_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabella_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabella_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int r = 0; r < tabella_->rowCount(); ++r) {
        const TCopiaRecupero& c = copie_[static_cast<std::size_t>(r)];
        tabella_->setItem(r, 0, cella(c.avviata, Qt::AlignLeft));
        tabella_->setItem(r, 1, cella(c.giorni, Qt::AlignRight));
        tabella_->setItem(r, 2, cella(c.profitto + " \u20AC", Qt::AlignRight));
    }
    tabella_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tabella_->setVisible(!copie_.empty());
    strati->addWidget(tabella_);

    auto* pulsanti = new QDialogButtonBox(this);
    QPushButton* apri = pulsanti->addButton(QStringLiteral("Apri"), QDialogButtonBox::AcceptRole);
    pulsanti->addButton(QStringLiteral("Annulla"), QDialogButtonBox::RejectRole);
    apri->setEnabled(false);
    strati->addWidget(pulsanti);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(tabella_, &QTableWidget::itemSelectionChanged, this,
            [this, apri] { apri->setEnabled(!tabella_->selectedItems().isEmpty()); });
    connect(tabella_, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
    if (!copie_.empty()) tabella_->selectRow(0);
    resize(440, 320);
}

const TCopiaRecupero* TFinestraRecupero::scelta() const {
    const int riga = tabella_->currentRow();
    if (result() != Accepted || riga < 0 || riga >= static_cast<int>(copie_.size())) return nullptr;
    return &copie_[static_cast<std::size_t>(riga)];
}

}  // namespace sim
