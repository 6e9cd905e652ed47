// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Andamento.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "Controlli.h"
#include "GraficiAndamento.h"
#include "TabellaRegistro.h"

namespace sim {

namespace {

/// Puts a text in a table's cell, made when missing, changed only when it
/// differs: the table lays out again only what changed.
void mostraCella(QTableWidget* tabella, int riga, int colonna, const QString& testo, Qt::Alignment allineamento) {
    QTableWidgetItem* cella = tabella->item(riga, colonna);
    if (!cella) {
        cella = new QTableWidgetItem;
        cella->setTextAlignment(allineamento | Qt::AlignVCenter);
        tabella->setItem(riga, colonna, cella);
    }
    if (cella->text() != testo) cella->setText(testo);
}

/// A table that shows figures: no editing, no selection, no grid of rows.
QTableWidget* tabellaDiValori(QWidget* genitore, const char* nome, const QStringList& titoli) {
    auto* t = new QTableWidget(0, static_cast<int>(titoli.size()), genitore);
    t->setObjectName(QLatin1String(nome));
    t->setHorizontalHeaderLabels(titoli);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setFocusPolicy(Qt::TabFocus);  // reached by the keyboard, and so read aloud
    t->setTabKeyNavigation(false);    // Tab leaves it; the arrows go through its cells
    t->setWordWrap(false);
    t->setItemDelegate(new TCelleRapide(t));
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
    t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    return t;
}

}  // namespace

TAndamento::TAndamento(QWidget* principale)
    : QMainWindow(principale), registro_(new TTabellaRegistro(this)), schede_(new QTabWidget(this)) {
    setObjectName(QStringLiteral("Andamento"));
    setWindowTitle(QStringLiteral("Andamento della simulazione"));
    schede_->setObjectName(QStringLiteral("schede"));
    for (const auto& [grafico, titolo] : {std::pair{graficoScorte(), QStringLiteral("Scorte")},
                                          {graficoDomanda(), QStringLiteral("Domanda e vendite")},
                                          {graficoOrdini(), QStringLiteral("Ordini")},
                                          {graficoDenaro(), QStringLiteral("Denaro")}}) {
        auto* g = new TGrafico(grafico);
        g->setAccessibleName(QStringLiteral("Grafico %1").arg(titolo));
        schede_->addTab(g, titolo);
    }
    schede_->addTab(registro_, QStringLiteral("Registro"));
    registro_->setAccessibleName(QStringLiteral("Registro dei giorni"));
    registro_->setTabKeyNavigation(false);  // a day's cells are many: Tab goes on to the next control
    schedaConfronto_ = creaConfronto();

    auto* divisore = new QSplitter(this);
    divisore->addWidget(schede_);
    divisore->addWidget(creaIndicatori());
    // The charts take what the window gains or loses; the indicators keep
    // a quarter of it at the start.
    divisore->setStretchFactor(0, 1);
    divisore->setStretchFactor(1, 0);
    divisore->setSizes({3, 1});
    divisore->setChildrenCollapsible(false);
    schede_->setMinimumWidth(580);  // the charts' scales and legends whole
    setCentralWidget(divisore);
    creaAzioni();
    creaTastiSchede();
}

QSize TAndamento::sizeHint() const { return {1100, 680}; }

void TAndamento::creaTastiSchede() {
    // Wherever the focus is in the window, not only on the tabs.
    new QShortcut(QKeySequence::NextChild, this, this,
                  [this] { schede_->setCurrentIndex((schede_->currentIndex() + 1) % schede_->count()); });
    new QShortcut(QKeySequence::PreviousChild, this, this, [this] {
        schede_->setCurrentIndex((schede_->currentIndex() + schede_->count() - 1) % schede_->count());
    });
}

void TAndamento::creaAzioni() {
    QToolBar* barra = addToolBar(QStringLiteral("Esporta"));
    barra->setObjectName(QStringLiteral("esportazioni"));
    barra->setMovable(false);
    barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const auto azione = [&](const char* nome, const QString& testo) {
        QAction* a = barra->addAction(testo);
        a->setObjectName(QLatin1String(nome));
        barra->widgetForAction(a)->setFocusPolicy(Qt::TabFocus);  // a toolbar's buttons take none by default
        return a;
    };
    connect(azione("esportaCsv", QStringLiteral("Esporta registro CSV...")), &QAction::triggered, this,
            &TAndamento::richiestaEsportaRegistro);
    for (const auto& [nome, testo, formato] :
         {std::tuple{"esportaPng", QStringLiteral("Esporta grafico PNG..."), FormatoImmagine::Png},
          std::tuple{"esportaSvg", QStringLiteral("Esporta grafico SVG..."), FormatoImmagine::Svg}}) {
        QAction* a = azione(nome, testo);
        connect(a, &QAction::triggered, this, [this, f = formato] { emit richiestaEsportaGrafico(f); });
        azioniGrafico_.push_back(a);
    }
    connect(schede_, &QTabWidget::currentChanged, this, [this] {
        for (QAction* a : azioniGrafico_) a->setEnabled(graficoMostrato() != nullptr);
        emit schedaCambiata();
    });
}

QWidget* TAndamento::creaIndicatori() {
    auto* pannello = new QWidget(this);
    auto* strati = new QVBoxLayout(pannello);
    strati->setContentsMargins(4, 0, 0, 0);
    auto* titolo = new QLabel(QStringLiteral("Indicatori"), pannello);
    titolo->setFont(carattere({16}));
    strati->addWidget(titolo);
    indicatori_ = tabellaDiValori(pannello, "indicatori", {QStringLiteral("Indicatore"), QStringLiteral("Valore")});
    indicatori_->setAccessibleName(titolo->text());
    strati->addWidget(indicatori_);
    pannello->setMinimumWidth(330);  // the indicators' names whole
    return pannello;
}

QWidget* TAndamento::creaConfronto() {
    auto* scheda = new QWidget(this);
    scheda->setObjectName(QStringLiteral("schedaConfronto"));
    scheda->hide();  // a tab only once there is a comparison
    auto* strati = new QVBoxLayout(scheda);
    auto* spiegazione =
        new QLabel(QStringLiteral("La tua corsa e quella del consigliere, che ordina come nella corsa automatica, "
                                  "con gli stessi parametri e la stessa domanda, giorno per giorno. "
                                  "La differenza è la tua corsa meno quella del consigliere. "
                                  "I grafici Scorte e Denaro mostrano anche la corsa del consigliere."),
                   scheda);
    spiegazione->setWordWrap(true);
    strati->addWidget(spiegazione);
    confronto_ = tabellaDiValori(scheda, "confronto",
                                 {QStringLiteral("Indicatore"), QStringLiteral("La tua corsa"),
                                  QStringLiteral("Consigliere"), QStringLiteral("Differenza")});
    confronto_->setAccessibleName(QStringLiteral("Confronto con il consigliere"));
    for (int c = 1; c < 4; ++c) confronto_->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    strati->addWidget(confronto_);
    return scheda;
}

void TAndamento::mostra(const TGiornale& giornale, const std::vector<TGiornoRegistro>& giorni,
                        const std::vector<TRigaIndicatore>& indicatori, const TConfronto* confronto) {
    mostraTabellaConfronto(confronto);
    if (TGrafico* g = graficoMostrato()) {
        g->mostra(0, giornale, giorni);
        g->confronta(giornale, confronto ? &confronto->consigliere : nullptr);
    }
    registro_->mostra(giornale, giorni);
    mostraIndicatori(indicatori);
}

void TAndamento::mostraTabellaConfronto(const TConfronto* confronto) {
    // What is shown is being shown now: a tab that comes or goes asks for
    // nothing more.
    const QSignalBlocker senzaSegnali(this);
    const int scheda = schede_->indexOf(schedaConfronto_);
    if (!confronto) {
        if (scheda >= 0) schede_->removeTab(scheda);
        return;
    }
    if (scheda < 0) schede_->addTab(schedaConfronto_, QStringLiteral("Confronto"));
    confronto_->setRowCount(static_cast<int>(confronto->righe.size()));
    for (int r = 0; r < confronto_->rowCount(); ++r) {
        const TRigaConfronto& riga = confronto->righe[static_cast<std::size_t>(r)];
        int c = 0;
        for (const std::string* testo : {&riga.nome, &riga.utente, &riga.consigliere, &riga.differenza}) {
            mostraCella(confronto_, r, c, QString::fromStdString(*testo), c == 0 ? Qt::AlignLeft : Qt::AlignRight);
            ++c;
        }
    }
}

void TAndamento::mostraConfronto() {
    if (schede_->indexOf(schedaConfronto_) >= 0) schede_->setCurrentWidget(schedaConfronto_);
}

void TAndamento::mostraIndicatori(const std::vector<TRigaIndicatore>& righe) {
    indicatori_->setRowCount(static_cast<int>(righe.size()));
    const QFontMetrics& misure = indicatori_->fontMetrics();
    int larghezza = indicatori_->columnWidth(1);
    for (int r = 0; r < indicatori_->rowCount(); ++r) {
        const TRigaIndicatore& riga = righe[static_cast<std::size_t>(r)];
        mostraCella(indicatori_, r, 0, QString::fromStdString(riga.nome), Qt::AlignLeft);
        const QString valore = QString::fromStdString(riga.valore);
        mostraCella(indicatori_, r, 1, valore, Qt::AlignRight);
        larghezza = std::max(larghezza, misure.horizontalAdvance(valore) + 2 * misure.averageCharWidth());
    }
    // The values' column widens to its longest text, measured here: a
    // column sized by the view measures every row at every change.
    if (larghezza != indicatori_->columnWidth(1)) indicatori_->setColumnWidth(1, larghezza);
}

int TAndamento::scheda() const { return schede_->currentIndex(); }

void TAndamento::mostraScheda(int scheda) { schede_->setCurrentIndex(scheda); }

TGrafico* TAndamento::graficoMostrato() const { return qobject_cast<TGrafico*>(schede_->currentWidget()); }

void TAndamento::hideEvent(QHideEvent* evento) {
    QMainWindow::hideEvent(evento);
    emit nascosta();
}

}  // namespace sim
