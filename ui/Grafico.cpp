// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Grafico.h"

#include <QApplication>
#include <QBuffer>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <cmath>

namespace sim {

namespace {

/// The margins of a plot's chart around its title, axes and legend.
const QMargins marginiPiano(4, 4, 4, 4);

/// The font families of an SVG drawing, each followed by the generic
/// family that a viewer without it uses instead.
QByteArray conFamigliaGenerica(const QByteArray& svg) {
    // Matches only a family that stands alone: `font-family="Arial"` becomes `font-family="Arial,
    // sans-serif"`, while a list that already has a comma is left as it is.
    static const QRegularExpression famiglia(QStringLiteral("font-family=\"([^\",]*)\""));
    return QString::fromUtf8(svg).replace(famiglia, QStringLiteral("font-family=\"\\1, sans-serif\"")).toUtf8();
}

}  // namespace

// The definition must have at least one plot, since `mostraValori` at the end reads the first. The
// plots are created without a parent and pass to this widget when the layout takes them.
TGrafico::TGrafico(const TDefinizioneGrafico& definizione)
    : valori_(new QLabel(this)), tuttiIGiorni_(new QPushButton(QStringLiteral("&Tutti i giorni"), this)) {
    setObjectName(QLatin1String(definizione.nome));
    auto* strati = new QVBoxLayout(this);
    strati->setContentsMargins(0, 0, 0, 0);
    strati->setSpacing(0);
    for (const TDefinizionePiano& d : definizione.piani) {
        auto* piano = new TPiano(d);
        piano->chart()->setMargins(marginiPiano);
        // The height is a stretch factor: a plot with 2 beside one with 1 gets about two thirds of
        // the room.
        strati->addWidget(piano, d.altezza);
        piani_.push_back(piano);
        // Kept in step with `piani_`, one entry per plot, because `allineaUnaVolta` reads both by
        // the same index. It has to be there before the plot's signals are connected.
        aggiunte_.emplace_back();
        // A plot's requests come here and go out to every plot, so that all of them show the same
        // days and mark the same one.
        connect(piano, &TPiano::giorniChiesti, this, &TGrafico::mostraGiorni);
        connect(piano, &TPiano::cursoreChiesto, this, &TGrafico::segnaGiorno);
        // A single plot has nothing to be aligned with.
        if (definizione.piani.size() > 1) connect(piano->chart(), &QChart::plotAreaChanged, this, &TGrafico::allinea);
    }
    auto* riga = new QHBoxLayout;
    riga->setContentsMargins(6, 4, 6, 4);
    valori_->setObjectName(QStringLiteral("valori"));
    valori_->setWordWrap(true);
    valori_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);  // as wide as the plots, no wider
    valori_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    riga->addWidget(valori_, 1);
    tuttiIGiorni_->setObjectName(QStringLiteral("tuttiIGiorni"));
    // All the days are shown at first; `mostraGiorni` enables the button once a range is chosen.
    tuttiIGiorni_->setEnabled(false);
    connect(tuttiIGiorni_, &QPushButton::clicked, this, [this] { mostraGiorni(std::nullopt); });
    riga->addWidget(tuttiIGiorni_, 0, Qt::AlignTop);
    strati->addLayout(riga);
    mostraValori();
}

void TGrafico::mostra(const TGiornale& giornale, const std::vector<TGiornoRegistro>& giorni) {
    for (TPiano* p : piani_) p->mostra(0, giornale, giorni);
    // The marked day's values may have changed with the ledger. Any plot can answer for all, since
    // `segnaGiorno` marks the same day on each.
    if (piani_.front()->giornoSegnato()) mostraValori();
}

void TGrafico::confronta(const TGiornale& giornale, const std::vector<TGiornoRegistro>* consigliere) {
    for (TPiano* p : piani_) p->confronta(giornale, consigliere);
}

void TGrafico::mostraGiorni(std::optional<TGiorni> giorni) {
    for (TPiano* p : piani_) p->mostraGiorni(giorni);
    // No range means all the days, and then the button has nothing left to do.
    tuttiIGiorni_->setEnabled(giorni.has_value());
}

void TGrafico::segnaGiorno(std::optional<int> giorno) {
    for (TPiano* p : piani_) p->segnaGiorno(giorno);
    // Comes after the marking, because the text is built from the day read back from the first
    // plot.
    mostraValori();
}

