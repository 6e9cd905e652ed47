// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours of the lesson's charts: the Okabe-Ito palette, which
// colour-blind eyes tell apart, without its yellow, which a washed-out
// projector loses on white. Past its seven colours the teams' lines change
// their dash too, so that no two teams of a lesson look alike.

#include <QColor>
#include <array>
#include <cstddef>

namespace sim::tavolozza {

inline const QColor nero(Qt::black);
inline const QColor arancio(0xE69F00);
inline const QColor azzurro(0x56B4E9);
inline const QColor verdeAzzurro(0x009E73);
inline const QColor blu(0x0072B2);
inline const QColor vermiglio(0xD55E00);
inline const QColor porpora(0xCC79A7);

/// The teams' colours, in the order the teams get them: the darkest first.
inline const std::array<QColor, 7> squadre{blu, vermiglio, verdeAzzurro, porpora, nero, arancio, azzurro};
inline const std::array<Qt::PenStyle, 4> tratti{Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};

inline QColor coloreSquadra(std::size_t squadra) { return squadre[squadra % squadre.size()]; }
inline Qt::PenStyle trattoSquadra(std::size_t squadra) { return tratti[squadra / squadre.size() % tratti.size()]; }

}  // namespace sim::tavolozza
