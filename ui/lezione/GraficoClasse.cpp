// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraficoClasse.h"

#include <QFontInfo>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "app/lezione/QuadroLezione.h"
#include "model/analisi/Formati.h"

namespace sim {

namespace {

/// The grid of the small plots: as many columns as make them largest, each
/// plot about half again as wide as it is tall.
std::pair<int, int> griglia(int plots, const QSizeF& spazio) {
    int migliori = 1;
    qreal lato = 0;
    for (int colonne = 1; colonne <= plots; ++colonne) {
        const int righe = (plots + colonne - 1) / colonne;
        const qreal l = std::min(spazio.width() / colonne, spazio.height() / righe * 1.6);
        if (l > lato) {
            lato = l;
            migliori = colonne;
        }
    }
    return {migliori, (plots + migliori - 1) / migliori};
}

/// The type of a plot of that height: the widget's, smaller when the plot is.
QFont carattereDelPiano(const QFont& carattere, qreal altezza) {
    const int pixel = carattere.pixelSize() > 0 ? carattere.pixelSize() : QFontInfo(carattere).pixelSize();
    QFont f = carattere;
    f.setPixelSize(std::max(9, std::min(pixel, static_cast<int>(altezza / 8))));
    return f;
}

}  // namespace

TGraficoClasse::TGraficoClasse(QWidget* genitore)
    : TGraficoLezione(QStringLiteral("ordiniClasse"), QStringLiteral("Ordini lungo la catena di ogni squadra"), 20, genitore) {}

void TGraficoClasse::mostra(const TQuadroLezione& quadro) {
    quadro_ = &quadro;
    const std::size_t squadre = quadro.righe().size();
    bool cambiato = linee_.size() != squadre;
    linee_.resize(squadre);
    segni_.resize(squadre);
    visti_.resize(squadre, 0);
    for (std::size_t s = 0; s < squadre; ++s) {
        if (!linee_[s].empty() && visti_[s] == quadro.giorni(s).size()) continue;
        leggi(s);
        cambiato = true;
    }
    if (cambiato) update();
}

void TGraficoClasse::leggi(std::size_t squadra) {
    linee_[squadra] = lineeOrdini(quadro_->giorni(squadra), negozi_);
    segni_[squadra] = segniCambi(quadro_->giorni(squadra));
    visti_[squadra] = quadro_->giorni(squadra).size();
}

void TGraficoClasse::mostraNegozi(LineeNegozi negozi) {
    if (negozi_ == negozi) return;
    negozi_ = negozi;
    for (std::size_t s = 0; s < linee_.size(); ++s) leggi(s);
    update();
}

void TGraficoClasse::mostraSquadra(std::optional<std::size_t> squadra) {
    if (sola_ == squadra) return;
    sola_ = squadra;
    update();
}

const std::vector<TLinea>* TGraficoClasse::linee(std::size_t squadra) const {
    return squadra < linee_.size() ? &linee_[squadra] : nullptr;
}

const std::vector<TSegnoGiorno>* TGraficoClasse::segni(std::size_t squadra) const {
    return squadra < segni_.size() ? &segni_[squadra] : nullptr;
}

std::vector<std::size_t> TGraficoClasse::mostrate() const {
    if (sola_) return *sola_ < linee_.size() ? std::vector<std::size_t>{*sola_} : std::vector<std::size_t>{};
    std::vector<std::size_t> tutte(linee_.size());
    for (std::size_t s = 0; s < tutte.size(); ++s) tutte[s] = s;
    return tutte;
}

TAssiLinee TGraficoClasse::assi() const {
    TAssiLinee a;
    for (std::size_t s : mostrate()) a.comprendi(linee_[s]);
    return a;
}

QString TGraficoClasse::titolo(std::size_t squadra) const {
    QString t = QStringLiteral("Squadra %1").arg(squadra + 1);
    if (!quadro_ || squadra >= quadro_->righe().size()) return t;
    // Beside many plots, the ratio's name in a word.
    const QString nome = sola_ ? QStringLiteral("effetto frusta") : QStringLiteral("frusta");
    if (const auto frusta = quadro_->righe()[squadra].effettoFrusta)
        t += QStringLiteral(" · %1 %2").arg(nome, QString::fromStdString(testoCifra(*frusta, Cifra::Rapporto)));
    return t;
}

void TGraficoClasse::disegna(QPainter& pittore, const QRectF& dove, const QFont& carattere) const {
    const std::vector<std::size_t> squadre = mostrate();
    const qreal legenda = disegnaLegenda(pittore, dove.topLeft(), dove.width(), lineeOrdini({}, negozi_), carattere);
    if (squadre.empty()) return;
    const QRectF spazio = dove.adjusted(0, legenda, 0, 0);
    const auto [colonne, righe] = griglia(static_cast<int>(squadre.size()), spazio.size());
    const QSizeF cella(spazio.width() / colonne, spazio.height() / righe);
    const TAssiLinee comuni = assi();
    const TAspettoLinee aspetto{carattereDelPiano(carattere, cella.height()), NomiLinee::Nessuno};
    for (std::size_t i = 0; i < squadre.size(); ++i) {
        const int c = static_cast<int>(i) % colonne, r = static_cast<int>(i) / colonne;
        const QRectF piano(spazio.left() + c * cella.width(), spazio.top() + r * cella.height(), cella.width(),
                           cella.height());
        const qreal margine = aspetto.carattere.pixelSize() * 0.4;
        disegnaLinee(pittore, piano.adjusted(margine, margine, -margine, -margine), titolo(squadre[i]),
                     linee_[squadre[i]], comuni, aspetto, segni_[squadre[i]]);
    }
}

}  // namespace sim
