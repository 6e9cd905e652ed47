// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controlli.h"

#include <QKeyEvent>
#include <QPalette>
#include <limits>

namespace sim {

namespace {

/// Presses the button it watches when Enter or Return is typed on it.
class PremiConInvio : public QObject {
public:
    using QObject::QObject;

protected:
    // The filter sits in front of the button's own key handling: returning true ends the event
    // here, while returning false hands it on untouched, so Space still works as Qt provides.
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress) return false;
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        if (tasto->key() != Qt::Key_Return && tasto->key() != Qt::Key_Enter) return false;
        // Enter on the numeric keypad carries KeypadModifier, so that flag is masked out; with
        // Shift, Ctrl or Alt held the key goes on to the button.
        if ((tasto->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        // The cast relies on the filter being installed on push buttons alone, as creaPulsante
        // does.
        static_cast<QPushButton*>(oggetto)->click();
        return true;
    }
};

}  // namespace

QFont carattere(const Stile& stile) {
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(stile.pixel);
    f.setBold(stile.grassetto);
    f.setItalic(stile.corsivo);
    return f;
}

void applicaStile(QWidget* w, const Stile& stile, QPalette::ColorRole ruoloSfondo, QPalette::ColorRole ruoloTesto) {
    w->setFont(carattere(stile));
    QPalette p = w->palette();
    // The palette starts from the widget's current one, so a colour left invalid keeps the entry
    // already there.
    if (stile.sfondo.isValid()) p.setColor(ruoloSfondo, stile.sfondo);
    if (stile.testo.isValid()) p.setColor(ruoloTesto, stile.testo);
    w->setPalette(p);
}

// `bordo_` is the edge that stays put. For a right-aligned label it is x + width, one past the
// last pixel: x 10 and width 30 give 40, where QRect::right() would give 39.
TEtichetta::TEtichetta(QWidget* padre, const char* nome, QRect r, const QString& testo, const Stile& stile,
                       bool allineataADestra)
    : QLabel(padre), bordo_(allineataADestra ? r.x() + r.width() : r.x()), allineataADestra_(allineataADestra) {
    setObjectName(nomeQt(nome));
    applicaStile(this, stile);
    setAlignment((allineataADestra ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    // This has to come before impostaTesto, which reads the top and the height back from the
    // widget and replaces only the width.
    setGeometry(r);
    impostaTesto(testo);
}

void TEtichetta::impostaTesto(const QString& testo) {
    setText(testo);
    const int larghezza = sizeHint().width();
    // With `bordo_` 40, a right-aligned text 25 pixels wide is placed at x 15.
    setGeometry(allineataADestra_ ? bordo_ - larghezza : bordo_, y(), larghezza, height());
}

QLineEdit* creaCasella(QWidget* padre, const char* nome, QRect r, const Stile& stile, bool solaLettura) {
    auto* c = new QLineEdit(padre);
    c->setObjectName(nomeQt(nome));
    // QLineEdit otherwise stops at 32767 characters.
    c->setMaxLength(std::numeric_limits<int>::max());
    c->setGeometry(r);
    c->setAlignment(Qt::AlignCenter);
    c->setReadOnly(solaLettura);
    applicaStile(c, stile, QPalette::Base, QPalette::Text);
    return c;
}

void mostraTesto(QLineEdit* casella, const QString& testo) {
    // Setting the same text again would move the cursor and drop the selection of a box being
    // edited.
    if (casella->text() == testo) return;
    casella->setText(testo);
    casella->setCursorPosition(0);
    // A text longer than the field ("2153,8775") is shown whole on hovering.
    const int spazio =
        casella->contentsRect().width() - casella->textMargins().left() - casella->textMargins().right() - 4;
    // The empty string removes the tooltip left by an earlier, longer text.
    casella->setToolTip(casella->fontMetrics().horizontalAdvance(testo) > spazio ? testo : QString());
}

QPushButton* creaPulsante(QWidget* padre, const char* nome, QRect r, const QString& testo, const Stile& stile) {
    auto* b = new QPushButton(testo, padre);
    b->setObjectName(nomeQt(nome));
    b->setGeometry(r);
    // Push buttons inside a QDialog are auto-default unless told otherwise, and Enter typed in
    // another control could then press this one.
    b->setAutoDefault(false);
    // The button is the filter's parent and deletes it along with itself.
    b->installEventFilter(new PremiConInvio(b));
    applicaStile(b, stile, QPalette::Button, QPalette::ButtonText);
    return b;
}

QProgressBar* creaBarra(QWidget* padre, const char* nome, QRect r, int massimo) {
    auto* b = new QProgressBar(padre);
    b->setObjectName(nomeQt(nome));
    b->setGeometry(r);
    // A `massimo` of 0 would make Qt draw a busy indicator instead of an empty bar.
    b->setRange(0, massimo);
    b->setValue(0);
    b->setTextVisible(false);
    return b;
}

// Links the controls in pairs, each to the one before: a, b, c gives a to b, then b to c. The
// controls must already exist as direct children of the window, under these object names.
void impostaOrdineTab(QWidget* finestra, std::span<const char* const> nomi) {
    QWidget* precedente = nullptr;
    for (const char* nome : nomi) {
        auto* w = finestra->findChild<QWidget*>(nomeQt(nome), Qt::FindDirectChildrenOnly);
        if (precedente) QWidget::setTabOrder(precedente, w);
        precedente = w;
    }
}

std::optional<char32_t> carattereDigitato(const QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return std::nullopt;
    const QString testo = static_cast<const QKeyEvent*>(evento)->text();
    // Keys such as Shift or the arrows carry no text; Return does, as a control character, and is
    // therefore reported.
    if (testo.isEmpty()) return std::nullopt;
    // The conversion to UCS-4 joins a surrogate pair into one character before the first is taken.
    return testo.toUcs4().front();
}

}  // namespace sim
