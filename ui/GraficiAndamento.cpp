// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraficiAndamento.h"

#include <iterator>

#include "ValoriDelGiorno.h"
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
    // Holds a reference, not a copy, because `indice` finds the site's position from the address
    // of its link.
    const TCollegamento& collegamento;
    TAspetto aspetto;
};

// The rows follow the order of `collegamenti`, and row 0 serves as the warehouse wherever
// `siti[0]` is used below, so moving a row would change what those series show.
const RigaSito siti[] = {
    {collegamenti[0], {vermiglio, Qt::SolidLine, QScatterSeries::MarkerShapeCircle}},
    {collegamenti[1], {blu, Qt::DashLine, QScatterSeries::MarkerShapeCircle}},
    {collegamenti[2], {verdeAzzurro, Qt::DotLine, QScatterSeries::MarkerShapeRectangle}},
    {collegamenti[3], {porpora, Qt::DashDotLine, QScatterSeries::MarkerShapeTriangle}},
};

bool negozio(const RigaSito& s) { return s.collegamento.domanda != nullptr; }
QString nome(const char* quantita, const RigaSito& s) {
    return QString::fromUtf8(quantita) + QLatin1Char(' ') +
           QString::fromUtf8(s.collegamento.nomeSito.data(), static_cast<int>(s.collegamento.nomeSito.size()));
}

using Valore = ValoreDelGiorno;

Valore delSito(const RigaSito& s, CampoSito campo) { return sim::delSito(s.collegamento, campo); }

// The money counterpart of `delSito`: it reads a field of the day itself, not of a site, and
// converts it only once it is known to be there.
Valore euroDi(std::optional<Currency> TGiornoRegistro::*campo) {
    return [campo](const TGiornoRegistro& g) -> std::optional<double> {
        const auto v = g.*campo;
        if (!v) return std::nullopt;
        return inEuro(*v);
    };
}

/// A band in a lighter shade of the colour, under the lines.
TAspetto fascia(const QColor& colore) { return {chiaro(colore), Qt::SolidLine, QScatterSeries::MarkerShapeCircle, 3}; }

/// A point only where the value is above zero.
Valore soloSePositivo(Valore v) {
    // Wraps another reader and owns it, so the result can outlive the call that built it.
    return [v = std::move(v)](const TGiornoRegistro& g) -> std::optional<double> {
        const auto x = v(g);
        // The emptiness test comes first because the comparison reads the value. Zero is dropped
        // too, which keeps days without losses free of markers.
        if (!x || *x <= 0) return std::nullopt;
        return x;
    };
}

}  // namespace

TDefinizioneGrafico graficoScorte() {
    TDefinizionePiano magazzino{QStringLiteral("Scorta del magazzino e merce in viaggio"), Unita::Pezzi,
                                QStringLiteral("Pezzi")};
    TDefinizionePiano negozi{QStringLiteral("Scorte dei negozi a fine giorno"), Unita::Pezzi, QStringLiteral("Pezzi")};
    for (const RigaSito& s : siti) {
        // Each site goes to one plot only, so the warehouse's stock does not set the scale on
        // which the shops' stocks are read.
        TDefinizionePiano& piano = negozio(s) ? negozi : magazzino;
        piano.serie.push_back({nome("Scorta", s), TSerie::Tipo::Linea, s.aspetto, delSito(s, &TSitoGiorno::scorta)});
        // The same reader serves both runs, because it takes the day as its argument and is tied
        // to no ledger: given a day of the advisor's, it returns the advisor's stock.
        piano.confronto.push_back({QStringLiteral("%1 (consigliere)").arg(nome("Scorta", s)), TSerie::Tipo::Linea,
                                   fascia(s.aspetto.colore), delSito(s, &TSitoGiorno::scorta)});
    }
    magazzino.serie.push_back({QStringLiteral("In viaggio verso il magazzino"),
                               TSerie::Tipo::Linea,
                               {nero, Qt::DashDotDotLine},
                               delSito(siti[0], &TSitoGiorno::inViaggio)});
    // One line for all the shops together, so it breaks off on a day when the figure of any one
    // shop is missing.
    magazzino.serie.push_back({QStringLiteral("In viaggio verso i negozi"),
                               TSerie::Tipo::Linea,
                               {azzurro, Qt::SolidLine},
                               deiNegozi(&TSitoGiorno::inViaggio)});
    // The order here is the order from top to bottom in the window, and the first plot is also the
    // one that `TGrafico` asks for the marked day.
    return {"scorte", {std::move(magazzino), std::move(negozi)}};
}

