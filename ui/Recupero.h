// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The runs left by a program that did not end normally, newest first, each
// with when it was last written, the day it reached and its profit: the
// user recovers one, discards one, or leaves them for later. Offered at
// start-up and by "Recupera corsa...".

#include <QDialog>
#include <functional>
#include <vector>

#include "app/Recupero.h"

class QTableWidget;

namespace sim {

class TFinestraRecupero : public QDialog {
    Q_OBJECT

public:
    /// `scarta` removes a copy the user discards, false when it could not;
    /// `rinvia` names the button that closes the window ("Più tardi" at
    /// start-up, "Chiudi" from the menu).
    TFinestraRecupero(QWidget* padre, std::vector<TCopiaRecupero> copie,
                      std::function<bool(const TCopiaRecupero&)> scarta, const QString& rinvia);

    /// The copy picked to recover, once the window was accepted.
    const TCopiaRecupero* scelta() const;

private:
    void scartaScelta();
    void mostraCopie();

    std::vector<TCopiaRecupero> copie_;
    std::function<bool(const TCopiaRecupero&)> scarta_;
    QTableWidget* tabella_ = nullptr;
};

}  // namespace sim
