// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisegnoSerie.h"

#include <QAreaSeries>
#include <QChart>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace sim {

namespace {

/// The chart's own series stand here: over the grid and the axes, under
/// the legend.
constexpr qreal zSerie = 4;

// An area series is not a QXYSeries, so it must be tried first. The second cast is unchecked:
// anything else passed here has to be a line or scatter series.
QPen pennaDi(const QAbstractSeries* s) {
    if (const auto* area = qobject_cast<const QAreaSeries*>(s)) return area->pen();
    return static_cast<const QXYSeries*>(s)->pen();
}

/// How far a segment moves a dashed pen's pattern, in pen widths. A pen
/// one device pixel wide is drawn pixel by pixel, its pattern counted along
/// the segment's longer side; a wider one along the segment itself.
qreal passoTratteggio(const QPainter& p, const QPen& penna, QPointF a, QPointF b) {
    // A pen of width 0 counts as 1, which also keeps the division below from dividing by zero.
    const qreal larghezza = penna.widthF() > 0 ? penna.widthF() : 1;
    const qreal scala = p.deviceTransform().m11();
    const qreal dx = std::abs(b.x() - a.x()), dy = std::abs(b.y() - a.y());
    // At scale 1, a segment 3 across and 4 down moves a pen 1 wide by 4, its longer side, and a
    // pen 2 wide by 5 / 2 = 2.5.
    if (penna.isCosmetic() || larghezza * scala <= 1) return std::max(dx, dy) * scala;
    return std::hypot(dx, dy) / larghezza;
}

/// Draws a segment of a line drawn segment by segment: a dashed one goes
/// on with its pattern where the segment before left it.
void segmento(QPainter& p, QPen& penna, QPointF a, QPointF b, qreal& lunghezza) {
    // A solid pen is not set again, so the caller must have set it on the painter. A dashed one
    // needs a new offset for each segment, or every segment would start its pattern afresh.
    if (penna.style() != Qt::SolidLine) {
        penna.setDashOffset(lunghezza);
        p.setPen(penna);
    }
    p.drawLine(a, b);
    lunghezza += passoTratteggio(p, penna, a, b);
}

/// A marker as the chart's scatter series places it: its box with the
/// pen's width around it centred on the point.
void marcatore(QPainter& p, const QScatterSeries& s, QPointF punto) {
    const qreal lato = s.markerSize();
    // With a marker of 10 and a pen 1 wide the half is 5.5, so the box runs from 5.5 before the
    // point to 4.5 after it.
    const qreal mezzo = (lato + s.pen().widthF()) / 2;
    const QRectF r(punto - QPointF(mezzo, mezzo), QSizeF(lato, lato));
    switch (s.markerShape()) {
        case QScatterSeries::MarkerShapeRectangle: p.drawRect(r); break;
        case QScatterSeries::MarkerShapeTriangle:
            p.drawPolygon(QPolygonF{r.bottomLeft(), r.bottomRight(), QPointF(r.center().x(), r.top())});
            break;
        default: p.drawEllipse(r); break;
    }
}

}  // namespace

// As a child of the chart, the item is placed in the chart's coordinates and deleted with it. The
// final call sets the geometry before the first painting.
TDisegnoSerie::TDisegnoSerie(QChart* grafico, QValueAxis* x, QValueAxis* y)
    : QGraphicsItem(grafico), grafico_(grafico), x_(x), y_(y) {
    setZValue(zSerie);
    rifai();
}

// The number returned stays good until togli takes the series away, as series are removed only
// from the end. The new entry also lengthens the list of visibilities, which makes the next
// painting on screen redraw the whole picture.
std::size_t TDisegnoSerie::aggiungi(QAbstractSeries* nelGrafico, TSerie::Tipo tipo) {
    tracce_.push_back({nelGrafico, tipo, {}, {}});
    return tracce_.size() - 1;
}

// `prima` may be at most the number of series, in which case none goes. The picture still holds
// the pixels of those removed, hence the full redraw.
void TDisegnoSerie::togli(std::size_t prima) {
    tracce_.erase(tracce_.begin() + static_cast<std::ptrdiff_t>(prima), tracce_.end());
    rifai();
}

// The redraw is needed for the counts too: points added later would otherwise fall below the old
// count of drawn points and be left out of the picture.
void TDisegnoSerie::svuota(std::size_t serie) {
    Traccia& t = tracce_[serie];
    t.punti.clear();
    t.basi.clear();
    rifai();
}

