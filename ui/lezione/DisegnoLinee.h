// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Line plots drawn with a painter, for the lesson's charts on the screen, on
// a projector and on paper alike: a title, the days along the bottom, the
// values up the side in round steps, each line in its colour and dash, when
// asked each line's name at its end, and a labelled dashed line across the
// plot on each day marked (a change of the exercise). Every measure follows the one text
// height it is given, so that a plot grows with what it is drawn on.

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QString>
#include <functional>
#include <vector>

class QPainter;
class QRectF;

namespace sim {

struct TLinea {
    QString nome;
    QColor colore;
    Qt::PenStyle tratto = Qt::SolidLine;
    QList<QPointF> punti;  ///< day and value, in day order
};

/// A day marked across a plot, labelled at its top ("V. max = 8").
struct TSegnoGiorno {
    int giorno;
    QString testo;
    friend bool operator==(const TSegnoGiorno&, const TSegnoGiorno&) = default;
};

/// The ranges a plot's axes show: plots given the same ones compare at a glance.
struct TAssiLinee {
    double giorni = 10;  ///< the last day shown
    double minimo = 0;
    double massimo = 10;
    /// Widened to take the lines' points.
    void comprendi(const std::vector<TLinea>& linee);
};

/// How a plot names its lines.
enum class NomiLinee {
    Nessuno,   ///< a legend beside it names them
    AllaFine,  ///< beside each line's last point; lines ending at one point named once
};

struct TAspettoLinee {
    QFont carattere;  ///< the texts' type; its pixel size, in the painter's units, sets every measure
    NomiLinee nomi = NomiLinee::Nessuno;
    /// The name of lines that end at one point; their names joined when none is given.
    std::function<QString(const std::vector<const TLinea*>& linee)> nomeInsieme = {};
};

/// The pen a line is drawn with at the text height `testo`: wide enough to
/// be seen across a room.
QPen pennaDellaLinea(const TLinea& linea, qreal testo);

/// Draws the plot within `dove`: its title (none when empty), its axes, its
/// lines, and the days `segni` (in day order) that its axis shows.
void disegnaLinee(QPainter& pittore, const QRectF& dove, const QString& titolo, const std::vector<TLinea>& linee,
                  const TAssiLinee& assi, const TAspettoLinee& aspetto, const std::vector<TSegnoGiorno>& segni = {});

/// The legend of the lines, a sample of each beside its name, in rows as
/// wide as `larghezza`; drawn with its top left at `dove`. Returns the height it takes.
qreal disegnaLegenda(QPainter& pittore, const QPointF& dove, qreal larghezza, const std::vector<TLinea>& linee,
                     const QFont& carattere);

}  // namespace sim
