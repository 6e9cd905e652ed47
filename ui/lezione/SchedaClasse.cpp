// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SchedaClasse.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "GraficoClasse.h"
#include "NomiLezione.h"

namespace sim {

TSchedaClasse::TSchedaClasse(QWidget* genitore)
    : QWidget(genitore), grafico_(new TGraficoClasse), negozi_(new QCheckBox(QStringLiteral("&Negozi uno per uno"))) {
    negozi_->setToolTip(QStringLiteral("Gli ordini di ogni negozio invece della loro somma"));
    auto* ingrandisci = new QPushButton(QStringLiteral("Schermo intero"));
    ingrandisci->setToolTip(QStringLiteral("Gli ordini di tutta la classe a tutto schermo (F11 per uscire)"));
    auto* comandi = new QHBoxLayout;
    comandi->addWidget(negozi_);
    comandi->addStretch();
    comandi->addWidget(ingrandisci);
    auto* frase = new QLabel(spiegazioneFrusta());
    frase->setWordWrap(true);
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->addLayout(comandi);
    colonna->addWidget(grafico_, 1);
    colonna->addWidget(frase);
    connect(negozi_, &QCheckBox::toggled, this,
            [this](bool ciascuno) { grafico_->mostraNegozi(ciascuno ? LineeNegozi::Ciascuno : LineeNegozi::Somma); });
    connect(ingrandisci, &QPushButton::clicked, this, &TSchedaClasse::richiestaIngrandisci);
    connect(grafico_, &TGraficoClasse::richiestaIngrandisci, this, &TSchedaClasse::richiestaIngrandisci);
}

void TSchedaClasse::mostra(const TQuadroLezione& quadro) { grafico_->mostra(quadro); }

}  // namespace sim
