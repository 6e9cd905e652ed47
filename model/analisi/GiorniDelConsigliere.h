// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The days a run played on the advisor's orders, told by what was played,
// not by how the orders reached their fields: a day counts when its orders
// are those the advisor left in the fields since the day before, whether
// they were typed over with the same texts or not; and, with no advisor
// asked, when they are what the advisor would have proposed and it would
// have proposed some order (a file whose proposals were turned into typed
// orders still shows them). A day on which the advisor proposes nothing and
// nothing is ordered counts only when the advisor was asked.

#include <array>
#include <cstdint>
#include <optional>

#include "Ripasso.h"

namespace sim {

class TGiorniDelConsigliere final : public TOsservatoreCorsa {
public:
    void prima(const TEvento& e, const TSimulazione& corsa) override;
    void dopo(const TEvento& e, const TSimulazione& corsa) override;

    std::int32_t giorni() const { return giorni_; }

private:
    /// The four orders as the step reads them, warehouse first: 0 for none,
    /// unset for a text that is no count.
    using TOrdini = std::array<std::optional<std::int32_t>, 4>;

    static TOrdini ordini(const TStatoSimulazione& s);
    /// What the advisor proposes on the run as it stands, from empty fields.
    std::optional<TOrdini> proposta(const TSimulazione& corsa);

    std::optional<TOrdini> lasciati_;               ///< what the advisor last left in the fields, since the last day
    TStatoSimulazione prova_;                       ///< where the advisor's proposal is worked out
    bool dopoICambi_ = false;                       ///< the schedule's changes came before the coming day
    std::optional<TOrdini> propostaPrimaDeiCambi_;  ///< what the advisor proposed before them
    std::int32_t giorni_ = 0;
};

}  // namespace sim
