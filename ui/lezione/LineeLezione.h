// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of the lesson's charts, read off a team's day ledger: its orders
// along the chain, as the bullwhip is discussed, its running profit, and
// the days the exercise changed something.

#include <vector>

#include "DisegnoLinee.h"
#include "model/analisi/Registro.h"

namespace sim {

/// The shops' orders as one line, their sum, or a line for each shop.
enum class LineeNegozi { Somma, Ciascuno };

/// The customers' demand at the shops, the shops' orders and the warehouse's
/// orders, day by day: the further from the customers, the wider the swings.
std::vector<TLinea> lineeOrdini(const std::vector<TGiornoRegistro>& giorni, LineeNegozi negozi);

/// The running profit, in euros, day by day.
TLinea lineaProfitto(const std::vector<TGiornoRegistro>& giorni, const QString& nome, const QColor& colore,
                     Qt::PenStyle tratto);

/// The days with a change of the schedule, each with what it set ("V. max = 8").
std::vector<TSegnoGiorno> segniCambi(const std::vector<TGiornoRegistro>& giorni);

}  // namespace sim
