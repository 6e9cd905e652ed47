// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window "Guida della simulazione": the program's guide, shipped inside
// it and shown offline, with Back and Forward through its links, the index,
// and a search. It is not modal; Escape closes it.

#include <QWidget>

class QLineEdit;
class QTextBrowser;

namespace sim {

class TGuida : public QWidget {
    Q_OBJECT

public:
    /// A window of its own over the main window `principale`, hidden.
    explicit TGuida(QWidget* principale);

    /// Shows the guide from its beginning, beside the main window and within
    /// the screen, over the other windows.
    void apri();

    QTextBrowser* testo() const { return testo_; }
    QLineEdit* ricerca() const { return ricerca_; }

    /// Finds `parola` after the selection (before it, with `indietro`),
    /// going round the guide; false when it is nowhere.
    bool cerca(const QString& parola, bool indietro = false);

private:
    void creaBarra();

    QTextBrowser* testo_;
    QLineEdit* ricerca_ = nullptr;
};

}  // namespace sim
