// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FinestraLezione.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "AndamentoSquadra.h"
#include "AvvisoSalvataggio.h"
#include "CarattereLezione.h"
#include "Debriefing.h"
#include "DialogoSposta.h"
#include "GraficoClasse.h"
#include "GraficoProfitti.h"
#include "InsegnaLezione.h"
#include "ModelloSquadre.h"
#include "PannelloGiocatori.h"
#include "PresentazioneLezione.h"
#include "SchedaClasse.h"
#include "StampaLezione.h"
#include "TabelleLezione.h"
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
    // A phase outside the four listed gives an empty text. The switch has no default, so a
    // compiler that checks enums can point out a phase added later and left out here.
    return {};
}

QString codiceDi(const TAula& aula) { return QString::fromStdString(aula.lezione().impostazioni().codice); }

}  // namespace

TFinestraLezione::TFinestraLezione(std::unique_ptr<TAula> aula, const QString& indirizzo, QWidget* genitore)
    : QMainWindow(genitore, Qt::Window),
      aula_(std::move(aula)),
      indirizzo_(indirizzo),
      andamento_(new TAndamentoSquadra(this)) {
    setWindowTitle(QStringLiteral("Lezione - codice %1").arg(codiceDi(*aula_)));
    auto* centro = new QWidget;
    auto* colonna = new QVBoxLayout(centro);
    avviso_ = new TAvvisoSalvataggio;
    colonna->addWidget(avviso_);
    insegna_ = new TInsegnaLezione(indirizzo, codiceDi(*aula_), DisposizioneInsegna::Riga);
    colonna->addWidget(insegna_);
    colonna->addWidget(creaComandi());
    schede_ = new QTabWidget;
    schede_->setObjectName(QStringLiteral("schedeLezione"));
    schede_->addTab(creaSquadre(), QStringLiteral("S&quadre"));
    giocatori_ = new TPannelloGiocatori;
    schede_->addTab(giocatori_, QStringLiteral("&Giocatori"));
    debriefing_ = new TDebriefing;
    schede_->addTab(debriefing_, QStringLiteral("&Debriefing"));
    classe_ = new TSchedaClasse;
    schede_->addTab(classe_, QStringLiteral("&Classe"));
    colonna->addWidget(schede_, 1);
    setCentralWidget(centro);
    creaMenu();
    // For a projector: as much of the screen as a window takes beside its frame.
    resize(screen()->availableGeometry().size() * 9 / 10);
    scala();

    aggiornamento_.setSingleShot(true);
    aggiornamento_.setInterval(intervalloAggiornamento);
    connect(&aggiornamento_, &QTimer::timeout, this, &TFinestraLezione::aggiorna);
    orologio_.setInterval(1000);
    connect(&orologio_, &QTimer::timeout, this, &TFinestraLezione::mostraTempi);
    orologio_.start();
    connect(aula_.get(), &TAula::cambiata, this, &TFinestraLezione::aggiornaPresto);
    connect(aula_.get(), &TAula::salvataggio, this, [this] { avviso_->mostra(aula_->guastoSalvataggio()); });
    connect(giocatori_, &TPannelloGiocatori::richiestaSposta, this, &TFinestraLezione::sposta);
    connect(giocatori_, &TPannelloGiocatori::richiestaRimuovi, this, &TFinestraLezione::rimuovi);
    connect(schede_, &QTabWidget::currentChanged, this, &TFinestraLezione::aggiorna);
    connect(debriefing_, &TDebriefing::richiestaIngrandisci, this, [this] { presenta(VistaPresentazione::Squadra); });
    connect(debriefing_, &TDebriefing::sceltaCambiata, this, [this] {
        if (presentazione_) presentazione_->mostra(quadro_, debriefing_->scelta());
    });
    connect(classe_, &TSchedaClasse::richiestaIngrandisci, this, [this] { presenta(VistaPresentazione::Classe); });
    aggiorna();
}

// Defined here, where TAula is a complete type: the header only declares it, and unique_ptr needs
// the whole type to delete it. The members go before QObject deletes the child widgets, so those
// must not use the lesson in their destructors.
TFinestraLezione::~TFinestraLezione() = default;

