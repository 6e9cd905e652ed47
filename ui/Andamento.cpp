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
#include <array>

#include "Controlli.h"
#include "GraficiAndamento.h"
#include "Stampa.h"
#include "StampaTabella.h"
#include "TabellaRegistro.h"

namespace sim {

namespace {

/// Puts a text in a table's cell, made when missing, changed only when it
/// differs: the table lays out again only what changed.
QTableWidgetItem* mostraCella(QTableWidget* tabella, int riga, int colonna, const std::string& testo,
                              Qt::Alignment allineamento) {
    QTableWidgetItem* cella = tabella->item(riga, colonna);
    if (!cella) {
        cella = new QTableWidgetItem;
        cella->setTextAlignment(allineamento | Qt::AlignVCenter);
        tabella->setItem(riga, colonna, cella);
    }
    const QString t = QString::fromStdString(testo);
    if (cella->text() != t) cella->setText(t);
    return cella;
}

/// The colour of a judgement, beside its word: green and red dark enough to
/// read on white (contrast above 4.5:1), the default for the others.
QBrush coloreDi(Paragone esito) {
    switch (esito) {
        case Paragone::Meglio: return QColor(0x1A7F37);
        case Paragone::Peggio: return QColor(0xB42318);
        default: return {};
    }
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
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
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
    QAction* stampa = azione("stampa", QStringLiteral("Stampa..."));
    stampa->setShortcut(QKeySequence::Print);
    connect(stampa, &QAction::triggered, this, &TAndamento::stampaSchedaMostrata);
    connect(schede_, &QTabWidget::currentChanged, this, [this] {
        for (QAction* a : azioniGrafico_) a->setEnabled(graficoMostrato() != nullptr);
        emit schedaCambiata();
    });
}

void TAndamento::senzaEsportazioni() {
    for (const char* nome : {"esportaCsv", "esportaPng", "esportaSvg"})
        findChild<QAction*>(QLatin1String(nome))->setVisible(false);
}

void TAndamento::impostaIntestazione(std::function<TIntestazione()> intestazione) {
    intestazione_ = std::move(intestazione);
}

TIntestazione TAndamento::intestazione() const {
    return intestazione_ ? intestazione_() : TIntestazione{windowTitle(), {}};
}

std::vector<TGrafico*> TAndamento::grafici() const {
    std::vector<TGrafico*> tutti;
    for (int i = 0; i < schede_->count(); ++i) {
        if (auto* g = qobject_cast<TGrafico*>(schede_->widget(i))) tutti.push_back(g);
    }
    return tutti;
}

void TAndamento::stampaSchedaMostrata() {
    if (TGrafico* g = graficoMostrato()) {
        const QString indicatori = htmlDiTabella(*indicatori_->model(), QStringLiteral("Indicatori"));
        anteprimaDiStampa(this, g->titolo(), intestazione(),
                          pagineFisse({[g](QPainter& p, const QRectF& pagina) { g->disegna(p, pagina); },
                                       paginaDiDocumento(indicatori)}));
    } else if (schede_->currentWidget() == schedaConfronto_) {
        const QString titolo = QStringLiteral("Confronto con il consigliere");
        anteprimaDiStampa(
            this, titolo, intestazione(),
            pagineFisse({paginaDiDocumento(htmlDiTabella(*confronto_->model(), titolo, frase_->text()))}));
    } else {
        // The ledger, on as many pages as its days take.
        const QString titolo = QStringLiteral("Registro");
        anteprimaDiStampa(this, titolo, intestazione(), documento(htmlDiTabella(*registro_->model(), titolo)));
    }
}

void TAndamento::stampaCorsa(QWidget* sopra, const TGiornale& giornale, const std::vector<TGiornoRegistro>& giorni,
                             const std::vector<TRigaIndicatore>& indicatori, const TConfronto* confronto) {
    mostra(giornale, giorni, indicatori, confronto);
    std::vector<TPagina> fisse;
    for (TGrafico* g : grafici()) {
        g->mostra(giornale, giorni);
        g->confronta(giornale, confronto ? &confronto->consigliere : nullptr);
        fisse.push_back([g](QPainter& p, const QRectF& pagina) { g->disegnaSuPagina(p, pagina); });
    }
    fisse.push_back(paginaDiDocumento(htmlDiTabella(*indicatori_->model(), QStringLiteral("Indicatori"))));
    if (confronto) {
        fisse.push_back(paginaDiDocumento(
            htmlDiTabella(*confronto_->model(), QStringLiteral("Confronto con il consigliere"), frase_->text())));
    }
    const QString registro = htmlDiTabella(*registro_->model(), QStringLiteral("Registro"));
    anteprimaDiStampa(sopra, QStringLiteral("Corsa"), intestazione(),
                      [fisse, registro](QPaintDevice& dispositivo, const QSizeF& pagina) {
                          std::vector<TPagina> pagine = fisse;
                          for (TPagina& p : pagineDiDocumento(registro, dispositivo, pagina))
                              pagine.push_back(std::move(p));
                          return pagine;
                      });
}

QWidget* TAndamento::creaIndicatori() {
    auto* pannello = new QWidget(this);
    auto* strati = new QVBoxLayout(pannello);
    strati->setContentsMargins(4, 0, 0, 0);
    auto* titolo = new QLabel(QStringLiteral("Indicatori"), pannello);
    titolo->setFont(carattere({16}));
    strati->addWidget(titolo);
    indicatori_ = tabellaDiValori(pannello, "indicatori",
                                  {QStringLiteral("Indicatore"), QStringLiteral("Valore"), QStringLiteral("Unità")});
    QHeaderView* intestazione = indicatori_->horizontalHeader();
    intestazione->setSectionResizeMode(QHeaderView::Interactive);
    intestazione->setSectionResizeMode(0, QHeaderView::Stretch);
    // The value's and the unit's columns start as wide as their headings and grow with their texts.
    for (int c = 1; c < 3; ++c) indicatori_->setColumnWidth(c, intestazione->sectionSizeHint(c));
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
    frase_ = new QLabel(scheda);
    frase_->setObjectName(QStringLiteral("fraseConfronto"));
    frase_->setFont(carattere({16, true}));
    frase_->setWordWrap(true);
    strati->addWidget(frase_);
    auto* spiegazione =
        new QLabel(QStringLiteral("La tua corsa e quella del consigliere, che ordina come nella corsa automatica, "
                                  "con gli stessi parametri e la stessa domanda, giorno per giorno. "
                                  "La differenza è la tua corsa meno quella del consigliere; l'ultima colonna dice "
                                  "se hai fatto meglio o peggio, secondo quello che conta per ogni riga: più profitto, "
                                  "ricavi e servizio, meno costi e vendite perse. Il costo di acquisto è quello dei "
                                  "pezzi venduti: cresce con le vendite. La differenza del livello di servizio è in "
                                  "punti percentuali (p.p.). "
                                  "I grafici Scorte e Denaro mostrano anche la corsa del consigliere."),
                   scheda);
    spiegazione->setWordWrap(true);
    strati->addWidget(spiegazione);
    confronto_ =
        tabellaDiValori(scheda, "confronto",
                        {QStringLiteral("Indicatore"), QStringLiteral("La tua corsa"), QStringLiteral("Consigliere"),
                         QStringLiteral("Differenza"), QStringLiteral("Per te")});
    confronto_->setAccessibleName(QStringLiteral("Confronto con il consigliere"));
    confronto_->horizontalHeader()->setStretchLastSection(false);
    // As wide as its columns, the rest of the tab left empty: each figure
    // stays beside its name.
    confronto_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    confronto_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    confronto_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    confronto_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strati->addWidget(confronto_, 0, Qt::AlignLeft);
    strati->addStretch();
    return scheda;
}

void TAndamento::mostra(const TGiornale& giornale, const std::vector<TGiornoRegistro>& giorni,
                        const std::vector<TRigaIndicatore>& indicatori, const TConfronto* confronto) {
    mostraTabellaConfronto(confronto);
    if (TGrafico* g = graficoMostrato()) {
        g->mostra(giornale, giorni);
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
    frase_->setText(QString::fromStdString(confronto->frase));
    confronto_->setRowCount(static_cast<int>(confronto->righe.size()));
    for (int r = 0; r < confronto_->rowCount(); ++r) {
        const TRigaConfronto& riga = confronto->righe[static_cast<std::size_t>(r)];
        int c = 0;
        for (const std::string* testo : {&riga.nome, &riga.utente, &riga.consigliere, &riga.differenza}) {
            mostraCella(confronto_, r, c, *testo, c == 0 ? Qt::AlignLeft : Qt::AlignRight);
            ++c;
        }
        mostraCella(confronto_, r, c, riga.giudizio, Qt::AlignLeft)->setForeground(coloreDi(riga.esito));
    }
    confronto_->updateGeometry();  // as tall as its rows
}

void TAndamento::mostraConfronto() {
    if (schede_->indexOf(schedaConfronto_) >= 0) schede_->setCurrentWidget(schedaConfronto_);
}

void TAndamento::mostraIndicatori(const std::vector<TRigaIndicatore>& righe) {
    indicatori_->setRowCount(static_cast<int>(righe.size()));
    const QFontMetrics& misure = indicatori_->fontMetrics();
    std::array<int, 2> larghezze{indicatori_->columnWidth(1), indicatori_->columnWidth(2)};
    for (int r = 0; r < indicatori_->rowCount(); ++r) {
        const TRigaIndicatore& riga = righe[static_cast<std::size_t>(r)];
        const QString spiegazione = QString::fromStdString(riga.spiegazione);
        // The parts under their whole, indented.
        const std::string nome = (riga.parte ? "      " : "") + riga.nome;
        const std::string* testi[] = {&nome, &riga.valore, &riga.unita};
        for (int c = 0; c < 3; ++c) {
            QTableWidgetItem* cella =
                mostraCella(indicatori_, r, c, *testi[c], c == 1 ? Qt::AlignRight : Qt::AlignLeft);
            cella->setToolTip(spiegazione);
            if (c == 0) continue;
            int& larghezza = larghezze[static_cast<std::size_t>(c - 1)];
            larghezza = std::max(larghezza, misure.horizontalAdvance(cella->text()) + 2 * misure.averageCharWidth());
        }
    }
    // The value's and the unit's columns widen to their longest text,
    // measured here: a column sized by the view measures every row at every
    // change.
    for (int c = 1; c < 3; ++c) {
        const int larghezza = larghezze[static_cast<std::size_t>(c - 1)];
        if (larghezza != indicatori_->columnWidth(c)) indicatori_->setColumnWidth(c, larghezza);
    }
}

int TAndamento::scheda() const { return schede_->currentIndex(); }

void TAndamento::mostraScheda(int scheda) { schede_->setCurrentIndex(scheda); }

TGrafico* TAndamento::graficoMostrato() const { return qobject_cast<TGrafico*>(schede_->currentWidget()); }

void TAndamento::hideEvent(QHideEvent* evento) {
    QMainWindow::hideEvent(evento);
    emit nascosta();
}

}  // namespace sim
