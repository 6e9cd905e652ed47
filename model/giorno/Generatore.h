// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TGeneratoreVendite: the demand generator, a linear congruential sequence
// on one 32-bit state. One instance lives for the whole program; a new run
// does not reset it, so the sequence runs on from run to run.

#include <cstdint>
#include <functional>

namespace sim {

/// What Semina reads: 32 bits that differ from one reading to the next.
using Orologio = std::function<std::uint32_t()>;

/// The low 32 bits of a high-resolution monotonic clock, or of the
/// milliseconds since start-up where that clock cannot be read.
std::uint32_t orologioDiSistema();

class TGeneratoreVendite {
public:
    /// The whole state; every operation on it is modulo 2^32.
    std::uint32_t Seme = 0;

    /// The clock that Semina reads: the system's, unless a test or a replay
    /// gives another.
    Orologio orologio = orologioDiSistema;

    void Semina() { Seme = orologio(); }

    /// One step of the sequence, then floor(r x Seme / 2^32) with the range
    /// taken as an unsigned number r: 0 .. range-1 for a range of 1 or more.
    std::int32_t Estrai(std::int32_t range) {
        Seme = Seme * 134775813u + 1u;
        const auto r = static_cast<std::uint64_t>(static_cast<std::uint32_t>(range));
        return static_cast<std::int32_t>(static_cast<std::uint32_t>((r * Seme) >> 32));
    }
};

}  // namespace sim
