// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NuovaLezione.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkInterface>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "app/lezione/Lezione.h"
#include "aula/Deposito.h"

namespace sim {

namespace {

const QString titolo = QStringLiteral("Nuova lezione");

/// The machine's addresses, IPv4 first; the loopback one is always there.
QList<QHostAddress> indirizziDellaMacchina() {
    QList<QHostAddress> indirizzi = QNetworkInterface::allAddresses();
    // Added only when the system did not list it, so the list is never empty and a lesson can be
    // tried without a network.
    if (!indirizzi.contains(QHostAddress(QHostAddress::LocalHost))) indirizzi.prepend(QHostAddress::LocalHost);
    // The partition is stable: within IPv4 and within the rest the addresses keep their order,
    // which decides the "first" one in indirizzoPredefinito().
    std::stable_partition(indirizzi.begin(), indirizzi.end(),
                          [](const QHostAddress& a) { return a.protocol() == QAbstractSocket::IPv4Protocol; });
    return indirizzi;
}

/// Where the students reach the host best: the first address of the
/// network, the loopback one without a network.
QHostAddress indirizzoPredefinito(const QList<QHostAddress>& indirizzi) {
    // Only IPv4 counts here: a machine with nothing but IPv6 addresses on the network is proposed
    // the loopback one.
    const auto rete = std::find_if(indirizzi.begin(), indirizzi.end(), [](const QHostAddress& a) {
        return a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback();
    });
    return rete == indirizzi.end() ? QHostAddress(QHostAddress::LocalHost) : *rete;
}

QString nomeIndirizzo(const QHostAddress& indirizzo) {
    if (!indirizzo.isLoopback()) return indirizzo.toString();
    return QStringLiteral("%1 (solo questo computer)").arg(indirizzo.toString());
}

/// Selects the entry holding `dato`; leaves the selection when none does.
void selezionaDato(QComboBox* scelte, const QVariant& dato) {
    // The first match wins. Enum choices are stored in the lists as int, so they have to be looked
    // up as int too.
    for (int i = 0; i < scelte->count(); ++i) {
        if (scelte->itemData(i) == dato) return scelte->setCurrentIndex(i);
    }
}

QVariant datoIndirizzo(const QHostAddress& indirizzo) { return QVariant::fromValue(indirizzo); }

/// The path typed, absolute; empty when nothing is.
QString percorsoAssoluto(const QString& testo) {
    // A relative path is taken from the program's working folder: in /w, "a/../b" becomes "/w/b".
    // An empty text stays empty, which is how the checks below recognise that nothing was chosen.
    const QString percorso = testo.trimmed();
    return percorso.isEmpty() ? percorso : QDir::cleanPath(QFileInfo(percorso).absoluteFilePath());
}

QString nomeVisibile(const QString& percorso) { return QDir::toNativeSeparators(percorso); }

/// The nearest path that exists: `percorso` itself or a folder above it;
/// the home folder for an empty one.
QString esistente(const QString& percorso) {
    if (percorso.isEmpty()) return QDir::homePath();
    // Climbs one folder at a time: for /w/a/b with only /w on the disk, it tries /w/a and stops at
    // /w.
    QFileInfo info(percorso);
    while (!info.exists()) info.setFile(info.absolutePath());
    return info.absoluteFilePath();
}

/// Why the exercise cannot be played; empty when it can be tried.
QString problemaEsercizio(const std::optional<QString>& file) {
    // No value means the current parameters, with nothing to check. An empty value is a different
    // case: the file option is chosen but no path is typed.
    if (!file) return {};
    if (file->isEmpty())
        return QStringLiteral("Scegli il file di esercizio, oppure gioca la lezione con i parametri attuali.");
    // Only the presence of a regular file is checked; its content is not read here.
    if (!QFileInfo(*file).isFile())
        return QStringLiteral("Il file di esercizio «%1» non esiste.").arg(nomeVisibile(*file));
    return {};
}

/// Why the folder cannot keep a new lesson; empty when it can. A folder
/// that does not exist yet is made by the caller, inside the nearest one
/// that does.
QString problemaCartella(const QString& cartella) {
    if (cartella.isEmpty()) return QStringLiteral("Scegli la cartella in cui tenere la lezione.");
    const QFileInfo info(cartella);
    const QString nome = nomeVisibile(cartella);
    if (!info.exists()) {
        // The nearest thing that exists may also be a file, in which nothing can be created, hence
        // isDir() beside isWritable().
        const QFileInfo sopra(esistente(cartella));
        if (sopra.isDir() && sopra.isWritable()) return {};
        return QStringLiteral("La cartella «%1» non si può creare: scegline un'altra.").arg(nome);
    }
    if (!info.isDir()) return QStringLiteral("«%1» non è una cartella: scegline un'altra.").arg(nome);
    // Tested before the write permission, so a folder that already holds a lesson gets the advice
    // to resume it even when it is read-only. It also keeps a new lesson from being started over
    // an old one.
    if (QFileInfo::exists(QDir(cartella).filePath(QString::fromLatin1(TDeposito::nomeFile))))
        return QStringLiteral(
            "La cartella contiene già una lezione: per continuarla usa «Aula» > «Riprendi lezione...».");
    if (!info.isWritable())
        return QStringLiteral("Nella cartella «%1» non si può scrivere: scegline un'altra.").arg(nome);
    return {};
}

/// A path's edit box beside its "Sfoglia..." button.
QHBoxLayout* conSfoglia(QLineEdit* percorso, QPushButton* sfoglia) {
    // The layout is returned without a parent; the group that adds it to its own layout takes it
    // over.
    auto* riga = new QHBoxLayout;
    riga->addWidget(percorso, 1);
    riga->addWidget(sfoglia);
    return riga;
}

/// Lines up the fields of forms in different boxes: every label as wide as
/// the widest, every list as wide as the box.
void allinea(std::initializer_list<QGroupBox*> gruppi) {
    QList<QWidget*> etichette;
    int larghezza = 0;
    for (QGroupBox* g : gruppi) {
        // The cast is unchecked, so only boxes laid out by a QFormLayout may be passed, as those
        // of gruppoSquadre() and gruppoRete() are. The other two groups use different layouts.
        auto* modulo = static_cast<QFormLayout*>(g->layout());
        modulo->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        for (int riga = 0; riga < modulo->rowCount(); ++riga) {
            // Every row must have a label, as itemAt() gives null for a missing one.
            QWidget* etichetta = modulo->itemAt(riga, QFormLayout::LabelRole)->widget();
            larghezza = std::max(larghezza, etichetta->sizeHint().width());
            etichette << etichetta;
        }
    }
    // A second pass, because the widest label is known only once all forms are measured: widths of
    // 80, 140 and 60 all become 140.
    for (QWidget* e : etichette) e->setMinimumWidth(larghezza);
}

void preparaSfoglia(QPushButton* sfoglia, const QString& nome) {
    sfoglia->setObjectName(nome);
    sfoglia->setAutoDefault(false);  // Return in the dialog is "Crea lezione"
}

}  // namespace

TNuovaLezione::TNuovaLezione(QWidget* sopra, const QString& cartellaProposta,
                             const std::optional<TSceltaLezione>& precedente)
    : QDialog(sopra),
      parametriAttuali_(new QRadioButton(QStringLiteral("&Parametri attuali"), this)),
      daFile_(new QRadioButton(QStringLiteral("Da un &file di esercizio..."), this)),
      fileEsercizio_(new QLineEdit(this)),
      sfogliaEsercizio_(new QPushButton(QStringLiteral("Sfoglia..."), this)),
      squadra_(new QComboBox(this)),
      vista_(new QComboBox(this)),
      ritmo_(new QComboBox(this)),
      timer_(new QSpinBox(this)),
      posti_(new QSpinBox(this)),
      indirizzo_(new QComboBox(this)),
      porta_(new QSpinBox(this)),
      cartella_(new QLineEdit(this)),
      sfogliaCartella_(new QPushButton(QStringLiteral("Sfoglia..."), this)) {
    setObjectName(QStringLiteral("NuovaLezione"));
    setWindowTitle(titolo);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    pulsanti->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Crea lezione"));
    pulsanti->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);

