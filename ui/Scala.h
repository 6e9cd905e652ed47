// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The numbers of the charts: their axes' round steps, and their figures in
// Italian with the thousands grouped.

#include <QString>

namespace sim {

enum class Unita { Pezzi, Euro };

/// An axis's range rounded outwards to whole steps of 1, 2 or 5 times a
/// power of ten, about `tacche` of them, none smaller than `passoMinimo`;
/// with the decimals that its labels need.
struct TScala {
    double minimo, massimo, passo;
    int decimali;
    friend bool operator==(const TScala&, const TScala&) = default;
};
TScala scalaTonda(double minimo, double massimo, int tacche, double passoMinimo);

/// A quantity as the charts write it: in Italian, thousands grouped
/// ("150.000"), euros with their cents and sign.
QString testoQuantita(double valore, Unita unita);

}  // namespace sim