TDefinizioneGrafico graficoDomanda() {
    TDefinizionePiano cumulate{QStringLiteral("Domanda e vendite dei negozi, cumulate"),
                               Unita::Pezzi,
                               QStringLiteral("Pezzi dal primo giorno"),
                               {},
                               {},
                               2};
    TDefinizionePiano persi{QStringLiteral("Vendite perse, giorno per giorno"), Unita::Pezzi,
                            QStringLiteral("Pezzi persi nel giorno")};
    // The demand lines wait here until every band is in the plot. Added in turn, the band of a
    // later shop would come after the line of an earlier one and could cover it.
    std::vector<TSerie> domanda;
    for (const RigaSito& s : siti) {
        if (!negozio(s)) continue;
        // The sales a band under the demand's line: the band shows where
        // they are the same, and parts from the line where demand went unserved.
        cumulate.serie.push_back({nome("Venduti", s), TSerie::Tipo::Linea, fascia(s.aspetto.colore),
                                  delSito(s, &TSitoGiorno::venduti), true});
        // Summed like the sales: with a demand of 5 then 7 and sales of 5 then 4, the line passes
        // through 5 and 12 and the band through 5 and 9, and the gap of 3 stays until more goes
        // unserved.
        domanda.push_back(
            {nome("Domanda", s), TSerie::Tipo::Linea, s.aspetto, delSito(s, &TSitoGiorno::domanda), true});
        // Not summed, unlike the two series above: each marker is the loss of its own day.
        persi.serie.push_back(
            {nome("Persi", s), TSerie::Tipo::Punti, s.aspetto, soloSePositivo(delSito(s, &TSitoGiorno::perse))});
    }
    std::move(domanda.begin(), domanda.end(), std::back_inserter(cumulate.serie));
    return {"domanda", {std::move(cumulate), std::move(persi)}};
}

TDefinizioneGrafico graficoOrdini() {
    // None of these series is summed, since the swings from day to day are what the plot compares;
    // running totals would smooth them out.
    return {"ordini",
            {{QStringLiteral("Ordini e domanda: l'effetto frusta"),
              Unita::Pezzi,
              QStringLiteral("Pezzi"),
              {
                  {QStringLiteral("Domanda dei negozi"),
                   TSerie::Tipo::Linea,
                   {nero, Qt::SolidLine},
                   deiNegozi(&TSitoGiorno::domanda)},
                  {QStringLiteral("Ordini dei negozi"),
                   TSerie::Tipo::Linea,
                   {blu, Qt::DashLine},
                   deiNegozi(&TSitoGiorno::ordinati)},
                  {QStringLiteral("Ordine del magazzino"),
                   TSerie::Tipo::Linea,
                   {vermiglio, Qt::DashDotLine},
                   delSito(siti[0], &TSitoGiorno::ordinati)},
              }}}};
}

TDefinizioneGrafico graficoDenaro() {
    // The revenue over the costs stacked: the gap between them is the profit.
    using T = TSerie::Tipo;
    // The order of the three costs is the order of the stack: with 50, 10 and 5 the edges lie at
    // 50, 60 and 65, and a revenue of 80 leaves a gap of 15. The profit is the one series here
    // without the summing flag, because the ledger's figure is already a running one; summing it
    // would count earlier days again.
    TDefinizionePiano denaro{
        QStringLiteral("Ricavi, costi e profitto dal primo giorno"),
        Unita::Euro,
        QStringLiteral("Euro dal primo giorno"),
        {
            {QStringLiteral("Costo acquisto"),
             T::Pila,
             {vermiglio, Qt::SolidLine},
             euroDi(&TGiornoRegistro::acquisti),
             true},
            {QStringLiteral("Costo ordini"), T::Pila, {azzurro, Qt::DashLine}, euroDi(&TGiornoRegistro::ordini), true},
            {QStringLiteral("Costo mantenimento"),
             T::Pila,
             {porpora, Qt::DotLine},
             euroDi(&TGiornoRegistro::mantenimento),
             true},
            {QStringLiteral("Ricavi"), T::Linea, {verdeAzzurro, Qt::SolidLine}, euroDi(&TGiornoRegistro::ricavi), true},
            {QStringLiteral("Profitto cumulato"), T::Linea, {blu, Qt::DashDotLine}, euroDi(&TGiornoRegistro::profitto)},
        },
        // A band under the run's profit: seen where the two are the same.
        {{QStringLiteral("Profitto cumulato del consigliere"), T::Linea, fascia(nero),
          euroDi(&TGiornoRegistro::profitto)}}};
    return {"denaro", {std::move(denaro)}};
}

}  // namespace sim