void TGrafico::mostraValori() {
    const std::optional<int> giorno = piani_.front()->giornoSegnato();
    QString testo = giorno ? testoGiorno(*giorno) : QString();
    // The hint stands in both when no day is marked and when the marked day has nothing to show.
    if (testo.isEmpty()) {
        valori_->setText(
            QStringLiteral("Trascina sul grafico per vedere solo alcuni giorni; con le frecce "
                           "si passa da un giorno all'altro, Esc torna a tutti i giorni."));
    } else {
        valori_->setText(testo.replace(QLatin1Char('\n'), QStringLiteral("; ")));
    }
}

QString TGrafico::testoGiorno(int giorno) const {
    QStringList righe;
    for (const TPiano* p : piani_) {
        const QString testo = p->testoGiorno(giorno);
        // Skipped before the day's line is dealt with, so the first plot that has a text keeps it.
        // Texts "7\nA" and "7\nB" join into "7\nA\nB".
        if (testo.isEmpty()) continue;
        // The day once, at the top.
        righe << (righe.isEmpty() ? testo : testo.section(QLatin1Char('\n'), 1));
    }
    return righe.join(QLatin1Char('\n'));
}

std::optional<QList<QPointF>> TGrafico::punti(const QString& nome, bool base) const {
    for (const TPiano* p : piani_) {
        // The first plot with a series of that name answers, so a name used in two plots would
        // reach only the upper one.
        if (auto punti = p->punti(nome, base)) return punti;
    }
    return std::nullopt;
}

QString TGrafico::titolo() const {
    QStringList titoli;
    for (const TPiano* p : piani_) titoli << p->chart()->title();
    return titoli.join(QStringLiteral(" - "));
}

void TGrafico::allinea() {
    // Each plot laid out at once with its new margins: its plot area moves
    // again, and this is called again, while it is aligning.
    if (allineando_) return;
    allineando_ = true;
    // The work is done in the condition. New margins can change a plot's own layout, so it is
    // measured again until nothing moves, but three times at most, so that it cannot go on for
    // ever.
    for (int volte = 0; volte < 3 && allineaUnaVolta(); ++volte) {
    }
    allineando_ = false;
}

bool TGrafico::allineaUnaVolta() {
    // How far each plot area is from its chart's left and right edges, as
    // its own layout puts it; each plot gets the margins that bring it as
    // far as the farthest, whatever the charts' widths.
    int sinistra = 0, destra = 0;
    std::vector<std::pair<int, int>> proprie;
    for (std::size_t i = 0; i < piani_.size(); ++i) {
        const QChart* c = piani_[i]->chart();
        const QRectF area = c->plotArea();
        // The margin added earlier is taken off to get the plot's own distance. Without this each
        // pass would count its own correction as part of the layout.
        proprie.emplace_back(static_cast<int>(std::lround(area.left())) - aggiunte_[i].left(),
                             static_cast<int>(std::lround(c->size().width() - area.right())) - aggiunte_[i].right());
        sinistra = std::max(sinistra, proprie.back().first);
        destra = std::max(destra, proprie.back().second);
    }
    bool cambiate = false;
    for (std::size_t i = 0; i < piani_.size(); ++i) {
        // With own distances of 50 and 70 on the left, the plots get 20 and 0 more. The next pass
        // measures 70 and 70, takes off 20 and 0, finds 50 and 70 again and changes nothing.
        const QMargins aggiunta(sinistra - proprie[i].first, 0, destra - proprie[i].second, 0);
        if (aggiunta == aggiunte_[i]) continue;
        aggiunte_[i] = aggiunta;
        piani_[i]->chart()->setMargins(marginiPiano + aggiunta);
        // Lays the chart out now instead of at the next event, so that the next pass measures the
        // new plot area.
        piani_[i]->chart()->layout()->activate();
        cambiate = true;
    }
    return cambiate;
}

// The plots only, one above the other: the widest width and the sum of the heights. The row with
// the values and the button is not counted, and so stays out of the pictures.
QSize TGrafico::dimensioniPiani() const {
    QSize s(0, 0);
    for (const TPiano* p : piani_) s = QSize(std::max(s.width(), p->width()), s.height() + p->height());
    return s;
}

