#pragma once
// TGeneratoreVendite: the demand generator, a linear congruential sequence
// on one 32-bit state. One instance lives for the whole program; a new run
// does not reset it, so the sequence runs on from run to run.

#include <cstdint>

namespace sim {

class TGeneratoreVendite {
public:
    /// The whole state; every operation on it is modulo 2^32.
    std::uint32_t Seme = 0;

    /// Seme := the low 32 bits of a high-resolution monotonic clock, or of
    /// the milliseconds since start-up where that clock cannot be read.
    void Semina();

    /// One step of the sequence, then floor(r x Seme / 2^32) with the range
    /// taken as an unsigned number r: 0 .. range-1 for a range of 1 or more.
    std::int32_t Estrai(std::int32_t range) {
        Seme = Seme * 134775813u + 1u;
        const auto r = static_cast<std::uint64_t>(static_cast<std::uint32_t>(range));
        return static_cast<std::int32_t>(static_cast<std::uint32_t>((r * Seme) >> 32));
    }
};

}  // namespace sim
