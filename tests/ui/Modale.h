#pragma once
// Acting on modal windows from a test: the action is queued before the step
// that opens the window, and runs inside the window's own event loop once
// the window is up. A watchdog closes whatever modal window is left, so that
// a failed check can never hang the test.

#include <QApplication>
#include <QTimer>
#include <functional>

namespace sim::prova {

/// Runs `azione` on the first modal window that `riconosci` accepts.
inline void quandoAperta(std::function<bool(QWidget*)> riconosci, std::function<void(QWidget*)> azione) {
    auto* sonda = new QTimer(qApp);
    sonda->setInterval(5);
    QObject::connect(sonda, &QTimer::timeout, sonda, [sonda, riconosci, azione] {
        QWidget* modale = QApplication::activeModalWidget();
        if (!modale || !riconosci(modale)) return;
        sonda->stop();
        sonda->deleteLater();
        azione(modale);
    });
    sonda->start();
}

/// Runs `azione` once `finestra` is shown modally.
inline void quandoAperta(QWidget* finestra, std::function<void(QWidget*)> azione) {
    quandoAperta([finestra](QWidget* w) { return w == finestra; }, std::move(azione));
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

}  // namespace sim::prova
