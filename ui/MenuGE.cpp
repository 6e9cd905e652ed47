// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuGE.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "Controlli.h"
#include "Immagine.h"

namespace sim {

namespace {

// Lays the main window out from tables of names, rectangles and styles, and turns the user's
// actions into signals for others to handle. Widget names tie the parts together: collegaTesti()
// looks up by name the boxes and labels made from the tables and stores them in legami_, through
// which aggiorna() writes the simulation's texts. Menu actions whose availability changes are kept
// by creaMenu() and switched by mostraStatoCorsa(). Lookups need the widgets to exist, so the
// constructor creates everything first and links it afterwards.
const QString titoloFinestra = QStringLiteral("Simulazione Morvana - realizzato da ing. Quarvello");
const QColor sfondoFinestra(0xD5FF95);
const QColor bluOrdine(0xB3D9FF);
const QColor blu(0x000080);
const QColor marrone(0x804000);
const QColor verdeScuro(0x004000);
const QColor arancio(0xFF8000);

// The rows of the tables below hold references to these styles, not copies, so a change here
// reaches every row that names the style, and the styles must live as long as the tables.
const Stile normale;
const Stile corsivo{11, false, true};
const Stile grande{21};
const Stile medio{16};
const Stile titolo{13, false, true};
const Stile rigaNegozio{11, true, true};
const Stile intestazioneBlu{11, false, false, {}, blu};
const Stile ordineMagazzino{13, false, false, bluOrdine};
const Stile ordineNegozio{16, false, false, bluOrdine};
const Stile scortaMagazzino{27, false, false, QColor(0xFF9D3C), marrone};
const Stile scortaNegozio{16, false, false, QColor(0x2F97FF), blu};
const Stile ricavo{11, false, false, QColor(0x93FF93), verdeScuro};
const Stile costo{11, false, false, QColor(0xFFB76F), marrone};
const Stile risultato{27, true, false, {}, arancio};

// One edit box. A row that leaves out the last two values is read-only and gets no accessible
// name, so an editable box has to say so with false and should bring its spoken name along.
struct RigaCasella {
    const char* nome;
    QRect r;
    const Stile& stile;
    bool solaLettura = true;
    const char* nomeAccessibile = nullptr;  ///< of the fields typed into: what a screen reader says
};

// Every edit box of the window; the order fields are the only editable ones.
const RigaCasella caselle[] = {
    // factory to warehouse
    {"inv_M", {153, 60, 53, 21}, normale},
    {"gg_M", {212, 60, 33, 21}, normale},
    {"Viaggio_M", {393, 15, 33, 21}, normale},
    {"ordine_M", {381, 59, 50, 24}, ordineMagazzino, false, "Ordine del magazzino alla fabbrica"},
    // warehouse
    {"Pos_M", {359, 201, 85, 41}, scortaMagazzino},
    {"Ord_M", {357, 306, 46, 21}, normale},
    {"Mant_M", {410, 306, 51, 21}, normale},
    // warehouse to shops
    {"inv_N1", {616, 31, 60, 27}, medio},
    {"gg_N1", {680, 31, 33, 27}, medio},
    {"inv_N2", {616, 87, 60, 27}, medio},
    {"gg_N2", {680, 87, 33, 27}, medio},
    {"inv_N3", {616, 145, 60, 27}, medio},
    {"gg_N3", {680, 145, 33, 27}, medio},
    {"viaggio_N", {873, 4, 33, 21}, normale},
    {"ordine_N1", {863, 77, 60, 27}, ordineNegozio, false, "Ordine del negozio 1 al magazzino"},
    {"ordine_N2", {863, 110, 60, 27}, ordineNegozio, false, "Ordine del negozio 2 al magazzino"},
    {"ordine_N3", {863, 143, 60, 27}, ordineNegozio, false, "Ordine del negozio 3 al magazzino"},
    // shops and totals
    {"Pos_N1", {616, 278, 50, 27}, scortaNegozio},
    {"Ven_N1", {690, 283, 38, 21}, normale},
    {"Ric_N1", {739, 283, 50, 21}, ricavo},
    {"Acq_N1", {795, 283, 50, 21}, costo},
    {"Ord_N1", {851, 283, 50, 21}, costo},
    {"Mant_N1", {907, 283, 50, 21}, costo},
    {"Pos_N2", {616, 305, 50, 27}, scortaNegozio},
    {"Ven_N2", {690, 310, 38, 21}, normale},
    {"Ric_N2", {739, 310, 50, 21}, ricavo},
    {"Acq_N2", {795, 310, 50, 21}, costo},
    {"Ord_N2", {851, 310, 50, 21}, costo},
    {"Mant_N2", {907, 310, 50, 21}, costo},
    {"Pos_N3", {616, 332, 50, 27}, scortaNegozio},
    {"Ven_N3", {690, 337, 38, 21}, normale},
    {"Ric_N3", {738, 337, 50, 21}, ricavo},
    {"Acq_N3", {794, 337, 50, 21}, costo},
    {"Ord_N3", {850, 337, 50, 21}, costo},
    {"Mant_N3", {906, 337, 50, 21}, costo},
    {"Pos_TN", {624, 378, 42, 21}, normale},
    {"Ven_TN", {690, 378, 38, 21}, normale},
    {"Ric_TN", {734, 378, 56, 21}, ricavo},
    {"Acq_TN", {796, 378, 50, 21}, costo},
    {"Ord_TN", {851, 378, 50, 21}, costo},
    {"Mant_TN", {907, 378, 49, 21}, costo},
};

struct RigaEtichetta {
    const char* nome;
    QRect r;  ///< width 0: sized to the text
    const char* testo;
    const Stile& stile;
    bool aDestra = false;
};

// A row may also build its style in place, as Label40 does: in a braced initializer the temporary
// bound to the reference lives as long as the array. The names must stay unique among the labels,
// since texts are matched to them by name.
const RigaEtichetta etichette[] = {
    {"Label1", {13, 115, 57, 16}, "Fabbrica  ", titolo},
    {"Ven_F", {66, 149, 11, 25}, "0", grande, true},
    {"Label48", {152, 46, 58, 13}, "Q In Viaggio", normale},
    {"Label27", {216, 46, 27, 13}, "Giorni", normale},
    {"Label28", {357, 18, 34, 13}, "Viaggio", normale},
    {"Label2", {429, 18, 26, 13}, "giorni", normale},
    {"Label39", {379, 104, 47, 13}, "Ordine M.", corsivo},
    {"Label6", {376, 146, 68, 16}, "Magazzino  ", titolo},
    {"Label37", {357, 287, 30, 13}, "ordine", intestazioneBlu},
    {"Label36", {393, 287, 68, 13}, "mantenimento", intestazioneBlu},
    {"Label12", {616, 17, 58, 13}, "Q In Viaggio", normale},
    {"Label13", {680, 17, 27, 13}, "Giorni", normale},
    {"Label29", {839, 7, 34, 13}, "Viaggio", normale},
    {"Label8", {912, 7, 26, 13}, "giorni", normale},
    {"Label9", {846, 79, 17, 25}, "1.", grande},
    {"Label10", {846, 110, 17, 25}, "2.", grande},
    {"Label11", {846, 143, 17, 25}, "3.", grande},
    {"Label7", {848, 178, 69, 13}, "Ordine negozi ", corsivo},
    {"Label22", {618, 259, 50, 13}, "Posseduto", normale},
    {"Label23", {690, 264, 0, 13}, "Venduto", normale},
    {"Label20", {741, 264, 0, 13}, "Ricavo", normale},
    {"Label16", {863, 249, 0, 13}, "Costi ", rigaNegozio},
    {"Label21", {795, 264, 0, 13}, "acquisto", normale},
    {"Label34", {852, 264, 0, 13}, "ordine", normale},
    {"Label35", {906, 264, 0, 13}, "mantenim.", normale},
    {"Label3", {553, 286, 0, 13}, "Negozio 1 ", rigaNegozio},
    {"Label4", {553, 314, 0, 13}, "Negozio 2 ", rigaNegozio},
    {"Label5", {553, 340, 0, 13}, "Negozio 3 ", rigaNegozio},
    {"Label40", {578, 381, 0, 16}, "Totali ", Stile{13, true, true}},
    {"Label14", {10, 293, 116, 13}, "Ordine medio Magazzino", normale},
    {"Qm_M", {130, 293, 32, 13}, "####", normale},
    {"Label15", {10, 312, 104, 13}, "Ordine medio Negozio", normale},
    {"Qm_N", {130, 312, 32, 13}, "####", normale},
    {"Label43", {10, 420, 61, 25}, "Giorno", grande},
    {"giorno", {130, 414, 17, 33}, "0", risultato, true},
    {"Label44", {153, 420, 68, 25}, "Profitto", grande},
    {"Profitto", {235, 414, 162, 33}, "#####,##", risultato, true},
    {"Label49", {403, 420, 11, 25}, "\u20AC", grande},
};

// One picture. The drawing is given by its bare name, which risorsa() turns into a resource path.
struct RigaImmagine {
    const char* nome;
    QRect box;
    const char* disegno;
    Adattamento adattamento;
};

// In drawing order, the vehicles apart: they pass over the labels.
const RigaImmagine immagini[] = {
    {"logo_N", {710, 227, 213, 228}, "euro", Adattamento::Adatta},
    {"Image1", {556, 249, 128, 128}, "scatola_verde", Adattamento::Riduci},
    {"logo2", {425, 402, 98, 43}, "grafico", Adattamento::Riduci},
    {"freccia", {75, 23, 710, 189}, "freccia", Adattamento::Propria},
    {"Image4", {368, 266, 76, 47}, "monete", Adattamento::Riduci},
    {"Logo_M", {344, 132, 128, 128}, "scatola_rossa", Adattamento::Riduci},
    {"Logo_OM", {363, 42, 88, 84}, "blocco_note", Adattamento::Riduci},
    {"logo_F", {8, 110, 88, 84}, "fabbrica", Adattamento::Riduci},
    {"Logo_ON", {821, 31, 135, 173}, "blocco_note", Adattamento::Stira},
    {"logo", {450, 370, 91, 85}, "stemma", Adattamento::Riduci},
};

// For example, "euro" becomes ":/immagini/euro.svg". The name is read as Latin-1, so plain ASCII
// names are expected.
QString risorsa(const char* disegno) { return QStringLiteral(":/immagini/%1.svg").arg(QLatin1String(disegno)); }

/// Each link's bar and vehicle: their heights, and the vehicle's picture.
struct RigaTrasporto {
    const TCollegamento& collegamento;
    int altoBarra, altoVeicolo;
    const char* disegno;
};

// The rows go by position in collegamenti: reordering that table would hand these heights and
// pictures to other links.
const RigaTrasporto trasporti[] = {
    {collegamenti[0], 87, 42, "camion"},
    {collegamenti[1], 64, 23, "muletto"},
    {collegamenti[2], 120, 79, "muletto"},
    {collegamenti[3], 178, 135, "muletto"},
};

// These are widget names, boxes and buttons mixed, so renaming a widget in a table or in
// creaPulsanti() means renaming it here too. The constructor gives the first focus to inv_N1 by
// name; a new first entry needs the same change there.
const char* const ordineTab[] = {
    "inv_N1",  "gg_N1",     "Pos_N1",    "Ven_N1",    "Pos_N2",    "Ven_N2", "Pos_N3", "Ven_N3",  "Pos_M",
    "calcolo", "gg_N2",     "gg_N3",     "Viaggio_M", "viaggio_N", "Ric_N1", "Acq_N1", "Ord_N1",  "Mant_N1",
    "Ric_N2",  "Acq_N2",    "Ord_N2",    "Mant_N2",   "Ric_N3",    "Acq_N3", "Ord_N3", "Mant_N3", "Mant_M",
    "Ord_M",   "ordine_N1", "ordine_N2", "ordine_N3", "ordine_M",  "Pos_TN", "Ven_TN", "Ric_TN",  "Acq_TN",
    "Ord_TN",  "Mant_TN",   "inv_N2",    "inv_N3",    "VediDati",  "inv_M",  "gg_M",   "Nuova",
};

/// The window's own name of a field: "MenuGEN.Pos_M" is "Pos_M" here.
QString nomeNellaFinestra(std::string_view nome) {
    constexpr std::string_view prefisso = "MenuGEN.";
    // Taking substr() of a name shorter than the prefix just gives the whole name, so it compares
    // unequal and stays as it is.
    if (nome.substr(0, prefisso.size()) == prefisso) nome.remove_prefix(prefisso.size());
    // The length is passed along because a string_view need not end with a null character.
    return QString::fromLatin1(nome.data(), static_cast<int>(nome.size()));
}

}  // namespace

// The steps depend on each other. The menu comes first because its height enters the window's
// size, the widgets follow in drawing order, and only then come the steps that look them up by
// name.
TMenuGEN::TMenuGEN() : area_(new QWidget(this)) {
    setObjectName(QStringLiteral("MenuGEN"));
    setWindowTitle(titoloFinestra);
    area_->setObjectName(QStringLiteral("area"));
    applicaStile(area_, Stile{11, false, false, sfondoFinestra});
    area_->setAutoFillBackground(true);
    setCentralWidget(area_);
    creaMenu();
    // The tables' coordinates are relative to area_, which is meant to be 964 by 462, so the menu
    // bar's height is added on top. With a bar of 22 pixels the window is 484 high.
    resize(964, 462 + menuBar()->sizeHint().height());

    // Creation order is drawing order: pictures, labels, vehicles, then the
    // edit boxes and buttons over them; the bars over everything they meet.
    creaImmagini();
    creaEtichette();
    creaTrasporti();
    creaCaselle();
    creaPulsanti();
    // Done once the boxes and buttons exist: raised any earlier, the bars would be covered by the
    // widgets created after them.
    for (TTrasporto& t : trasporti_) t.portaBarraInPrimoPiano();
    // Finds boxes and labels by name, so creaEtichette() and creaCaselle() must have run.
    collegaTesti();
    impostaOrdineTab(area_, ordineTab);
    area_->findChild<QWidget*>(QStringLiteral("inv_N1"))->setFocus();  // the first in the Tab order
}

// No pointer is kept: each picture belongs to area_, which deletes it, and nothing changes it
// later.
void TMenuGEN::creaImmagini() {
    for (const RigaImmagine& i : immagini) new TImmagine(area_, i.nome, i.box, risorsa(i.disegno), i.adattamento);
}

// The texts are read as UTF-8, which the euro sign of Label49 needs. The labels that change later
// are found again by name in collegaTesti().
void TMenuGEN::creaEtichette() {
    for (const RigaEtichetta& e : etichette)
        new TEtichetta(area_, e.nome, e.r, QString::fromUtf8(e.testo), e.stile, e.aDestra);
}

// Unlike pictures and labels, these objects are kept in a member, because the constructor raises
// their bars later and aggiorna() updates them at each call.
void TMenuGEN::creaTrasporti() {
    for (const RigaTrasporto& t : trasporti) {
        trasporti_.emplace_back(area_, t.collegamento, t.altoBarra, t.altoVeicolo, risorsa(t.disegno));
    }
}

// The accessible name is set for the order boxes alone, the rows that carry one; for the others
// the pointer is null and is skipped.
void TMenuGEN::creaCaselle() {
    for (const RigaCasella& c : caselle) {
        QLineEdit* e = creaCasella(area_, c.nome, c.r, c.stile, c.solaLettura);
        if (c.nomeAccessibile) e->setAccessibleName(QString::fromUtf8(c.nomeAccessibile));
    }
}

// Each button's click is connected straight to a signal of this window, so pressing one does
// nothing here beyond passing the request on. A new button needs a signal that takes no arguments.
void TMenuGEN::creaPulsanti() {
    const auto crea = [this](const char* nome, QRect r, const QString& testo, const Stile& stile,
                             void (TMenuGEN::*segnale)()) {
        QPushButton* b = creaPulsante(area_, nome, r, testo, stile);
        connect(b, &QPushButton::clicked, this, segnale);
        return b;
    };
    crea("VediDati", {10, 345, 88, 47}, QStringLiteral("Vedi Dati"), medio, &TMenuGEN::premutoVediDati);
    crea("Nuova", {104, 345, 66, 47}, QStringLiteral("Nuova"), medio, &TMenuGEN::premutoNuova);
    calcolo_ =
        crea("calcolo", {204, 345, 166, 47}, QStringLiteral("Giorno successivo"), medio, &TMenuGEN::premutoCalcolo);
    // Lets eventFilter() see the characters typed while this button has the focus.
    calcolo_->installEventFilter(this);

    // Never shown: their operations are reached by keys in the hidden mode.
    crea("Automatico", {204, 282, 75, 25}, QStringLiteral("Automatico"), normale, &TMenuGEN::premutoAutomatico)->hide();
    crea("suggerimento", {204, 310, 75, 25}, QStringLiteral("suggerimento"), normale, &TMenuGEN::premutoSuggerimento)
        ->hide();
}

void TMenuGEN::creaMenu() {
    const auto voce = [this](QMenu* menu, const QString& testo, QKeySequence tasti, void (TMenuGEN::*segnale)()) {
        QAction* a = menu->addAction(testo, this, segnale);
        a->setShortcut(tasti);
        return a;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    sostituiscono_.push_back(
        voce(file, QStringLiteral("&Apri corsa..."), QKeySequence::Open, &TMenuGEN::richiestaApri));
    recenti_ = file->addMenu(QStringLiteral("Corse recen&ti"));
    recenti_->setToolTipsVisible(true);  // each file's whole path
    connect(recenti_, &QMenu::aboutToShow, this, &TMenuGEN::richiestaCorseRecenti);
    sostituiscono_.push_back(recenti_->menuAction());
    voce(file, QStringLiteral("&Salva corsa"), QKeySequence::Save, &TMenuGEN::richiestaSalva);
    voce(file, QStringLiteral("Salva corsa con &nome..."), QKeySequence(QStringLiteral("Ctrl+Shift+S")),
         &TMenuGEN::richiestaSalvaConNome);
    file->addSeparator();
    sostituiscono_.push_back(voce(file, QStringLiteral("&Recupera corsa..."), {}, &TMenuGEN::richiestaRecupero));
    file->addSeparator();
    sostituiscono_.push_back(voce(file, QStringLiteral("Apri eser&cizio..."), {}, &TMenuGEN::richiestaApriEsercizio));
    voce(file, QStringLiteral("Salva esercizi&o..."), {}, &TMenuGEN::richiestaSalvaEsercizio);
    voce(file, QStringLiteral("Informazioni sull'eserci&zio..."), {}, &TMenuGEN::richiestaEsercizio);
    voce(file, QStringLiteral("Risultati della c&lasse..."), {}, &TMenuGEN::richiestaRisultatiClasse);
    file->addSeparator();
    voce(file, QStringLiteral("Es&porta registro..."), {}, &TMenuGEN::richiestaEsportaRegistro);
    QAction* stampa = voce(file, QStringLiteral("Sta&mpa..."), QKeySequence::Print, &TMenuGEN::richiestaStampa);
    file->addSeparator();
    file->addAction(QStringLiteral("&Esci"), this, [this] { close(); })
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    QMenu* corsa = menuBar()->addMenu(QStringLiteral("&Corsa"));
    annulla_ = voce(corsa, QStringLiteral("&Annulla ultimo giorno"), QKeySequence::Undo, &TMenuGEN::richiestaAnnulla);
    sostituiscono_.push_back(annulla_);
    ripeti_ = voce(corsa, QStringLiteral("&Ripeti giorno annullato"), QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                   &TMenuGEN::richiestaRipeti);
    sostituiscono_.push_back(ripeti_);
    confronta_ = voce(corsa, QStringLiteral("&Confronta con il consigliere"), {}, &TMenuGEN::richiestaConfronto);
    corsa->setToolTipsVisible(true);  // why the comparison is not available
    QMenu* visualizza = menuBar()->addMenu(QStringLiteral("&Visualizza"));
    voce(visualizza, QStringLiteral("&Andamento"), QKeySequence(QStringLiteral("Ctrl+G")),
         &TMenuGEN::richiestaAndamento);
    QMenu* aula = menuBar()->addMenu(QStringLiteral("A&ula"));
    voce(aula, QStringLiteral("&Nuova lezione..."), {}, &TMenuGEN::richiestaNuovaLezione);
    voce(aula, QStringLiteral("&Riprendi lezione..."), {}, &TMenuGEN::richiestaRiprendiLezione);
    QMenu* aiuto = menuBar()->addMenu(QStringLiteral("&Aiuto"));
    voce(aiuto, QStringLiteral("&Guida"), QKeySequence::HelpContents, &TMenuGEN::richiestaGuida);
    voce(aiuto, QStringLiteral("&Informazioni"), {}, &TMenuGEN::richiestaInformazioni);
    // The keys work from every window of the program, unless a modal one
    // is open over this one.
    for (QAction* a : menuBar()->findChildren<QAction*>()) a->setShortcutContext(Qt::ApplicationShortcut);
    // Ctrl+P prints what the window it is pressed in shows: here, the whole run.
    stampa->setShortcutContext(Qt::WindowShortcut);
}

// Brings title and menus in line with the run. A modified run named "prova" puts "prova* - "
// before the fixed title; without a name the fixed title stands alone, and the modified mark is
// not shown. The three texts are inserted in one pass, so a percent sign in the name is not taken
// for a placeholder.
void TMenuGEN::mostraStatoCorsa(const TStatoCorsa& stato) {
    setWindowTitle(stato.nome.isEmpty()
                       ? titoloFinestra
                       : QStringLiteral("%1%2 - %3")
                             .arg(stato.nome, stato.modificata ? QStringLiteral("*") : QString(), titoloFinestra));
    for (QAction* a : sostituiscono_) a->setEnabled(!stato.automatica);
    // Must follow the loop above: annulla_ and ripeti_ are in sostituiscono_ too, and the loop
    // would enable them even with no day to undo or redo. These lines narrow that down.
    annulla_->setEnabled(stato.annullabile && !stato.automatica);
    ripeti_->setEnabled(stato.ripetibile && !stato.automatica);
    confronta_->setEnabled(stato.confrontabile);
    // A menu entry's tooltip shows on hovering; its status tip is what a
    // screen reader says of it.
    confronta_->setToolTip(stato.attesaConfronto);
    confronta_->setStatusTip(stato.attesaConfronto);
}

// Rebuilds the list from nothing; clear() also deletes the old entries, which belong to the menu.
// An empty list leaves just the separator and a disabled entry for clearing.
void TMenuGEN::mostraCorseRecenti(const std::vector<TCorsaRecente>& corse) {
    recenti_->clear();
    int numero = 0;
    for (const TCorsaRecente& c : corse) {
        const QString nome = QFileInfo(c.percorso).fileName();
        // The number is inserted before the name, so a name containing "%1" is left alone; the
        // third entry reads "&3 name" and answers to the key 3. The lambda holds its own copy of
        // the path, because the list passed in may be gone when the entry is chosen.
        QAction* a = recenti_->addAction(QStringLiteral("&%1 %2").arg(++numero).arg(nome), this,
                                         [this, p = c.percorso] { emit richiestaApriRecente(p); });
        // A file that is gone keeps its place in the list, disabled, with a tooltip that says why.
        a->setToolTip(c.esiste ? c.percorso : QStringLiteral("%1: il file non c'è più").arg(c.percorso));
        a->setEnabled(c.esiste);
    }
    recenti_->addSeparator();
    recenti_->addAction(QStringLiteral("&Svuota elenco"), this, &TMenuGEN::richiestaSvuotaRecenti)
        ->setEnabled(!corse.empty());
}

// Fills legami_ with one link for each entry of campiStato. The name may belong to a box, a label
// or both, so either pointer can be null, and aggiorna() tests each; the assertion stops a debug
// build when neither is found. Only direct children of area_ are searched, so a widget nested
// deeper with the same name is not picked up.
void TMenuGEN::collegaTesti() {
    for (const TCampoStato& c : campiStato) {
        const QString nome = nomeNellaFinestra(c.nome);
        auto* casella = area_->findChild<QLineEdit*>(nome, Qt::FindDirectChildrenOnly);
        legami_.push_back({c.testo, casella, area_->findChild<TEtichetta*>(nome, Qt::FindDirectChildrenOnly)});
        Q_ASSERT(legami_.back().casella || legami_.back().etichetta);
        if (casella && !casella->isReadOnly()) {
            // textEdited comes from the user's typing and not from setText(), so a text set by the
            // program is not reported as typed. The lambda keeps a pointer into campiStato, which
            // is why the loop takes its entries by reference: the address of a loop copy would
            // dangle.
            connect(casella, &QLineEdit::textEdited, this,
                    [this, campo = &c](const QString& nuovo) { emit testoDigitato(campo, nuovo); });
        }
    }
}

void TMenuGEN::aggiorna(const TStatoSimulazione& stato, const TTransito& transito) {
    for (const Legame& l : legami_) {
        const QString testo = testoQt(stato.*l.testo);
        if (l.casella) mostraTesto(l.casella, testo);
        if (l.etichetta && l.etichetta->text() != testo) l.etichetta->impostaTesto(testo);
    }
    for (TTrasporto& t : trasporti_) t.mostra(transito);
}

void TMenuGEN::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    // Once the window is on the screen; the handlers run the activation
    // step the first time only.
    QTimer::singleShot(0, this, &TMenuGEN::mostrata);
}

// An unset puoChiudere lets the window close. When it answers false the event is ignored, the
// window stays open and chiusa is not emitted; otherwise chiusa comes last, after the base class
// has handled the event.
void TMenuGEN::closeEvent(QCloseEvent* evento) {
    if (puoChiudere && !puoChiudere()) return evento->ignore();
    QWidget::closeEvent(evento);
    emit chiusa();
}

bool TMenuGEN::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == calcolo_) {
        // An event that carries no typed character gives an empty value and emits nothing.
        if (const auto c = carattereDigitato(evento)) emit tastoSuCalcolo(*c);
    }
    return false;  // the button still receives the key
}

}  // namespace sim
