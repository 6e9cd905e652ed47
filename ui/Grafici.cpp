// SPDX-License-Identifier: GPL-3.0-or-later
#include "Grafici.h"

#include <QAreaSeries>
#include <QBuffer>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QMouseEvent>
#include <QSvgGenerator>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "Controlli.h"
#include "model/analisi/Indicatori.h"
#include "model/giorno/Collegamenti.h"

namespace sim {

namespace {

// The Okabe-Ito palette, which colour-blind eyes tell apart.
const QColor azzurro(0x56B4E9);
const QColor verdeAzzurro(0x009E73);
const QColor blu(0x0072B2);
const QColor vermiglio(0xD55E00);
const QColor porpora(0xCC79A7);
const QColor nero(Qt::black);

/// Each site's looks, the same in every chart.
struct RigaSito {
    const TCollegamento& collegamento;
    TAspetto aspetto;
};

// The charts take row 0 as the warehouse. Colour, dash and marker all differ or combine
// differently from row to row, so a site can be told apart by more than its colour.
const RigaSito siti[] = {
    {collegamenti[0], {vermiglio, Qt::SolidLine, QScatterSeries::MarkerShapeCircle}},
    {collegamenti[1], {blu, Qt::DashLine, QScatterSeries::MarkerShapeCircle}},
    {collegamenti[2], {verdeAzzurro, Qt::DotLine, QScatterSeries::MarkerShapeRectangle}},
    {collegamenti[3], {porpora, Qt::DashDotLine, QScatterSeries::MarkerShapeTriangle}},
};

// Found by the distance between addresses, so `c` must be an element of `collegamenti` itself and
// never a copy; this is why RigaSito holds a reference. The same number picks the site in a day's
// record.
std::size_t indice(const TCollegamento& c) { return static_cast<std::size_t>(&c - collegamenti.data()); }
// A site is a shop when its link has a demand.
bool negozio(const RigaSito& s) { return s.collegamento.domanda != nullptr; }
QString nome(const char* quantita, const RigaSito& s) {
    return QString::fromUtf8(quantita) + QLatin1Char(' ') +
           QString::fromUtf8(s.collegamento.nomeSito.data(), static_cast<int>(s.collegamento.nomeSito.size()));
}

using Valore = std::function<std::optional<double>(const TGiornoRegistro&)>;
using CampoSito = std::optional<std::int32_t> TSitoGiorno::*;

// The function returned keeps the index and the field, not the row. A field with no value that day
// gives no value, and so no point.
Valore delSito(const RigaSito& s, CampoSito campo) {
    return [i = indice(s.collegamento), campo](const TGiornoRegistro& g) -> std::optional<double> {
        return g.siti[i].*campo;
    };
}

/// The sum over the shops; unknown when one of them is.
Valore deiNegozi(CampoSito campo) {
    return [campo](const TGiornoRegistro& g) -> std::optional<double> {
        double somma = 0;
        for (const TCollegamento& c : collegamentiNegozi()) {
            const auto v = g.siti[indice(c)].*campo;
            if (!v) return std::nullopt;
            somma += *v;
        }
        return somma;
    };
}

// Turns a money field of the day's record into euros; a field with no value stays without one
// rather than becoming zero.
Valore euroDi(std::optional<Currency> TGiornoRegistro::*campo) {
    return [campo](const TGiornoRegistro& g) -> std::optional<double> {
        const auto v = g.*campo;
        if (!v) return std::nullopt;
        return inEuro(*v);
    };
}

/// A point only where the value is above zero.
Valore soloSePositivo(Valore v) {
    return [v = std::move(v)](const TGiornoRegistro& g) -> std::optional<double> {
        const auto x = v(g);
        if (!x || *x <= 0) return std::nullopt;
        return x;
    };
}

/// The colour halfway to white, opaque: an opaque area fills faster than a
/// translucent one, whose every pixel is blended.
QColor chiaro(const QColor& c) {
    // Each channel goes half the way to 1: 0 becomes 0.5 and 1 stays 1, so black turns into a
    // middle grey.
    return QColor::fromRgbF((c.redF() + 1) / 2, (c.greenF() + 1) / 2, (c.blueF() + 1) / 2);
}

QColor trasparente(QColor c, int alfa) {
    c.setAlpha(alfa);
    return c;
}

/// The pen of a line: one pixel wide, its dashes long enough to tell apart.
/// Such a line is drawn directly; a wider one is first cut into a shape,
/// many times slower: too slow for the charts' lines, drawn again every
/// day.
QPen penna(const TAspetto& a) {
    // Flat caps keep the dashes at the length of the pattern; square ones would stretch each dash
    // into the gap after it.
    QPen p(a.colore, 1, a.tratto, Qt::FlatCap, Qt::BevelJoin);
    switch (a.tratto) {
        // Lengths go in pairs, drawn then skipped, counted in pen widths: here 7 pixels on and 4
        // off.
        case Qt::DashLine: p.setDashPattern({7, 4}); break;
        case Qt::DotLine: p.setDashPattern({2, 3}); break;
        case Qt::DashDotLine: p.setDashPattern({7, 3, 2, 3}); break;
        case Qt::DashDotDotLine: p.setDashPattern({7, 3, 2, 3, 2, 3}); break;
        default: break;
    }
    return p;
}

/// Italian numbers as the program writes them: "," for decimals, no
/// thousands separator.
QLocale italiano() {
    QLocale l(QLocale::Italian, QLocale::Italy);
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}

/// The place of a series' point on a day: its last one there.
std::optional<qsizetype> puntoNelGiorno(const QXYSeries* s, int giorno) {
    const QList<QPointF> punti = s->points();
    for (qsizetype i = punti.size(); i-- > 0;) {
        if (punti[i].x() == giorno) return i;
    }
    return std::nullopt;
}

}  // namespace

// Picks a step of 1, 2 or 5 times a power of ten and widens the range to whole steps. From 0 to
// 437 with 5 ticks the raw step is 87.4 and its power 10; 10, 20 and 50 are too small, so the step
// is 100 and the range 0 to 500.
TScala scalaTonda(double minimo, double massimo, int tacche, double passoMinimo) {
    // The smallest step must be above zero: it keeps the logarithm defined when the range is
    // empty.
    const double grezzo = std::max((massimo - minimo) / tacche, passoMinimo);
    const double potenza = std::pow(10.0, std::floor(std::log10(grezzo)));
    double passo = 10 * potenza;
    for (const double m : {1.0, 2.0, 5.0}) {
        // The tolerance accepts a step that misses the raw one only by rounding, instead of
        // jumping to the next.
        if (m * potenza >= grezzo * (1 - 1e-9)) {
            passo = m * potenza;
            break;
        }
    }
    // The same tolerance here keeps a limit already on a step from being pushed one step further
    // out by a rounding error.
    TScala s{std::floor(minimo / passo + 1e-9) * passo, std::ceil(massimo / passo - 1e-9) * passo, passo, 0};
    // With 0 for both limits the scale still spans one step, since an axis needs a range that is
    // not empty.
    if (s.massimo <= s.minimo) s.massimo = s.minimo + passo;
    // The decimals follow the step: 0.05 has a logarithm of about -1.3, rounded down to -2, so 2
    // decimals; steps of 1 or more need none.
    s.decimali = std::max(0, static_cast<int>(-std::floor(std::log10(passo) + 1e-9)));
    return s;
}

TGrafico::TGrafico(const char* nome, const QString& titolo, Unita unita, const QString& asseSinistro,
                   const QString& asseDestro)
    : unita_(unita) {
    x_.tacche = 10;
    // Steps stop at a cent for euros and at a whole piece for pieces, so labels never need more
    // than two decimals or, for pieces, any.
    sinistro_.passoMinimo = destro_.passoMinimo = unita == Unita::Euro ? 0.01 : 1;
    setObjectName(QLatin1String(nome));
    setRenderHint(QPainter::Antialiasing);
    // Every day moves every series: the scene keeps no index of its items'
    // places, and the view paints all of it at once.
    scene()->setItemIndexMethod(QGraphicsScene::NoIndex);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    QChart* c = chart();
    c->setTitle(titolo);
    c->setTitleFont(carattere({16}));
    c->setLocale(italiano());
    c->setLocalizeNumbers(true);
    c->setBackgroundRoundness(0);
    c->setMargins(QMargins(4, 4, 4, 4));
    c->legend()->setAlignment(Qt::AlignRight);
    c->legend()->setFont(carattere({12}));
    c->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    const auto asse = [c](Asse& a, const QString& titoloAsse, Qt::Alignment lato) {
        a.asse = new QValueAxis(c);
        a.asse->setTitleText(titoloAsse);
        a.asse->setTitleFont(carattere({12}));
        a.asse->setLabelsFont(carattere({11}));
        // Dynamic ticks stand at multiples of the interval counted from the anchor, 0. The limits
        // from scalaTonda are multiples of the same step, so ticks fall on both ends of the axis.
        a.asse->setTickType(QValueAxis::TicksDynamic);
        a.asse->setTickAnchor(0);
        c->addAxis(a.asse, lato);
    };
    asse(x_, QStringLiteral("Giorno"), Qt::AlignBottom);
    asse(sinistro_, asseSinistro, Qt::AlignLeft);
    // Without a title there is no right axis, and adattaAssi passes over it. A series meant for
    // that axis needs a chart created with this title.
    if (!asseDestro.isEmpty()) asse(destro_, asseDestro, Qt::AlignRight);
    adattaAssi();
}

// Makes the Qt series for one description, not yet in the chart. `punti` receives the values and
// `nelGrafico` is what the chart shows: the same object for lines and markers, two different ones
// for an area.
TGrafico::Tracciato TGrafico::traccia(TSerie serie) {
    Tracciato t{std::move(serie), nullptr, nullptr, nullptr};
    const TAspetto& a = t.serie.aspetto;
    switch (t.serie.tipo) {
        case TSerie::Tipo::Linea: {
            auto* linea = new QLineSeries(this);
            linea->setPen(penna(a));
            t.punti = linea;
            t.nelGrafico = linea;
            break;
        }
        case TSerie::Tipo::Punti: {
            auto* punti = new QScatterSeries(this);
            punti->setMarkerShape(a.forma);
            punti->setMarkerSize(10);
            punti->setColor(a.colore);
            punti->setBorderColor(Qt::white);
            t.punti = punti;
            t.nelGrafico = punti;
            break;
        }
        case TSerie::Tipo::Pila: {
            // The two edges are never added to the chart themselves; they only feed the area,
            // which follows their points.
            t.punti = new QLineSeries(this);
            t.base = new QLineSeries(this);
            auto* area = new QAreaSeries(static_cast<QLineSeries*>(t.punti), t.base);
            area->setPen(penna(a));
            area->setBrush(chiaro(a.colore));
            t.nelGrafico = area;
            break;
        }
    }
    t.nelGrafico->setName(t.serie.nome);
    return t;
}

// Adds a group of series that are filled and removed together, and returns its number. The order
// of the list is the order of the legend, of drawing and, for areas, of stacking.
std::size_t TGrafico::aggiungiInsieme(std::vector<TSerie> serie) {
    Insieme insieme;
    for (TSerie& s : serie) {
        Tracciato t = traccia(std::move(s));
        // This must come first: a series can be attached to an axis only once it is in the chart,
        // and its legend entries exist only from then on.
        chart()->addSeries(t.nelGrafico);
        t.nelGrafico->attachAxis(x_.asse);
        t.nelGrafico->attachAxis(t.serie.asseDestro ? destro_.asse : sinistro_.asse);
        for (QLegendMarker* voce : chart()->legend()->markers(t.nelGrafico)) {
            if (t.serie.tipo == TSerie::Tipo::Pila) voce->setShape(QLegend::MarkerShapeRectangle);
            connect(voce, &QLegendMarker::clicked, this, [this, voce] { alterna(voce); });
        }
        insieme.tracciati.push_back(std::move(t));
    }
    insiemi_.push_back(std::move(insieme));
    memorizzaFisse();  // the legend's new entries
    return insiemi_.size() - 1;
}

// Keeps the first `quanti` groups and removes the later ones; with no more than that, nothing
// happens.
void TGrafico::togliInsiemi(std::size_t quanti) {
    if (insiemi_.size() <= quanti) return;
    for (std::size_t i = quanti; i < insiemi_.size(); ++i) {
        for (Tracciato& t : insiemi_[i].tracciati) {
            // The chart gives up its ownership here, so the series has to be deleted below.
            chart()->removeSeries(t.nelGrafico);
            // An area owns neither of its edges.
            if (t.punti != t.nelGrafico) delete t.punti;
            delete t.base;
            delete t.nelGrafico;
        }
    }
    insiemi_.resize(quanti);
    // The axes' ranges only ever widen as points arrive, so they are measured again from the
    // series left.
    rimisura();
    adattaAssi();
}

// Group 0 is the chart's own and group 1 the comparison, created at the first call that brings
// days and removed when `consigliere` is null. The chart's own group must therefore have been
// added before.
void TGrafico::confronta(const std::vector<TGiornoRegistro>* consigliere, std::uint64_t edizione) {
    // A chart with no comparison series ignores the call.
    if (serieConfronto_.empty()) return;
    if (!consigliere) return togliInsiemi(1);
    if (insiemi_.size() < 2) aggiungiInsieme(serieConfronto_);
    mostra(1, *consigliere, edizione);
}

// Works out the points of one day and hands each to `punto` with its series' index, value and
// base. Both the adding of a day and the full redraw go through here, so they cannot disagree. The
// running sums change at each call: days must come in order and once each.
template <class Punto>
void TGrafico::perOgniPunto(Insieme& insieme, const TGiornoRegistro& g, Punto&& punto) {
    double pila = 0;
    for (std::size_t i = 0; i < insieme.tracciati.size(); ++i) {
        Tracciato& t = insieme.tracciati[i];
        std::optional<double> v = t.serie.valore(g);
        // A missing value leaves no point and touches neither the running sum nor the stack.
        if (!v) continue;
        // The sum is updated and becomes the value drawn: 5 and then 3 give points at 5 and 8.
        if (t.serie.cumulata) v = t.somma += *v;
        if (t.serie.tipo != TSerie::Tipo::Pila) {
            punto(i, *v, 0.0);
            continue;
        }
        // Each area starts where the one before it ended: 30, 20 and 10 give areas from 0 to 30,
        // 30 to 50 and 50 to 60. Other series in the group do not raise the stack.
        punto(i, pila + *v, pila);
        pila += *v;
    }
}

// Brings a group up to date with the days recorded. When `lettura` names a first day, only the
// days from there on are added; when it gives none, the group is drawn again from the start.
void TGrafico::mostra(std::size_t insieme, const std::vector<TGiornoRegistro>& giorni, std::uint64_t edizione) {
    Insieme& s = insiemi_[insieme];
    if (const std::optional<std::size_t> primo = s.lettura.avanza(edizione, giorni.size())) {
        for (std::size_t i = *primo; i < giorni.size(); ++i) aggiungiGiorno(s, giorni[i]);
    } else {
        ridisegna(s, giorni);
        // A redraw does not extend the ranges point by point as adding a day does, so they are
        // measured here.
        rimisura();
    }
    // Once for all the days added, as each change of an axis makes it lay out its ticks and labels
    // again.
    adattaAssi();
}

void TGrafico::aggiungiGiorno(Insieme& insieme, const TGiornoRegistro& g) {
    perOgniPunto(insieme, g, [&](std::size_t i, double y, double base) {
        const Tracciato& t = insieme.tracciati[i];
        t.punti->append(g.giorno, y);
        if (t.base) t.base->append(g.giorno, base);
        estendi(g.giorno, y, t.serie.asseDestro);
        // The base counts too, so that the axis takes in the lower edge of an area as well as its
        // top.
        estendi(g.giorno, base, t.serie.asseDestro);
    });
}

void TGrafico::ridisegna(Insieme& insieme, const std::vector<TGiornoRegistro>& giorni) {
    // Each series replaced at once: one redrawing, not one per point.
    std::vector<QList<QPointF>> punti(insieme.tracciati.size()), basi(insieme.tracciati.size());
    // Every day is read again from the first, so the sums have to restart or the old totals would
    // be counted twice.
    for (Tracciato& t : insieme.tracciati) t.somma = 0;
    for (const TGiornoRegistro& g : giorni) {
        perOgniPunto(insieme, g, [&](std::size_t i, double y, double base) {
            punti[i].append(QPointF(g.giorno, y));
            if (insieme.tracciati[i].base) basi[i].append(QPointF(g.giorno, base));
        });
    }
    for (std::size_t i = 0; i < insieme.tracciati.size(); ++i) {
        insieme.tracciati[i].punti->replace(punti[i]);
        if (QLineSeries* base = insieme.tracciati[i].base) base->replace(basi[i]);
    }
}

// Only widens the ranges, which makes adding a day cheap; whoever removes or replaces points must
// call rimisura.
void TGrafico::estendi(double giorno, double y, bool asseDestro) {
    x_.minimo = std::min(x_.minimo, giorno);
    x_.massimo = std::max(x_.massimo, giorno);
    Asse& a = asseDestro ? destro_ : sinistro_;
    a.minimo = std::min(a.minimo, y);
    a.massimo = std::max(a.massimo, y);
}

void TGrafico::rimisura() {
    // Starting from zero keeps zero on every axis, even when all the values lie far above it.
    for (Asse* a : {&x_, &sinistro_, &destro_}) a->minimo = a->massimo = 0;
    for (const Insieme& insieme : insiemi_) {
        for (const Tracciato& t : insieme.tracciati) {
            // Both edges of an area are measured; the others have no base. Visibility is not
            // looked at, so hiding a series leaves the axes where they are.
            for (const QXYSeries* s : {static_cast<const QXYSeries*>(t.punti), static_cast<const QXYSeries*>(t.base)}) {
                if (!s) continue;
                for (const QPointF& p : s->points()) estendi(p.x(), p.y(), t.serie.asseDestro);
            }
        }
    }
}

void TGrafico::adattaAssi() {
    bool cambiati = false;
    for (Asse* a : {&x_, &sinistro_, &destro_}) {
        // The call stands before the `||` on purpose: the other way round, the first axis to
        // change would keep the later ones from being adapted.
        if (a->asse) cambiati = adattaAsse(*a) || cambiati;
    }
    // An axis that changed may have made new lines for its ticks and grid, which need their cache
    // mode set.
    if (cambiati) memorizzaFisse();
}

bool TGrafico::adattaAsse(Asse& a) {
    // Some room above the highest value, so that no marker is cut.
    const double margine = &a != &x_ && a.massimo > 0 ? (a.massimo - a.minimo) / 40 : 0;
    // The margin is a fortieth of the range, and none for the days: values from 0 to 400 are
    // scaled as if they reached 410.
    const TScala s = scalaTonda(a.minimo, a.massimo + margine, a.tacche, a.passoMinimo);
    // A rounded scale stays the same over many days, and then the axis is not touched at all.
    if (a.scala == s) return false;
    // The labels' format first: the axis takes its width from the labels
    // when its range changes. Then the step and the range, in the order
    // that never asks for more ticks than before or after, as a small step
    // on a wide range would: the axis makes its ticks at each change.
    a.asse->setLabelFormat(QStringLiteral("%.%1f").arg(s.decimali));
    // Going from steps of 10 on 0 to 100 to steps of 20 on 0 to 200, the step goes first: 5
    // intervals, then 10. The range first would give 20 for a moment. On the way back the order is
    // reversed. The first scale counts as a greater step.
    const bool passoMaggiore = !a.scala || s.passo > a.scala->passo;
    if (passoMaggiore) a.asse->setTickInterval(s.passo);
    a.asse->setRange(s.minimo, s.massimo);
    if (!passoMaggiore) a.asse->setTickInterval(s.passo);
    a.scala = s;
    return true;
}

// Sets how the chart's lines and rectangles are cached. It reaches only the items present in the
// scene, so it is called again whenever the legend or an axis may have made new ones.
void TGrafico::memorizzaFisse(QGraphicsItem::CacheMode modo) {
    for (QGraphicsItem* i : scene()->items()) {
        switch (i->type()) {
            case QGraphicsLineItem::Type:
            case QGraphicsRectItem::Type: i->setCacheMode(modo); break;
            default: break;  // the series, drawn again every day; texts, whose pictures do not follow their changes
        }
    }
}

// Hides or shows the series of a legend entry and dims the entry to match. Label, brush and pen
// are each copied, changed in opacity alone and set back, so the colours survive any number of
// clicks.
void TGrafico::alterna(QLegendMarker* voce) {
    QAbstractSeries* s = voce->series();
    s->setVisible(!s->isVisible());
    voce->setVisible(true);  // the legend keeps the entry of a hidden series, dimmed
    const int alfa = s->isVisible() ? 255 : 70;
    QBrush etichetta = voce->labelBrush();
    etichetta.setColor(trasparente(etichetta.color(), alfa));
    voce->setLabelBrush(etichetta);
    QBrush pennello = voce->brush();
    pennello.setColor(trasparente(pennello.color(), alfa));
    voce->setBrush(pennello);
    QPen penna = voce->pen();
    penna.setColor(trasparente(penna.color(), alfa));
    voce->setPen(penna);
}

// An area's upper edge holds the height of the whole stack up to it, so its own value is the
// difference: a top of 50 over a base of 30 means 20. The two edges get their points together, so
// one index serves both.
double TGrafico::valore(const Tracciato& t, qsizetype punto) {
    return t.punti->at(punto).y() - (t.base ? t.base->at(punto).y() : 0);
}

QString TGrafico::testoValore(double valore) const {
    return QString::fromStdString(unita_ == Unita::Pezzi ? testoDecimale(valore, 0) : testoEuro(valore));
}

// One line for each visible series with a point on that day, under the day's number. A day with no
// such point gives an empty text, which the caller takes as a sign to hide the tip.
QString TGrafico::testoGiorno(int giorno) const {
    QStringList righe{QStringLiteral("Giorno %1").arg(giorno)};
    for (const Insieme& insieme : insiemi_) {
        for (const Tracciato& t : insieme.tracciati) {
            if (!t.nelGrafico->isVisible()) continue;
            const auto dove = puntoNelGiorno(t.punti, giorno);
            if (!dove) continue;
            QString testo = t.serie.nome + QStringLiteral(": ") + testoValore(valore(t, *dove));
            if (t.serie.cumulata) {
                // The day's share is the total less the one at the point before, or less 0 at the
                // first: 120 after 100 reads as 120, with 20 on the day. A day without a value
                // adds nothing to the sum, so a gap does not spoil the difference.
                const double prima = *dove > 0 ? valore(t, *dove - 1) : 0;
                testo += QStringLiteral(" (%1 nel giorno)").arg(testoValore(valore(t, *dove) - prima));
            }
            righe << testo;
        }
    }
    return righe.size() > 1 ? righe.join(QLatin1Char('\n')) : QString();
}

void TGrafico::mouseMoveEvent(QMouseEvent* evento) {
    QChartView::mouseMoveEvent(evento);
    // The mouse position goes from the view to the scene and then to the chart, the coordinates in
    // which the plot area is given.
    const QPointF nelGrafico = chart()->mapFromScene(mapToScene(evento->position().toPoint()));
    QString testo;
    if (chart()->plotArea().contains(nelGrafico) && !insiemi_.empty() && !insiemi_[0].tracciati.empty()) {
        // Only the day is used, and all the series share that axis, so the first one serves for
        // the conversion even if it is drawn against another vertical axis than the rest.
        const QPointF valore = chart()->mapToValue(nelGrafico, insiemi_[0].tracciati[0].nelGrafico);
        // The nearest day is taken: 12.6 shows day 13.
        testo = testoGiorno(static_cast<int>(std::lround(valore.x())));
    }
    if (testo.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(evento->globalPosition().toPoint(), testo, this);
    }
}

void TGrafico::leaveEvent(QEvent* evento) {
    QChartView::leaveEvent(evento);
    QToolTip::hideText();
}

QByteArray TGrafico::immagine(FormatoImmagine formato) {
    QByteArray dati;
    QBuffer uscita(&dati);
    uscita.open(QIODevice::WriteOnly);
    if (formato == FormatoImmagine::Png) {
        // A copy of the widget as it shows on screen, so series hidden from the legend are missing
        // here too.
        grab().save(&uscita, "PNG");
        return dati;
    }
    QSvgGenerator disegno;
    disegno.setOutputDevice(&uscita);
    // The drawing's size and its view box are equal, so one unit in it is one pixel of the widget.
    disegno.setSize(size());
    disegno.setViewBox(rect());
    disegno.setTitle(chart()->title());
    memorizzaFisse(QGraphicsItem::NoCache);  // texts and lines in the drawing, not pictures of them
    QPainter pittore(&disegno);
    render(&pittore);
    // The generator completes its output when painting ends, so this must come before the bytes
    // are returned.
    pittore.end();
    // Gives the lines and rectangles their usual cache mode back for the screen.
    memorizzaFisse();
    return dati;
}

// The charts.

TGraficoScorte::TGraficoScorte()
    : TGrafico("scorte", QStringLiteral("Scorte a fine giorno e merce in viaggio"), Unita::Pezzi,
               QStringLiteral("Pezzi")) {
    // The advisor's stocks in a lighter shade of the run's.
    std::vector<TSerie> serie, consigliere;
    // Run and comparison are built side by side from the same field, so each site's two lines
    // differ only in shade and name.
    for (const RigaSito& s : siti) {
        serie.push_back({nome("Scorta", s), TSerie::Tipo::Linea, s.aspetto, delSito(s, &TSitoGiorno::scorta)});
        consigliere.push_back({QStringLiteral("%1 (consigliere)").arg(nome("Scorta", s)), TSerie::Tipo::Linea,
                               {chiaro(s.aspetto.colore), s.aspetto.tratto}, delSito(s, &TSitoGiorno::scorta)});
    }
    // The warehouse's incoming goods come from row 0 alone, while those of the shops are summed
    // and have no point on a day when one shop's figure is missing.
    serie.push_back({QStringLiteral("In viaggio verso il magazzino"), TSerie::Tipo::Linea,
                     {nero, Qt::DashDotDotLine}, delSito(siti[0], &TSitoGiorno::inViaggio)});
    serie.push_back({QStringLiteral("In viaggio verso i negozi"), TSerie::Tipo::Linea, {azzurro, Qt::SolidLine},
                     deiNegozi(&TSitoGiorno::inViaggio)});
    aggiungiInsieme(std::move(serie));
    // Handed over apart from the chart's own group, which was added just above and so is number 0,
    // as confronta expects.
    impostaConfronto(std::move(consigliere));
}

TGraficoDomanda::TGraficoDomanda()
    : TGrafico("domanda", QStringLiteral("Domanda e vendite dei negozi, cumulate"), Unita::Pezzi,
               QStringLiteral("Pezzi dal primo giorno"), QStringLiteral("Pezzi persi nel giorno")) {
    std::vector<TSerie> venduti, domanda, persi;
    for (const RigaSito& s : siti) {
        // The warehouse has no demand of its own to draw.
        if (!negozio(s)) continue;
        // The sales in a lighter shade of the demand's line, under it: they
        // part where demand went unserved.
        venduti.push_back({nome("Venduti", s), TSerie::Tipo::Linea, {chiaro(s.aspetto.colore), s.aspetto.tratto},
                           delSito(s, &TSitoGiorno::venduti), false, true});
        domanda.push_back(
            {nome("Domanda", s), TSerie::Tipo::Linea, s.aspetto, delSito(s, &TSitoGiorno::domanda), false, true});
        // The lost pieces are counted day by day against the right axis, not cumulated, and a day
        // without losses gets no marker.
        persi.push_back({nome("Persi", s), TSerie::Tipo::Punti, s.aspetto,
                         soloSePositivo(delSito(s, &TSitoGiorno::perse)), true});
    }
    // The series are joined by kind rather than by shop, so that all the sales come before all the
    // demand lines and the markers come last.
    std::vector<TSerie> serie = std::move(venduti);
    for (std::vector<TSerie>* v : {&domanda, &persi}) std::move(v->begin(), v->end(), std::back_inserter(serie));
    aggiungiInsieme(std::move(serie));
}

TGraficoOrdini::TGraficoOrdini()
    : TGrafico("ordini", QStringLiteral("Ordini e domanda: l'effetto frusta"), Unita::Pezzi, QStringLiteral("Pezzi")) {
    // Here the values are those of each day, not sums: the swings of the orders can be compared
    // with those of the demand, which a running total would smooth away.
    aggiungiInsieme({
        {QStringLiteral("Domanda dei negozi"), TSerie::Tipo::Linea, {nero, Qt::SolidLine},
         deiNegozi(&TSitoGiorno::domanda)},
        {QStringLiteral("Ordini dei negozi"), TSerie::Tipo::Linea, {blu, Qt::DashLine},
         deiNegozi(&TSitoGiorno::ordinati)},
        {QStringLiteral("Ordine del magazzino"), TSerie::Tipo::Linea, {vermiglio, Qt::DashDotLine},
         delSito(siti[0], &TSitoGiorno::ordinati)},
    });
}

TGraficoDenaro::TGraficoDenaro()
    : TGrafico("denaro", QStringLiteral("Ricavi, costi e profitto dal primo giorno"), Unita::Euro,
               QStringLiteral("Euro dal primo giorno")) {
    // The revenue over the costs stacked: the gap between them is the profit.
    using T = TSerie::Tipo;
    // The three costs are stacked in the order listed. Costs and revenue are daily amounts summed
    // as they are drawn; the profit is drawn just as the record holds it, with no summing here.
    aggiungiInsieme({
        {QStringLiteral("Costo acquisto"), T::Pila, {vermiglio, Qt::SolidLine},
         euroDi(&TGiornoRegistro::acquisti), false, true},
        {QStringLiteral("Costo ordini"), T::Pila, {azzurro, Qt::DashLine},
         euroDi(&TGiornoRegistro::ordini), false, true},
        {QStringLiteral("Costo mantenimento"), T::Pila, {porpora, Qt::DotLine},
         euroDi(&TGiornoRegistro::mantenimento), false, true},
        {QStringLiteral("Ricavi"), T::Linea, {verdeAzzurro, Qt::SolidLine}, euroDi(&TGiornoRegistro::ricavi), false,
         true},
        {QStringLiteral("Profitto cumulato"), T::Linea, {blu, Qt::DashDotLine}, euroDi(&TGiornoRegistro::profitto)},
    });
    // Reads the same field as the profit line above, but from the days passed to confronta.
    impostaConfronto({{QStringLiteral("Profitto cumulato del consigliere"), T::Linea, {nero, Qt::SolidLine},
                       euroDi(&TGiornoRegistro::profitto)}});
}

}  // namespace sim
