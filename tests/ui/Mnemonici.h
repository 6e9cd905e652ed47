// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys of a window's labels (the letter after "&"): each letter may
// stand for one control among those shown together, so that Alt and the
// letter does what it says instead of moving the focus between them. The
// controls shown are the buttons, the labels that lead to a control, the
// tabs and the menu bar's menus; each menu's entries are a set of their own.

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMultiMap>
#include <QTabBar>

namespace sim::prova {

/// The key of a label: the letter after a single "&", lower case; none without one.
inline QChar tastoDi(const QString& testo) {
    for (qsizetype i = 0; i + 1 < testo.size(); ++i) {
        if (testo[i] != QLatin1Char('&')) continue;
        if (testo[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return testo[i + 1].toLower();
    }
    return {};
}

/// The letters that stand for more than one label of the set, with those labels.
inline QStringList doppioni(const QStringList& etichette) {
    QMultiMap<QChar, QString> perTasto;
    for (const QString& e : etichette) {
        if (const QChar t = tastoDi(e); !t.isNull()) perTasto.insert(t, e);
    }
    QStringList doppi;
    for (const QChar t : perTasto.uniqueKeys()) {
        if (perTasto.count(t) > 1) doppi << QStringList(perTasto.values(t)).join(QStringLiteral(" / "));
    }
    return doppi;
}

/// The labels with a key among the controls the window shows now.
inline QStringList etichetteMostrate(QWidget* finestra) {
    QStringList etichette;
    const auto mostrato = [finestra](QWidget* w) { return w->isVisible() && w->window() == finestra; };
    for (auto* b : finestra->findChildren<QAbstractButton*>()) {
        if (mostrato(b)) etichette << b->text();
    }
    for (auto* l : finestra->findChildren<QLabel*>()) {
        if (mostrato(l) && l->buddy()) etichette << l->text();
    }
    for (auto* t : finestra->findChildren<QTabBar*>()) {
        if (!mostrato(t)) continue;
        for (int i = 0; i < t->count(); ++i) etichette << t->tabText(i);
    }
    for (auto* m : finestra->findChildren<QMenuBar*>()) {
        if (!mostrato(m)) continue;
        for (QAction* a : m->actions()) etichette << a->text();
    }
    return etichette;
}

/// The letters used twice among the controls shown now, and in any of the window's menus.
inline QStringList doppioniDellaFinestra(QWidget* finestra) {
    QStringList doppi = doppioni(etichetteMostrate(finestra));
    for (auto* menu : finestra->findChildren<QMenu*>()) {
        QStringList voci;
        for (QAction* a : menu->actions()) voci << a->text();
        for (const QString& d : doppioni(voci)) doppi << menu->title() + QStringLiteral(": ") + d;
    }
    return doppi;
}

}  // namespace sim::prova
