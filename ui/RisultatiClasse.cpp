// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RisultatiClasse.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "Collocazione.h"
#include "Controlli.h"
#include "Dialoghi.h"
#include "ModelloClasse.h"
#include "app/Classe.h"
#include "app/File.h"

namespace sim {

namespace {

const QString cartellaClasse = QStringLiteral("cartellaClasse");      ///< of the last class's folder shown
const QString cartellaEsercizi = QStringLiteral("cartellaEsercizi");  ///< shared with "Apri esercizio"

int colonna(const TModelloClasse& m, const QString& titolo) {
    for (int c = 0; c < m.columnCount(); ++c) {
        if (m.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == titolo) return c;
    }
    return -1;
}

/// The rank, the file and its state first, where they are seen without
/// scrolling; the figures after them, in the CSV's order.
void metteAvanti(QHeaderView& intestazione, const TModelloClasse& m) {
    int posto = 0;
    for (const char* titolo : {"Posizione", "File", "Stato"}) {
        const int c = colonna(m, QLatin1String(titolo));
        if (c >= 0) intestazione.moveSection(intestazione.visualIndex(c), posto++);
    }
}

/// The wait cursor while the files are read, however the reading ends.
struct TAttesa {
    TAttesa() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TAttesa() { QApplication::restoreOverrideCursor(); }
    TAttesa(const TAttesa&) = delete;
    TAttesa& operator=(const TAttesa&) = delete;
};

QString frasi(const std::vector<std::string>& righe) {
    QStringList t;
    for (const std::string& r : righe) t << testoQt(r);
    return t.join(QLatin1Char('\n'));
}

/// A column as wide as its texts, up to this many average characters: a
/// longer text is cut in the middle, whole in its tooltip.
constexpr int caratteriMassimi = 40;

}  // namespace

TRisultatiClasse::TRisultatiClasse(QWidget* principale)
    : QWidget(principale, Qt::Window),
      modello_(new TModelloClasse(this)),
      ordine_(new QSortFilterProxyModel(this)),
      tabella_(new QTableView(this)),
      intestazione_(new QLabel(this)),
      dettaglio_(new QLabel(this)) {
    setObjectName(QStringLiteral("RisultatiClasse"));
    setWindowTitle(QStringLiteral("Risultati della classe"));
    preparaTabella();
    preparaTesti();
    auto* strati = new QVBoxLayout(this);
    strati->addWidget(creaScelte());
    strati->addWidget(intestazione_);
    strati->addWidget(tabella_, 1);
    strati->addWidget(dettaglio_);
    strati->addWidget(creaPulsanti());
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    mostraScelta();
}

void TRisultatiClasse::preparaTabella() {
    ordine_->setSourceModel(modello_);
    ordine_->setSortRole(TModelloClasse::ruoloOrdine);
    ordine_->setSortLocaleAware(true);
    tabella_->setObjectName(QStringLiteral("classe"));
    tabella_->setAccessibleName(QStringLiteral("Risultati della classe"));
    tabella_->setModel(ordine_);
    tabella_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabella_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabella_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabella_->setTabKeyNavigation(false);  // Tab leaves the table; the arrows go through it
    tabella_->setWordWrap(false);
    tabella_->setTextElideMode(Qt::ElideMiddle);  // a file's name and a reason's end both show
    tabella_->verticalHeader()->hide();
    tabella_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabella_->setSortingEnabled(true);
    connect(tabella_, &QTableView::activated, this, &TRisultatiClasse::apriScelta);
    connect(tabella_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TRisultatiClasse::mostraScelta);
}

void TRisultatiClasse::preparaTesti() {
    for (QLabel* l : {intestazione_, dettaglio_}) {
        l->setWordWrap(true);
        l->setTextFormat(Qt::PlainText);  // names and reasons are shown as they are
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    intestazione_->setObjectName(QStringLiteral("intestazione"));
    dettaglio_->setObjectName(QStringLiteral("dettaglio"));
    intestazione_->setText(
        QStringLiteral("Scegli la cartella dei file di corsa della classe: ogni corsa è rigiocata "
                       "e verificata, e le corse dello stesso esercizio sono messe in classifica."));
}

QWidget* TRisultatiClasse::creaScelte() {
    auto* scelte = new QWidget(this);
    auto* griglia = new QGridLayout(scelte);
    griglia->setContentsMargins(0, 0, 0, 0);
    cartella_ = new QLabel(QStringLiteral("nessuna"), scelte);
    cartella_->setObjectName(QStringLiteral("cartella"));
    cartella_->setTextFormat(Qt::PlainText);
    esercizio_ = new QLineEdit(scelte);
    esercizio_->setObjectName(QStringLiteral("esercizio"));
    esercizio_->setPlaceholderText(QStringLiteral("tutti: ogni esercizio ha la sua classifica"));
    esercizio_->setAccessibleName(QStringLiteral("Esercizio"));
    esercizio_->setClearButtonEnabled(true);
    esercizio_->setToolTip(
        QStringLiteral("Un file di esercizio, o un'impronta di formato vecchio (ES- e 8 cifre): "
                       "in classifica solo le sue corse, le altre come «altro esercizio»."));
    const auto pulsante = [&](const QString& testo, void (TRisultatiClasse::*azione)()) {
        auto* p = new QPushButton(testo, scelte);
        connect(p, &QPushButton::clicked, this, azione);
        return p;
    };
    griglia->addWidget(new QLabel(QStringLiteral("Cartella:"), scelte), 0, 0);
    griglia->addWidget(cartella_, 0, 1);
    griglia->addWidget(pulsante(QStringLiteral("Scegli la ca&rtella..."), &TRisultatiClasse::scegliCartella), 0, 2);
    griglia->addWidget(new QLabel(QStringLiteral("Esercizio:"), scelte), 1, 0);
    griglia->addWidget(esercizio_, 1, 1);
    griglia->addWidget(pulsante(QStringLiteral("Scegli l'&esercizio..."), &TRisultatiClasse::scegliEsercizio), 1, 2);
    auto* aggiorna = new QPushButton(QStringLiteral("A&ggiorna"), scelte);
    aggiorna->setToolTip(QStringLiteral("Rilegge i file della cartella, con l'esercizio scritto sopra."));
    connect(aggiorna, &QPushButton::clicked, this, [this] {
        if (!cartellaMostrata_.isEmpty()) mostra(cartellaMostrata_, esercizio_->text());
    });
    connect(esercizio_, &QLineEdit::returnPressed, aggiorna, &QPushButton::click);
    griglia->addWidget(aggiorna, 1, 3);
    griglia->setColumnStretch(1, 1);
    return scelte;
}

QWidget* TRisultatiClasse::creaPulsanti() {
    auto* riga = new QWidget(this);
    auto* strati = new QHBoxLayout(riga);
    strati->setContentsMargins(0, 0, 0, 0);
    apriCorsa_ = new QPushButton(QStringLiteral("&Apri corsa"), riga);
    apriCorsa_->setToolTip(
        QStringLiteral("Apre la corsa della riga nella finestra principale (anche con un doppio "
                       "clic sulla riga)."));
    connect(apriCorsa_, &QPushButton::clicked, this, &TRisultatiClasse::apriScelta);
    esportaCsv_ = new QPushButton(QStringLiteral("Esporta CS&V..."), riga);
    esportaCsv_->setToolTip(
        QStringLiteral("La tabella per un foglio di calcolo, come la scrive "
                       "«simulazione-console --classe»."));
    connect(esportaCsv_, &QPushButton::clicked, this, &TRisultatiClasse::scegliEEsporta);
    auto* chiudi = new QPushButton(QStringLiteral("&Chiudi"), riga);
    connect(chiudi, &QPushButton::clicked, this, &QWidget::close);
    strati->addWidget(apriCorsa_);
    strati->addWidget(esportaCsv_);
    strati->addStretch(1);
    strati->addWidget(chiudi);
    return riga;
}

void TRisultatiClasse::apri() {
    if (!isVisible()) collocaAccanto(this, parentWidget(), {1100, 640});
    show();
    raise();
    activateWindow();
    if (cartellaMostrata_.isEmpty()) scegliCartella();
}

bool TRisultatiClasse::mostra(const QString& cartella, const QString& esercizio) {
    try {
        TSceltaClasse scelta;
        if (!esercizio.isEmpty()) scelta = sceltaDellEsercizio(sim::locale(esercizio));
        TClasse classe;
        {
            const TAttesa attesa;
            classe = risultatiClasse({sim::locale(cartella)}, scelta);
        }
        modello_->mostra(std::move(classe));
    } catch (const ErroreSimulazione& e) {
        QMessageBox::warning(this, windowTitle(), testoQt(e.messaggio() + "."));
        return false;
    } catch (const std::exception& e) {
        QMessageBox::warning(
            this, windowTitle(),
            QStringLiteral("I risultati non si possono mostrare: %1.").arg(QString::fromLocal8Bit(e.what())));
        return false;
    }
    cartellaMostrata_ = cartella;
    cartella_->setText(QDir::toNativeSeparators(cartella));
    esercizio_->setText(esercizio);
    intestazione_->setText(frasi(modello_->classe().intestazione));
    disponiColonne();
    if (ordine_->rowCount() > 0) tabella_->selectRow(0);
    mostraScelta();
    return true;
}

void TRisultatiClasse::disponiColonne() {
    // Ranked by "Posizione": the table's own order.
    tabella_->horizontalHeader()->setSortIndicator(colonna(*modello_, QStringLiteral("Posizione")), Qt::AscendingOrder);
    metteAvanti(*tabella_->horizontalHeader(), *modello_);
    tabella_->resizeColumnsToContents();
    const int massima = tabella_->fontMetrics().averageCharWidth() * caratteriMassimi;
    for (int c = 0; c < ordine_->columnCount(); ++c)
        tabella_->setColumnWidth(c, std::min(tabella_->columnWidth(c), massima));
}

const TRisultato* TRisultatiClasse::scelto() const {
    const QModelIndex indice = ordine_->mapToSource(tabella_->currentIndex());
    return indice.isValid() ? &modello_->risultato(indice.row()) : nullptr;
}

void TRisultatiClasse::mostraScelta() {
    const TRisultato* r = scelto();
    apriCorsa_->setEnabled(r != nullptr);
    esportaCsv_->setEnabled(!cartellaMostrata_.isEmpty());
    if (!r) {
        dettaglio_->setText(cartellaMostrata_.isEmpty()
                                ? QString()
                                : QStringLiteral("Nessuna corsa nella cartella: i file di corsa finiscono in "
                                                 "«.simcorsa»."));
        return;
    }
    QString t = testoQt(r->file) + QStringLiteral(": ") + testoQt(r->stato) + QLatin1Char('.');
    if (!r->note.empty()) t += QStringLiteral("\nNote: ") + testoQt(r->note) + QLatin1Char('.');
    dettaglio_->setText(t);
}

void TRisultatiClasse::scegliCartella() {
    const QString cartella = QFileDialog::getExistingDirectory(this, QStringLiteral("Cartella della classe"),
                                                               ultimaCartella(cartellaClasse));
    activateWindow();
    if (cartella.isEmpty()) return;
    ricordaCartella(cartellaClasse, QDir(cartella).filePath(QStringLiteral("risultati.csv")));
    mostra(cartella, esercizio_->text());
}

void TRisultatiClasse::scegliEsercizio() {
    const QString file =
        scegliFileDaAprire(this, QStringLiteral("Esercizio della classe"), cartellaEsercizi, filtroEsercizi());
    if (file.isEmpty()) return;
    if (cartellaMostrata_.isEmpty()) {
        esercizio_->setText(file);
    } else {
        mostra(cartellaMostrata_, file);
    }
}

void TRisultatiClasse::apriScelta() {
    if (const TRisultato* r = scelto()) emit richiestaApriCorsa(daLocale(r->percorso));
}

bool TRisultatiClasse::esporta(const QString& file, FormatoCsv formato) {
    try {
        scriviFileAtomico(sim::locale(file), risultatiCsv(modello_->classe(), formato));
    } catch (const ErroreSimulazione& e) {
        QMessageBox::warning(this, QStringLiteral("Esporta risultati"), testoQt(e.messaggio() + "."));
        return false;
    }
    return true;
}

void TRisultatiClasse::scegliEEsporta() {
    QString tipo = filtroCsv(ultimoFormatoCsv());
    const QString file = scegliFileDaSalvare(this, QStringLiteral("Esporta risultati"), cartellaClasse, filtriCsv(),
                                             QStringLiteral("csv"), QStringLiteral("risultati.csv"), &tipo);
    if (file.isEmpty()) return;
    const FormatoCsv formato = formatoDelFiltro(tipo);
    if (esporta(file, formato)) ricordaFormatoCsv(formato);
}

}  // namespace sim
