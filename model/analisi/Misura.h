// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a run stays within the numbers the model holds. Counts are signed
// 32-bit and wrap round without a word, amounts 64-bit: an order of
// 2147483647 pieces makes the stock held wrap negative, and its holding cost
// a profit. Such a run plays as specified and means nothing.
//
// A day's counts are checked before it is played: its stocks, what is on
// its way, its orders, the transport times, the pieces supplied so far and
// the demand's ceiling. Within ±limiteMisura none of the sums and
// differences a day makes of them can wrap (the largest, the three shops'
// stocks after their arrivals, stays under six times the limit), and
// whatever grows from day to day is checked again before the next. The
// advisor's reduced order, a product, is checked where it is made; the
// running profit after every day.

#include <cstdint>
#include <optional>

#include "Esame.h"
#include "Ripasso.h"

namespace sim {

/// The most pieces, or days, a count of a run may hold.
inline constexpr std::int32_t limiteMisura = 100'000'000;

class TMisura final : public TOsservatoreCorsa {
public:
    void prima(const TEvento& e, const TSimulazione& corsa) override;
    void dopo(const TEvento& e, const TSimulazione& corsa) override;

    /// The first number out of measure, on the day that read or made it:
    /// "ordine_M di 2147483647 pezzi"; none while there is none.
    const std::optional<TFallo>& fallo() const { return fallo_; }

private:
    void controllaGiorno(const TSimulazione& corsa, std::int32_t giorno);
    void segna(std::string cosa, std::int32_t giorno);

    std::optional<TFallo> fallo_;
    /// Before a proposal of the advisor: the day it is for, and the product
    /// of Qm_N and Dati.moltiplicatore that its reduced order would be.
    std::optional<std::int32_t> giornoConsiglio_;
    std::int64_t prodotto_ = 0;
};

}  // namespace sim
