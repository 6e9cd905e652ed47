// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TCursoreGiornale: a reader's place in a run's journal. Whoever follows a
// run (its ledger, its recovery copy, the windows, the mark of unsaved
// work) asks it what is new since it last looked: the events added since,
// or that it must start over because the journal began again, was
// replaced, or lost events to an undo.

#include <cstddef>
#include <cstdint>

#include "Giornale.h"

namespace sim {

class TCursoreGiornale {
public:
    struct TNovita {
        bool daCapo = false;  ///< read the journal again from its first event
        std::size_t da = 0;   ///< the first event not read yet
    };

    /// What is new in the journal since the last call; the cursor moves to
    /// its end.
    TNovita avanza(const TGiornale& giornale);

    /// Nothing is new: the journal is as the cursor last left it.
    bool fermo(const TGiornale& giornale) const;

private:
    std::uint64_t identita_ = 0;  ///< of the journal last read; 0: none yet
    std::uint64_t troncature_ = 0;
    std::size_t eventi_ = 0;
};

}  // namespace sim
