// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Piano.h"

#include <QAccessibleWidget>
#include <QAreaSeries>
#include <QGraphicsLineItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "Controlli.h"
#include "DisegnoSerie.h"
#include "InterazionePiano.h"
#include "VoceSerie.h"

namespace sim {

namespace {

/// The place of a series' point on a day: its last one there.
std::optional<qsizetype> puntoNelGiorno(const QList<QPointF>& punti, int giorno) {
    // The test comes before the decrement, so an empty list never enters the loop and index 0 is
    // still looked at.
    for (qsizetype i = punti.size(); i-- > 0;) {
        if (punti[i].x() == giorno) return i;
    }
    return std::nullopt;
}

/// What an assistive technology reads of a plot: a chart, named by its
/// title, described by its summary, made when it is asked for.
class TAccessibilePiano : public QAccessibleWidget {
public:
    explicit TAccessibilePiano(TPiano* piano) : QAccessibleWidget(piano, QAccessible::Chart) {}
    // Only the description is made here. Other requests go to the base class, which answers the
    // name with the one set by `setAccessibleName`.
    QString text(QAccessible::Text testo) const override {
        if (testo == QAccessible::Description) return static_cast<const TPiano*>(widget())->riassunto();
        return QAccessibleWidget::text(testo);
    }
};

// Qt offers this factory class names of all kinds. Null for the others leaves them to the
// remaining factories, and the name test is what makes the `static_cast` below valid.
QAccessibleInterface* accessibile(const QString& classe, QObject* oggetto) {
    if (classe != QLatin1String(TPiano::staticMetaObject.className())) return nullptr;
    return new TAccessibilePiano(static_cast<TPiano*>(oggetto));
}

/// The cursor's line stands over the series, under the legend.
constexpr qreal zCursore = 5;

}  // namespace

// The first value sets both extremes. After that the comparisons are strict, so a tie keeps the
// earlier day: 5, 3, 3 on days 1 to 3 gives the minimum 3 on day 2.
void TPiano::Estremi::aggiungi(int giorno, double valore) {
    if (vuoti || valore < minimo) {
        minimo = valore;
        giornoMinimo = giorno;
    }
    if (vuoti || valore > massimo) {
        massimo = valore;
        giornoMassimo = giorno;
    }
    ultimo = valore;
    vuoti = false;
}

TPiano::TPiano(const TDefinizionePiano& definizione) : titolo_(definizione.titolo), unita_(definizione.unita) {
    x_.tacche = 10;
    y_.passoMinimo = unita_ == Unita::Euro ? 0.01 : 1;
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(titolo_);
    [[maybe_unused]] static const bool fabbrica = (QAccessible::installFactory(accessibile), true);
    // A day changes only where its points are drawn: the view paints that
    // much. The scene keeps no index of its few items' places.
    scene()->setItemIndexMethod(QGraphicsScene::NoIndex);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    QChart* c = chart();
    c->setTitle(titolo_);
    c->setTitleFont(carattere({14}));
    c->setLocale(QLocale(QLocale::Italian, QLocale::Italy));  // thousands grouped: "150.000"
    c->setLocalizeNumbers(true);
    c->setBackgroundRoundness(0);
    c->setMargins(QMargins(4, 4, 4, 4));
    c->legend()->setAlignment(Qt::AlignRight);
    c->legend()->setFont(carattere({12}));
    c->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    creaAsse(x_, QStringLiteral("Giorno"), Qt::AlignBottom);
    creaAsse(y_, definizione.asse, Qt::AlignLeft);
    disegno_ = new TDisegnoSerie(c, x_.asse, y_.asse);
    lineaCursore_ = new QGraphicsLineItem(c);
    lineaCursore_->setPen(QPen(QColor(0x40, 0x40, 0x40), 1, Qt::DashLine));
    lineaCursore_->setZValue(zCursore);
    lineaCursore_->hide();
    connect(c, &QChart::plotAreaChanged, this, [this] {
        disegno_->rifai();
        posizionaSegni();
    });
    new TInterazionePiano(this);
    adattaAssi();
    aggiungiInsieme(definizione.serie);
    serieConfronto_ = definizione.confronto;
}

void TPiano::creaAsse(Asse& a, const QString& titolo, Qt::Alignment lato) {
    a.asse = new QValueAxis(chart());
    a.asse->setTitleText(titolo);
    a.asse->setTitleFont(carattere({12}));
    a.asse->setLabelsFont(carattere({11}));
    // Dynamic ticks stand at multiples of the step counted from the anchor, not from the start of
    // the range: with step 5, days 3 to 17 get ticks at 5, 10 and 15.
    a.asse->setTickType(QValueAxis::TicksDynamic);
    a.asse->setTickAnchor(0);
    chart()->addAxis(a.asse, lato);
}

std::size_t TPiano::aggiungiInsieme(std::vector<TSerie> serie) {
    Insieme insieme;
    for (TSerie& s : serie) {
        // The series must be in the chart before it can be attached to the chart's axes, and its
        // legend markers exist only from then on.
        QAbstractSeries* v = voceDellaSerie(s, this);
        chart()->addSeries(v);
        v->attachAxis(x_.asse);
        v->attachAxis(y_.asse);
        for (QLegendMarker* m : chart()->legend()->markers(v)) {
            if (s.tipo == TSerie::Tipo::Pila) m->setShape(QLegend::MarkerShapeRectangle);
            connect(m, &QLegendMarker::clicked, this, [this, m] { alterna(m); });
        }
        // The type is read here because the next statement moves `s` away. The number returned is
        // kept as the key to the series' points in the drawing.
        const std::size_t disegno = disegno_->aggiungi(v, s.tipo);
        insieme.tracciati.push_back({std::move(s), v, disegno, 0, {}});
    }
    insiemi_.push_back(std::move(insieme));
    return insiemi_.size() - 1;
}

void TPiano::togliInsiemi(std::size_t quanti) {
    if (insiemi_.size() <= quanti) return;
    std::size_t prima = 0;  // the first series drawn of the sets taken out
    // Series are numbered in the drawing in the order of their sets, so the count of those kept is
    // the number of the first to go: with 3 series in set 0 and `quanti` 1, it is 3.
    for (std::size_t i = 0; i < quanti; ++i) prima += insiemi_[i].tracciati.size();
    disegno_->togli(prima);
    for (std::size_t i = quanti; i < insiemi_.size(); ++i) {
        for (Tracciato& t : insiemi_[i].tracciati) {
            // `removeSeries` hands ownership back to the caller, hence the explicit deletes. The
            // edges are reached through the area, so they go before it.
            chart()->removeSeries(t.nelGrafico);
            // An area owns neither of its edges.
            if (auto* area = qobject_cast<QAreaSeries*>(t.nelGrafico)) {
                delete area->upperSeries();
                delete area->lowerSeries();
            }
            delete t.nelGrafico;
        }
    }
    insiemi_.resize(quanti);
    rimisura();
    adattaAssi();
}

void TPiano::confronta(const TGiornale& giornale, const std::vector<TGiornoRegistro>* consigliere) {
    if (serieConfronto_.empty()) return;
    if (!consigliere) return togliInsiemi(1);
    if (insiemi_.size() < 2) aggiungiInsieme(serieConfronto_);
    // The reference is taken after the set may have been added: `push_back` can move the sets and
    // would leave an earlier reference dangling.
    Insieme& s = insiemi_[1];
    const TCursoreGiornale::TNovita novita = s.cursore.avanza(giornale);
    if (!novita.daCapo && novita.da == giornale.size()) return;
    // The advisor's ledger is computed again as a whole, so days already drawn may have changed
    // too and adding only the latest would not do.
    ridisegna(s, *consigliere);
    rimisura();
    mostraAggiunti();
}

// Stacked series pile up in the order of the set: values 30 and 20 give (30, base 0) and (50, base
// 30). A series without a value on the day is skipped and does not raise the pile.
template <class Punto>
void TPiano::perOgniPunto(Insieme& insieme, const TGiornoRegistro& g, Punto&& punto) {
    double pila = 0;
    for (Tracciato& t : insieme.tracciati) {
        std::optional<double> v = t.serie.valore(g);
        if (!v) continue;
        // The running sum lives in the series, so each day must pass through here once and in
        // order, starting from a sum of 0: 10 and then 5 give points at 10 and 15.
        if (t.serie.cumulata) v = t.somma += *v;
        if (t.serie.tipo != TSerie::Tipo::Pila) {
            punto(t, *v, 0.0);
            continue;
        }
        punto(t, pila + *v, pila);
        pila += *v;
    }
}

void TPiano::mostra(std::size_t insieme, const TGiornale& giornale, const std::vector<TGiornoRegistro>& giorni) {
    Insieme& s = insiemi_[insieme];
    const bool daCapo = s.cursore.avanza(giornale).daCapo;
    const std::size_t nuovi = daCapo ? 0 : s.giorni;
    if (daCapo) {
        ridisegna(s, giorni);
        rimisura();
    } else {
        for (std::size_t i = s.giorni; i < giorni.size(); ++i) aggiungiGiorno(s, giorni[i]);
        s.giorni = giorni.size();
    }
    const std::size_t segni = cambi_.segni().size();
    if (insieme == 0) cambi_.mostra(giorni, nuovi);  // the changes of the plot's own run
    mostraAggiunti();
    // Marks made anew are placed; the others the axis placed when it changed.
    if (daCapo || cambi_.segni().size() != segni) posizionaSegni();
}

void TPiano::mostraAggiunti() {
    // A new scale moves the points already drawn, so everything is drawn again; with the same
    // scale the new points are enough.
    if (adattaAssi()) {
        disegno_->rifai();
    } else {
        disegno_->mostraNuovi();
    }
}

void TPiano::aggiungiPunto(Tracciato& t, int giorno, double y, double base) {
    disegno_->aggiungiPunto(t.disegno, QPointF(giorno, y), base);
    // The extremes record the series' own value, not its height in the pile: a point at 50 on a
    // base of 30 counts as 20.
    t.estremi.aggiungi(giorno, y - base);
}

void TPiano::aggiungiGiorno(Insieme& insieme, const TGiornoRegistro& g) {
    insieme.ultimoGiorno = g.giorno;
    // Done apart from the points, so that a day on which no series has a value still lengthens the
    // day axis.
    x_.massimo = std::max<double>(x_.massimo, g.giorno);
    perOgniPunto(insieme, g, [&](Tracciato& t, double y, double base) {
        aggiungiPunto(t, g.giorno, y, base);
        estendi(t, QPointF(g.giorno, y), base);
    });
}

void TPiano::ridisegna(Insieme& insieme, const std::vector<TGiornoRegistro>& giorni) {
    // Sums and extremes build up point by point, so they must be cleared with the points or the
    // old days would count twice. The axis extents are left alone: callers run `rimisura`
    // afterwards.
    for (Tracciato& t : insieme.tracciati) {
        disegno_->svuota(t.disegno);
        t.somma = 0;
        t.estremi = {};
    }
    for (const TGiornoRegistro& g : giorni) {
        perOgniPunto(insieme, g, [&](Tracciato& t, double y, double base) { aggiungiPunto(t, g.giorno, y, base); });
    }
    insieme.giorni = giorni.size();
    insieme.ultimoGiorno = giorni.empty() ? 0 : giorni.back().giorno;
}

bool TPiano::mostrato(double giorno) const { return !giorni_ || (giorno >= giorni_->da && giorno <= giorni_->a); }

void TPiano::estendi(const Tracciato& t, QPointF punto, double base) {
    // The day axis spans every day; the value axis what is shown of it.
    x_.minimo = std::min(x_.minimo, punto.x());
    x_.massimo = std::max(x_.massimo, punto.x());
    // A hidden series, or a day outside those shown, has already counted for the day axis but must
    // not stretch the value axis.
    if (!t.nelGrafico->isVisible() || !mostrato(punto.x())) return;
    y_.minimo = std::min({y_.minimo, punto.y(), base});
    y_.massimo = std::max({y_.massimo, punto.y(), base});
}

void TPiano::rimisura() {
    // `estendi` only ever widens, so an extent can shrink only by starting again from 0. Starting
    // there also keeps zero in it: values from 5 to 8 give 0 to 8.
    for (Asse* a : {&x_, &y_}) a->minimo = a->massimo = 0;
    for (const Insieme& insieme : insiemi_) {
        x_.massimo = std::max<double>(x_.massimo, insieme.ultimoGiorno);
        for (const Tracciato& t : insieme.tracciati) {
            const QList<QPointF>& punti = disegno_->punti(t.disegno);
            const QList<QPointF>& basi = disegno_->basi(t.disegno);
            for (qsizetype i = 0; i < punti.size(); ++i) estendi(t, punti[i], basi.isEmpty() ? 0 : basi[i].y());
        }
    }
}

bool TPiano::adattaAssi() {
    // The result is kept first and the value axis is fitted on the left of `||`, so a change of
    // the day axis cannot short-circuit the other fitting.
    const bool x = adattaAsse(x_, giorni_);
    return adattaAsse(y_) || x;
}

bool TPiano::adattaAsse(Asse& a, std::optional<TGiorni> esatta) {
    // Some room above the highest value, so that no marker is cut.
    const double margine = &a != &x_ && a.massimo > 0 ? (a.massimo - a.minimo) / 40 : 0;
    TScala s = esatta ? scalaTonda(esatta->da, esatta->a, a.tacche, a.passoMinimo)
                      : scalaTonda(a.minimo, a.massimo + margine, a.tacche, a.passoMinimo);
    if (esatta) {
        s.minimo = esatta->da;
        s.massimo = esatta->a;
    }
    if (a.scala == s) return false;
    // The labels' format first: the axis takes its width from the labels
    // when its range changes. Then the step and the range, in the order
    // that never asks for more ticks than before or after, as a small step
    // on a wide range would: the axis makes its ticks at each change.
    a.asse->setLabelFormat(QStringLiteral("%.%1f").arg(s.decimali));
    const bool passoMaggiore = !a.scala || s.passo > a.scala->passo;
    if (passoMaggiore) a.asse->setTickInterval(s.passo);
    a.asse->setRange(s.minimo, s.massimo);
    if (!passoMaggiore) a.asse->setTickInterval(s.passo);
    a.scala = s;
    if (&a == &x_) posizionaSegni();
    return true;
}

void TPiano::mostraGiorni(std::optional<TGiorni> giorni) {
    if (giorni_ == giorni) return;
    giorni_ = giorni;
    // The value extent counts only the days shown, so it must be measured again before the axes
    // are fitted.
    rimisura();
    if (adattaAssi()) disegno_->rifai();
}

void TPiano::alterna(QLegendMarker* voce) {
    QAbstractSeries* s = voce->series();
    s->setVisible(!s->isVisible());
    attenuaVoce(voce, s->isVisible());
    // The value axis must forget a series just hidden, or take in one shown again. The stored
    // bases are not recomputed here, so the areas above a hidden one keep their place.
    rimisura();
    adattaAssi();
    disegno_->rifai();
}

double TPiano::valore(const Tracciato& t, qsizetype punto) const {
    const QList<QPointF>& basi = disegno_->basi(t.disegno);
    return disegno_->punti(t.disegno)[punto].y() - (basi.isEmpty() ? 0 : basi[punto].y());
}

QString TPiano::testoGiorno(int giorno) const {
    QStringList righe{QStringLiteral("Giorno %1").arg(giorno)};
    for (const Insieme& insieme : insiemi_) {
        for (const Tracciato& t : insieme.tracciati) {
            if (!t.nelGrafico->isVisible()) continue;
            const auto dove = puntoNelGiorno(disegno_->punti(t.disegno), giorno);
            if (!dove) continue;
            QString testo = t.serie.nome + QStringLiteral(": ") + testoQuantita(valore(t, *dove), unita_);
            if (t.serie.cumulata) {
                // The day's own amount is the step from the previous point, whichever day that
                // was: 15 after 10 reads as 5. The first point is measured from 0.
                const double prima = *dove > 0 ? valore(t, *dove - 1) : 0;
                testo += QStringLiteral(" (%1 nel giorno)").arg(testoQuantita(valore(t, *dove) - prima, unita_));
            }
            righe << testo;
        }
    }
    // With the heading alone no visible series has a point on the day, and the empty text says so.
    return righe.size() > 1 ? righe.join(QLatin1Char('\n')) : QString();
}

std::optional<TGiorni> TPiano::giorniConPunti() const {
    if (x_.massimo < 1) return std::nullopt;
    // The day extent starts from 0, which is no day of the run, so the first day is raised to 1.
    return TGiorni{static_cast<int>(std::max(x_.minimo, 1.0)), static_cast<int>(x_.massimo)};
}

QString TPiano::riassunto() const {
    const std::optional<TGiorni> giorni = giorniConPunti();
    if (!giorni) return titolo_ + QStringLiteral(": nessun giorno ancora.");
    QStringList frasi{QStringLiteral("%1, giorni da %2 a %3").arg(titolo_).arg(giorni->da).arg(giorni->a)};
    if (giorni_) frasi.back() += QStringLiteral(", mostrati da %1 a %2").arg(giorni_->da).arg(giorni_->a);
    for (const Insieme& insieme : insiemi_) {
        for (const Tracciato& t : insieme.tracciati) {
            // These extremes cover every day of the series, even while the plot shows only some of
            // them.
            const Estremi& e = t.estremi;
            if (!t.nelGrafico->isVisible() || e.vuoti) continue;
            frasi << QStringLiteral("%1: ultimo %2, minimo %3 al giorno %4, massimo %5 al giorno %6")
                         .arg(t.serie.nome, testoQuantita(e.ultimo, unita_), testoQuantita(e.minimo, unita_))
                         .arg(e.giornoMinimo)
                         .arg(testoQuantita(e.massimo, unita_))
                         .arg(e.giornoMassimo);
        }
    }
    return frasi.join(QStringLiteral(". ")) + QLatin1Char('.');
}

// Sets are searched in order, so if two share a name the run's own series, in set 0, is found
// first. The pointer holds only until the sets change.
const TPiano::Tracciato* TPiano::tracciato(const QString& nome) const {
    for (const Insieme& insieme : insiemi_) {
        for (const Tracciato& t : insieme.tracciati) {
            if (t.serie.nome == nome) return &t;
        }
    }
    return nullptr;
}

std::optional<QList<QPointF>> TPiano::punti(const QString& nome, bool base) const {
    const Tracciato* t = tracciato(nome);
    if (!t) return std::nullopt;
    // A series without bases gives an empty list here, distinct from the `nullopt` of an unknown
    // name.
    return base ? disegno_->basi(t->disegno) : disegno_->punti(t->disegno);
}

std::optional<double> TPiano::giornoIn(QPoint vista) const {
    const QPointF nelGrafico = chart()->mapFromScene(mapToScene(vista));
    const QRectF area = chart()->plotArea();
    if (!area.contains(nelGrafico) || area.width() <= 0) return std::nullopt;
    // A linear map from pixels to days, with a fraction left for the caller to round: on an area
    // from x 50, 400 wide, with days 0 to 20, x 150 gives day 5.
    return x_.asse->min() + (nelGrafico.x() - area.left()) / area.width() * (x_.asse->max() - x_.asse->min());
}

void TPiano::segnaGiorno(std::optional<int> giorno) {
    cursore_ = giorno;
    posizionaSegni();
}

void TPiano::posizionaSegni() {
    if (!lineaCursore_) return;
    const QRectF area = chart()->plotArea();
    const double da = x_.asse->min(), a = x_.asse->max();
    cambi_.posiziona(da, a);
    if (!cursore_ || *cursore_ < da || *cursore_ > a || a <= da) return lineaCursore_->hide();
    const qreal x = std::round(area.left() + (*cursore_ - da) / (a - da) * area.width()) + 0.5;
    lineaCursore_->setLine(x, area.top(), x, area.bottom());
    lineaCursore_->show();
}

}  // namespace sim
