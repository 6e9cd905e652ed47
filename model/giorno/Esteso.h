// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Extended precision for the few computations that divide or take a square
// root: the x87 80-bit format (64-bit significand, every operation rounded
// to nearest, ties to even). Division by zero and invalid operations are
// detected on the operands, never left to produce inf or NaN.

#include <cmath>
#include <limits>

#include "Errori.h"
#include "Numeri.h"

#if defined(__FAST_MATH__)
#error "the model's arithmetic needs IEEE semantics: build without -ffast-math"
#endif
static_assert(std::numeric_limits<long double>::digits == 64, "long double must be the 80-bit extended format");

namespace sim {

using Esteso = long double;

/// a / b. A zero divisor raises "Invalid floating point operation" when a is
/// zero as well, "Floating point division by zero" otherwise.
inline Esteso dividi(Esteso a, Esteso b) {
    if (b == 0) {
        if (a == 0 || std::isnan(a)) throw ErroreAritmetico::operazioneNonValida();
        throw ErroreAritmetico::divisionePerZero();
    }
    return a / b;
}

/// The square root; a negative number is an invalid operation (-0 is not).
inline Esteso radice(Esteso x) {
    if (x < 0 || std::isnan(x)) throw ErroreAritmetico::operazioneNonValida();
    return std::sqrt(x);
}

/// A count of ten-thousandths rounded to the nearest integer, ties to even
/// (the default rounding mode, which nothing changes). rint, unlike
/// nearbyint, does not save and restore the floating-point environment.
inline Currency importoArrotondato(Esteso conteggio) {
    const Esteso r = std::rint(conteggio);
    if (!(r >= -0x1p63L && r < 0x1p63L)) throw ErroreAritmetico::operazioneNonValida();
    return Currency{static_cast<std::int64_t>(r)};
}

inline Esteso esteso(Currency a) { return static_cast<Esteso>(a.conteggio); }

}  // namespace sim
