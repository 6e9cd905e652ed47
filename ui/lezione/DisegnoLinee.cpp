// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisegnoLinee.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "ui/Scala.h"
#include "ui/SegniCambi.h"

namespace sim {

namespace {

/// The plot's scales and where its area is.
struct TArea {
    QRectF piano;
    TScala x, y;

    QPointF punto(const QPointF& p) const {
        return {piano.left() + (p.x() - x.minimo) / (x.massimo - x.minimo) * piano.width(),
                piano.bottom() - (p.y() - y.minimo) / (y.massimo - y.minimo) * piano.height()};
    }
};

QString cifra(double valore, int decimali) {
    return QLocale(QLocale::Italian, QLocale::Italy).toString(valore, 'f', decimali);
}

/// The labels of a scale, from its least value up.
QStringList etichette(const TScala& s) {
    QStringList testi;
    for (double v = s.minimo; v <= s.massimo + s.passo / 2; v += s.passo) testi << cifra(v, s.decimali);
    return testi;
}

/// A line's name drawn at its end, for one line or for lines ending at one point.
struct TNomeFinale {
    std::vector<const TLinea*> linee;
    QString testo;
    QPointF fine;  ///< the last point, in the painter's units
    qreal y = 0;   ///< the middle of the text, moved off the names above it
};

qreal campione(qreal testo) { return testo * 1.2; }

std::vector<TNomeFinale> nomiFinali(const std::vector<TLinea>& linee, const TAspettoLinee& aspetto) {
    std::vector<TNomeFinale> nomi;
    for (const TLinea& l : linee) {
        if (l.punti.isEmpty()) continue;
        const auto insieme =
            std::find_if(nomi.begin(), nomi.end(), [&](const TNomeFinale& n) { return n.fine == l.punti.back(); });
        if (insieme != nomi.end()) {
            insieme->linee.push_back(&l);
        } else {
            nomi.push_back({{&l}, {}, l.punti.back()});
        }
    }
    for (TNomeFinale& n : nomi) {
        QStringList tutti;
        for (const TLinea* l : n.linee) tutti << l->nome;
        n.testo = n.linee.size() == 1 || !aspetto.nomeInsieme ? tutti.join(QStringLiteral(", "))
                                                              : aspetto.nomeInsieme(n.linee);
    }
    return nomi;
}

/// The names' width: samples and text.
qreal larghezzaNomi(const std::vector<TNomeFinale>& nomi, const QFontMetricsF& misure) {
    qreal massima = 0;
    for (const TNomeFinale& n : nomi) {
        massima = std::max(massima, static_cast<qreal>(n.linee.size()) * campione(misure.height()) +
                                        misure.height() * 0.4 + misure.horizontalAdvance(n.testo));
    }
    return massima;
}

/// Moves the names down off each other, then up off the bottom: each name
/// stays as near its line's end as the others let it.
void distanzia(std::vector<TNomeFinale>& nomi, qreal riga, qreal alto, qreal basso) {
    std::sort(nomi.begin(), nomi.end(), [](const TNomeFinale& a, const TNomeFinale& b) { return a.y < b.y; });
    for (std::size_t i = 0; i < nomi.size(); ++i) {
        nomi[i].y = std::max(nomi[i].y, i == 0 ? alto + riga / 2 : nomi[i - 1].y + riga);
    }
    for (std::size_t i = nomi.size(); i-- > 0;) {
        const qreal limite = i + 1 == nomi.size() ? basso - riga / 2 : nomi[i + 1].y - riga;
        nomi[i].y = std::min(nomi[i].y, limite);
    }
}

void disegnaCampione(QPainter& p, const TLinea& l, const QPointF& da, qreal lunghezza, qreal testo) {
    p.setPen(pennaDellaLinea(l, testo));
    p.drawLine(da, da + QPointF(lunghezza, 0));
}

void disegnaNomi(QPainter& p, std::vector<TNomeFinale>& nomi, const TArea& area, qreal testo) {
    for (TNomeFinale& n : nomi) n.y = area.punto(n.fine).y();
    distanzia(nomi, testo * 1.15, area.piano.top(), area.piano.bottom());
    const qreal x = area.piano.right() + testo * 0.3;
    for (const TNomeFinale& n : nomi) {
        const QPointF fine = area.punto(n.fine);
        // A line that ends away from its name, below, above or days before the last, leads to it.
        if (std::abs(fine.y() - n.y) > testo / 3 || x - fine.x() > testo) {
            p.setPen(QPen(Qt::gray, std::max<qreal>(1, testo / 16)));
            p.drawLine(fine, QPointF(x, n.y));
        }
        qreal dopo = x;
        for (const TLinea* l : n.linee) {
            disegnaCampione(p, *l, QPointF(dopo, n.y), campione(testo) * 0.8, testo);
            dopo += campione(testo);
        }
        p.setPen(Qt::black);
        p.drawText(QRectF(dopo + testo * 0.2, n.y - testo, area.piano.width(), 2 * testo),
                   Qt::AlignLeft | Qt::AlignVCenter, n.testo);
    }
}

void disegnaAssi(QPainter& p, const TArea& a, const QFontMetricsF& misure, qreal sinistra) {
    const qreal testo = misure.height();
    const QStringList asseY = etichette(a.y);
    for (int i = 0; i < asseY.size(); ++i) {
        const qreal y = a.punto(QPointF(a.x.minimo, a.y.minimo + i * a.y.passo)).y();
        p.setPen(QPen(QColor(0xDDDDDD), std::max<qreal>(1, testo / 16)));
        p.drawLine(QPointF(a.piano.left(), y), QPointF(a.piano.right(), y));
        p.setPen(Qt::black);
        p.drawText(QRectF(sinistra, y - testo, a.piano.left() - sinistra - testo * 0.3, 2 * testo),
                   Qt::AlignRight | Qt::AlignVCenter, asseY[i]);
    }
    const QStringList asseX = etichette(a.x);
    for (int i = 0; i < asseX.size(); ++i) {
        const qreal x = a.punto(QPointF(a.x.minimo + i * a.x.passo, a.y.minimo)).x();
        p.drawText(QRectF(x - testo * 3, a.piano.bottom() + testo * 0.15, testo * 6, testo),
                   Qt::AlignHCenter | Qt::AlignTop, asseX[i]);
    }
    p.setPen(QPen(Qt::black, std::max<qreal>(1, testo / 14)));
    p.drawLine(a.piano.bottomLeft(), a.piano.bottomRight());
    p.drawLine(a.piano.bottomLeft(), a.piano.topLeft());
}

void disegnaTratti(QPainter& p, const TArea& a, const std::vector<TLinea>& linee, qreal testo) {
    p.save();
    p.setClipRect(a.piano.adjusted(-testo, -testo, testo, testo));
    p.setRenderHint(QPainter::Antialiasing);
    for (const TLinea& l : linee) {
        if (l.punti.isEmpty()) continue;
        QPainterPath percorso(a.punto(l.punti.front()));
        for (const QPointF& punto : l.punti) percorso.lineTo(a.punto(punto));
        p.setPen(pennaDellaLinea(l, testo));
        p.setBrush(Qt::NoBrush);
        p.drawPath(percorso);
    }
    p.restore();
}

/// Each day marked as a dashed line across the plot, its label beside the
/// line's top (on its left near the right edge), labels that would meet on rows below.
void disegnaSegni(QPainter& p, const TArea& a, const std::vector<TSegnoGiorno>& segni, const QFontMetricsF& misure) {
    const qreal testo = misure.height();
    std::vector<std::pair<qreal, const TSegnoGiorno*>> visti;  // the line's place
    std::vector<std::pair<double, double>> estensioni;
    for (const TSegnoGiorno& s : segni) {
        if (s.giorno < a.x.minimo || s.giorno > a.x.massimo) continue;
        const qreal x = a.punto(QPointF(s.giorno, a.y.minimo)).x();
        const qreal largo = misure.horizontalAdvance(s.testo);
        const qreal sinistra = x + testo * 0.2 + largo > a.piano.right() ? x - testo * 0.2 - largo : x + testo * 0.2;
        visti.emplace_back(x, &s);
        estensioni.emplace_back(sinistra, sinistra + largo);
    }
    const std::vector<int> righe = righeEtichette(estensioni);
    for (std::size_t i = 0; i < visti.size(); ++i) {
        const qreal x = visti[i].first;
        p.setPen(QPen(coloreCambi, std::max<qreal>(1.5, testo / 8), Qt::DashLine, Qt::FlatCap));
        p.drawLine(QPointF(x, a.piano.top()), QPointF(x, a.piano.bottom()));
        const QRectF etichetta(estensioni[i].first, a.piano.top() + righe[i] * testo,
                               estensioni[i].second - estensioni[i].first, testo);
        p.fillRect(etichetta, QColor(255, 255, 255, 200));  // legible over the lines
        p.setPen(coloreCambi);
        p.drawText(etichetta, Qt::AlignLeft | Qt::AlignVCenter, visti[i].second->testo);
    }
}

/// The title in bold, smaller (to seven tenths) where it is wider than the plot, cut past that.
void disegnaTitolo(QPainter& p, const QRectF& dove, const QString& titolo, const QFont& carattere) {
    QFont grassetto = carattere;
    grassetto.setBold(true);
    const qreal largo = QFontMetricsF(grassetto, p.device()).horizontalAdvance(titolo);
    if (largo > dove.width())
        grassetto.setPixelSize(
            std::max(1, static_cast<int>(carattere.pixelSize() * std::max(0.7, dove.width() / largo))));
    p.setFont(grassetto);
    p.setPen(Qt::black);
    p.drawText(QRectF(dove.left(), dove.top(), dove.width(), QFontMetricsF(carattere, p.device()).height() * 1.2),
               Qt::AlignHCenter | Qt::AlignTop,
               QFontMetricsF(grassetto, p.device()).elidedText(titolo, Qt::ElideRight, dove.width()));
    p.setFont(carattere);
}

}  // namespace

void TAssiLinee::comprendi(const std::vector<TLinea>& linee) {
    for (const TLinea& l : linee) {
        for (const QPointF& p : l.punti) {
            giorni = std::max(giorni, p.x());
            minimo = std::min(minimo, p.y());
            massimo = std::max(massimo, p.y());
        }
    }
}

QPen pennaDellaLinea(const TLinea& linea, qreal testo) {
    QPen penna(linea.colore, std::max<qreal>(2, testo / 6));
    penna.setStyle(linea.tratto);
    penna.setCapStyle(Qt::FlatCap);
    penna.setJoinStyle(Qt::RoundJoin);
    return penna;
}

void disegnaLinee(QPainter& pittore, const QRectF& dove, const QString& titolo, const std::vector<TLinea>& linee,
                  const TAssiLinee& assi, const TAspettoLinee& aspetto, const std::vector<TSegnoGiorno>& segni) {
    pittore.save();
    pittore.setFont(aspetto.carattere);
    const QFontMetricsF misure(aspetto.carattere, pittore.device());
    const qreal testo = misure.height();
    TArea a;
    a.x = scalaTonda(0, assi.giorni, 6, 1);
    a.y = scalaTonda(assi.minimo, assi.massimo, 5, 1);
    qreal sinistra = 0;
    for (const QString& e : etichette(a.y)) sinistra = std::max(sinistra, misure.horizontalAdvance(e));
    std::vector<TNomeFinale> nomi;
    if (aspetto.nomi == NomiLinee::AllaFine) nomi = nomiFinali(linee, aspetto);
    const qreal destra = nomi.empty() ? testo : larghezzaNomi(nomi, misure) + testo * 0.6;
    const qreal alto = titolo.isEmpty() ? testo * 0.6 : testo * 1.5;
    a.piano = QRectF(dove.left() + sinistra + testo * 0.5, dove.top() + alto,
                     std::max<qreal>(testo, dove.width() - sinistra - testo * 0.5 - destra),
                     std::max<qreal>(testo, dove.height() - alto - testo * 1.3));
    if (!titolo.isEmpty()) disegnaTitolo(pittore, dove, titolo, aspetto.carattere);
    disegnaAssi(pittore, a, misure, dove.left());
    disegnaTratti(pittore, a, linee, testo);
    disegnaSegni(pittore, a, segni, misure);
    disegnaNomi(pittore, nomi, a, testo);
    pittore.restore();
}

qreal disegnaLegenda(QPainter& pittore, const QPointF& dove, qreal larghezza, const std::vector<TLinea>& linee,
                     const QFont& carattere) {
    pittore.save();
    pittore.setFont(carattere);
    const QFontMetricsF misure(carattere, pittore.device());
    const qreal testo = misure.height();
    QPointF qui = dove;
    for (const TLinea& l : linee) {
        const qreal voce = campione(testo) * 1.5 + testo * 0.3 + misure.horizontalAdvance(l.nome) + testo;
        if (qui.x() > dove.x() && qui.x() + voce > dove.x() + larghezza) qui = QPointF(dove.x(), qui.y() + testo * 1.3);
        disegnaCampione(pittore, l, qui + QPointF(0, testo / 2), campione(testo) * 1.5, testo);
        pittore.setPen(Qt::black);
        pittore.drawText(QRectF(qui.x() + campione(testo) * 1.5 + testo * 0.3, qui.y(), voce, testo),
                         Qt::AlignLeft | Qt::AlignVCenter, l.nome);
        qui.rx() += voce;
    }
    pittore.restore();
    return qui.y() + testo * 1.3 - dove.y();
}

}  // namespace sim