    QGroupBox* squadre = gruppoSquadre();
    QGroupBox* rete = gruppoRete();
    allinea({squadre, rete});
    auto* strati = new QVBoxLayout(this);
    for (QGroupBox* gruppo : {gruppoEsercizio(), squadre, rete, gruppoCartella()}) strati->addWidget(gruppo);
    strati->addStretch();
    strati->addWidget(pulsanti);

    TSceltaLezione iniziale = precedente.value_or(TSceltaLezione{});
    iniziale.cartella = cartellaProposta;
    proponi(iniziale);
}

QGroupBox* TNuovaLezione::gruppoEsercizio() {
    auto* gruppo = new QGroupBox(QStringLiteral("Esercizio"), this);
    parametriAttuali_->setObjectName(QStringLiteral("parametriAttuali"));
    parametriAttuali_->setToolTip(QStringLiteral("Ogni squadra gioca con i parametri della corsa aperta ora."));
    daFile_->setObjectName(QStringLiteral("daFile"));
    fileEsercizio_->setObjectName(QStringLiteral("fileEsercizio"));
    fileEsercizio_->setAccessibleName(QStringLiteral("File di esercizio"));
    preparaSfoglia(sfogliaEsercizio_, QStringLiteral("sfogliaEsercizio"));
    connect(sfogliaEsercizio_, &QPushButton::clicked, this, &TNuovaLezione::scegliEsercizio);
    for (QWidget* w : {static_cast<QWidget*>(fileEsercizio_), static_cast<QWidget*>(sfogliaEsercizio_)}) {
        // toggled() comes only when the button changes, and daFile_ starts unchecked, so the first
        // state has to be set by hand.
        w->setEnabled(false);
        connect(daFile_, &QRadioButton::toggled, w, &QWidget::setEnabled);
    }

    auto* griglia = new QGridLayout(gruppo);
    griglia->addWidget(parametriAttuali_, 0, 0, 1, 2);
    griglia->addWidget(daFile_, 1, 0);
    griglia->addLayout(conSfoglia(fileEsercizio_, sfogliaEsercizio_), 1, 1);
    griglia->setColumnStretch(1, 1);
    return gruppo;
}

