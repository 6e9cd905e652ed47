// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Guida.h"

#include <QAction>
#include <QFontDatabase>
#include <QLineEdit>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include "Collocazione.h"

namespace sim {

// Builds the help window around one text browser and a tool bar whose buttons, shortcuts and
// search field all act on that browser. The constructor loads the start page, which both the index
// button and apri() return to with home(). Searches started from the field, its shortcuts or the
// bar end in cerca(), which moves the browser's selection and shows the outcome on ricerca_. Since
// creaBarra() creates that field, cerca() needs it to have run.
TGuida::TGuida(QWidget* principale) : QWidget(principale, Qt::Window), testo_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("Guida"));
    setWindowTitle(QStringLiteral("Guida della simulazione"));
    testo_->setObjectName(QStringLiteral("testo"));
    testo_->setAccessibleName(QStringLiteral("Testo della guida"));
    // The desktop's own font: the windows' Tahoma has a poor bold.
    QFont carattereGuida = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // A tenth larger than the desktop's size: 10 points become 11.
    carattereGuida.setPointSizeF(carattereGuida.pointSizeF() * 1.1);
    testo_->setFont(carattereGuida);
    testo_->document()->setDocumentMargin(12);
    testo_->setOpenLinks(true);
    testo_->setOpenExternalLinks(false);  // the guide is read offline; it has no address outside itself
    testo_->setSource(QUrl(QStringLiteral("qrc:/guida/guida.html")));
    auto* strati = new QVBoxLayout(this);
    strati->setContentsMargins(0, 0, 0, 0);
    strati->setSpacing(0);
    // Needs the layout made just above, because creaBarra() adds its bar through layout(). It also
    // has to come before the browser is added, or the bar would end up below the text.
    creaBarra();
    strati->addWidget(testo_);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
}

void TGuida::creaBarra() {
    auto* barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("barra"));
    layout()->addWidget(barra);
    // Makes a bar button whose tooltip also tells its keys, as in "Indice (Alt+Home)". It captures
    // by reference, which holds because it is called only while creaBarra() runs.
    const auto voce = [&](const QString& testo, QKeySequence tasti, auto&& azione) {
        QAction* a = barra->addAction(testo, this, azione);
        a->setShortcut(tasti);
        a->setToolTip(QStringLiteral("%1 (%2)").arg(testo, tasti.toString(QKeySequence::NativeText)));
        return a;
    };
    QAction* indietro = voce(QStringLiteral("Indietro"), QKeySequence::Back, [this] { testo_->backward(); });
    QAction* avanti = voce(QStringLiteral("Avanti"), QKeySequence::Forward, [this] { testo_->forward(); });
    voce(QStringLiteral("Indice"), QKeySequence(Qt::ALT | Qt::Key_Home), [this] { testo_->home(); });
    // The constructor sets the first page before the two connections below exist, so the starting
    // state is given by hand: with one page in the history there is nowhere to go either way.
    indietro->setEnabled(false);
    avanti->setEnabled(false);
    connect(testo_, &QTextBrowser::backwardAvailable, indietro, &QAction::setEnabled);
    connect(testo_, &QTextBrowser::forwardAvailable, avanti, &QAction::setEnabled);
    barra->addSeparator();

    ricerca_ = new QLineEdit(barra);
    ricerca_->setObjectName(QStringLiteral("ricerca"));
    ricerca_->setPlaceholderText(QStringLiteral("Cerca nella guida (Ctrl+F)"));
    ricerca_->setAccessibleName(QStringLiteral("Cerca nella guida"));
    ricerca_->setClearButtonEnabled(true);
    barra->addWidget(ricerca_);
    // Works wherever the focus is in this window. Selecting the old word lets the next one typed
    // replace it.
    new QShortcut(QKeySequence::Find, this, this, [this] {
        ricerca_->setFocus();
        ricerca_->selectAll();
    });
    connect(ricerca_, &QLineEdit::returnPressed, this, [this] { cerca(ricerca_->text()); });
    // Bound to the field alone, so it acts only while the field has the focus. The shortcut takes
    // the key before the field does; otherwise Shift+Return would count as a plain Return and
    // search forward.
    new QShortcut(
        QKeySequence(Qt::SHIFT | Qt::Key_Return), ricerca_, [this] { cerca(ricerca_->text(), true); },
        Qt::WidgetShortcut);
    voce(QStringLiteral("Successivo"), QKeySequence::FindNext, [this] { cerca(ricerca_->text()); });
    voce(QStringLiteral("Precedente"), QKeySequence::FindPrevious, [this] { cerca(ricerca_->text(), true); });
    // Never so narrow that the search field goes into the bar's overflow menu.
    setMinimumWidth(barra->sizeHint().width());
}

// Each call starts from the selection the last one left, so repeating it steps from match to
// match. Case is ignored, as no flag asks for it: "fabbrica" also finds "Fabbrica". An empty word
// returns at once and changes neither the selection nor the field.
bool TGuida::cerca(const QString& parola, bool indietro) {
    if (parola.isEmpty()) return false;
    const QTextDocument::FindFlags verso = indietro ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool trovata = testo_->find(parola, verso);
    if (!trovata) {  // round the guide once
        // A failed find leaves the cursor where it was, so it is moved to the far end and the
        // search repeated; that second pass covers the whole text, and one retry is enough.
        testo_->moveCursor(indietro ? QTextCursor::End : QTextCursor::Start);
        trovata = testo_->find(parola, verso);
    }
    // Nothing found is told by the field, not by a box in the way.
    ricerca_->setStyleSheet(trovata ? QString() : QStringLiteral("QLineEdit { background: #f8d7da; }"));
    ricerca_->setToolTip(trovata ? QString() : QStringLiteral("«%1» non c'è nella guida").arg(parola));
    return trovata;
}

// An open window keeps the place and size the user gave it; only a hidden one is placed again.
// Raising and activating come after show(), so that a window already open behind others also comes
// forward.
void TGuida::apri() {
    testo_->home();
    if (!isVisible()) collocaAccanto(this, parentWidget(), {760, 820});
    show();
    raise();
    activateWindow();
}

}  // namespace sim
