// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Grafico.h"

#include <QAreaSeries>
#include <QBuffer>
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
#include "DisegnoSerie.h"
#include "model/analisi/Indicatori.h"

namespace sim {

namespace {

QColor trasparente(QColor c, int alfa) {
    c.setAlpha(alfa);
    return c;
}

/// The pen of a line: one pixel wide, its dashes long enough to tell apart.
/// Such a line is drawn directly; a wider one is first cut into a shape,
/// many times slower.
QPen penna(const TAspetto& a) {
    QPen p(a.colore, 1, a.tratto, Qt::FlatCap, Qt::BevelJoin);
    switch (a.tratto) {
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
std::optional<qsizetype> puntoNelGiorno(const QList<QPointF>& punti, int giorno) {
    for (qsizetype i = punti.size(); i-- > 0;) {
        if (punti[i].x() == giorno) return i;
    }
    return std::nullopt;
}

}  // namespace

TScala scalaTonda(double minimo, double massimo, int tacche, double passoMinimo) {
    const double grezzo = std::max((massimo - minimo) / tacche, passoMinimo);
    const double potenza = std::pow(10.0, std::floor(std::log10(grezzo)));
    double passo = 10 * potenza;
    for (const double m : {1.0, 2.0, 5.0}) {
        if (m * potenza >= grezzo * (1 - 1e-9)) {
            passo = m * potenza;
            break;
        }
    }
    TScala s{std::floor(minimo / passo + 1e-9) * passo, std::ceil(massimo / passo - 1e-9) * passo, passo, 0};
    if (s.massimo <= s.minimo) s.massimo = s.minimo + passo;
    s.decimali = std::max(0, static_cast<int>(-std::floor(std::log10(passo) + 1e-9)));
    return s;
}

TGrafico::TGrafico(const TDefinizioneGrafico& definizione) : unita_(definizione.unita) {
    x_.tacche = 10;
    sinistro_.passoMinimo = destro_.passoMinimo = unita_ == Unita::Euro ? 0.01 : 1;
    setObjectName(QLatin1String(definizione.nome));
    setRenderHint(QPainter::Antialiasing);
    // A day changes only where its points are drawn: the view paints that
    // much. The scene keeps no index of its few items' places.
    scene()->setItemIndexMethod(QGraphicsScene::NoIndex);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    QChart* c = chart();
    c->setTitle(definizione.titolo);
    c->setTitleFont(carattere({16}));
    c->setLocale(italiano());
    c->setLocalizeNumbers(true);
    c->setBackgroundRoundness(0);
    c->setMargins(QMargins(4, 4, 4, 4));
    c->legend()->setAlignment(Qt::AlignRight);
    c->legend()->setFont(carattere({12}));
    c->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    creaAsse(x_, QStringLiteral("Giorno"), Qt::AlignBottom);
    creaAsse(sinistro_, definizione.asseSinistro, Qt::AlignLeft);
    if (!definizione.asseDestro.isEmpty()) creaAsse(destro_, definizione.asseDestro, Qt::AlignRight);
    disegno_ = new TDisegnoSerie(c, x_.asse, sinistro_.asse, destro_.asse);
    connect(c, &QChart::plotAreaChanged, this, [this] { disegno_->rifai(); });
    adattaAssi();
    aggiungiInsieme(definizione.serie);
    serieConfronto_ = definizione.confronto;
}

void TGrafico::creaAsse(Asse& a, const QString& titolo, Qt::Alignment lato) {
    a.asse = new QValueAxis(chart());
    a.asse->setTitleText(titolo);
    a.asse->setTitleFont(carattere({12}));
    a.asse->setLabelsFont(carattere({11}));
    a.asse->setTickType(QValueAxis::TicksDynamic);
    a.asse->setTickAnchor(0);
    chart()->addAxis(a.asse, lato);
}

QAbstractSeries* TGrafico::voce(const TSerie& serie) {
    const TAspetto& a = serie.aspetto;
    QAbstractSeries* s = nullptr;
    switch (serie.tipo) {
        case TSerie::Tipo::Linea: {
            auto* linea = new QLineSeries(this);
            linea->setPen(penna(a));
            s = linea;
            break;
        }
        case TSerie::Tipo::Punti: {
            auto* punti = new QScatterSeries(this);
            punti->setMarkerShape(a.forma);
            punti->setMarkerSize(10);
            punti->setColor(a.colore);
            punti->setBorderColor(Qt::white);
            s = punti;
            break;
        }
        case TSerie::Tipo::Pila: {
            auto* area = new QAreaSeries(new QLineSeries(this), new QLineSeries(this));
            area->setPen(penna(a));
            area->setBrush(chiaro(a.colore));
            s = area;
            break;
        }
    }
    s->setName(serie.nome);
    return s;
}

std::size_t TGrafico::aggiungiInsieme(std::vector<TSerie> serie) {
    Insieme insieme;
    for (TSerie& s : serie) {
        QAbstractSeries* v = voce(s);
        chart()->addSeries(v);
        v->attachAxis(x_.asse);
        v->attachAxis(s.asseDestro ? destro_.asse : sinistro_.asse);
        for (QLegendMarker* m : chart()->legend()->markers(v)) {
            if (s.tipo == TSerie::Tipo::Pila) m->setShape(QLegend::MarkerShapeRectangle);
            connect(m, &QLegendMarker::clicked, this, [this, m] { alterna(m); });
        }
        const std::size_t disegno = disegno_->aggiungi(v, s.tipo, s.asseDestro);
        insieme.tracciati.push_back({std::move(s), v, disegno});
    }
    insiemi_.push_back(std::move(insieme));
    return insiemi_.size() - 1;
}

void TGrafico::togliInsiemi(std::size_t quanti) {
    if (insiemi_.size() <= quanti) return;
    std::size_t prima = 0;  // the first series drawn of the sets taken out
    for (std::size_t i = 0; i < quanti; ++i) prima += insiemi_[i].tracciati.size();
    disegno_->togli(prima);
    for (std::size_t i = quanti; i < insiemi_.size(); ++i) {
        for (Tracciato& t : insiemi_[i].tracciati) {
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

void TGrafico::confronta(const TGiornale& giornale, const std::vector<TGiornoRegistro>* consigliere) {
    if (serieConfronto_.empty()) return;
    if (!consigliere) return togliInsiemi(1);
    if (insiemi_.size() < 2) aggiungiInsieme(serieConfronto_);
    Insieme& s = insiemi_[1];
    const TCursoreGiornale::TNovita novita = s.cursore.avanza(giornale);
    if (!novita.daCapo && novita.da == giornale.size()) return;
    ridisegna(s, *consigliere);
    rimisura();
    mostraAggiunti();
}

template <class Punto>
void TGrafico::perOgniPunto(Insieme& insieme, const TGiornoRegistro& g, Punto&& punto) {
    double pila = 0;
    for (std::size_t i = 0; i < insieme.tracciati.size(); ++i) {
        Tracciato& t = insieme.tracciati[i];
        std::optional<double> v = t.serie.valore(g);
        if (!v) continue;
        if (t.serie.cumulata) v = t.somma += *v;
        if (t.serie.tipo != TSerie::Tipo::Pila) {
            punto(i, *v, 0.0);
            continue;
        }
        punto(i, pila + *v, pila);
        pila += *v;
    }
}

void TGrafico::mostra(std::size_t insieme, const TGiornale& giornale, const std::vector<TGiornoRegistro>& giorni) {
    Insieme& s = insiemi_[insieme];
    if (s.cursore.avanza(giornale).daCapo) {
        ridisegna(s, giorni);
        rimisura();
    } else {
        for (std::size_t i = s.giorni; i < giorni.size(); ++i) aggiungiGiorno(s, giorni[i]);
        s.giorni = giorni.size();
    }
    mostraAggiunti();
}

void TGrafico::mostraAggiunti() {
    if (adattaAssi()) {
        disegno_->rifai();
    } else {
        disegno_->mostraNuovi();
    }
}

void TGrafico::aggiungiGiorno(Insieme& insieme, const TGiornoRegistro& g) {
    perOgniPunto(insieme, g, [&](std::size_t i, double y, double base) {
        const Tracciato& t = insieme.tracciati[i];
        disegno_->aggiungiPunto(t.disegno, QPointF(g.giorno, y), base);
        estendi(g.giorno, y, t.serie.asseDestro);
        estendi(g.giorno, base, t.serie.asseDestro);
    });
}

void TGrafico::ridisegna(Insieme& insieme, const std::vector<TGiornoRegistro>& giorni) {
    for (Tracciato& t : insieme.tracciati) {
        disegno_->svuota(t.disegno);
        t.somma = 0;
    }
    for (const TGiornoRegistro& g : giorni) {
        perOgniPunto(insieme, g, [&](std::size_t i, double y, double base) {
            disegno_->aggiungiPunto(insieme.tracciati[i].disegno, QPointF(g.giorno, y), base);
        });
    }
    insieme.giorni = giorni.size();
}

void TGrafico::estendi(double giorno, double y, bool asseDestro) {
    x_.minimo = std::min(x_.minimo, giorno);
    x_.massimo = std::max(x_.massimo, giorno);
    Asse& a = asseDestro ? destro_ : sinistro_;
    a.minimo = std::min(a.minimo, y);
    a.massimo = std::max(a.massimo, y);
}

void TGrafico::rimisura() {
    for (Asse* a : {&x_, &sinistro_, &destro_}) a->minimo = a->massimo = 0;
    for (const Insieme& insieme : insiemi_) {
        for (const Tracciato& t : insieme.tracciati) {
            for (const bool base : {false, true}) {
                const QList<QPointF>& punti = base ? disegno_->basi(t.disegno) : disegno_->punti(t.disegno);
                for (const QPointF& p : punti) estendi(p.x(), p.y(), t.serie.asseDestro);
            }
        }
    }
}

bool TGrafico::adattaAssi() {
    bool cambiati = false;
    for (Asse* a : {&x_, &sinistro_, &destro_}) {
        if (a->asse) cambiati = adattaAsse(*a) || cambiati;
    }
    return cambiati;
}

bool TGrafico::adattaAsse(Asse& a) {
    // Some room above the highest value, so that no marker is cut.
    const double margine = &a != &x_ && a.massimo > 0 ? (a.massimo - a.minimo) / 40 : 0;
    const TScala s = scalaTonda(a.minimo, a.massimo + margine, a.tacche, a.passoMinimo);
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
    return true;
}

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
    disegno_->rifai();
}

double TGrafico::valore(const Tracciato& t, qsizetype punto) const {
    const QList<QPointF>& basi = disegno_->basi(t.disegno);
    return disegno_->punti(t.disegno)[punto].y() - (basi.isEmpty() ? 0 : basi[punto].y());
}

QString TGrafico::testoValore(double valore) const {
    return QString::fromStdString(unita_ == Unita::Pezzi ? testoCifra(valore, Cifra::Pezzi) : testoEuro(valore));
}

QString TGrafico::testoGiorno(int giorno) const {
    QStringList righe{QStringLiteral("Giorno %1").arg(giorno)};
    for (const Insieme& insieme : insiemi_) {
        for (const Tracciato& t : insieme.tracciati) {
            if (!t.nelGrafico->isVisible()) continue;
            const auto dove = puntoNelGiorno(disegno_->punti(t.disegno), giorno);
            if (!dove) continue;
            QString testo = t.serie.nome + QStringLiteral(": ") + testoValore(valore(t, *dove));
            if (t.serie.cumulata) {
                const double prima = *dove > 0 ? valore(t, *dove - 1) : 0;
                testo += QStringLiteral(" (%1 nel giorno)").arg(testoValore(valore(t, *dove) - prima));
            }
            righe << testo;
        }
    }
    return righe.size() > 1 ? righe.join(QLatin1Char('\n')) : QString();
}

const TGrafico::Tracciato* TGrafico::tracciato(const QString& nome) const {
    for (const Insieme& insieme : insiemi_) {
        for (const Tracciato& t : insieme.tracciati) {
            if (t.serie.nome == nome) return &t;
        }
    }
    return nullptr;
}

std::optional<QList<QPointF>> TGrafico::punti(const QString& nome, bool base) const {
    const Tracciato* t = tracciato(nome);
    if (!t) return std::nullopt;
    return base ? disegno_->basi(t->disegno) : disegno_->punti(t->disegno);
}

void TGrafico::mouseMoveEvent(QMouseEvent* evento) {
    QChartView::mouseMoveEvent(evento);
    const QPointF nelGrafico = chart()->mapFromScene(mapToScene(evento->position().toPoint()));
    QString testo;
    if (chart()->plotArea().contains(nelGrafico) && !insiemi_.empty() && !insiemi_[0].tracciati.empty()) {
        const QPointF valore = chart()->mapToValue(nelGrafico, insiemi_[0].tracciati[0].nelGrafico);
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
        grab().save(&uscita, "PNG");
        return dati;
    }
    // Texts, lines and shapes in the drawing, the series' whole.
    QSvgGenerator disegno;
    disegno.setOutputDevice(&uscita);
    disegno.setSize(size());
    disegno.setViewBox(rect());
    disegno.setTitle(chart()->title());
    QPainter pittore(&disegno);
    render(&pittore);
    pittore.end();
    return dati;
}

}  // namespace sim
