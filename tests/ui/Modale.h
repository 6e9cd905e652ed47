// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Acting on modal windows from a test: the action is queued before the step
// that opens the window, and runs inside the window's own event loop once
// the window is ready for the user: the active modal window, holding the
// keyboard focus. A watchdog closes whatever modal window is left, so that a
// failed check can never hang the test.

#include <QApplication>
#include <QDebug>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace sim::prova {

/// The window is up as the user meets it: active, with the focus inside it.
inline bool prontaPerLUtente(QWidget* finestra) {
    if (QApplication::activeWindow() != finestra) return false;
    QWidget* fuoco = QApplication::focusWidget();
    return fuoco && (fuoco == finestra || finestra->isAncestorOf(fuoco));
}

/// Runs `azione` on the first modal window that `riconosci` accepts, once
/// it is ready for the user.
inline void quandoAperta(std::function<bool(QWidget*)> riconosci, std::function<void(QWidget*)> azione) {
    auto* sonda = new QTimer(qApp);
    sonda->setObjectName(QStringLiteral("sonda"));
    sonda->setInterval(5);
    QObject::connect(sonda, &QTimer::timeout, sonda, [sonda, riconosci, azione] {
        QWidget* modale = QApplication::activeModalWidget();
        if (!modale || !riconosci(modale) || !prontaPerLUtente(modale)) return;
        sonda->stop();
        sonda->setObjectName({});  // done, no longer waiting
        sonda->deleteLater();
        azione(modale);
    });
    sonda->start();
}

/// Runs `azione` once `finestra` is shown modally and ready for the user.
inline void quandoAperta(QWidget* finestra, std::function<void(QWidget*)> azione) {
    quandoAperta([finestra](QWidget* w) { return w == finestra; }, std::move(azione));
}

/// Drops the actions still waiting for their window; returns how many.
inline int annullaSonde() {
    const auto sonde = qApp->findChildren<QTimer*>(QStringLiteral("sonda"), Qt::FindDirectChildrenOnly);
    for (QTimer* s : sonde) delete s;
    return static_cast<int>(sonde.size());
}

/// Closes every modal window, innermost first; returns how many there were.
inline int chiudiModali() {
    int chiuse = 0;
    while (QWidget* w = QApplication::activeModalWidget()) {
        w->close();
        QApplication::processEvents();
        if (++chiuse > 10) break;
    }
    return chiuse;
}

/// The watchdog, for as long as it lives: it closes any modal window still
/// open after a minute, and fails the test for it; at its end, it closes the
/// modal windows left and fails the test for an action whose window never
/// opened.
class TGuardia {
public:
    TGuardia() {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (QWidget* m = QApplication::activeModalWidget())
                qWarning() << "modal left open:" << m << m->windowTitle() << QApplication::activeWindow()
                           << QApplication::focusWidget();
            if (chiudiModali() > 0) QTest::qFail("a modal window was left open", __FILE__, __LINE__);
        });
        timer_.start(60000);
    }
    ~TGuardia() {
        chiudiModali();
        if (annullaSonde() > 0) QTest::qFail("a window that the test waited for never opened", __FILE__, __LINE__);
    }
    TGuardia(const TGuardia&) = delete;
    TGuardia& operator=(const TGuardia&) = delete;

private:
    QTimer timer_;
};

}  // namespace sim::prova
