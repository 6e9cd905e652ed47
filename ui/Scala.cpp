// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scala.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace sim {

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
    TScala s{std::floor(minimo / passo + 1e-9) * passo, std::ceil(massimo / passo - 1e-9) * passo, passo, 0};
    if (s.massimo <= s.minimo) s.massimo = s.minimo + passo;
    s.decimali = std::max(0, static_cast<int>(-std::floor(std::log10(passo) + 1e-9)));
    return s;
}

QString testoQuantita(double valore, Unita unita) {
    static const QLocale italiano(QLocale::Italian, QLocale::Italy);
    if (unita == Unita::Pezzi) return italiano.toString(valore == 0 ? 0.0 : valore, 'f', 0);
    // No "-0,00": a loss smaller than a cent is none.
    const double centesimi = std::round(valore * 100) / 100;
    return italiano.toString(centesimi == 0 ? 0.0 : centesimi, 'f', 2) + QStringLiteral(" \u20AC");
}

}  // namespace sim
