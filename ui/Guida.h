// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window "Guida della simulazione": the program's guide, shipped inside
// it and shown offline. It is not modal.

#include <QWidget>

class QTextBrowser;

namespace sim {

class TGuida : public QWidget {
    Q_OBJECT

public:
    /// A window of its own over the main window `principale`, hidden.
    explicit TGuida(QWidget* principale);

    /// Shows the guide from its beginning, over the other windows.
    void apri();

    QTextBrowser* testo() const { return testo_; }

private:
    QTextBrowser* testo_;
};

}  // namespace sim
