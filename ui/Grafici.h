// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The charts of the window "Andamento della simulazione": the day on the x
// axis, each series a value of the ledger's days, drawn in colours that
// colour-blind eyes tell apart and in line styles besides. A chart holds
// one set of series per ledger it shows: its own run's, and any other run's
// added to compare with. Each day adds its points; a set is drawn again
// from the start only when its ledger started over. Hovering the plot shows
// the day's values; clicking a legend entry hides or shows its series.

#include <QByteArray>
#include <QChartView>
#include <QColor>
#include <QScatterSeries>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Lettura.h"
#include "model/analisi/Registro.h"

class QAbstractSeries;
class QLegendMarker;
class QLineSeries;
class QValueAxis;
class QXYSeries;

namespace sim {

/// How a series is drawn: its colour, and its line (an area's edge), one
/// pixel wide, or the shape of its markers.
struct TAspetto {
    QColor colore;
    Qt::PenStyle tratto = Qt::SolidLine;
    QScatterSeries::MarkerShape forma = QScatterSeries::MarkerShapeCircle;
};

/// A series of a chart: its name in the legend, how it is drawn, and its
/// value on a day of the ledger, none for no point on that day.
struct TSerie {
    enum class Tipo {
        Linea,  ///< a line through the days
        Punti,  ///< a marker on each day with a value
        Pila,   ///< an area stacked on the areas before it in its set
    };
    QString nome;
    Tipo tipo;
    TAspetto aspetto;
    std::function<std::optional<double>(const TGiornoRegistro&)> valore;
    bool asseDestro = false;  ///< read on the right axis
    bool cumulata = false;    ///< each point the sum of the values up to its day
};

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

class TGrafico : public QChartView {
    Q_OBJECT

public:
    /// Adds a set of series, fed by a ledger of its own; returns its number.
    /// A chart's own run is its set 0.
    std::size_t aggiungiInsieme(std::vector<TSerie> serie);
    /// Shows the days of a ledger in the set's series: the days not shown
    /// yet, or all of them when the ledger's edition changed or it has
    /// fewer days.
    void mostra(std::size_t insieme, const std::vector<TGiornoRegistro>& giorni, std::uint64_t edizione);
    /// Shows the advisor's ledger beside the run, in the chart's series of
    /// comparison, as set 1; none takes them away. A chart without such
    /// series shows nothing of it.
    void confronta(const std::vector<TGiornoRegistro>* consigliere, std::uint64_t edizione);

    /// The chart as it is on the screen, as a PNG picture or an SVG drawing.
    QByteArray immagine(FormatoImmagine formato);
    /// What hovering shows on a day: its number and the value of each
    /// visible series with a point on it; empty when there is none.
    QString testoGiorno(int giorno) const;

protected:
    /// `nome` names the widget; the right axis exists when it has a title.
    TGrafico(const char* nome, const QString& titolo, Unita unita, const QString& asseSinistro,
             const QString& asseDestro = {});
    /// The series that show the advisor's run when it is compared.
    void impostaConfronto(std::vector<TSerie> serie) { serieConfronto_ = std::move(serie); }

    void mouseMoveEvent(QMouseEvent* evento) override;
    void leaveEvent(QEvent* evento) override;

private:
    /// A series as the chart draws it: a line, markers, or an area between
    /// two lines.
    struct Tracciato {
        TSerie serie;
        QXYSeries* punti;             ///< the line, the markers, or the area's upper edge
        QLineSeries* base = nullptr;  ///< an area's lower edge
        QAbstractSeries* nelGrafico;  ///< what the chart holds and the legend names
        double somma = 0;             ///< the last point of a cumulative series
    };
    struct Insieme {
        std::vector<Tracciato> tracciati;
        TLettura lettura;
    };
    /// An axis and the extent of the values read on it.
    struct Asse {
        QValueAxis* asse = nullptr;
        int tacche = 6;
        double passoMinimo = 1;
        double minimo = 0, massimo = 0;
        std::optional<TScala> scala;
    };

    Tracciato traccia(TSerie serie);
    /// Takes the sets after the first `quanti` out of the chart.
    void togliInsiemi(std::size_t quanti);
    /// Calls `punto(i, y, base)` for each series i of the set with a point
    /// on the day after the points before; `base` is where an area starts,
    /// 0 for the others.
    template <class Punto>
    static void perOgniPunto(Insieme& insieme, const TGiornoRegistro& g, Punto&& punto);
    void aggiungiGiorno(Insieme& insieme, const TGiornoRegistro& g);
    void ridisegna(Insieme& insieme, const std::vector<TGiornoRegistro>& giorni);
    void estendi(double giorno, double y, bool asseDestro);
    /// The extents of every axis, read again from every point.
    void rimisura();
    void adattaAssi();
    /// True when the axis changed its scale.
    bool adattaAsse(Asse& a);
    /// The chart's lines and rectangles that change only with its axes or
    /// its legend (the grid, the ticks, the backgrounds) are painted once
    /// into pictures of their own; painting the chart every day then draws
    /// them no more. NoCache draws them again as themselves.
    void memorizzaFisse(QGraphicsItem::CacheMode modo = QGraphicsItem::DeviceCoordinateCache);
    void alterna(QLegendMarker* voce);
    /// A series' own value at one of its points: above its base, for an area.
    static double valore(const Tracciato& t, qsizetype punto);
    QString testoValore(double valore) const;

    Unita unita_;
    Asse x_, sinistro_, destro_;
    std::vector<Insieme> insiemi_;
    std::vector<TSerie> serieConfronto_;
};

/// The stock of the warehouse and of each shop at the end of the day, and
/// what is in transit.
class TGraficoScorte final : public TGrafico {
public:
    TGraficoScorte();
};

/// Each shop's demand and its sales summed from the first day, and the
/// demand it could not serve each day.
class TGraficoDomanda final : public TGrafico {
public:
    TGraficoDomanda();
};

/// The orders of the shops and of the warehouse against the shops' demand:
/// how they swing more the further they are from the customers.
class TGraficoOrdini final : public TGrafico {
public:
    TGraficoOrdini();
};

/// The revenue and the three costs stacked, summed from the first day, and
/// the running profit: the gap between them.
class TGraficoDenaro final : public TGrafico {
public:
    TGraficoDenaro();
};

}  // namespace sim
