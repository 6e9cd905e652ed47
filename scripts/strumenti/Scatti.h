// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the picture tools share: the folder the pictures go to, a window's
// picture saved there, a menu entry triggered, a wait for a condition.

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QString>
#include <QWidget>
#include <cstdio>

namespace scatti {

/// Where the pictures are saved.
inline QString cartella;

/// Saves a picture of the window as NAME.png in the folder, once the
/// layouts asked for are done (charts' legends included), and prints its path.
inline void salva(QWidget* finestra, const QString& nome) {
    QApplication::processEvents();
    const QString file = QDir(cartella).filePath(nome + QStringLiteral(".png"));
    finestra->grab().save(file);
    std::printf("%s\n", qPrintable(file));
}

/// Triggers a menu entry of the window by its text, "&" included.
inline void attiva(QWidget* finestra, const char* testo) {
    for (QAction* a : finestra->findChildren<QAction*>()) {
        if (a->text() == QLatin1String(testo)) a->trigger();
    }
}

/// Lets events be handled until the condition holds, for at most a minute.
template <class Condizione>
bool attendi(Condizione condizione) {
    QDeadlineTimer scadenza(60000);
    while (!condizione() && !scadenza.hasExpired()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return condizione();
}

}  // namespace scatti
