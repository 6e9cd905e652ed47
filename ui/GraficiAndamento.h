// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four charts of the window "Andamento della simulazione", each one a
// small table of its plots and their series.

#include "Grafico.h"

namespace sim {

/// The stock of the warehouse at the end of the day and what is in transit,
/// above the shops' stocks on a scale of their own; the advisor's stocks
/// beside them once compared.
TDefinizioneGrafico graficoScorte();

/// Each shop's demand and its sales summed from the first day, and below
/// them the demand it could not serve each day.
TDefinizioneGrafico graficoDomanda();

/// The orders of the shops and of the warehouse against the shops' demand:
/// how they swing more the further they are from the customers.
TDefinizioneGrafico graficoOrdini();

/// The revenue and the three costs stacked, summed from the first day, and
/// the running profit: the gap between them; the advisor's running profit
/// beside it once compared.
TDefinizioneGrafico graficoDenaro();

}  // namespace sim
