// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A chart of the window "Andamento della simulazione": one plot, or a few
// stacked, each with its own value axis, that share their days. Dragging
// across a plot shows those days in every plot, a double click, Escape or
// "Tutti i giorni" every day again; the day cursor, moved by the keys on a
// plot, marks the same day in all, and a line under them tells its values.
// The chart is exported as a PNG picture of the size asked for or an SVG
// drawing, and drawn on a printer's page.

#include <QByteArray>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "Piano.h"

class QLabel;
class QPushButton;

namespace sim {

enum class FormatoImmagine { Png, Svg };

/// What a chart shows and how it is called.
struct TDefinizioneGrafico {
    const char* nome;  ///< names the widget, and the file it is exported to
    std::vector<TDefinizionePiano> piani;
};

class TGrafico : public QWidget {
    Q_OBJECT

public:
    explicit TGrafico(const TDefinizioneGrafico& definizione);

    /// Shows the days of the run's ledger kept from `giornale` in every
    /// plot: the days added since they last looked, or all of them again
    /// when the journal started over.
    void mostra(const TGiornale& giornale, const std::vector<TGiornoRegistro>& giorni);
    /// Shows the advisor's ledger beside the run in the plots that compare;
    /// none takes it away.
    void confronta(const TGiornale& giornale, const std::vector<TGiornoRegistro>* consigliere);

    const std::vector<TPiano*>& piani() const { return piani_; }
    /// Shows only those days in every plot; none: every day.
    void mostraGiorni(std::optional<TGiorni> giorni);
    /// Marks a day in every plot and tells its values under them; none: no mark.
    void segnaGiorno(std::optional<int> giorno);

    /// What hovering shows on a day, of every plot; empty when there is nothing.
    QString testoGiorno(int giorno) const;
    /// The points of the series so named in the legend of a plot (an area's
    /// upper edge, or with `base` its lower one); none when there is no such series.
    std::optional<QList<QPointF>> punti(const QString& nome, bool base = false) const;
    /// The plots' titles.
    QString titolo() const;

    /// The chart as a PNG picture of `dimensioni` pixels (none: as on the
    /// screen), laid out again for them, or as an SVG drawing.
    QByteArray immagine(FormatoImmagine formato, QSize dimensioni = {});
    /// The plots, as they are on the screen, drawn within `dove`, their
    /// proportions kept: as lines, shapes and texts on a printer or in a drawing.
    void disegna(QPainter& pittore, const QRectF& dove) const;
    /// The plots laid out for a page, as wide as a window shows them and as
    /// tall as the page's proportions make them, then drawn within `dove`:
    /// the same on paper whether the chart was ever on the screen or not.
    void disegnaSuPagina(QPainter& pittore, const QRectF& dove);

    /// The plots' size, stacked, as on the screen.
    QSize dimensioniPiani() const;

private:
    /// The plot areas one above the other: the same days at the same place.
    void allinea();
    /// True when a plot's margins changed.
    bool allineaUnaVolta();
    /// The plots laid out at `dimensioni` while `fai` runs.
    void conDimensioni(QSize dimensioni, const std::function<void()>& fai);
    void mostraValori();

    std::vector<TPiano*> piani_;
    std::vector<QMargins> aggiunte_;  ///< each plot's margins beyond its own, to align it
    bool allineando_ = false;
    QLabel* valori_;
    QPushButton* tuttiIGiorni_;
};

}  // namespace sim
