// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a chart reads off a day of the ledger: a site's quantity, or the sum
// over the shops; none where the ledger does not know it.

#include <cstdint>
#include <functional>
#include <optional>

#include "model/analisi/Registro.h"
#include "model/giorno/Collegamenti.h"

namespace sim {

/// A chart's value on a day of the ledger; none for no point on that day.
using ValoreDelGiorno = std::function<std::optional<double>(const TGiornoRegistro&)>;
using CampoSito = std::optional<std::int32_t> TSitoGiorno::*;

/// The quantity of the site of the link `c`.
ValoreDelGiorno delSito(const TCollegamento& c, CampoSito campo);
/// The sum over the shops; unknown when one of them is.
ValoreDelGiorno deiNegozi(CampoSito campo);

}  // namespace sim
