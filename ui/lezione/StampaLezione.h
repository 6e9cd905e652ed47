// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lesson's report on paper: a cover with the exercise, the lesson's
// settings and the teams' ranking beside the advisor; then a page for each
// team with its players, its figures against the advisor's, its orders along
// the chain and its running profit beside the advisor's. Everything is read
// when the report is made: the pages stay as they were while the lesson
// goes on.

#include "ui/Stampa.h"

namespace sim {

class TLezione;
class TQuadroLezione;

/// What the header of the report's pages says: the lesson and its exercise.
TIntestazione intestazioneLezione(const TLezione& lezione);

/// The report of the lesson as it stands; `quadro` was last brought up to date with `lezione`.
TComposizione resocontoLezione(const TLezione& lezione, const TQuadroLezione& quadro);

}  // namespace sim
