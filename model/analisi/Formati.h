// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the windows that look back on a run (ledger, indicators, comparison,
// charts) write their figures: one format for each kind of figure, ","
// before the decimals and "." between thousands. The run's own texts keep
// theirs (Numeri), and so do the CSV files, which write numbers for a
// spreadsheet (testoDecimale).

#include <cstdint>
#include <string>

#include "Numeri.h"

namespace sim {

/// The kinds of figure, each with its decimals: euro 2, pieces 0, an average
/// of pieces 1, a ratio 2, a share (shown in percent) 1.
enum class Cifra { Euro, Pezzi, Media, Rapporto, Quota };

/// A figure of its kind, the number alone: "1.017,51", "1.200", "35,3",
/// "2,92", "99,8" (a share of 0,998). Never "-0": what rounds to zero is "0".
std::string testoCifra(double x, Cifra tipo);

/// An amount in euro, rounded to the cent on its exact count (ties to even,
/// as the run's profit): "1.017,51".
std::string testoDenaro(Currency c);

/// The same with its unit: "1.017,51 €".
std::string testoEuro(Currency c);
std::string testoEuro(double euro);
/// A share as a percentage: "99,8 %".
std::string testoPercento(double quota);

/// A difference as it reads: "+" before what is above zero once written.
std::string conSegno(std::string testo);

/// A number with `decimali` decimals and "," as separator, nothing between
/// thousands: "1017,51". For files meant for a spreadsheet.
std::string testoDecimale(double x, int decimali);

}  // namespace sim
