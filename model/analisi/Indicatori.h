// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The indicators of a run, from its day ledger: how well the shops served
// their demand, the stocks held, how orders grow on their way up the chain
// (the bullwhip effect), and where the money went. A figure that is not
// defined yet (no demand, fewer than two days, a sum of zero) is unset and
// shows as "-"; nothing divides by zero.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Formati.h"
#include "Registro.h"

namespace sim {

struct TIndicatori {
    /// Pieces sold over pieces demanded, per shop and for the three.
    std::array<std::optional<double>, 3> livelloServizio;
    std::optional<double> livelloServizioTotale;
    /// Demand not served, per shop and for the three.
    std::array<std::int64_t, 3> venditePerse{};
    std::int64_t venditePerseTotali = 0;
    /// Days that ended with the shop's stock at 0; days with one shop or more so.
    std::array<int, 3> giorniSenzaScorta{};
    int giorniConUnNegozioVuoto = 0;
    /// The stock at the end of the day, on average: warehouse, shops 1 to 3;
    /// and of the whole chain, their sum.
    std::array<std::optional<double>, 4> scortaMedia;
    std::optional<double> scortaMediaCatena;
    /// Pieces sold over the average stock: of the shops, of the whole chain.
    std::optional<double> rotazioneNegozi, rotazioneCatena;
    /// Variance of the orders over variance of the demand they answer: the
    /// warehouse's against the shops' total, each shop's against its own.
    std::optional<double> effettoFrusta;
    std::array<std::optional<double>, 3> effettoFrustaNegozi;
    /// The running profit over the days played.
    std::optional<double> profittoAlGiorno;
    /// Each cost over the days played, in euro: purchase, ordering, holding.
    double costoAcquisti = 0, costoOrdini = 0, costoMantenimento = 0;
    /// Each cost over all costs.
    std::optional<double> quotaAcquisto, quotaOrdini, quotaMantenimento;
};

TIndicatori calcolaIndicatori(const std::vector<TGiornoRegistro>& giorni);

/// An indicator as the window shows it: its name, its value ("-" where not
/// defined), the unit of the value, and what it measures. An indicator of
/// the whole run comes first, then, as its parts, the same for each site
/// (or each cost), which share its unit and explanation.
struct TRigaIndicatore {
    std::string nome, valore, unita, spiegazione;
    bool parte = false;  ///< one of the parts of the row above it that is not a part
};
std::vector<TRigaIndicatore> righeIndicatori(const TIndicatori& i);

/// An amount as a number of euro, for figures computed from amounts.
constexpr double inEuro(Currency c) { return static_cast<double>(c.conteggio) / Currency::scala; }

}  // namespace sim
