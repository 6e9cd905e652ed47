// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scala.h"

#include <algorithm>
#include <cmath>

#include "model/analisi/Formati.h"

namespace sim {

// Picks round steps for a chart's axis and writes its quantities. From 0 to 950 with 5 steps, the
// raw step 190 becomes 200 and the range 0 to 1000.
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
    // The tiny tolerance keeps a bound already on a step from moving one step further through
    // rounding.
    TScala s{std::floor(minimo / passo + 1e-9) * passo, std::ceil(massimo / passo - 1e-9) * passo, passo, 0};
    if (s.massimo <= s.minimo) s.massimo = s.minimo + passo;
    // A step of 0.2 gives one decimal, 200 none.
    s.decimali = std::max(0, static_cast<int>(-std::floor(std::log10(passo) + 1e-9)));
    return s;
}

QString testoQuantita(double valore, Unita unita) {
    return QString::fromStdString(unita == Unita::Pezzi ? testoCifra(valore, Cifra::Pezzi) : testoEuro(valore));
}

}  // namespace sim