void TDisegnoSerie::aggiungiPunto(std::size_t serie, QPointF punto, double base) {
    Traccia& t = tracce_[serie];
    t.punti.append(punto);
    // An area has one base for each point, at the same index; the drawing relies on the two lists
    // being equally long. For other series the base is dropped.
    if (t.tipo == TSerie::Tipo::Pila) t.basi.append(QPointF(punto.x(), base));
}

TDisegnoSerie::Scala TDisegnoSerie::scalaAttuale() const {
    return {grafico_->plotArea(), x_->min(), x_->max(), y_->min(), y_->max()};
}

// Every later position depends on the scale taken here. Painting does not take it again, so a
// change of axes or plot area shows only after mostraNuovi or rifai.
void TDisegnoSerie::seguiArea() {
    scala_ = scalaAttuale();
    // An area starting at (50.3, 20.7) puts the item at (50, 20) and leaves (0.3, 0.7) as the
    // origin within it.
    const QPointF angolo(std::floor(scala_.area.left()), std::floor(scala_.area.top()));
    origine_ = scala_.area.topLeft() - angolo;
    if (pos() != angolo) setPos(angolo);
    // One spare pixel on each side, for what is drawn just over the edge. An origin of 0.3 and a
    // width of 400 give a rectangle from -1 to 402.
    const QRectF r(-1, -1, std::ceil(origine_.x() + scala_.area.width()) + 2,
                   std::ceil(origine_.y() + scala_.area.height()) + 2);
    if (r != rettangolo_) {
        // Qt's scene must hear of the change before boundingRect returns the new rectangle.
        prepareGeometryChange();
        rettangolo_ = r;
    }
}

QPointF TDisegnoSerie::posizione(QPointF valore) const {
    // As the chart's own series place a value in the plot area.
    const qreal x = (valore.x() - scala_.x0) * (scala_.area.width() / (scala_.x1 - scala_.x0));
    // Values grow upwards and pixels downwards: on an area 200 high with a range of 0 to 100, the
    // value 25 stands at 200 - 50 = 150. The ranges are divisors, so neither may be empty.
    const qreal y = scala_.area.height() - (valore.y() - scala_.y0) * (scala_.area.height() / (scala_.y1 - scala_.y0));
    return origine_ + QPointF(x, y);
}

std::vector<std::size_t> TDisegnoSerie::ordine() const {
    // The areas, then the bands over them, then the lines and markers.
    const auto strato = [this](std::size_t i) {
        const Traccia& t = tracce_[i];
        if (t.tipo == TSerie::Tipo::Pila) return 0;
        // Only the width tells a band from a line: over 1 it goes in the middle layer.
        return t.tipo == TSerie::Tipo::Linea && pennaDi(t.nelGrafico).widthF() > 1 ? 1 : 2;
    };
    std::vector<std::size_t> o(tracce_.size());
    std::iota(o.begin(), o.end(), std::size_t{0});
    // The sort must be stable, so that series of one layer stay in the order they were added.
    std::stable_sort(o.begin(), o.end(), [&](std::size_t a, std::size_t b) { return strato(a) < strato(b); });
    return o;
}

QRectF TDisegnoSerie::ritaglio(const Traccia& t) const {
    const QSizeF misura = scala_.area.size();
    QRectF r(origine_, misura);
    if (t.tipo != TSerie::Tipo::Linea) return r;
    // Half a pixel more where that takes in a line along the edge, never
    // so much that a line shows beyond the plot area.
    const auto frazione = [](qreal v) { return v - std::floor(v); };
    // With an origin at 0.3 and a width of 400.6, the left side grows by 0.3 and the right one by
    // the larger of 0.3 and 0.1.
    const qreal x1 = frazione(origine_.x()), y1 = frazione(origine_.y());
    const qreal x2 = frazione(misura.width() + 0.5), y2 = frazione(misura.height() + 0.5);
    return r.adjusted(-x1, -y1, std::max(x1, x2), std::max(y1, y2));
}

