// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A windowed program on a fresh run for a test, with helpers to act on it as
// a user does.

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "Modale.h"
#include "ui/Programma.h"

namespace sim {

using prova::quandoAperta;

/// A window's menu entry or tool by its text, without the "&" of its key.
inline QAction* azione(QWidget* finestra, const QString& testo) {
    for (QAction* a : finestra->findChildren<QAction*>()) {
        if (a->text().remove(QLatin1Char('&')) == testo) return a;
    }
    return nullptr;
}

/// The control that a focused widget stands for: an editable drop-down's own
/// edit box holds the focus for it, and a widget may pass it to another.
inline QWidget* controllo(QWidget* w) {
    if (w && w->focusProxy()) return controllo(w->focusProxy());
    return w && qobject_cast<QComboBox*>(w->parentWidget()) ? w->parentWidget() : w;
}

/// The controls that Tab (Shift+Tab, with `indietro`) visits from the one
/// with the focus, until it comes back to it or after `massimo` of them.
inline QList<QWidget*> giroDelFuoco(bool indietro = false, int massimo = 80) {
    QList<QWidget*> visitati{controllo(QApplication::focusWidget())};
    for (int i = 0; i < massimo; ++i) {
        QTest::keyClick(QApplication::focusWidget(), indietro ? Qt::Key_Backtab : Qt::Key_Tab,
                        indietro ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* c = controllo(QApplication::focusWidget());
        if (c == visitati.front()) return visitati;
        visitati << c;
    }
    return visitati;  // never back where it started
}

/// The controls of a window that the keyboard must reach: shown, enabled,
/// taking the focus from Tab.
inline QSet<QWidget*> controlliDaTab(QWidget* finestra) {
    QSet<QWidget*> controlli;
    for (QWidget* w : finestra->findChildren<QWidget*>()) {
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && w->window() == finestra)
            controlli.insert(controllo(w));
    }
    return controlli;
}

/// Types a whole path into a file dialog, as a user types it, and Return.
inline void scriviNelDialogo(QWidget* dialogo, const QString& percorso) {
    auto* nome = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    nome->selectAll();
    QTest::keyClicks(nome, percorso);
    QTest::keyClick(nome, Qt::Key_Return);
}

/// Queues typing a whole path into the next file dialog.
inline void quandoCEUnDialogo(const QString& percorso) {
    quandoAperta([](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; },
                 [=](QWidget* w) { scriviNelDialogo(w, percorso); });
}

/// Queues a click on the OK of the next message box, keeping its text.
inline void quandoCEUnMessaggio(QString* testo) {
    quandoAperta([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
                 [testo](QWidget* w) {
                     auto* box = static_cast<QMessageBox*>(w);
                     *testo = box->text();
                     QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                 });
}

/// Queues the answer to the next "save the days played first?", keeping
/// its text.
inline void quandoSiChiedeDiSalvare(const QString& risposta, QString* testo = nullptr) {
    quandoAperta([](QWidget* w) { return w->windowTitle() == QStringLiteral("Giorni non salvati"); },
                 [=](QWidget* w) {
                     auto* box = static_cast<QMessageBox*>(w);
                     if (testo) *testo = box->text();
                     for (QAbstractButton* b : box->buttons()) {
                         if (b->text() == risposta) return QTest::mouseClick(b, Qt::LeftButton);
                     }
                 });
}

/// A program on a fresh model with a known demand seed; a watchdog closes any
/// modal window still open after a minute.
struct Banco {
    TCorsa corsa;
    TSimulazione& simulazione = corsa.sim;
    std::unique_ptr<TProgramma> programma;
    prova::TGuardia guardia;  // the first to go, while the windows are still there

    /// `cartellaRecupero`: where the run's recovery copies go, none when empty.
    explicit Banco(const QString& cartellaRecupero = {}) {
        simulazione.generatore.Seme = 0;  // demands 0, 0, 4 on the first day, 1, 1, 3 on the second
        programma = std::make_unique<TProgramma>(corsa, QStringLiteral("Simulazione"), cartellaRecupero);
    }

    TMenuGEN& menu() { return programma->menu; }
    TDati& dati() { return programma->dati; }
    template <class T = QWidget>
    T* nelMenu(const char* nome) {
        return menu().findChild<T*>(QString::fromLatin1(nome));
    }
    template <class T = QWidget>
    T* neiDati(const char* nome) {
        return dati().findChild<T*>(QString::fromLatin1(nome));
    }
    QString testo(const char* nome) {
        if (auto* e = nelMenu<QLineEdit>(nome)) return e->text();
        return nelMenu<QLabel>(nome)->text();
    }

    /// Starts the program and confirms the parameters as they stand.
    void avviaEConferma() {
        quandoAperta(&dati(),
                     [this](QWidget*) { QTest::mouseClick(neiDati<QPushButton>("conferma"), Qt::LeftButton); });
        programma->avvia();
        QTRY_COMPARE(testo("Qm_M"), QStringLiteral("218"));
        QTRY_VERIFY(QApplication::activeWindow() == &menu());
    }

    /// Types into a field as a user does: select what is there, then type.
    void scrivi(QLineEdit* campo, const QString& nuovo) {
        campo->setFocus();
        campo->selectAll();
        QTest::keyClicks(campo, nuovo);
    }

    void giocaGiorni(int n) {
        for (int i = 0; i < n; ++i) QTest::mouseClick(nelMenu<QPushButton>("calcolo"), Qt::LeftButton);
    }

    /// Moves the focus with Tab onto "conferma dati", from "durata".
    void tabFinoAConferma() {
        for (int i = 0; i < 11; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    /// Starts the program and acts on the parameters window, which the action
    /// leaves closed; returns once it is.
    void avviaEAgisci(const std::function<void(QWidget*)>& azione) {
        bool fatto = false;
        quandoAperta(&dati(), [&](QWidget* d) {
            azione(d);
            fatto = true;
        });
        programma->avvia();
        QTRY_VERIFY(fatto);
        QTRY_VERIFY(!dati().isVisible() && menu().isVisible());
    }

    /// Switches the hidden mode on as a user does, and confirms.
    void avviaNelModoNascosto() {
        quandoAperta(&dati(), [&](QWidget*) {
            tabFinoAConferma();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_M);
            QTest::mouseClick(neiDati<QPushButton>("conferma"), Qt::LeftButton);
        });
        programma->avvia();
        QTRY_COMPARE(testo("Qm_M"), QStringLiteral("218"));
    }
};

}  // namespace sim
