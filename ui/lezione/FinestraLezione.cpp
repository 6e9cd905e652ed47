// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FinestraLezione.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "AndamentoSquadra.h"
#include "AvvisoSalvataggio.h"
#include "CodiceQR.h"
#include "Debriefing.h"
#include "DialogoSposta.h"
#include "GraficoProfitti.h"
#include "ModelloSquadre.h"
#include "PannelloGiocatori.h"
#include "app/lezione/ArchivioLezione.h"
#include "aula/Aula.h"
#include "ui/Dialoghi.h"

namespace sim {

namespace {

using Tipo = TipoOperazioneLezione;

/// The teacher's window is refreshed at most this often, however many
/// players act meanwhile.
constexpr int intervalloAggiornamento = 250;

QString testoFase(const TLezione& lezione) {
    switch (lezione.fase()) {
        case FaseLezione::Attesa: return QStringLiteral("In attesa: gli studenti entrano");
        case FaseLezione::InCorso: return QStringLiteral("In corso");
        case FaseLezione::InPausa: return QStringLiteral("In pausa");
        case FaseLezione::Finita: return QStringLiteral("Finita");
    }
    return {};
}

/// The font `volte` the size of `f`, whether its size is in points or in pixels.
QFont ingrandito(QFont f, double volte) {
    if (f.pixelSize() > 0) {
        f.setPixelSize(qRound(f.pixelSize() * volte));
    } else {
        f.setPointSizeF(f.pointSizeF() * volte);
    }
    return f;
}

/// A label in a type `volte` the size of the window's own, bold.
QLabel* grande(const QString& testo, double volte) {
    auto* l = new QLabel(testo);
    QFont f = ingrandito(l->font(), volte);
    f.setBold(true);
    l->setFont(f);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

}  // namespace

TFinestraLezione::TFinestraLezione(std::unique_ptr<TAula> aula, const QString& indirizzo, QWidget* genitore)
    : QMainWindow(genitore, Qt::Window), aula_(std::move(aula)), andamento_(new TAndamentoSquadra(this)) {
    setWindowTitle(
        QStringLiteral("Lezione - codice %1").arg(QString::fromStdString(aula_->lezione().impostazioni().codice)));
    // Read on a projector from the back of the classroom.
    setFont(ingrandito(font(), 1.25));
    auto* centro = new QWidget;
    auto* colonna = new QVBoxLayout(centro);
    avviso_ = new TAvvisoSalvataggio;
    colonna->addWidget(avviso_);
    colonna->addWidget(creaInsegna(indirizzo));
    colonna->addWidget(creaComandi());
    schede_ = new QTabWidget;
    schede_->addTab(creaSquadre(), QStringLiteral("&Squadre"));
    giocatori_ = new TPannelloGiocatori;
    schede_->addTab(giocatori_, QStringLiteral("&Giocatori"));
    debriefing_ = new TDebriefing;
    schede_->addTab(debriefing_, QStringLiteral("&Debriefing"));
    colonna->addWidget(schede_, 1);
    setCentralWidget(centro);
    const QSize schermo = screen()->availableGeometry().size();
    resize(std::min(1200, schermo.width() * 9 / 10), std::min(860, schermo.height() * 9 / 10));

    aggiornamento_.setSingleShot(true);
    aggiornamento_.setInterval(intervalloAggiornamento);
    connect(&aggiornamento_, &QTimer::timeout, this, &TFinestraLezione::aggiorna);
    connect(aula_.get(), &TAula::cambiata, this, &TFinestraLezione::aggiornaPresto);
    connect(aula_.get(), &TAula::salvataggio, this, [this] { avviso_->mostra(aula_->guastoSalvataggio()); });
    connect(giocatori_, &TPannelloGiocatori::richiestaSposta, this, &TFinestraLezione::sposta);
    connect(giocatori_, &TPannelloGiocatori::richiestaRimuovi, this, &TFinestraLezione::rimuovi);
    connect(schede_, &QTabWidget::currentChanged, this, &TFinestraLezione::aggiorna);
    aggiorna();
}

TFinestraLezione::~TFinestraLezione() = default;

QWidget* TFinestraLezione::creaInsegna(const QString& indirizzo) {
    insegna_ = new QWidget;
    auto* righe = new QVBoxLayout;
    righe->addWidget(new QLabel(QStringLiteral("Aprite nel browser:")));
    // What the students type: the scheme and the last "/" are the browser's.
    QString scritto = indirizzo;
    scritto.remove(QRegularExpression(QStringLiteral("^http://|/$")));
    QLabel* url = grande(scritto, 2.4);
    url->setObjectName(QStringLiteral("indirizzo"));
    righe->addWidget(url);
    righe->addWidget(new QLabel(QStringLiteral("e scrivete il codice:")));
    QLabel* codice = grande(QString::fromStdString(aula_->lezione().impostazioni().codice), 4);
    codice->setObjectName(QStringLiteral("codice"));
    QFont f = codice->font();
    f.setLetterSpacing(QFont::PercentageSpacing, 120);
    f.setStyleHint(QFont::Monospace);
    f.setFamily(QStringLiteral("monospace"));
    codice->setFont(f);
    righe->addWidget(codice);
    righe->addStretch();
    auto* qr = new TCodiceQR;
    qr->setTesto(indirizzo);
    qr->setFixedSize(190, 190);
    auto* riga = new QHBoxLayout(insegna_);
    riga->setContentsMargins(0, 0, 0, 0);
    riga->addLayout(righe, 1);
    riga->addWidget(qr, 0, Qt::AlignTop);
    return insegna_;
}

QWidget* TFinestraLezione::creaComandi() {
    auto* comandi = new QWidget;
    auto* riga = new QHBoxLayout(comandi);
    riga->setContentsMargins(0, 0, 0, 0);
    const auto pulsante = [&](const QString& testo, const QString& spiegazione) {
        auto* p = new QPushButton(testo);
        p->setToolTip(spiegazione);
        riga->addWidget(p);
        return p;
    };
    inizia_ = pulsante(QStringLiteral("&Inizia"), QStringLiteral("Le squadre cominciano a giocare"));
    pausa_ = pulsante(QStringLiteral("&Pausa"), QStringLiteral("Ferma tutte le squadre: gli ordini attendono"));
    riprendi_ = pulsante(QStringLiteral("&Riprendi"), QStringLiteral("Le squadre riprendono a giocare"));
    giorno_ = pulsante(QStringLiteral("Gioca il gi&orno"),
                       QStringLiteral("Gioca il giorno di tutte le squadre: chi non ha ordinato ordina 0"));
    termina_ = pulsante(QStringLiteral("&Termina"), QStringLiteral("Chiude la lezione e salva le corse delle squadre"));
    fase_ = new QLabel;
    fase_->setObjectName(QStringLiteral("fase"));
    riga->addSpacing(12);
    riga->addWidget(fase_);
    riga->addStretch();
    esporta_ = pulsante(QStringLiteral("&Esporta lezione..."),
                        QStringLiteral("Scrive in una cartella la corsa di ogni squadra e i risultati della classe"));
    connect(inizia_, &QPushButton::clicked, this, [this] { esegui({.tipo = Tipo::Inizia}); });
    connect(pausa_, &QPushButton::clicked, this, [this] { esegui({.tipo = Tipo::Pausa}); });
    connect(riprendi_, &QPushButton::clicked, this, [this] { esegui({.tipo = Tipo::Riprendi}); });
    connect(giorno_, &QPushButton::clicked, this, [this] { esegui({.tipo = Tipo::Giorno}); });
    connect(termina_, &QPushButton::clicked, this, &TFinestraLezione::termina);
    connect(esporta_, &QPushButton::clicked, this, &TFinestraLezione::esporta);
    return comandi;
}

QWidget* TFinestraLezione::creaSquadre() {
    modello_ = new TModelloSquadre(this);
    ordine_ = new QSortFilterProxyModel(this);
    ordine_->setSourceModel(modello_);
    ordine_->setSortRole(TModelloSquadre::ruoloOrdine);
    ordine_->setDynamicSortFilter(true);
    squadre_ = new QTableView;
    squadre_->setObjectName(QStringLiteral("squadre"));
    squadre_->setModel(ordine_);
    squadre_->setSortingEnabled(true);
    squadre_->sortByColumn(0, Qt::AscendingOrder);
    squadre_->setSelectionBehavior(QAbstractItemView::SelectRows);
    squadre_->setWordWrap(false);  // one line a team, however long its waiting list
    squadre_->setSelectionMode(QAbstractItemView::SingleSelection);
    squadre_->verticalHeader()->hide();
    squadre_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    squadre_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    squadre_->horizontalHeader()->setStretchLastSection(true);
    squadre_->setToolTip(QStringLiteral("Doppio clic su una squadra: la sua corsa in «Andamento»"));
    connect(squadre_, &QTableView::activated, this, &TFinestraLezione::apriSquadra);
    profitti_ = new TGraficoProfitti;
    auto* divisione = new QSplitter(Qt::Vertical);
    divisione->addWidget(squadre_);
    divisione->addWidget(profitti_);
    divisione->setStretchFactor(0, 3);
    divisione->setStretchFactor(1, 2);
    return divisione;
}

void TFinestraLezione::aggiornaPresto() {
    if (!aggiornamento_.isActive()) aggiornamento_.start();
}

void TFinestraLezione::aggiorna() {
    aggiornamento_.stop();
    try {
        mostra();
    } catch (const std::exception& e) {
        fase_->setText(QStringLiteral("Errore: %1").arg(QString::fromStdString(e.what())));
    }
}

void TFinestraLezione::mostra() {
    quadro_.aggiorna(aula_->lezione());
    modello_->mostra(quadro_.righe());
    profitti_->mostra(quadro_);
    giocatori_->mostra(*aula_);
    andamento_->aggiorna(*aula_, quadro_);
    if (schede_->currentWidget() == debriefing_) debriefing_->mostra(*aula_, quadro_);
    aggiornaComandi();
}

void TFinestraLezione::aggiornaComandi() {
    const TLezione& lezione = aula_->lezione();
    const FaseLezione fase = lezione.fase();
    const std::size_t collegati = [&] {
        std::size_t n = 0;
        for (std::size_t g = 0; g < lezione.giocatori().size(); ++g) n += aula_->presenza(g) == Presenza::Collegato;
        return n;
    }();
    fase_->setText(QStringLiteral("%1 · %2 giocatori collegati · %3 squadre")
                       .arg(testoFase(lezione))
                       .arg(collegati)
                       .arg(lezione.squadre()));
    inizia_->setEnabled(fase == FaseLezione::Attesa);
    pausa_->setEnabled(fase == FaseLezione::InCorso);
    riprendi_->setEnabled(fase == FaseLezione::InPausa);
    giorno_->setVisible(lezione.impostazioni().ritmo == RitmoLezione::Insieme);
    giorno_->setEnabled(fase == FaseLezione::InCorso && !lezione.rifiuto({.tipo = Tipo::Giorno}));
    termina_->setEnabled(fase != FaseLezione::Finita);
    // Once it is over, nobody joins: the debriefing takes the room.
    insegna_->setVisible(fase != FaseLezione::Finita);
    esporta_->setEnabled(lezione.squadre() > 0);
}

bool TFinestraLezione::esegui(const TOperazioneLezione& op) {
    const std::optional<std::string> errore = aula_->comando(op);
    aggiorna();
    if (!errore) return true;
    QMessageBox::warning(this, QStringLiteral("Lezione"), QString::fromStdString(*errore));
    return false;
}

void TFinestraLezione::sposta(std::size_t giocatore) {
    TDialogoSposta dialogo(aula_->lezione(), giocatore, this);
    if (dialogo.exec() != QDialog::Accepted) return;
    const auto [squadra, posto] = dialogo.destinazione();
    esegui({.tipo = Tipo::Sposta,
            .giocatore = static_cast<std::int64_t>(giocatore),
            .squadra = static_cast<std::int64_t>(squadra),
            .posto = static_cast<std::int64_t>(posto)});
}

void TFinestraLezione::rimuovi(std::size_t giocatore) {
    const QString nome = QString::fromStdString(aula_->lezione().giocatori()[giocatore].nome);
    QMessageBox domanda(QMessageBox::Question, QStringLiteral("Rimuovi giocatore"),
                        QStringLiteral("Togliere %1 dalla lezione? I suoi ruoli passano al consigliere.").arg(nome),
                        QMessageBox::Yes | QMessageBox::No, this);
    domanda.setTextFormat(Qt::PlainText);  // a name is shown as typed
    if (domanda.exec() == QMessageBox::Yes)
        esegui({.tipo = Tipo::Rimuovi, .giocatore = static_cast<std::int64_t>(giocatore)});
}

void TFinestraLezione::termina() {
    const auto risposta = QMessageBox::question(
        this, QStringLiteral("Termina la lezione"),
        QStringLiteral("Terminare la lezione? Le squadre non potranno più giocare; le loro corse restano nella "
                       "cartella della lezione."));
    if (risposta != QMessageBox::Yes || !esegui({.tipo = Tipo::Termina})) return;
    schede_->setCurrentWidget(debriefing_);
}

void TFinestraLezione::esporta() {
    const QString cartella = QFileDialog::getExistingDirectory(this, QStringLiteral("Esporta lezione"),
                                                               ultimaCartella(QStringLiteral("cartellaLezioni")));
    if (cartella.isEmpty()) return;
    try {
        salvaLezione(aula_->lezione(), sim::locale(cartella));
    } catch (const std::exception& e) {
        QMessageBox::warning(this, QStringLiteral("Esporta lezione"), QString::fromStdString(e.what()));
        return;
    }
    ricordaCartella(QStringLiteral("cartellaLezioni"), QDir(cartella).filePath(QStringLiteral("risultati.csv")));
    QMessageBox::information(this, QStringLiteral("Esporta lezione"),
                             QStringLiteral("Le corse delle %1 squadre e i risultati della classe (risultati.csv) "
                                            "sono in %2.")
                                 .arg(aula_->lezione().squadre())
                                 .arg(QDir::toNativeSeparators(cartella)));
}

void TFinestraLezione::apriSquadra(const QModelIndex& indice) {
    const QModelIndex riga = ordine_->mapToSource(indice);
    if (!riga.isValid()) return;
    andamento_->apri(*aula_, quadro_, static_cast<std::size_t>(riga.row()));
}

bool TFinestraLezione::puoChiudere() {
    if (aula_->lezione().fase() == FaseLezione::Finita) return true;
    const auto risposta = QMessageBox::question(
        this, QStringLiteral("Chiudi la lezione"),
        QStringLiteral("La lezione non è finita: chiudendo la finestra gli studenti perdono il collegamento. Potrai "
                       "continuarla con «Aula» > «Riprendi lezione...». Chiudere?"));
    return risposta == QMessageBox::Yes;
}

void TFinestraLezione::closeEvent(QCloseEvent* evento) {
    if (!puoChiudere()) return evento->ignore();
    evento->accept();
    andamento_->finestra().close();
    emit chiusa();
}

}  // namespace sim