void TGrafico::conDimensioni(QSize dimensioni, const std::function<void()>& fai) {
    const QSize prima = dimensioniPiani();
    const auto disponi = [this](QSize d, const std::vector<int>& altezze) {
        for (std::size_t i = 0; i < piani_.size(); ++i) piani_[i]->resize(d.width(), altezze[i]);
        // The charts lay themselves out, and align, before they are drawn.
        for (int volte = 0; volte < 3; ++volte) QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    };
    // Each plot its share of the height, as the chart's layout gives it.
    const auto* strati = static_cast<const QBoxLayout*>(layout());
    int quote = 0;
    for (std::size_t i = 0; i < piani_.size(); ++i) quote += strati->stretch(static_cast<int>(i));
    std::vector<int> altezze, altezzePrima;
    int resto = dimensioni.height();
    for (std::size_t i = 0; i < piani_.size(); ++i) {
        altezzePrima.push_back(piani_[i]->height());
        const int quota = strati->stretch(static_cast<int>(i));
        const int h = i + 1 == piani_.size() ? resto : dimensioni.height() * quota / quote;
        altezze.push_back(h);
        resto -= h;
    }
    disponi(dimensioni, altezze);
    fai();
    disponi(prima, altezzePrima);
}

QByteArray TGrafico::immagine(FormatoImmagine formato, QSize dimensioni) {
    const QSize sulloSchermo = dimensioniPiani();
    QByteArray dati;
    QBuffer uscita(&dati);
    uscita.open(QIODevice::WriteOnly);
    if (formato == FormatoImmagine::Png) {
        // An empty size stands for the size on the screen.
        QImage quadro(dimensioni.isEmpty() ? sulloSchermo : dimensioni, QImage::Format_ARGB32_Premultiplied);
        quadro.fill(Qt::white);
        conDimensioni(quadro.size(), [&] {
            // The painter lives only inside this function, so it has finished with the picture
            // before the plots are resized back and the picture is saved.
            QPainter pittore(&quadro);
            disegna(pittore, quadro.rect());
        });
        quadro.save(&uscita, "PNG");
        return dati;
    }
    // Texts, lines and shapes in the drawing, the series' whole.
    QSvgGenerator disegno;
    disegno.setOutputDevice(&uscita);
    disegno.setSize(sulloSchermo);
    disegno.setViewBox(QRect(QPoint(), sulloSchermo));
    disegno.setTitle(titolo());
    disegno.setDescription(QStringLiteral("Grafico della simulazione: %1").arg(titolo()));
    QPainter pittore(&disegno);
    disegna(pittore, QRectF(QPointF(), sulloSchermo));
    // The drawing is complete only once the painter has ended, so this must come before `dati` is
    // read.
    pittore.end();
    return conFamigliaGenerica(dati);
}

void TGrafico::disegnaSuPagina(QPainter& pittore, const QRectF& dove) {
    constexpr int larghezza = 1000;  ///< a window's width, so that texts keep their size beside the plots
    const QSize dimensioni(larghezza, static_cast<int>(std::lround(larghezza * dove.height() / dove.width())));
    conDimensioni(dimensioni, [&] { disegna(pittore, dove); });
}

void TGrafico::disegna(QPainter& pittore, const QRectF& dove) const {
    const QSize tutti = dimensioniPiani();
    // Also keeps the divisions below from dividing by zero.
    if (tutti.isEmpty()) return;
    // The smaller ratio keeps the proportions and fits both ways: plots of 600 by 300 in 1200 by
    // 900 give 2 and 3, so they are drawn at 2, as 1200 by 600, with 150 free above and below.
    const qreal scala = std::min(dove.width() / tutti.width(), dove.height() / tutti.height());
    pittore.save();
    pittore.translate(dove.center() - QPointF(tutti.width(), tutti.height()) * scala / 2);
    pittore.scale(scala, scala);
    int y = 0;
    for (TPiano* p : piani_) {
        // Each plot is drawn from its viewport into its own slice, in unscaled units, since the
        // painter already carries the scale and the offset.
        p->render(&pittore, QRectF(0, y, p->width(), p->height()), p->viewport()->rect());
        y += p->height();
    }
    pittore.restore();
}

}  // namespace sim
