// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The series of a plot, drawn over its plot area in one picture kept from
// one painting to the next: a day adds only its own segments, markers and
// slices of area to the picture, and a painting copies the picture. The
// whole picture is drawn again only when the axes' scale, the plot area or
// a series' visibility changed, or a series started over. The chart's own
// series stay empty: they give the legend its entries, and the pens,
// brushes, markers and visibility that this drawing follows. Painted on
// something other than the screen (an SVG drawing), every series is drawn
// whole, as lines and shapes. Whatever their order, areas are drawn first,
// then the bands (wide lines), then the lines and markers over them.

#include <QGraphicsItem>
#include <QImage>
#include <QList>
#include <QPointF>
#include <vector>

#include "Serie.h"

class QAbstractSeries;
class QChart;
class QValueAxis;

namespace sim {

class TDisegnoSerie : public QGraphicsItem {
public:
    /// Over the plot area of `grafico`, the values read on its axes `x` and `y`.
    TDisegnoSerie(QChart* grafico, QValueAxis* x, QValueAxis* y);

    /// A series drawn over those before it, as its entry in the chart
    /// `nelGrafico` is drawn; returns its number.
    std::size_t aggiungi(QAbstractSeries* nelGrafico, TSerie::Tipo tipo);
    /// Takes away the series from number `prima` on.
    void togli(std::size_t prima);
    /// Takes away a series' points.
    void svuota(std::size_t serie);
    /// A point after the series' last; `base` is where an area starts.
    void aggiungiPunto(std::size_t serie, QPointF punto, double base = 0);
    /// A series' points, and an area's lower edge (empty for the others).
    const QList<QPointF>& punti(std::size_t serie) const { return tracce_[serie].punti; }
    const QList<QPointF>& basi(std::size_t serie) const { return tracce_[serie].basi; }

    /// Asks for the painting of the points added since the last call, only
    /// where they are.
    void mostraNuovi();
    /// Asks for the whole picture to be drawn again.
    void rifai();

    QRectF boundingRect() const override;
    void paint(QPainter* pittore, const QStyleOptionGraphicsItem* opzione, QWidget* widget) override;

private:
    struct Traccia {
        QAbstractSeries* nelGrafico;
        TSerie::Tipo tipo;
        QList<QPointF> punti, basi;
        qsizetype disegnati = 0;  ///< points already in the picture
        qsizetype mostrati = 0;   ///< points whose painting was asked for
        qreal lunghezza = 0;      ///< of the line drawn so far: where its dashes go on
        qreal lunghezzaBase = 0;  ///< the same, of an area's lower edge
    };
    /// Where the values are drawn: the plot area in the chart, and the
    /// ranges of the axes.
    struct Scala {
        QRectF area;
        double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        friend bool operator==(const Scala&, const Scala&) = default;
    };

    Scala scalaAttuale() const;
    /// Follows the plot area: the item stands on whole pixels, the area
    /// within it.
    void seguiArea();
    /// A value's place in the item.
    QPointF posizione(QPointF valore) const;
    /// The series in the order they are drawn: areas, bands, the others.
    std::vector<std::size_t> ordine() const;
    /// The picture, made again whole when needed, then with what is new.
    void aggiornaMemoria(qreal rapporto);
    /// Draws the series' points from `primo` on, the ones before already drawn.
    void disegna(QPainter& p, Traccia& t, qsizetype primo);
    void disegnaLinea(QPainter& p, Traccia& t, qsizetype primo);
    void disegnaPunti(QPainter& p, const Traccia& t, qsizetype primo);
    void disegnaPila(QPainter& p, Traccia& t, qsizetype primo);
    /// The right edge of each area, which the next day's slice replaces:
    /// drawn at each painting, not kept in the picture.
    void disegnaBordiFinali(QPainter& p) const;
    /// Every series whole, as lines and shapes.
    void disegnaVettori(QPainter& p) const;
    /// The clip of a series: its lines a little over the plot area's edges,
    /// as the chart's own series.
    QRectF ritaglio(const Traccia& t) const;

    QChart* grafico_;
    QValueAxis *x_, *y_;
    std::vector<Traccia> tracce_;
    Scala scala_;      ///< where the values are drawn now
    QPointF origine_;  ///< the plot area's top left corner in the item
    QRectF rettangolo_;
    QImage memoria_;
    Scala scalaMemoria_;  ///< where the picture's values were drawn
    std::vector<bool> visibiliMemoria_;
    bool memoriaValida_ = false;
};

}  // namespace sim