void TDisegnoSerie::mostraNuovi() {
    seguiArea();
    // Inverted bounds mean that nothing was included; the test before the update relies on it and
    // then asks for no painting.
    qreal sinistra = INFINITY, destra = -INFINITY, alto = INFINITY, basso = -INFINITY;
    const auto includi = [&](QPointF p) {
        sinistra = std::min(sinistra, p.x());
        destra = std::max(destra, p.x());
        alto = std::min(alto, p.y());
        basso = std::max(basso, p.y());
    };
    qreal margine = 2;
    for (Traccia& t : tracce_) {
        // From the last point painted: the segment to the first new one.
        for (qsizetype i = std::max<qsizetype>(t.mostrati - 1, 0); i < t.punti.size(); ++i) {
            includi(posizione(t.punti[i]));
            if (!t.basi.isEmpty()) includi(posizione(t.basi[i]));
        }
        // A marker reaches beyond its point, so a series with new markers widens the margin by
        // their size and pen.
        if (const auto* punti = qobject_cast<const QScatterSeries*>(t.nelGrafico); punti && t.mostrati < t.punti.size())
            margine = std::max(margine, punti->markerSize() + punti->pen().widthF());
        t.mostrati = t.punti.size();
    }
    if (sinistra <= destra)
        update(QRectF(sinistra, alto, destra - sinistra, basso - alto).adjusted(-margine, -margine, margine, margine));
}

void TDisegnoSerie::rifai() {
    seguiArea();
    // The update below covers the whole item, so every point counts as asked for. The counts of
    // drawn points go back to zero later, when aggiornaMemoria finds the picture no longer valid.
    for (Traccia& t : tracce_) t.mostrati = t.punti.size();
    memoriaValida_ = false;
    update();
}

QRectF TDisegnoSerie::boundingRect() const { return rettangolo_; }

void TDisegnoSerie::paint(QPainter* pittore, const QStyleOptionGraphicsItem*, QWidget*) {
    // Only a raster painter gets the stored picture; any other engine gets shapes, which stay
    // sharp at every size.
    if (pittore->paintEngine()->type() != QPaintEngine::Raster) return disegnaVettori(*pittore);
    aggiornaMemoria(pittore->device()->devicePixelRatioF());
    pittore->drawImage(rettangolo_.topLeft(), memoria_);
    disegnaBordiFinali(*pittore);
}

void TDisegnoSerie::aggiornaMemoria(qreal rapporto) {
    // Sized in device pixels and rounded up: 403 units at a ratio of 1.5 take 605 pixels.
    const QSize pixel(static_cast<int>(std::ceil(rettangolo_.width() * rapporto)),
                      static_cast<int>(std::ceil(rettangolo_.height() * rapporto)));
    std::vector<bool> visibili;
    for (const Traccia& t : tracce_) visibili.push_back(t.nelGrafico->isVisible());
    if (!memoriaValida_ || scalaMemoria_ != scala_ || memoria_.size() != pixel ||
        memoria_.devicePixelRatio() != rapporto || visibili != visibiliMemoria_) {
        // The image is kept when its size still fits. It must be cleared in both cases, since a
        // new QImage starts with undefined pixels and a kept one with the old drawing.
        if (memoria_.size() != pixel) memoria_ = QImage(pixel, QImage::Format_ARGB32_Premultiplied);
        memoria_.setDevicePixelRatio(rapporto);
        memoria_.fill(Qt::transparent);
        for (Traccia& t : tracce_) t.disegnati = 0;
        scalaMemoria_ = scala_;
        visibiliMemoria_ = std::move(visibili);
        memoriaValida_ = true;
    }
    const bool nuovi =
        std::any_of(tracce_.begin(), tracce_.end(), [](const Traccia& t) { return t.disegnati < t.punti.size(); });
    if (!nuovi) return;
    QPainter p(&memoria_);
    p.setRenderHint(QPainter::Antialiasing);
    // The item's rectangle starts at -1, the picture at 0.
    p.translate(-rettangolo_.topLeft());
    for (const std::size_t i : ordine()) {
        Traccia& t = tracce_[i];
        if (t.nelGrafico->isVisible()) disegna(p, t, t.disegnati);
        // Hidden series are counted as drawn too, or each painting would find something new to do.
        // Nothing is lost: showing one again changes the visibilities and restarts the picture.
        t.disegnati = t.punti.size();
    }
}

void TDisegnoSerie::disegna(QPainter& p, Traccia& t, qsizetype primo) {
    p.save();
    p.setClipRect(ritaglio(t));
    switch (t.tipo) {
        case TSerie::Tipo::Linea: disegnaLinea(p, t, primo); break;
        case TSerie::Tipo::Punti: disegnaPunti(p, t, primo); break;
        case TSerie::Tipo::Pila: disegnaPila(p, t, primo); break;
    }
    p.restore();
}

