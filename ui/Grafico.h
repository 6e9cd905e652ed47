// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A chart of the window "Andamento della simulazione": the day on the x
// axis, each series a value of the ledger's days, drawn in colours that
// colour-blind eyes tell apart and in line styles besides. A chart holds
// one set of series per ledger it shows: its own run's, and any other run's
// added to compare with. Each day adds its points; a set is drawn again
// from the start only when its ledger started over. Hovering the plot shows
// the day's values; clicking a legend entry hides or shows its series; the
// chart is exported as a PNG picture or an SVG drawing.

#include <QByteArray>
#include <QChartView>
#include <QString>
#include <optional>
#include <vector>

#include "Serie.h"
#include "model/corsa/Cursore.h"
#include "model/corsa/Giornale.h"
#include "model/analisi/Registro.h"

class QAbstractSeries;
class QLegendMarker;
class QValueAxis;

namespace sim {

class TDisegnoSerie;

enum class Unita { Pezzi, Euro };
enum class FormatoImmagine { Png, Svg };

/// An axis's range rounded outwards to whole steps of 1, 2 or 5 times a
/// power of ten, about `tacche` of them, none smaller than `passoMinimo`;
/// with the decimals that its labels need.
struct TScala {
    double minimo, massimo, passo;
    int decimali;
    friend bool operator==(const TScala&, const TScala&) = default;
};
TScala scalaTonda(double minimo, double massimo, int tacche, double passoMinimo);

/// What a chart shows and how it is called.
struct TDefinizioneGrafico {
    const char* nome;  ///< names the widget, and the file it is exported to
    QString titolo;
    Unita unita;
    QString asseSinistro;
    QString asseDestro = {};             ///< none: no right axis
    std::vector<TSerie> serie = {};      ///< the run's
    std::vector<TSerie> confronto = {};  ///< the advisor's run beside it, once compared; none: never shown
};

class TGrafico : public QChartView {
    Q_OBJECT

public:
    explicit TGrafico(const TDefinizioneGrafico& definizione);

    /// Adds a set of series, fed by a ledger of its own; returns its number.
    /// A chart's own run is its set 0.
    std::size_t aggiungiInsieme(std::vector<TSerie> serie);
    /// Shows in the set's series the days of a ledger kept from `giornale`:
    /// the days added since the set last looked at the journal, or all of
    /// them when the journal started over.
    void mostra(std::size_t insieme, const TGiornale& giornale, const std::vector<TGiornoRegistro>& giorni);
    /// Shows the advisor's ledger, computed again from the run's journal
    /// whenever it changes, beside the run, in the chart's series of
    /// comparison, as set 1: drawn again whole when the journal changed
    /// since the set last looked. None takes them away. A chart without
    /// such series shows nothing of it.
    void confronta(const TGiornale& giornale, const std::vector<TGiornoRegistro>* consigliere);

    /// The chart as it is on the screen, as a PNG picture or an SVG drawing.
    QByteArray immagine(FormatoImmagine formato);
    /// What hovering shows on a day: its number and the value of each
    /// visible series with a point on it; empty when there is none.
    QString testoGiorno(int giorno) const;
    /// The points of the series so named in the legend (an area's upper
    /// edge, or with `base` its lower one); none when there is no such series.
    std::optional<QList<QPointF>> punti(const QString& nome, bool base = false) const;

protected:
    void mouseMoveEvent(QMouseEvent* evento) override;
    void leaveEvent(QEvent* evento) override;

private:
    /// A series, its entry in the chart and its place in the drawing.
    struct Tracciato {
        TSerie serie;
        QAbstractSeries* nelGrafico;
        std::size_t disegno;
        double somma = 0;  ///< the last point of a cumulative series
    };
    struct Insieme {
        std::vector<Tracciato> tracciati;
        TCursoreGiornale cursore;  ///< the journal as the set last looked at it
        std::size_t giorni = 0;    ///< the ledger's days shown
    };
    /// An axis and the extent of the values read on it.
    struct Asse {
        QValueAxis* asse = nullptr;
        int tacche = 6;
        double passoMinimo = 1;
        double minimo = 0, massimo = 0;
        std::optional<TScala> scala;
    };

    void creaAsse(Asse& a, const QString& titolo, Qt::Alignment lato);
    /// The chart's entry of a series: it names it in the legend and gives
    /// the drawing its pen, brush and markers.
    QAbstractSeries* voce(const TSerie& serie);
    /// Takes the sets after the first `quanti` out of the chart.
    void togliInsiemi(std::size_t quanti);
    /// Calls `punto(i, y, base)` for each series i of the set with a point
    /// on the day after the points before; `base` is where an area starts,
    /// 0 for the others.
    template <class Punto>
    static void perOgniPunto(Insieme& insieme, const TGiornoRegistro& g, Punto&& punto);
    void aggiungiGiorno(Insieme& insieme, const TGiornoRegistro& g);
    void ridisegna(Insieme& insieme, const std::vector<TGiornoRegistro>& giorni);
    /// The axes fitted to what was added, then the drawing of it.
    void mostraAggiunti();
    void estendi(double giorno, double y, bool asseDestro);
    /// The extents of every axis, read again from every point.
    void rimisura();
    /// True when an axis changed its scale.
    bool adattaAssi();
    bool adattaAsse(Asse& a);
    void alterna(QLegendMarker* voce);
    /// A series' own value at one of its points: above its base, for an area.
    double valore(const Tracciato& t, qsizetype punto) const;
    QString testoValore(double valore) const;
    const Tracciato* tracciato(const QString& nome) const;

    Unita unita_;
    Asse x_, sinistro_, destro_;
    TDisegnoSerie* disegno_ = nullptr;
    std::vector<Insieme> insiemi_;
    std::vector<TSerie> serieConfronto_;
};

}  // namespace sim
