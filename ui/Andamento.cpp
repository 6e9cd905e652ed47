#include "Andamento.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "Controlli.h"
#include "TabellaRegistro.h"

namespace sim {

TAndamento::TAndamento(QWidget* principale)
    : QMainWindow(principale), registro_(new TTabellaRegistro(this)), schede_(new QTabWidget(this)) {
    setObjectName(QStringLiteral("Andamento"));
    setWindowTitle(QStringLiteral("Andamento della simulazione"));
    schede_->setObjectName(QStringLiteral("schede"));
    for (const auto& [grafico, titolo] : {std::pair<TGrafico*, QString>{new TGraficoScorte, QStringLiteral("Scorte")},
                                          {new TGraficoDomanda, QStringLiteral("Domanda e vendite")},
                                          {new TGraficoOrdini, QStringLiteral("Ordini")},
                                          {new TGraficoDenaro, QStringLiteral("Denaro")}}) {
        schede_->addTab(grafico, titolo);
    }
    schede_->addTab(registro_, QStringLiteral("Registro"));

    auto* divisore = new QSplitter(this);
    divisore->addWidget(schede_);
    divisore->addWidget(creaIndicatori());
    divisore->setStretchFactor(0, 1);
    divisore->setChildrenCollapsible(false);
    setCentralWidget(divisore);
    creaAzioni();
    resize(1180, 700);
}

void TAndamento::creaAzioni() {
    QToolBar* barra = addToolBar(QStringLiteral("Esporta"));
    barra->setObjectName(QStringLiteral("esportazioni"));
    barra->setMovable(false);
    barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const auto azione = [&](const char* nome, const QString& testo) {
        QAction* a = barra->addAction(testo);
        a->setObjectName(QLatin1String(nome));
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
    indicatori_ = new QTableWidget(0, 2, pannello);
    indicatori_->setObjectName(QStringLiteral("indicatori"));
    indicatori_->setHorizontalHeaderLabels({QStringLiteral("Indicatore"), QStringLiteral("Valore")});
    indicatori_->verticalHeader()->hide();
    indicatori_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    indicatori_->setSelectionMode(QAbstractItemView::NoSelection);
    indicatori_->setFocusPolicy(Qt::NoFocus);
    indicatori_->setWordWrap(false);
    indicatori_->setItemDelegate(new TCelleRapide(indicatori_));
    indicatori_->verticalHeader()->setDefaultSectionSize(indicatori_->fontMetrics().height() + 6);
    indicatori_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    strati->addWidget(indicatori_);
    pannello->setMinimumWidth(330);
    return pannello;
}

void TAndamento::mostra(const std::vector<TGiornoRegistro>& giorni, std::uint64_t edizione,
                        const std::vector<TRigaIndicatore>& indicatori) {
    if (TGrafico* g = graficoMostrato()) g->mostra(0, giorni, edizione);
    registro_->mostra(giorni, edizione);
    mostraIndicatori(indicatori);
}

void TAndamento::mostraIndicatori(const std::vector<TRigaIndicatore>& righe) {
    indicatori_->setRowCount(static_cast<int>(righe.size()));
    const QFontMetrics& misure = indicatori_->fontMetrics();
    int larghezza = indicatori_->columnWidth(1);
    for (int r = 0; r < indicatori_->rowCount(); ++r) {
        const TRigaIndicatore& riga = righe[static_cast<std::size_t>(r)];
        mostraCella(r, 0, QString::fromStdString(riga.nome), Qt::AlignLeft);
        const QString valore = QString::fromStdString(riga.valore);
        mostraCella(r, 1, valore, Qt::AlignRight);
        larghezza = std::max(larghezza, misure.horizontalAdvance(valore) + 2 * misure.averageCharWidth());
    }
    // The values' column widens to its longest text, measured here: a
    // column sized by the view measures every row at every change.
    if (larghezza != indicatori_->columnWidth(1)) indicatori_->setColumnWidth(1, larghezza);
}

void TAndamento::mostraCella(int riga, int colonna, const QString& testo, Qt::Alignment allineamento) {
    QTableWidgetItem* cella = indicatori_->item(riga, colonna);
    if (!cella) {
        cella = new QTableWidgetItem;
        cella->setTextAlignment(allineamento | Qt::AlignVCenter);
        indicatori_->setItem(riga, colonna, cella);
    }
    if (cella->text() != testo) cella->setText(testo);
}

int TAndamento::scheda() const { return schede_->currentIndex(); }

void TAndamento::mostraScheda(int scheda) { schede_->setCurrentIndex(scheda); }

TGrafico* TAndamento::graficoMostrato() const { return qobject_cast<TGrafico*>(schede_->currentWidget()); }

void TAndamento::hideEvent(QHideEvent* evento) {
    QMainWindow::hideEvent(evento);
    emit nascosta();
}

}  // namespace sim
