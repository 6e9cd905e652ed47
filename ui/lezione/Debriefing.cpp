// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Debriefing.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "GraficoClasse.h"
#include "NomiLezione.h"
#include "TabelleLezione.h"
#include "app/lezione/QuadroLezione.h"
#include "aula/Aula.h"
#include "model/analisi/Confronto.h"
#include "model/analisi/Formati.h"

namespace sim {

namespace {

enum ColonnaClassifica { Posizione, Squadra, Profitto, Consigliere, Differenza, Servizio, Frusta, Giocatori };

QTableWidget* tabella(const QStringList& titoli, int elastica) {
    auto* t = new QTableWidget(0, static_cast<int>(titoli.size()));
    t->setHorizontalHeaderLabels(titoli);
    preparaTabella(*t, {elastica});
    return t;
}

/// Puts a text in a cell; a text column's whole text is the cell's tooltip, where the column cuts it.
void scrivi(QTableWidget* t, int riga, int colonna, const std::string& testo, bool numero = true) {
    auto* c = new QTableWidgetItem(QString::fromStdString(testo));
    c->setTextAlignment(numero ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    if (!numero) c->setToolTip(c->text());
    t->setItem(riga, colonna, c);
}

// Tests whether there is a value, not its size: a figure of 0 is printed as a number, and the dash
// means no figure.
std::string oTrattino(const std::optional<double>& x, Cifra tipo) { return x ? testoCifra(*x, tipo) : "-"; }

}  // namespace

TDebriefing::TDebriefing(QWidget* genitore)
    : QWidget(genitore),
      classifica_(
          tabella({QStringLiteral("Pos."), QStringLiteral("Squadra"), QStringLiteral("Profitto"),
                   QStringLiteral("Consigliere"), QStringLiteral("Differenza"), QStringLiteral("Livello di\nservizio"),
                   QStringLiteral("Effetto\nfrusta"), QStringLiteral("Giocatori")},
                  Giocatori)),
      frusta_(new TGraficoClasse),
      titolo_(new QLabel),
      confronto_(tabella({QStringLiteral("Indicatore"), QStringLiteral("Squadra"), QStringLiteral("Consigliere"),
                          QStringLiteral("Differenza"), QStringLiteral("Giudizio")},
                         0)) {
    classifica_->setObjectName(QStringLiteral("classifica"));
    confronto_->setObjectName(QStringLiteral("controConsigliere"));
    frusta_->setObjectName(QStringLiteral("ordiniSquadra"));
    classifica_->setToolTip(
        QStringLiteral("Scegli una squadra: i suoi ordini lungo la catena e il confronto con "
                       "il consigliere"));
    classifica_->horizontalHeaderItem(Posizione)->setToolTip(QStringLiteral("Posizione in classifica"));
    classifica_->horizontalHeaderItem(Frusta)->setToolTip(spiegazioneFrusta());
    auto* divisione = new QSplitter(Qt::Vertical);
    divisione->addWidget(classifica_);
    divisione->addWidget(creaSquadra());
    divisione->setStretchFactor(0, 2);
    divisione->setStretchFactor(1, 3);
    auto* tutto = new QVBoxLayout(this);
    tutto->setContentsMargins(0, 0, 0, 0);
    tutto->addWidget(divisione);
    connect(classifica_, &QTableWidget::itemSelectionChanged, this, [this] {
        if (auto s = scelta(); s && aula_) mostraSquadra(*aula_, *quadro_, *s);
        emit sceltaCambiata();
    });
    connect(frusta_, &TGraficoClasse::richiestaIngrandisci, this, &TDebriefing::richiestaIngrandisci);
}

QWidget* TDebriefing::creaSquadra() {
    auto* figure = new QWidget;
    auto* sinistra = new QVBoxLayout(figure);
    sinistra->setContentsMargins(0, 0, 0, 0);
    titolo_->setWordWrap(true);
    sinistra->addWidget(titolo_);
    sinistra->addWidget(confronto_, 1);
    auto* grafico = new QWidget;
    auto* destra = new QVBoxLayout(grafico);
    destra->setContentsMargins(0, 0, 0, 0);
    destra->addWidget(frusta_, 1);
    auto* ingrandisci = new QPushButton(QStringLiteral("Schermo intero"));
    ingrandisci->setToolTip(QStringLiteral("Gli ordini della squadra a tutto schermo (F11 per uscire)"));
    connect(ingrandisci, &QPushButton::clicked, this, &TDebriefing::richiestaIngrandisci);
    destra->addWidget(ingrandisci, 0, Qt::AlignRight);
    auto* frase = new QLabel(spiegazioneFrustaBreve());
    frase->setObjectName(QStringLiteral("spiegazioneFrusta"));
    frase->setToolTip(spiegazioneFrusta());
    frase->setWordWrap(true);
    destra->addWidget(frase);
    // The figures take the room their five columns need; the chart the rest.
    auto* sotto = new QSplitter(Qt::Horizontal);
    sotto->addWidget(figure);
    sotto->addWidget(grafico);
    sotto->setStretchFactor(0, 11);
    sotto->setStretchFactor(1, 9);
    sotto->setSizes({1100, 900});
    sotto->setChildrenCollapsible(false);
    return sotto;
}

void TDebriefing::mostra(const TAula& aula, const TQuadroLezione& quadro) {
    aula_ = &aula;
    quadro_ = &quadro;
    mostraClassifica(quadro);
    if (classifica_->rowCount() > 0 && !scelta()) classifica_->selectRow(0);
    frusta_->mostra(quadro);
    if (auto s = scelta()) mostraSquadra(aula, quadro, *s);
}

void TDebriefing::mostraClassifica(const TQuadroLezione& quadro) {
    const std::optional<std::size_t> prima = scelta();
    const QSignalBlocker silenzio(classifica_);
    const std::vector<std::size_t> ordine = quadro.classifica();
    classifica_->setRowCount(static_cast<int>(ordine.size()));
    for (int riga = 0; riga < static_cast<int>(ordine.size()); ++riga) {
        const std::size_t s = ordine[static_cast<std::size_t>(riga)];
        const TRigaSquadra& r = quadro.righe()[s];
        const TSintesiConfronto& c = sintesi(quadro, s);
        scrivi(classifica_, riga, Posizione, std::to_string(r.posizione));
        scrivi(classifica_, riga, Squadra, std::to_string(s + 1));
        classifica_->item(riga, Squadra)->setData(Qt::UserRole, qulonglong{s});
        scrivi(classifica_, riga, Profitto, r.profitto ? testoEuro(*r.profitto) : "-");
        scrivi(classifica_, riga, Consigliere, c.consigliere ? testoEuro(*c.consigliere) : "-");
        scrivi(classifica_, riga, Differenza, c.differenza ? conSegno(testoEuro(*c.differenza)) : "-");
        scrivi(classifica_, riga, Servizio, r.livelloServizio ? testoPercento(*r.livelloServizio) : "-");
        scrivi(classifica_, riga, Frusta, oTrattino(r.effettoFrusta, Cifra::Rapporto));
        std::string nomi;
        for (const std::string& n : r.giocatori) nomi += (nomi.empty() ? "" : ", ") + n;
        scrivi(classifica_, riga, Giocatori, nomi.empty() ? "(consigliere)" : nomi, false);
        if (prima == s) classifica_->selectRow(riga);
    }
}

void TDebriefing::mostraSquadra(const TAula& aula, const TQuadroLezione& quadro, std::size_t squadra) {
    frusta_->mostraSquadra(squadra);
    const std::pair mostrata{squadra, aula.lezione().squadra(squadra).corsa().giornale().size()};
    if (std::exchange(mostrata_, mostrata) == mostrata) return;  // nothing new since
    titolo_->setText(QStringLiteral("Squadra %1 e il consigliere sulla stessa domanda").arg(squadra + 1));
    const std::vector<TRigaConfronto> righe = quadro.controConsigliere(squadra);
    confronto_->setRowCount(static_cast<int>(righe.size()));
    for (int i = 0; i < static_cast<int>(righe.size()); ++i) {
        const TRigaConfronto& r = righe[static_cast<std::size_t>(i)];
        scrivi(confronto_, i, 0, r.nome, false);
        scrivi(confronto_, i, 1, r.utente);
        scrivi(confronto_, i, 2, r.consigliere);
        scrivi(confronto_, i, 3, r.differenza);
        scrivi(confronto_, i, 4, r.giudizio, false);
    }
}

// The result refers to an element of sintesi_, and a later call for a higher team may grow the
// vector and move it. Use it before asking for another team, as the ranking does row by row.
const TSintesiConfronto& TDebriefing::sintesi(const TQuadroLezione& quadro, std::size_t squadra) {
    // The advisor's run is played again only when the team played on.
    if (sintesi_.size() <= squadra) sintesi_.resize(squadra + 1);
    const std::size_t eventi = aula_->lezione().squadra(squadra).corsa().giornale().size();
    // Bound by reference, so the assignments below update the cache itself. A new entry starts at
    // 0 events, which makes the first call after any event compute the comparison.
    auto& [visti, s] = sintesi_[squadra];
    if (visti != eventi) {
        s = quadro.sintesiControConsigliere(squadra);
        visti = eventi;
    }
    return s;
}

std::optional<std::size_t> TDebriefing::scelta() const {
    const QList<QTableWidgetItem*> scelti = classifica_->selectedItems();
    for (QTableWidgetItem* c : scelti) {
        if (c->column() == Squadra) return static_cast<std::size_t>(c->data(Qt::UserRole).toULongLong());
    }
    return std::nullopt;
}

}  // namespace sim
