// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A series' entry in a chart of Qt Charts: it names the series in the
// legend and holds the pen, brush and markers that the series' drawing
// follows; the chart's series themselves stay empty.

#include "Serie.h"

class QAbstractSeries;
class QLegendMarker;
class QObject;

namespace sim {

/// The entry of `serie`, owned by `genitore`.
QAbstractSeries* voceDellaSerie(const TSerie& serie, QObject* genitore);

/// A legend entry as bright as its series is visible: dimmed when hidden.
void attenuaVoce(QLegendMarker* voce, bool visibile);

}  // namespace sim
