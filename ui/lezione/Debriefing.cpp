// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Debriefing.h"

#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/lezione/QuadroLezione.h"
#include "aula/Aula.h"
#include "model/analisi/Confronto.h"
#include "model/analisi/Formati.h"
#include "ui/GraficiAndamento.h"
#include "ui/Grafico.h"

namespace sim {

namespace {

// Ranks the teams in one table and details the chosen one beside it, with a chart and a second
// table. mostra refills the ranking, makes sure a row is chosen and then shows that row's team; a
// selection made later reaches mostraSquadra through the signal connected in the constructor. Two
// caches spare work, both keyed on the size of a team's journal: sintesi_ holds a comparison for
// each team, mostrata_ remembers what the detail shows.
QTableWidget* tabella(const QStringList& titoli) {
    auto* t = new QTableWidget(0, static_cast<int>(titoli.size()));
    t->setHorizontalHeaderLabels(titoli);
    t->verticalHeader()->hide();
    t->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

// The table owns its items: setItem deletes the one that was in the cell, so refilling a row leaks
// nothing.
void scrivi(QTableWidget* t, int riga, int colonna, const std::string& testo, bool numero = true) {
    auto* c = new QTableWidgetItem(QString::fromStdString(testo));
    if (numero) c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->setItem(riga, colonna, c);
}

// Tests whether there is a value, not its size: a figure of 0 is printed as a number, and the dash
// means no figure.
std::string oTrattino(const std::optional<double>& x, Cifra tipo) { return x ? testoCifra(*x, tipo) : "-"; }

}  // namespace

TDebriefing::TDebriefing(QWidget* genitore)
    : QWidget(genitore),
      classifica_(
          tabella({QStringLiteral("Posizione"), QStringLiteral("Squadra"), QStringLiteral("Profitto"),
                   QStringLiteral("Consigliere"), QStringLiteral("Differenza"), QStringLiteral("Livello di servizio"),
                   QStringLiteral("Effetto frusta"), QStringLiteral("Giocatori")})),
      frusta_(new TGrafico(graficoOrdini())),
      titolo_(new QLabel),
      confronto_(tabella({QStringLiteral("Indicatore"), QStringLiteral("Squadra"), QStringLiteral("Consigliere"),
                          QStringLiteral("Differenza"), QStringLiteral("Giudizio")})) {
    classifica_->setObjectName(QStringLiteral("classifica"));
    confronto_->setObjectName(QStringLiteral("controConsigliere"));
    classifica_->setToolTip(
        QStringLiteral("Scegli una squadra: i suoi ordini lungo la catena e il confronto con "
                       "il consigliere"));
    auto* destra = new QWidget;
    auto* colonna = new QVBoxLayout(destra);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->addWidget(titolo_);
    colonna->addWidget(confronto_);
    auto* sotto = new QSplitter(Qt::Horizontal);
    sotto->addWidget(frusta_);
    sotto->addWidget(destra);
    sotto->setStretchFactor(0, 3);
    sotto->setStretchFactor(1, 2);
    sotto->setSizes({600, 400});  // the chart wider than the figures beside it
    auto* divisione = new QSplitter(Qt::Vertical);
    divisione->addWidget(classifica_);
    divisione->addWidget(sotto);
    divisione->setStretchFactor(0, 2);
    divisione->setStretchFactor(1, 3);
    auto* tutto = new QVBoxLayout(this);
    tutto->addWidget(divisione);
    // Before the first mostra there is no lesson to read, hence the test on aula_.
    connect(classifica_, &QTableWidget::itemSelectionChanged, this, [this] {
        if (auto s = scelta(); s && aula_) mostraSquadra(*aula_, *quadro_, *s);
    });
}

// Both addresses are kept for later selections, so the lesson and its figures must outlive their
// use here. They are stored first because sintesi, called while the ranking is filled, reads the
// journal through aula_.
void TDebriefing::mostra(const TAula& aula, const TQuadroLezione& quadro) {
    aula_ = &aula;
    quadro_ = &quadro;
    mostraClassifica(quadro);
    // This selection is signalled and already shows the team; the call below then finds nothing
    // new and returns. That call is needed when the choice was kept, as mostraClassifica restores
    // it silently.
    if (classifica_->rowCount() > 0 && !scelta()) classifica_->selectRow(0);
    if (auto s = scelta()) mostraSquadra(aula, quadro, *s);
}

void TDebriefing::mostraClassifica(const TQuadroLezione& quadro) {
    const std::optional<std::size_t> prima = scelta();
    // Selecting a row inside the loop would otherwise run mostraSquadra while the rows below still
    // hold the previous ranking.
    const QSignalBlocker silenzio(classifica_);
    const std::vector<std::size_t> ordine = quadro.classifica();
    classifica_->setRowCount(static_cast<int>(ordine.size()));
    for (int riga = 0; riga < static_cast<int>(ordine.size()); ++riga) {
        const std::size_t s = ordine[static_cast<std::size_t>(riga)];
        const TRigaSquadra& r = quadro.righe()[s];
        const TSintesiConfronto& c = sintesi(quadro, s);
        scrivi(classifica_, riga, 0, std::to_string(r.posizione));
        scrivi(classifica_, riga, 1, std::to_string(s + 1));
        // The cell shows the team counted from 1, while its data keeps the index from 0 that
        // scelta reads back: "3" on screen is team 2 in the code.
        classifica_->item(riga, 1)->setData(Qt::UserRole, qulonglong{s});
        scrivi(classifica_, riga, 2, r.profitto ? testoEuro(*r.profitto) : "-");
        scrivi(classifica_, riga, 3, c.consigliere ? testoEuro(*c.consigliere) : "-");
        scrivi(classifica_, riga, 4, c.differenza ? conSegno(testoEuro(*c.differenza)) : "-");
        scrivi(classifica_, riga, 5, r.livelloServizio ? testoPercento(*r.livelloServizio) : "-");
        scrivi(classifica_, riga, 6, oTrattino(r.effettoFrusta, Cifra::Rapporto));
        std::string nomi;
        for (const std::string& n : r.giocatori) nomi += (nomi.empty() ? "" : ", ") + n;
        scrivi(classifica_, riga, 7, nomi.empty() ? "(consigliere)" : nomi, false);
        // The choice follows the team, not the row: if the chosen team drops from first to second,
        // the selection moves from row 0 to row 1.
        if (prima == s) classifica_->selectRow(riga);
    }
    classifica_->resizeColumnsToContents();
}

void TDebriefing::mostraSquadra(const TAula& aula, const TQuadroLezione& quadro, std::size_t squadra) {
    const std::pair mostrata{squadra, aula.lezione().squadra(squadra).corsa().giornale().size()};
    // The exchange stores the new pair and compares the old one. With team 1 shown at 40 events, a
    // call at 40 stops here, while one at 41, or for another team, redraws. The first call finds
    // no pair and goes on.
    if (std::exchange(mostrata_, mostrata) == mostrata) return;  // nothing new since
    frusta_->mostra(aula.lezione().squadra(squadra).corsa().giornale(), quadro.giorni(squadra));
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
    confronto_->resizeColumnsToContents();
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

// Whole rows are selected, so the selected items include the cell of column 1, the one that
// carries the team's index. The row number would not do, since it is the rank.
std::optional<std::size_t> TDebriefing::scelta() const {
    const QList<QTableWidgetItem*> scelti = classifica_->selectedItems();
    for (QTableWidgetItem* c : scelti) {
        if (c->column() == 1) return static_cast<std::size_t>(c->data(Qt::UserRole).toULongLong());
    }
    return std::nullopt;
}

}  // namespace sim
