// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How far a view has shown a ledger: which edition of it, and how many of
// its days. A view adds only the days it lacks, and shows them all again
// when the ledger started over.

#include <cstddef>
#include <cstdint>
#include <optional>

namespace sim {

class TLettura {
public:
    /// The view is about to show `giorni` days of edition `edizione`: returns
    /// the first of them it has not shown yet, or nothing when it must show
    /// them all again (the first time, another edition, fewer days).
    std::optional<std::size_t> avanza(std::uint64_t edizione, std::size_t giorni) {
        const bool daCapo = !letta_ || edizione != edizione_ || giorni < giorni_;
        const std::size_t primo = giorni_;
        letta_ = true;
        edizione_ = edizione;
        giorni_ = giorni;
        if (daCapo) return std::nullopt;
        return primo;
    }

private:
    bool letta_ = false;
    std::uint64_t edizione_ = 0;
    std::size_t giorni_ = 0;
};

}  // namespace sim
