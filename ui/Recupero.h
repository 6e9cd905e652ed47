// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Recupera corsa...": the recent runs' recovery copies, newest first, when
// each started, the day it reached and its profit; the user picks one.

#include <QDialog>
#include <vector>

#include "app/Recupero.h"

class QTableWidget;

namespace sim {

class TFinestraRecupero : public QDialog {
    Q_OBJECT

public:
    TFinestraRecupero(QWidget* padre, std::vector<TCopiaRecupero> copie);

    /// The copy picked, once the window was accepted.
    const TCopiaRecupero* scelta() const;

private:
    std::vector<TCopiaRecupero> copie_;
    QTableWidget* tabella_ = nullptr;
};

}  // namespace sim