void TFinestraLezione::creaMenu() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Stampa lezione..."), QKeySequence::Print, this, &TFinestraLezione::stampa);
    file->addAction(QStringLiteral("Esporta &PDF..."), this, &TFinestraLezione::esportaPdf);
    file->addAction(QStringLiteral("&Esporta lezione..."), this, &TFinestraLezione::esporta);
    file->addSeparator();
    file->addAction(QStringLiteral("&Chiudi"), QKeySequence::Close, this, &QWidget::close);
    QMenu* vista = menuBar()->addMenu(QStringLiteral("&Visualizza"));
    vista->addAction(QStringLiteral("&Presentazione"), QKeySequence(Qt::Key_F11), this, [this] {
        if (presentazione_ && presentazione_->isVisible()) return presentazione_->close();
        presenta(vistaDellaScheda());
        return true;
    });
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
    fase_->setWordWrap(true);  // on two lines rather than widening a narrow window
    riga->addSpacing(12);
    riga->addWidget(fase_, 1);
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
    preparaTabella(*squadre_, {TModelloSquadre::Giocatori, TModelloSquadre::InAttesaDi});
    squadre_->setToolTip(QStringLiteral("Doppio clic su una squadra: la sua corsa in «Andamento»"));
    connect(squadre_, &QTableView::activated, this, &TFinestraLezione::apriSquadra);
    profitti_ = new TGraficoProfitti;
    auto* ingrandisci = new QPushButton(QStringLiteral("Schermo intero"));
    ingrandisci->setToolTip(QStringLiteral("Il profitto di ogni squadra a tutto schermo (F11 per uscire)"));
    const auto schermoIntero = [this] { presenta(VistaPresentazione::Profitti); };
    connect(ingrandisci, &QPushButton::clicked, this, schermoIntero);
    connect(profitti_, &TGraficoProfitti::richiestaIngrandisci, this, schermoIntero);
    auto* grafico = new QWidget;
    auto* colonna = new QVBoxLayout(grafico);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->addWidget(profitti_, 1);
    colonna->addWidget(ingrandisci, 0, Qt::AlignRight);
    auto* divisione = new QSplitter(Qt::Vertical);
    divisione->addWidget(squadre_);
    divisione->addWidget(grafico);
    divisione->setStretchFactor(0, 1);
    divisione->setStretchFactor(1, 1);
    divisione->setChildrenCollapsible(false);
    return divisione;
}

int TFinestraLezione::pixelTesto() const { return QFontInfo(font()).pixelSize(); }

void TFinestraLezione::scala() {
    // A projector's 1024 x 768 gives 16 pixels; the type grows with the window.
    const int pixel = std::clamp(std::min(width() / 64, height() / 48), 11, 48);
    if (font().pixelSize() == pixel) return;
    setFont(carattereDaLontano(pixel));
}

void TFinestraLezione::resizeEvent(QResizeEvent* evento) {
    QMainWindow::resizeEvent(evento);
    scala();
}

void TFinestraLezione::aggiornaPresto() {
    // A timer already running is left alone: restarting it at each change would put the refresh
    // off for as long as changes keep coming. Changes at 0, 100 and 200 ms are shown together at
    // 250.
    if (!aggiornamento_.isActive()) aggiornamento_.start();
}

void TFinestraLezione::aggiorna() {
    // This refresh covers whatever the pending one was waiting to show.
    aggiornamento_.stop();
    // This runs as a slot, and an exception must not escape into Qt's event loop. The message
    // takes the place of the phase and stays until a later refresh gets as far as
    // aggiornaComandi().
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
    andamento_->aggiorna(*aula_, quadro_);
    if (schede_->currentWidget() == debriefing_) debriefing_->mostra(*aula_, quadro_);
    if (schede_->currentWidget() == classe_) classe_->mostra(quadro_);
    if (presentazione_ && presentazione_->isVisible()) presentazione_->mostra(quadro_, debriefing_->scelta());
    mostraTempi();
    aggiornaComandi();
}

void TFinestraLezione::mostraTempi() {
    const TLezione& lezione = aula_->lezione();
    std::vector<std::int64_t> secondi(lezione.squadre(), -1);
    for (std::size_t s = 0; s < secondi.size(); ++s) {
        if (lezione.fase() == FaseLezione::InCorso && !lezione.squadra(s).finita())
            secondi[s] = aula_->secondiDelGiorno(s);
    }
    modello_->mostraAttese(secondi);
    giocatori_->mostra(*aula_);
}

