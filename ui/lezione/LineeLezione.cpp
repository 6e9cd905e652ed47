// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineeLezione.h"

#include "Tavolozza.h"
#include "model/analisi/Indicatori.h"
#include "model/giorno/Collegamenti.h"
#include "ui/ValoriDelGiorno.h"

namespace sim {

namespace {

using Valore = ValoreDelGiorno;

TLinea linea(const std::vector<TGiornoRegistro>& giorni, QString nome, QColor colore, Qt::PenStyle tratto,
             const Valore& valore) {
    TLinea l{std::move(nome), std::move(colore), tratto, {}};
    l.punti.reserve(static_cast<qsizetype>(giorni.size()));
    for (const TGiornoRegistro& g : giorni) {
        if (const auto v = valore(g)) l.punti << QPointF(g.giorno, *v);
    }
    return l;
}

QString nomeDelSito(const TCollegamento& c) {
    return QString::fromUtf8(c.nomeSito.data(), static_cast<qsizetype>(c.nomeSito.size()));
}

}  // namespace

std::vector<TLinea> lineeOrdini(const std::vector<TGiornoRegistro>& giorni, LineeNegozi negozi) {
    using namespace tavolozza;
    std::vector<TLinea> linee{
        linea(giorni, QStringLiteral("Domanda dei clienti"), nero, Qt::SolidLine, deiNegozi(&TSitoGiorno::domanda))};
    if (negozi == LineeNegozi::Somma) {
        linee.push_back(
            linea(giorni, QStringLiteral("Ordini dei negozi"), blu, Qt::DashLine, deiNegozi(&TSitoGiorno::ordinati)));
    } else {
        // The shops' looks are those of the run's own charts.
        const std::array<std::pair<QColor, Qt::PenStyle>, 3> aspetti{
            {{blu, Qt::DashLine}, {verdeAzzurro, Qt::DotLine}, {porpora, Qt::DashDotDotLine}}};
        for (std::size_t n = 0; n < aspetti.size(); ++n) {
            const TCollegamento& c = collegamentiNegozi()[n];
            linee.push_back(linea(giorni, QStringLiteral("Ordine del %1").arg(nomeDelSito(c)), aspetti[n].first,
                                  aspetti[n].second, delSito(c, &TSitoGiorno::ordinati)));
        }
    }
    linee.push_back(linea(giorni, QStringLiteral("Ordine del magazzino"), vermiglio, Qt::DashDotLine,
                          delSito(collegamentoMagazzino(), &TSitoGiorno::ordinati)));
    return linee;
}

TLinea lineaProfitto(const std::vector<TGiornoRegistro>& giorni, const QString& nome, const QColor& colore,
                     Qt::PenStyle tratto) {
    return linea(giorni, nome, colore, tratto, [](const TGiornoRegistro& g) -> std::optional<double> {
        if (!g.profitto) return std::nullopt;
        return inEuro(*g.profitto);
    });
}

std::vector<TSegnoGiorno> segniCambi(const std::vector<TGiornoRegistro>& giorni) {
    std::vector<TSegnoGiorno> segni;
    for (const TGiornoRegistro& g : giorni) {
        if (!g.cambio.empty()) segni.push_back({g.giorno, QString::fromStdString(g.cambio)});
    }
    return segni;
}

}  // namespace sim
