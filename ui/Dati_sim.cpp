// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dati_sim.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <limits>

#include "Controlli.h"
#include "Immagine.h"

namespace sim {

namespace {

/// The four coloured areas: field background, text of fields and labels.
struct Area {
    QColor sfondo, testo;
    const char* nome;  ///< for a screen reader, before the field's label
};
// QColor ignores the alpha bits of a plain RGB number, so these six-digit values are opaque.
const Area generali{QColor(0xC1E0FF), QColor(0x000040), "Dati generali"};
const Area magazzino{QColor(0xD3FFA8), QColor(0x004000), "Magazzino"};
const Area negozi{QColor(0xFFD7D7), QColor(0x400000), "Negozi"};
const Area consigli{QColor(0xDFDFDF), QColor(0x3A3A3A), "Consigliere"};

/// What a screen reader says of a field: its area, the label before it and
/// the unit after it, as the window shows them.
QString nomeAccessibile(const Area& area, const char* prima, const char* dopo = nullptr) {
    // For the first row of `campi` this gives "Dati generali: durata", and the unit makes it "Dati
    // generali: durata (giorni)".
    const QString nome = QStringLiteral("%1: %2").arg(QString::fromUtf8(area.nome), QString::fromUtf8(prima));
    return dopo ? QStringLiteral("%1 (%2)").arg(nome, QString::fromUtf8(dopo)) : nome;
}

// The background stays invalid here, so applicaStile leaves a label's own alone; stileCampo below
// sets both colours.
Stile stileTesto(const Area& a) { return Stile{11, false, false, {}, a.testo}; }
Stile stileCampo(const Area& a) { return Stile{11, false, false, a.sfondo, a.testo}; }

// One row drives everything about a parameter shown in an edit box: creaEtichette makes the two
// labels, creaCampi makes the box, and `testo`, a pointer to a member of TParametri, is both what
// the box reports when edited and what aggiorna reads to fill it.
struct RigaCampo {
    CampoParametro testo;
    const char* nome;
    QPoint posizione;
    const Area& area;
    const char* prima;  ///< the label before the field, and where it stands
    QPoint posPrima;
    const char* dopo;  ///< the unit after it, or nothing
    QPoint posDopo;
};

using P = TParametri;

// `nome` becomes the box's object name, by which `ordineTab` refers to it, so a row added or
// renamed here needs the same change there. TipoVendite has no row, because it is a drop-down that
// creaCampi builds separately.
const RigaCampo campi[] = {
    {&P::durata, "durata", {52, 27}, generali, "durata", {16, 32}, "giorni", {103, 32}},
    {&P::R_pezzo, "R_pezzo", {52, 48}, generali, "Ricavo", {16, 51}, "\u20AC/pezzo", {103, 51}},
    {&P::anno, "anno", {52, 70}, generali, "anno", {16, 75}, "giorni", {103, 75}},
    {&P::venditemax, "venditemax", {52, 94}, generali, "V. max", {16, 99}, "vendite", {103, 99}},
    {&P::C_ordine_M, "C_ordine_M", {212, 27}, magazzino, "ordine", {176, 32}, "\u20AC/viaggio", {263, 32}},
    {&P::C_pezzo_M, "C_pezzo_M", {212, 48}, magazzino, "pezzo", {176, 51}, "\u20AC/pezzo", {263, 51}},
    {&P::C_scorte_M, "C_scorte_M", {212, 70}, magazzino, "scorte", {176, 70}, "\u20AC/anno", {263, 70}},
    {&P::C_ordine_N, "C_ordine_N", {372, 27}, negozi, "ordine", {336, 32}, "\u20AC/viaggio", {423, 32}},
    {&P::C_pezzo_N, "C_pezzo_N", {372, 48}, negozi, "pezzo", {336, 51}, "\u20AC/pezzo", {423, 51}},
    {&P::C_scorte_N, "C_scorte_N", {372, 70}, negozi, "scorte", {336, 70}, "\u20AC/anno", {423, 70}},
    {&P::Viaggio_M, "Viaggio_M", {212, 97}, magazzino, "Viaggio", {176, 99}, "giorni", {263, 99}},
    {&P::viaggio_N, "viaggio_N", {372, 97}, negozi, "Viaggio", {337, 99}, "giorni", {423, 99}},
    {&P::Pos_M, "Pos_M", {212, 143}, magazzino, "Gi\u00E0 in Magazzino", {200, 124}, "pezzi", {263, 143}},
    {&P::Pos_N1, "Pos_N1", {372, 143}, negozi, "Negozio 1", {311, 146}, "pezzi", {423, 146}},
    {&P::Pos_N2, "Pos_N2", {372, 170}, negozi, "Negozio 2", {311, 173}, "pezzi", {423, 170}},
    {&P::Pos_N3, "Pos_N3", {372, 197}, negozi, "Negozio 3", {311, 200}, "pezzi", {423, 200}},
    {&P::ScortaSicurezza, "ScortaSicurezza", {372, 237}, consigli, "Scorta Sicur", {311, 240}, "pezzi", {423, 240}},
    {&P::riduzione, "riduzione", {372, 259}, consigli, "Rid. Ord. M", {311, 262}, "tempo", {423, 262}},
    {&P::moltiplicatore, "moltiplicatore", {372, 281}, consigli, "U.Mol.Ord.M", {311, 284}, "intero", {423, 286}},
};

struct RigaFrase {
    const char* nome;
    QRect r;
    const char* testo;
    QColor colore;
};

const QColor blu(0x000040);
const QColor verde(0x004000);

// These become TEtichetta labels, which size themselves to their text, so the widths given here do
// not last; position and height do. The sentence that needs two lines is built on its own in
// creaEtichette.
const RigaFrase frasi[] = {
    {"Label27", {16, 238, 152, 16}, "Ricavi = Venduto x Ricavo ", blu},
    {"Label34", {16, 260, 194, 16}, "Costo acquisto = Venduto x Pezzo", blu},
    {"Label35", {16, 282, 125, 16}, "Costo ordine = ordine", blu},
    {"Label36", {16, 304, 333, 16}, "Costo mantenimento = Posseduto x Scorte x Pezzo / Anno", blu},
    {"Label37", {16, 326, 186, 16}, "Profitto = Ricavi - Somma(Costi)", blu},
    {"Label39", {16, 396, 380, 16}, "Il costo di mantenimento si ha gi\u00E0 dal momento in cui si fa l'ordine", verde},
};

// Each entry must be the object name of a direct child of the window. "conferma" keeps its place
// even when the button is hidden, since Tab passes over hidden controls.
const char* const ordineTab[] = {
    "durata",     "R_pezzo",    "anno",      "venditemax", "TipoVendite",     "C_ordine_M", "C_pezzo_M",
    "C_scorte_M", "C_ordine_N", "C_pezzo_N", "C_scorte_N", "conferma",        "Viaggio_M",  "viaggio_N",
    "Pos_M",      "Pos_N1",     "Pos_N2",    "Pos_N3",     "ScortaSicurezza", "riduzione",  "moltiplicatore",
};

}  // namespace

TDati::TDati(QWidget* principale)
    : QDialog(principale, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Dati"));
    setWindowTitle(QStringLiteral("Dati della simulazione"));
    // The children stand at absolute positions and no layout moves them, so the size is fixed.
    setFixedSize(484, 440);
    applicaStile(this, Stile{11, false, false, Qt::white});
    setAutoFillBackground(true);

    // Siblings created later are drawn above earlier ones, so the images come first: the factory
    // spans x 8 to 193 and y 5 to 170, and the "durata" box at (52, 27) lies on top of it. Created
    // last, the image would cover the fields and take their clicks.
    creaImmagini();
    creaEtichette();
    creaCampi();
    creaAltriControlli();
    // The order is set by looking the controls up by name, so it must follow the calls that create
    // them.
    impostaOrdineTab(this, ordineTab);
}

void TDati::creaImmagini() {
    new TImmagine(this, "Image1", {8, 5, 186, 166}, QStringLiteral(":/immagini/fabbrica.svg"), Adattamento::Riduci);
    new TImmagine(this, "Image4", {200, 8, 229, 210}, QStringLiteral(":/immagini/euro.svg"), Adattamento::Propria);
}

void TDati::creaEtichette() {
    // The zero widths are placeholders: TEtichetta replaces them with the width of the text.
    new TEtichetta(this, "Label1", {40, 8, 0, 13}, QStringLiteral("Dati generali"), stileTesto(generali));
    new TEtichetta(this, "Label2", {205, 13, 0, 13}, QStringLiteral("Costi Magazzino"), stileTesto(magazzino));
    new TEtichetta(this, "Label3", {358, 8, 0, 13}, QStringLiteral("Costi Negozi"), stileTesto(negozi));
    new TEtichetta(this, "Label4", {358, 124, 0, 13}, QString::fromUtf8("Gi\u00E0 in Negozio"), stileTesto(negozi));
    new TEtichetta(this, "Label5", {16, 118, 0, 13}, QStringLiteral("Vendit"), stileTesto(generali));
    for (const RigaCampo& c : campi) {
        // The labels of the table get an empty object name, as nothing looks them up; the boxes
        // are the ones that carry the parameter's name.
        new TEtichetta(this, "", {c.posPrima, QSize(0, 13)}, QString::fromUtf8(c.prima), stileTesto(c.area));
        new TEtichetta(this, "", {c.posDopo, QSize(0, 13)}, QString::fromUtf8(c.dopo), stileTesto(c.area));
    }
    for (const RigaFrase& f : frasi) {
        new TEtichetta(this, f.nome, f.r, QString::fromUtf8(f.testo), Stile{13, false, false, {}, f.colore});
    }
    // A plain QLabel, since TEtichetta would take the width from its size hint and not keep the
    // 424 pixels within which this text wraps.
    auto* acquisto = new QLabel(
        QString::fromUtf8("Il costo di acquisto non si paga quando si fa l'ordine o arriva la marce, ma quando la si "
                          "\u00E8 venduta"),
        this);
    acquisto->setObjectName(QStringLiteral("Label38"));
    acquisto->setGeometry(16, 358, 424, 32);
    acquisto->setWordWrap(true);
    acquisto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    applicaStile(acquisto, Stile{13, false, false, {}, verde});
}

void TDati::creaCampi() {
    for (const RigaCampo& c : campi) {
        QLineEdit* e = creaCasella(this, c.nome, {c.posizione, QSize(45, 21)}, stileCampo(c.area), false);
        e->setAccessibleName(nomeAccessibile(c.area, c.prima, c.dopo));
        // textEdited is sent for the user's changes only. With textChanged, the texts that
        // aggiorna sets would come back as parametroDigitato, as if they had been typed.
        connect(e, &QLineEdit::textEdited, this,
                [this, campo = c.testo](const QString& nuovo) { emit parametroDigitato(campo, nuovo); });
        // The pairs kept here are what aggiorna walks through to refresh the boxes.
        campi_.push_back({c.testo, e});
    }
    // mostraModale gives the focus to this box when there is no earlier control to return to.
    durata_ = findChild<QWidget*>(QStringLiteral("durata"));

    // Any text can be typed and is kept exactly as typed: no completion,
    // which would match "Casuali" to the item "casuali".
    tipo_ = new QComboBox(this);
    tipo_->setObjectName(QStringLiteral("TipoVendite"));
    tipo_->setAccessibleName(nomeAccessibile(generali, "Vendite"));
    tipo_->setGeometry(52, 118, 87, 21);
    tipo_->setEditable(true);
    tipo_->setCompleter(nullptr);
    // Otherwise Enter would add the typed text to the list as a new item.
    tipo_->setInsertPolicy(QComboBox::NoInsert);
    // lineEdit() is null until the drop-down has been made editable, so this must come after
    // setEditable.
    tipo_->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    tipo_->addItems({QStringLiteral("fisse"), QStringLiteral("casuali")});
    applicaStile(tipo_, stileCampo(generali), QPalette::Base, QPalette::Text);
    // Typed into, or an item picked (by the list, the arrow keys or the wheel).
    const auto digitato = [this](const QString& nuovo) { emit parametroDigitato(&TParametri::TipoVendite, nuovo); };
    connect(tipo_->lineEdit(), &QLineEdit::textEdited, this, digitato);
    // textActivated, like textEdited, is sent only for what the user does, so the setEditText in
    // aggiorna raises neither. It is also sent when the item picked is the one already shown, so a
    // receiver may get an unchanged text.
    connect(tipo_, &QComboBox::textActivated, this, digitato);
}

void TDati::creaAltriControlli() {
    conferma_ = creaPulsante(this, "conferma", {16, 190, 113, 36}, QStringLiteral("conferma dati"));
    connect(conferma_, &QPushButton::clicked, this, &TDati::premutoConferma);
    // Qt runs the filter installed last first, so this one precedes the filter that creaPulsante
    // installed. When Enter is typed on the button, tastoSuConferma is therefore emitted before
    // premutoConferma.
    conferma_->installEventFilter(this);

    indicatore_ = new QFrame(this);
    indicatore_->setObjectName(QStringLiteral("Suggerimento_IMG"));
    indicatore_->setGeometry(446, 396, 18, 21);
    indicatore_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    indicatore_->setLineWidth(1);
    applicaStile(indicatore_, Stile{11, false, false, verde});
    // A child widget does not paint its Window colour by itself; without this the green would not
    // show.
    indicatore_->setAutoFillBackground(true);
    indicatore_->hide();
}

void TDati::aggiorna(const TParametri& parametri) {
    for (const Legame& l : campi_) mostraTesto(l.casella, testoQt(parametri.*l.testo));
    const QString tipo = testoQt(parametri.TipoVendite);
    if (tipo_->currentText() != tipo) {
        tipo_->setEditText(tipo);
        tipo_->lineEdit()->setCursorPosition(0);
    }
}

void TDati::centra() {
    // The whole screen is used, not the part left free by panels, and the main window's screen is
    // preferred to the primary one.
    const QRect schermo = (parentWidget() ? parentWidget()->screen() : QApplication::primaryScreen())->geometry();
    // For this 484 by 440 window the inner centre is (241, 219); on a 1920 by 1080 screen at the
    // origin, whose centre is (959, 539), the window goes to (718, 320).
    move(schermo.center() - rect().center());
}

void TDati::mostraModale(bool modoConferma) {
    // This must precede the choice of focus: if "conferma dati" had the focus last time and is
    // hidden now, isHidden() reports it and the focus goes to "durata" instead.
    conferma_->setVisible(modoConferma);
    (ultimoFuoco_ && !ultimoFuoco_->isHidden() ? ultimoFuoco_ : durata_)->setFocus();
    centra();
    // Blocks in a nested event loop until the window closes; signals are still delivered
    // meanwhile, so a handler can call aggiorna or chiudi.
    exec();
    // focusWidget() still names the child that last had the focus within this window, even though
    // the window is now hidden.
    ultimoFuoco_ = focusWidget();
    if (parentWidget()) parentWidget()->activateWindow();  // the focus goes back to the main window
}

// Ends the exec() in mostraModale; the window is hidden, not destroyed, so its texts remain for
// the next showing.
void TDati::chiudi() { accept(); }

// isHidden() tells the indicator's own state. isVisible() would also be false whenever the whole
// window is closed, and the mode would seem to be off.
bool TDati::indicatoreVisibile() const { return !indicatore_->isHidden(); }

void TDati::mostraIndicatore(bool visibile) { indicatore_->setVisible(visibile); }

bool TDati::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == conferma_) {
        // Enter and Space count as characters too, so they are reported here as well as pressing
        // the button.
        if (const auto c = carattereDigitato(evento)) emit tastoSuConferma(*c);
    }
    return false;  // the button still receives the key
}

void TDati::keyPressEvent(QKeyEvent* evento) {
    // Only "conferma dati" and the close button close the window: not Escape.
    if (evento->matches(QKeySequence::Cancel)) return;
    // QDialog answers Enter by clicking the default button. "conferma dati" is never that, so
    // Enter typed in a field does not confirm.
    QDialog::keyPressEvent(evento);
}

}  // namespace sim
