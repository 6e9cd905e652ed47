// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The box in which a teacher gives an exercise its title and the
// instructions that the students read on opening it.

#include <optional>

#include "model/analisi/Esercizio.h"

class QWidget;

namespace sim {

/// Asks for the presentation, starting from `attuale`; none when the teacher
/// cancels.
std::optional<TPresentazione> chiediPresentazione(QWidget* padre, const TPresentazione& attuale);

}  // namespace sim
