// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The box in which a teacher gives an exercise its title, the
// instructions that the students read on opening it and the changes it
// schedules for chosen days, told which exercise is saved.

#include <optional>

#include "model/analisi/Esercizio.h"

class QWidget;

namespace sim {

/// Which exercise "Salva esercizio" writes.
enum class EsercizioDaSalvare {
    DellaCorsa,        ///< the run's: its parameters and generator state at its confirmation
    ParametriAttuali,  ///< no run confirmed yet: the parameters and state as they are now
};

/// What the teacher adds to the exercise's parameters and generator state.
struct TConsegnaEsercizio {
    TPresentazione presentazione;
    TCalendario calendario;
};

/// Asks for the presentation and the changes, starting from those of
/// `attuale`, saying which exercise is saved; none when the teacher cancels.
std::optional<TConsegnaEsercizio> chiediPresentazione(QWidget* padre, const TEsercizio& attuale,
                                                      EsercizioDaSalvare quale);

}  // namespace sim