QGroupBox* TNuovaLezione::gruppoSquadre() {
    auto* gruppo = new QGroupBox(QStringLiteral("Squadre"), this);
    squadra_->setObjectName(QStringLiteral("squadra"));
    squadra_->addItem(QStringLiteral("1: ciascuno gioca tutta la catena"), 1);
    squadra_->addItem(QStringLiteral("2: magazzino; negozi"), 2);
    squadra_->addItem(QStringLiteral("4: un ruolo ciascuno"), 4);
    vista_->setObjectName(QStringLiteral("vista"));
    vista_->addItem(QStringLiteral("Solo i propri siti"), static_cast<int>(VistaLezione::Propria));
    vista_->addItem(QStringLiteral("Tutta la catena"), static_cast<int>(VistaLezione::Tutta));
    ritmo_->setObjectName(QStringLiteral("ritmo"));
    ritmo_->addItem(QStringLiteral("Libero: ogni squadra gioca appena ha gli ordini"),
                    static_cast<int>(RitmoLezione::Libero));
    ritmo_->addItem(QStringLiteral("Insieme: il giorno lo dà il docente"), static_cast<int>(RitmoLezione::Insieme));
    timer_->setObjectName(QStringLiteral("timer"));
    timer_->setRange(0, 3600);
    timer_->setSpecialValueText(QStringLiteral("nessuno"));
    timer_->setSuffix(QStringLiteral(" secondi"));
    timer_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);  // a number, not a line
    timer_->setToolTip(QStringLiteral("Passato questo tempo, i ruoli che non hanno ancora ordinato ordinano 0."));

    posti_->setObjectName(QStringLiteral("posti"));
    posti_->setRange(1, static_cast<int>(TLezione::limiteGiocatori));
    posti_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    posti_->setToolTip(QStringLiteral("Oltre questo numero la lezione non accoglie altri: chi entra più volte non "
                                      "può riempirla."));

    auto* modulo = new QFormLayout(gruppo);
    modulo->addRow(QStringLiteral("&Giocatori per squadra:"), squadra_);
    modulo->addRow(QStringLiteral("Ogni giocatore &vede:"), vista_);
    modulo->addRow(QStringLiteral("&Ritmo:"), ritmo_);
    modulo->addRow(QStringLiteral("&Tempo per gli ordini di un giorno:"), timer_);
    modulo->addRow(QStringLiteral("&Studenti al massimo:"), posti_);
    return gruppo;
}

QGroupBox* TNuovaLezione::gruppoRete() {
    auto* gruppo = new QGroupBox(QStringLiteral("Rete"), this);
    indirizzo_->setObjectName(QStringLiteral("indirizzo"));
    for (const QHostAddress& a : indirizziDellaMacchina()) indirizzo_->addItem(nomeIndirizzo(a), datoIndirizzo(a));
    // Stands for every interface of the machine, and comes last because it is no address of its
    // own.
    indirizzo_->addItem(QStringLiteral("Tutte le interfacce"), datoIndirizzo(QHostAddress(QHostAddress::Any)));
    porta_->setObjectName(QStringLiteral("porta"));
    // Lower ports need special rights on many systems. 65535 is the highest a quint16 holds, so
    // the cast in scelta() loses nothing.
    porta_->setRange(1024, 65535);
    porta_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* modulo = new QFormLayout(gruppo);
    modulo->addRow(QStringLiteral("&Indirizzo:"), indirizzo_);
    modulo->addRow(QStringLiteral("Port&a:"), porta_);
    return gruppo;
}

