// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A series of a chart of the run's progress: its name in the legend, how it
// is drawn, and its value on a day of the ledger.

#include <QColor>
#include <QScatterSeries>
#include <QString>

#include "ValoriDelGiorno.h"
#include "model/analisi/Registro.h"

namespace sim {

/// How a series is drawn: its colour, and its line (an area's edge) or the
/// shape of its markers. A line one pixel wide is drawn directly; a wider
/// one, a band, is solid and lies under the lines: a line over the very
/// same points leaves it showing on both sides.
struct TAspetto {
    QColor colore;
    Qt::PenStyle tratto = Qt::SolidLine;
    QScatterSeries::MarkerShape forma = QScatterSeries::MarkerShapeCircle;
    qreal larghezza = 1;
};

/// The colour halfway to white, opaque: an opaque area fills faster than a
/// translucent one, whose every pixel is blended.
inline QColor chiaro(const QColor& c) {
    return QColor::fromRgbF((c.redF() + 1) / 2, (c.greenF() + 1) / 2, (c.blueF() + 1) / 2);
}

/// A series: its value on a day of the ledger, none for no point on that day.
struct TSerie {
    enum class Tipo {
        Linea,  ///< a line through the days
        Punti,  ///< a marker on each day with a value
        Pila,   ///< an area stacked on the areas before it in its set
    };
    QString nome;
    Tipo tipo;
    TAspetto aspetto;
    ValoreDelGiorno valore;
    bool cumulata = false;  ///< each point the sum of the values up to its day
};

}  // namespace sim
