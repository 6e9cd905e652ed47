// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The amounts a run books: revenue, purchase, ordering and holding costs.
// Each site keeps its own (Ric_N1, Acq_N1, Ord_M, Mant_M...), written as the
// daily step goes; the totals (Ric_TN...) are summed from them later in the
// step, so a step that stops part-way may have booked amounts that no total
// holds yet. What a day booked is what the sites' amounts became less what
// they were.

#include <array>
#include <optional>

#include "Numeri.h"
#include "Stato.h"

namespace sim {

/// The four amounts; each unset when it is not known.
struct TImporti {
    std::optional<Currency> ricavi, acquisti, ordini, mantenimento;
};

/// The amount to store, or nothing when it leaves the Currency range.
std::optional<Currency> importoSeMemorizzabile(ImportoEsatto a);

/// a - b, exact; nothing when either is unknown or the result leaves the
/// Currency range.
std::optional<Currency> differenzaEsatta(std::optional<Currency> a, std::optional<Currency> b);

/// Revenue less every cost, exact; nothing when one is unknown or the
/// result leaves the Currency range.
std::optional<Currency> profittoDi(const TImporti& i);

/// The run's revenues less every cost from its totals, exact: the running
/// profit that Profitto shows rounded. Nothing when a total is not an
/// amount.
std::optional<Currency> profittoEsatto(const TStatoSimulazione& s);

/// The amounts of day after day summed exactly, each unknown from a day on
/// which it is: what a run booked over its days, without keeping them.
class TSommaImporti {
public:
    void aggiungi(const TImporti& giorno);
    TImporti totali() const;

private:
    std::array<ImportoEsatto, 4> somme_{};
    std::array<bool, 4> noti_{true, true, true, true};
};

/// Every site's amounts as their texts read at one moment.
class TImportiSiti {
public:
    explicit TImportiSiti(const TStatoSimulazione& s);

    /// What was booked since `prima`, each kind summed over the sites.
    TImporti prenotatiDa(const TImportiSiti& prima) const;
    /// Revenue less every cost over all sites, exact: the running profit of
    /// what the sites booked.
    std::optional<Currency> profitto() const;

private:
    std::array<TImporti, 4> siti_;  ///< in the order of collegamenti; none of a kind a site does not book
};

}  // namespace sim