QGroupBox* TNuovaLezione::gruppoCartella() {
    auto* gruppo = new QGroupBox(QStringLiteral("Cartella della lezione"), this);
    cartella_->setObjectName(QStringLiteral("cartella"));
    // The field has no label of its own, so screen readers are given the title of the box.
    cartella_->setAccessibleName(gruppo->title());
    // Room for about 56 average characters, as folder paths tend to be long.
    cartella_->setMinimumWidth(cartella_->fontMetrics().averageCharWidth() * 56);
    preparaSfoglia(sfogliaCartella_, QStringLiteral("sfogliaCartella"));
    connect(sfogliaCartella_, &QPushButton::clicked, this, &TNuovaLezione::scegliCartella);
    auto* spiegazione = new QLabel(
        QStringLiteral("Vi si conservano la lezione, le corse delle squadre e i risultati della classe."), gruppo);
    spiegazione->setWordWrap(true);

    auto* colonna = new QVBoxLayout(gruppo);
    colonna->addLayout(conSfoglia(cartella_, sfogliaCartella_));
    colonna->addWidget(spiegazione);
    return gruppo;
}

void TNuovaLezione::proponi(const TSceltaLezione& scelta) {
    (scelta.fileEsercizio ? daFile_ : parametriAttuali_)->setChecked(true);
    fileEsercizio_->setText(nomeVisibile(scelta.fileEsercizio.value_or(QString())));
    selezionaDato(squadra_, scelta.dimensioneSquadra);
    selezionaDato(vista_, static_cast<int>(scelta.vista));
    selezionaDato(ritmo_, static_cast<int>(scelta.ritmo));
    timer_->setValue(scelta.timer);
    posti_->setValue(scelta.posti);
    selezionaDato(indirizzo_, datoIndirizzo(indirizzoPredefinito(indirizziDellaMacchina())));
    selezionaDato(indirizzo_, datoIndirizzo(scelta.indirizzo));  // when this machine still has it
    porta_->setValue(scelta.porta);
    cartella_->setText(nomeVisibile(scelta.cartella));
}

TSceltaLezione TNuovaLezione::scelta() const {
    TSceltaLezione s;
    if (daFile_->isChecked()) s.fileEsercizio = percorsoAssoluto(fileEsercizio_->text());
    s.dimensioneSquadra = squadra_->currentData().toInt();
    s.vista = static_cast<VistaLezione>(vista_->currentData().toInt());
    s.ritmo = static_cast<RitmoLezione>(ritmo_->currentData().toInt());
    s.timer = timer_->value();
    s.posti = posti_->value();
    s.indirizzo = indirizzo_->currentData().value<QHostAddress>();
    s.porta = static_cast<quint16>(porta_->value());
    s.cartella = percorsoAssoluto(cartella_->text());
    return s;
}

void TNuovaLezione::accept() {
    const TSceltaLezione s = scelta();
    // Both checks run before the loop starts, and the first problem found is the only one shown:
    // with no file and no folder given, the teacher is told about the file, and about the folder
    // at the next attempt.
    for (const auto& [problema, campo] : {std::pair{problemaEsercizio(s.fileEsercizio), fileEsercizio_},
                                          std::pair{problemaCartella(s.cartella), cartella_}}) {
        if (problema.isEmpty()) continue;
        QMessageBox::warning(this, titolo, problema);
        activateWindow();  // as the box leaves it on some systems
        // The text is selected so that typing replaces it. Returning without QDialog::accept()
        // keeps the dialog open with every choice in place.
        campo->setFocus();
        campo->selectAll();
        return;
    }
    QDialog::accept();
}

void TNuovaLezione::scegliEsercizio() {
    // Opens at the path already typed or, if it does not exist, at the nearest folder above it;
    // with no path, at the home folder.
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Esercizio della lezione"),
                                                      esistente(percorsoAssoluto(fileEsercizio_->text())),
                                                      QStringLiteral("Esercizi (*.simesercizio)"));
    // A cancelled dialog returns an empty name, and the path already there is kept.
    if (!file.isEmpty()) fileEsercizio_->setText(nomeVisibile(file));
}

void TNuovaLezione::scegliCartella() {
    const QString cartella = QFileDialog::getExistingDirectory(this, QStringLiteral("Cartella della lezione"),
                                                               esistente(percorsoAssoluto(cartella_->text())));
    // The folder is not judged here: one that cannot be used is reported by accept(), as if it had
    // been typed.
    if (!cartella.isEmpty()) cartella_->setText(nomeVisibile(cartella));
}

}  // namespace sim
