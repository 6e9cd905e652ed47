// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PannelloGiocatori.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "NomiLezione.h"
#include "aula/Aula.h"

namespace sim {

namespace {

enum Colonna { Nome, Squadra, Ruoli, Collegamento, Colonne };

/// A cell that sorts by `valore`, shown as `testo`.
QTableWidgetItem* cella(const QString& testo, const QVariant& valore) {
    auto* c = new QTableWidgetItem(testo);
    c->setData(Qt::UserRole, valore);
    c->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return c;
}

QString testoPresenza(Presenza p) {
    switch (p) {
        case Presenza::Collegato: return QStringLiteral("collegata");
        case Presenza::Scollegato: return QStringLiteral("non collegata");
        case Presenza::Assente: return QStringLiteral("assente");
    }
    return {};
}

}  // namespace

TPannelloGiocatori::TPannelloGiocatori(QWidget* genitore)
    : QWidget(genitore),
      tabella_(new QTableWidget(0, Colonne)),
      sposta_(new QPushButton(QStringLiteral("&Sposta..."))),
      rimuovi_(new QPushButton(QStringLiteral("&Rimuovi"))) {
    tabella_->setObjectName(QStringLiteral("giocatori"));
    tabella_->setHorizontalHeaderLabels(
        {QStringLiteral("Giocatore"), QStringLiteral("Squadra"), QStringLiteral("Ruoli"), QStringLiteral("Pagina")});
    tabella_->horizontalHeader()->setSectionResizeMode(Nome, QHeaderView::Stretch);
    tabella_->verticalHeader()->hide();
    tabella_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabella_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabella_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabella_->setSortingEnabled(true);
    tabella_->sortByColumn(Squadra, Qt::AscendingOrder);
    sposta_->setToolTip(QStringLiteral("Mette il giocatore in un posto libero di un'altra squadra, o in una nuova"));
    rimuovi_->setToolTip(QStringLiteral("Toglie il giocatore dalla lezione: i suoi ruoli passano al consigliere"));
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(sposta_);
    pulsanti->addWidget(rimuovi_);
    pulsanti->addStretch();
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(tabella_);
    colonna->addLayout(pulsanti);
    connect(tabella_, &QTableWidget::itemSelectionChanged, this, &TPannelloGiocatori::aggiornaPulsanti);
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
    const TLezione& lezione = aula.lezione();
    const auto posti = postiDellaSquadra(lezione.impostazioni().dimensioneSquadra);
    tabella_->setSortingEnabled(false);
    tabella_->setRowCount(0);
    for (std::size_t g = 0; g < lezione.giocatori().size(); ++g) {
        const TGiocatore& giocatore = lezione.giocatori()[g];
        if (!giocatore.attivo()) continue;
        const int riga = tabella_->rowCount();
        tabella_->insertRow(riga);
        auto* nome = cella(QString::fromStdString(giocatore.nome), QString::fromStdString(giocatore.nome));
        nome->setData(Qt::UserRole + 1, qulonglong{g});
        tabella_->setItem(riga, Nome, nome);
        tabella_->setItem(riga, Squadra, cella(QString::number(giocatore.squadra + 1), qulonglong{giocatore.squadra}));
        tabella_->setItem(riga, Ruoli, cella(nomeDeiRuoli(posti[giocatore.posto]), qulonglong{giocatore.posto}));
        const Presenza presenza = aula.presenza(g);
        QTableWidgetItem* pagina = cella(testoPresenza(presenza), static_cast<int>(presenza));
        if (presenza == Presenza::Assente)
            pagina->setToolTip(QStringLiteral("La sua pagina manca da più di 20 secondi: i suoi ruoli li gioca il "
                                              "consigliere finché non torna."));
        tabella_->setItem(riga, Collegamento, pagina);
        if (prima == g) tabella_->selectRow(riga);
    }
    tabella_->setSortingEnabled(true);
    aggiornaPulsanti();
}

std::optional<std::size_t> TPannelloGiocatori::scelto() const {
    const QList<QTableWidgetItem*> scelti = tabella_->selectedItems();
    for (QTableWidgetItem* c : scelti) {
        if (c->column() == Nome) return static_cast<std::size_t>(c->data(Qt::UserRole + 1).toULongLong());
    }
    return std::nullopt;
}

void TPannelloGiocatori::aggiornaPulsanti() {
    const bool uno = scelto().has_value();
    sposta_->setEnabled(uno);
    rimuovi_->setEnabled(uno);
}

}  // namespace sim
