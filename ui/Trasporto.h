// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One link's transit display in the main window: its progress bar and the
// vehicle picture that moves along it, both shown as the model places them.

#include <QString>

#include "model/giorno/Collegamenti.h"

class QProgressBar;
class QWidget;

namespace sim {

class TImmagine;

class TTrasporto {
public:
    /// The bar and the vehicle start at the link's left edge, at the heights
    /// given; `disegno` is the vehicle's picture.
    TTrasporto(QWidget* finestra, const TCollegamento& collegamento, int altoBarra, int altoVeicolo,
               const QString& disegno);

    /// Moves the bar and the vehicle to where the model put them.
    void mostra(const TTransito& transito);

    /// Puts the bar above every other control of the window: bars are drawn
    /// over every picture, the vehicles included.
    void portaBarraInPrimoPiano();

private:
    const TCollegamento* collegamento_;
    QProgressBar* barra_;
    TImmagine* veicolo_;
};

}  // namespace sim
