// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Generatore.h"

#include <chrono>
#include <ctime>

namespace sim {

// Yields a 32-bit reading for seeding, taken from the raw monotonic clock in nanoseconds, or from
// the steady clock in milliseconds when that call fails.
std::uint32_t orologioDiSistema() {
    timespec t{};
    if (clock_gettime(CLOCK_MONOTONIC_RAW, &t) == 0) {
        const auto ns = static_cast<std::uint64_t>(t.tv_sec) * 1'000'000'000u + static_cast<std::uint64_t>(t.tv_nsec);
        // The kept low half wraps about every 4.3 seconds.
        return static_cast<std::uint32_t>(ns);
    }
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(ms.count());
}

}  // namespace sim
