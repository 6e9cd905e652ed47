// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PannelloGiocatori.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include "DiarioLezione.h"
#include "ModelloGiocatori.h"
#include "TabelleLezione.h"

namespace sim {

TPannelloGiocatori::TPannelloGiocatori(QWidget* genitore)
    : QWidget(genitore),
      modello_(new TModelloGiocatori(this)),
      ordine_(new QSortFilterProxyModel(this)),
      tabella_(new QTableView),
      sposta_(new QPushButton(QStringLiteral("&Sposta..."))),
      rimuovi_(new QPushButton(QStringLiteral("Ri&muovi"))),
      diario_(new TDiarioLezione) {
    ordine_->setSourceModel(modello_);
    ordine_->setSortRole(TModelloGiocatori::ruoloOrdine);
    ordine_->setDynamicSortFilter(true);
    tabella_->setObjectName(QStringLiteral("giocatori"));
    tabella_->setModel(ordine_);
    tabella_->setSortingEnabled(true);
    tabella_->sortByColumn(TModelloGiocatori::Squadra, Qt::AscendingOrder);
    preparaTabella(*tabella_, {TModelloGiocatori::Nome});
    sposta_->setToolTip(QStringLiteral("Mette il giocatore in un posto libero di un'altra squadra, o in una nuova"));
    rimuovi_->setToolTip(QStringLiteral("Toglie il giocatore dalla lezione: i suoi ruoli passano al consigliere"));
    auto* sopra = new QWidget;
    auto* colonna = new QVBoxLayout(sopra);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->addWidget(tabella_);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(sposta_);
    pulsanti->addWidget(rimuovi_);
    pulsanti->addStretch();
    colonna->addLayout(pulsanti);
    auto* divisione = new QSplitter(Qt::Vertical);
    divisione->addWidget(sopra);
    divisione->addWidget(diario_);
    divisione->setStretchFactor(0, 3);
    divisione->setStretchFactor(1, 1);
    divisione->setChildrenCollapsible(false);
    auto* tutto = new QVBoxLayout(this);
    tutto->setContentsMargins(0, 0, 0, 0);
    tutto->addWidget(divisione);
    connect(tabella_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TPannelloGiocatori::aggiornaPulsanti);
    connect(sposta_, &QPushButton::clicked, this, [this] {
        if (auto g = scelto()) emit richiestaSposta(*g);
    });
    connect(rimuovi_, &QPushButton::clicked, this, [this] {
        if (auto g = scelto()) emit richiestaRimuovi(*g);
    });
    aggiornaPulsanti();
}

void TPannelloGiocatori::mostra(const TAula& aula) {
    const std::optional<std::size_t> prima = scelto();
    modello_->mostra(aula);
    // Laid out anew when a player came or went: the one chosen is chosen again.
    if (prima && !scelto()) scegli(*prima);
    diario_->osserva(aula);
    aggiornaPulsanti();
}

void TPannelloGiocatori::scegli(std::size_t giocatore) {
    for (int r = 0; r < ordine_->rowCount(); ++r) {
        const QModelIndex i = ordine_->index(r, TModelloGiocatori::Nome);
        if (i.data(TModelloGiocatori::ruoloGiocatore).toULongLong() == giocatore) return tabella_->selectRow(r);
    }
}

std::optional<std::size_t> TPannelloGiocatori::scelto() const {
    const QModelIndexList righe = tabella_->selectionModel()->selectedRows();
    if (righe.isEmpty()) return std::nullopt;
    return static_cast<std::size_t>(righe.front().data(TModelloGiocatori::ruoloGiocatore).toULongLong());
}

void TPannelloGiocatori::aggiornaPulsanti() {
    const bool uno = scelto().has_value();
    sposta_->setEnabled(uno);
    rimuovi_->setEnabled(uno);
}

}  // namespace sim
