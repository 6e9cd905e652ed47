// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One plot of a chart of the window "Andamento della simulazione": the day
// on the x axis, each series a value of the ledger's days, drawn in colours
// that colour-blind eyes tell apart and in line styles besides. A plot holds
// one set of series per ledger it shows: its own run's, and any other run's
// added to compare with. Each day adds its points; a set is drawn again
// from the start only when its ledger started over. The value axis fits
// what is shown: the series not hidden, on the days shown; a line marks
// the day of the cursor, and labelled lines the days of the schedule's
// changes. Clicking a legend entry hides or shows its series; what the
// pointer and the keys do is in `TInterazionePiano`.

#include <QChartView>
#include <QString>
#include <optional>
#include <vector>

#include "Scala.h"
#include "SegniCambi.h"
#include "Serie.h"
#include "model/analisi/Registro.h"
#include "model/corsa/Cursore.h"
#include "model/corsa/Giornale.h"

class QAbstractSeries;
class QGraphicsLineItem;
class QLegendMarker;
class QValueAxis;

namespace sim {

class TDisegnoSerie;

/// A range of days, both included.
struct TGiorni {
    int da, a;
    friend bool operator==(const TGiorni&, const TGiorni&) = default;
};

/// What a plot shows and how it is called.
struct TDefinizionePiano {
    QString titolo;
    Unita unita;
    QString asse;                        ///< the value axis's title
    std::vector<TSerie> serie = {};      ///< the run's
    std::vector<TSerie> confronto = {};  ///< the advisor's run beside it, once compared; none: never shown
    int altezza = 1;                     ///< its share of the chart's height
};

class TPiano : public QChartView {
    Q_OBJECT

public:
    explicit TPiano(const TDefinizionePiano& definizione);

    /// Adds a set of series, fed by a ledger of its own; returns its number.
    /// A plot's own run is its set 0.
    std::size_t aggiungiInsieme(std::vector<TSerie> serie);
    /// Shows in the set's series the days of a ledger kept from `giornale`:
    /// the days added since the set last looked at the journal, or all of
    /// them when the journal started over.
    void mostra(std::size_t insieme, const TGiornale& giornale, const std::vector<TGiornoRegistro>& giorni);
    /// Shows the advisor's ledger, computed again from the run's journal
    /// whenever it changes, beside the run, in the plot's series of
    /// comparison, as set 1: drawn again whole when the journal changed
    /// since the set last looked. None takes them away. A plot without
    /// such series shows nothing of it.
    void confronta(const TGiornale& giornale, const std::vector<TGiornoRegistro>* consigliere);

    /// Shows only those days, the value axis fitted to them; none: every day.
    void mostraGiorni(std::optional<TGiorni> giorni);
    /// Marks a day with a line across the plot; none: no mark.
    void segnaGiorno(std::optional<int> giorno);
    /// The first and the last day with a point; none before there is one.
    std::optional<TGiorni> giorniConPunti() const;

    /// What hovering shows on a day: its number and the value of each
    /// visible series with a point on it; empty when there is none.
    QString testoGiorno(int giorno) const;
    /// The plot in words, for who cannot see it: what it shows, its days,
    /// and each visible series' last value, its least and its greatest.
    /// The plot's accessible description, made when it is asked for.
    QString riassunto() const;
    /// The points of the series so named in the legend (an area's upper
    /// edge, or with `base` its lower one); none when there is no such series.
    std::optional<QList<QPointF>> punti(const QString& nome, bool base = false) const;
    /// The days shown, none for all, and the day marked.
    std::optional<TGiorni> giorniMostrati() const { return giorni_; }
    std::optional<int> giornoSegnato() const { return cursore_; }
    /// The day under a place in the view, when it is over the plot area.
    std::optional<double> giornoIn(QPoint vista) const;
    /// The value axis.
    const QValueAxis& asseValori() const { return *y_.asse; }
    /// The marks of the changes of the schedule of the plot's own run.
    const TSegniCambi& cambi() const { return cambi_; }

signals:
    /// The user dragged over these days, or asked for every day (none).
    void giorniChiesti(std::optional<TGiorni> giorni);
    /// The user moved the day cursor there, or took it away (none).
    void cursoreChiesto(std::optional<int> giorno);

private:
    /// The least and greatest value of a series and their days, and its last.
    struct Estremi {
        double minimo = 0, massimo = 0, ultimo = 0;
        int giornoMinimo = 0, giornoMassimo = 0;
        bool vuoti = true;
        void aggiungi(int giorno, double valore);
    };
    /// A series, its entry in the chart and its place in the drawing.
    struct Tracciato {
        TSerie serie;
        QAbstractSeries* nelGrafico;
        std::size_t disegno;
        double somma = 0;  ///< the last point of a cumulative series
        Estremi estremi;
    };
    struct Insieme {
        std::vector<Tracciato> tracciati;
        TCursoreGiornale cursore;  ///< the journal as the set last looked at it
        std::size_t giorni = 0;    ///< the ledger's days shown
        int ultimoGiorno = 0;      ///< the day axis reaches it, even with no point on it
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
    /// Takes the sets after the first `quanti` out of the chart.
    void togliInsiemi(std::size_t quanti);
    /// Calls `punto(i, y, base)` for each series i of the set with a point
    /// on the day after the points before; `base` is where an area starts,
    /// 0 for the others.
    template <class Punto>
    static void perOgniPunto(Insieme& insieme, const TGiornoRegistro& g, Punto&& punto);
    void aggiungiPunto(Tracciato& t, int giorno, double y, double base);
    void aggiungiGiorno(Insieme& insieme, const TGiornoRegistro& g);
    void ridisegna(Insieme& insieme, const std::vector<TGiornoRegistro>& giorni);
    /// The axes fitted to what was added, then the drawing of it.
    void mostraAggiunti();
    /// True when the day is shown.
    bool mostrato(double giorno) const;
    void estendi(const Tracciato& t, QPointF punto, double base);
    /// The extents of every axis, read again from every point shown.
    void rimisura();
    /// True when an axis changed its scale.
    bool adattaAssi();
    bool adattaAsse(Asse& a, std::optional<TGiorni> esatta = std::nullopt);
    void alterna(QLegendMarker* voce);
    /// A series' own value at one of its points: above its base, for an area.
    double valore(const Tracciato& t, qsizetype punto) const;
    const Tracciato* tracciato(const QString& nome) const;
    /// The cursor's line and the changes' marks over the plot area as it is.
    void posizionaSegni();

    QString titolo_;
    Unita unita_;
    Asse x_, y_;
    TDisegnoSerie* disegno_ = nullptr;
    std::vector<Insieme> insiemi_;
    std::vector<TSerie> serieConfronto_;
    std::optional<TGiorni> giorni_;  ///< the days shown; none: all
    std::optional<int> cursore_;
    QGraphicsLineItem* lineaCursore_ = nullptr;
    TSegniCambi cambi_{chart()};
};

}  // namespace sim