void TFinestraLezione::aggiornaComandi() {
    const TLezione& lezione = aula_->lezione();
    const FaseLezione fase = lezione.fase();
    std::size_t collegati = 0;
    for (std::size_t g = 0; g < lezione.giocatori().size(); ++g) collegati += aula_->presenza(g) == Presenza::Collegato;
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
    // Once it is over, nobody joins, and the debriefing's tabs need the room.
    const bool debriefing = schede_->currentWidget() == debriefing_ || schede_->currentWidget() == classe_;
    insegna_->setVisible(fase != FaseLezione::Finita && !debriefing);
    esporta_->setEnabled(lezione.squadre() > 0);
}

VistaPresentazione TFinestraLezione::vistaDellaScheda() const {
    if (aula_->lezione().fase() == FaseLezione::Attesa) return VistaPresentazione::Ingresso;
    QWidget* scheda = schede_->currentWidget();
    if (scheda == debriefing_) return VistaPresentazione::Squadra;
    if (scheda == classe_) return VistaPresentazione::Classe;
    if (scheda == giocatori_) return VistaPresentazione::Ingresso;
    return VistaPresentazione::Squadre;
}

TPresentazioneLezione& TFinestraLezione::presenta(VistaPresentazione vista) {
    if (!presentazione_) {
        presentazione_ = new TPresentazioneLezione(indirizzo_, codiceDi(*aula_), *ordine_, this);
        connect(&classe_->negozi(), &QCheckBox::toggled, presentazione_, [this](bool ciascuno) {
            presentazione_->classe().mostraNegozi(ciascuno ? LineeNegozi::Ciascuno : LineeNegozi::Somma);
        });
    }
    presentazione_->mostra(quadro_, debriefing_->scelta());
    presentazione_->apri(vista);
    return *presentazione_;
}

bool TFinestraLezione::esegui(const TOperazioneLezione& op) {
    const std::optional<std::string> errore = aula_->comando(op);
    // Refreshes whether the command worked or not, and before the box opens, so the window behind
    // the message already shows the present state.
    aggiorna();
    if (!errore) return true;
    QMessageBox::warning(this, QStringLiteral("Lezione"), QString::fromStdString(*errore));
    return false;
}

void TFinestraLezione::sposta(std::size_t giocatore) {
    // The dialog keeps a reference to the lesson, which aula_ holds for longer than this call.
    // Other events still run during exec(), so the final word on the move is left to the command,
    // whose refusal esegui() shows.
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
    // The order matters: a "No" ends here before the command is run, and a refused command leaves
    // the teacher on the current tab.
    if (risposta != QMessageBox::Yes || !esegui({.tipo = Tipo::Termina})) return;
    // The change of tab triggers the refresh that fills the debriefing. If that tab was already in
    // front no signal comes, but esegui() has just refreshed it.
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
                             QStringLiteral("Le corse delle %1 squadre con chi le ha giocate, i risultati della "
                                            "classe (risultati.csv) e i giocatori (giocatori.csv) sono in %2.")
                                 .arg(aula_->lezione().squadre())
                                 .arg(QDir::toNativeSeparators(cartella)));
}

void TFinestraLezione::stampa() {
    aggiorna();
    anteprimaDiStampa(this, QStringLiteral("Lezione"), intestazioneLezione(aula_->lezione()),
                      resocontoLezione(aula_->lezione(), quadro_));
}

void TFinestraLezione::esportaPdf() {
    const QString titolo = QStringLiteral("Esporta PDF");
    const QString file = scegliFileDaSalvare(
        this, titolo, QStringLiteral("cartellaLezioni"), QStringLiteral("Documenti PDF (*.pdf);;Tutti i file (*)"),
        QStringLiteral("pdf"), QStringLiteral("lezione-%1.pdf").arg(codiceDi(*aula_)));
    if (file.isEmpty()) return;
    aggiorna();
    const bool scritto =
        sim::esportaPdf(file, QStringLiteral("Resoconto della lezione"), intestazioneLezione(aula_->lezione()),
                        resocontoLezione(aula_->lezione(), quadro_));
    const QString dove = QDir::toNativeSeparators(file);
    if (!scritto) {
        QMessageBox::warning(this, titolo, QStringLiteral("Impossibile scrivere il file %1.").arg(dove));
        return;
    }
    QMessageBox::information(this, titolo, QStringLiteral("Il resoconto della lezione è in %1.").arg(dove));
}

void TFinestraLezione::apriSquadra(const QModelIndex& indice) {
    // The row clicked is a position in the current sorting. With the table sorted by profit, the
    // first row may be row 4 of the model, and it is the model's row that numbers the team.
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
    if (presentazione_) presentazione_->close();
    emit chiusa();
}

}  // namespace sim