void TDisegnoSerie::disegnaLinea(QPainter& p, Traccia& t, qsizetype primo) {
    QPen penna = pennaDi(t.nelGrafico);
    p.setPen(penna);
    // Starting from the first point also restarts the dashes, in step with the fresh picture.
    if (primo == 0) t.lunghezza = 0;
    if (primo == 0 && penna.style() != Qt::SolidLine && t.punti.size() > 1) {
        // A whole dashed line in one path, as the chart draws it.
        QPainterPath linea(posizione(t.punti[0]));
        for (qsizetype i = 1; i < t.punti.size(); ++i) {
            const QPointF a = linea.currentPosition(), b = posizione(t.punti[i]);
            linea.lineTo(b);
            // The path carries its own dashes, but the length is still summed, so that the
            // segments added later go on with the pattern.
            t.lunghezza += passoTratteggio(p, penna, a, b);
        }
        p.drawPath(linea);
        return;
    }
    // Segment i joins point i - 1 to point i. With 5 of 6 points already drawn, only the one
    // between the fifth and the sixth is added.
    for (qsizetype i = std::max<qsizetype>(primo, 1); i < t.punti.size(); ++i)
        segmento(p, penna, posizione(t.punti[i - 1]), posizione(t.punti[i]), t.lunghezza);
}

void TDisegnoSerie::disegnaPunti(QPainter& p, const Traccia& t, qsizetype primo) {
    const auto& s = static_cast<const QScatterSeries&>(*t.nelGrafico);
    p.setPen(s.pen());
    p.setBrush(s.brush());
    for (qsizetype i = primo; i < t.punti.size(); ++i) marcatore(p, s, posizione(t.punti[i]));
}

void TDisegnoSerie::disegnaPila(QPainter& p, Traccia& t, qsizetype primo) {
    const auto& area = static_cast<const QAreaSeries&>(*t.nelGrafico);
    QPen penna = area.pen();
    // The upper and lower edges have different lengths, so each keeps its own place in the dash
    // pattern.
    if (primo == 0) t.lunghezza = t.lunghezzaBase = 0;
    for (qsizetype i = primo; i < t.punti.size(); ++i) {
        const QPointF su = posizione(t.punti[i]), giu = posizione(t.basi[i]);
        if (i == 0) {  // the left edge
            p.setPen(penna);
            p.drawLine(giu, su);
            continue;
        }
        const QPointF suPrima = posizione(t.punti[i - 1]), giuPrima = posizione(t.basi[i - 1]);
        // The slice between two days, filled without smoothing: slices side
        // by side then leave no seam between them; the edges cover the steps.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(area.brush());
        p.drawPolygon(QPolygonF{suPrima, su, giu, giuPrima});
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(penna);
        segmento(p, penna, suPrima, su, t.lunghezza);
        segmento(p, penna, giuPrima, giu, t.lunghezzaBase);
    }
}

void TDisegnoSerie::disegnaBordiFinali(QPainter& p) const {
    for (const Traccia& t : tracce_) {
        // With a single point the left edge, already in the picture, is all there is to the area.
        if (t.tipo != TSerie::Tipo::Pila || t.punti.size() < 2 || !t.nelGrafico->isVisible()) continue;
        p.save();
        p.setClipRect(ritaglio(t));
        p.setPen(pennaDi(t.nelGrafico));
        p.drawLine(posizione(t.punti.back()), posizione(t.basi.back()));
        p.restore();
    }
}

void TDisegnoSerie::disegnaVettori(QPainter& p) const {
    for (const std::size_t i : ordine()) {
        const Traccia& t = tracce_[i];
        // The empty ones must be passed over, since the path below starts from the first point.
        if (!t.nelGrafico->isVisible() || t.punti.isEmpty()) continue;
        p.save();
        p.setClipRect(ritaglio(t));
        p.setPen(pennaDi(t.nelGrafico));
        if (t.tipo == TSerie::Tipo::Punti) {
            const auto& s = static_cast<const QScatterSeries&>(*t.nelGrafico);
            p.setBrush(s.brush());
            for (const QPointF& v : t.punti) marcatore(p, s, posizione(v));
            p.restore();
            continue;
        }
        QPainterPath percorso(posizione(t.punti[0]));
        for (qsizetype i = 1; i < t.punti.size(); ++i) percorso.lineTo(posizione(t.punti[i]));
        if (t.tipo == TSerie::Tipo::Pila) {
            // The area's outline: along its top, back along its base.
            for (qsizetype i = t.basi.size(); i-- > 0;) percorso.lineTo(posizione(t.basi[i]));
            percorso.closeSubpath();
            p.setBrush(static_cast<const QAreaSeries&>(*t.nelGrafico).brush());
        }
        p.drawPath(percorso);
        // This also takes back an area's brush, which would otherwise fill the path of the next
        // line.
        p.restore();
    }
}

}  // namespace sim
