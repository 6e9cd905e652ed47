// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TPuntiDiRipristino: copies of a run as its journal stands after some of
// its events, one every so many events, so that the run as it was after any
// event is rebuilt from the nearest copy before it, by replaying the events
// since or by the values they recorded (Ritorno.h), whatever the length of
// the run. The copies are kept in blocks, never moved as more come.

#include <cstddef>
#include <deque>

#include "Giornale.h"
#include "Ritorno.h"

namespace sim {

class TPuntiDiRipristino {
public:
    /// Events between two copies: a copy writes a few kilobytes in the
    /// middle of recording a day, and a replay from one plays at most this
    /// many events, a few tenths of a millisecond.
    static constexpr std::size_t intervallo = 512;

    /// The run as the journal's events so far leave it: kept when the last
    /// copy is `intervallo` events behind.
    void segna(const TGiornale& giornale, const TSimulazione& sim, bool confermaVisibile) {
        if (giornale.size() >= ultimo() + intervallo) aggiungi(giornale.size(), sim, confermaVisibile);
    }

    /// The run as the journal's first n events leave it: the nearest copy at
    /// or before event n, and the events after it replayed. The copies that
    /// were missing on the way (after a run was read) are kept.
    TIstantanea dopo(const TGiornale& giornale, std::size_t n);
    /// The nearest copy at or before event n; the journal's start when there
    /// is none.
    TFondo copiaFino(const TGiornale& giornale, std::size_t n) const;

    /// Keeps the copies of the journal's first n events only.
    void tronca(std::size_t n);
    void svuota() { punti_.clear(); }

private:
    struct TPunto {
        TPunto(std::size_t n, const TSimulazione& sim, bool confermaVisibile)
            : eventi(n), corsa{sim, confermaVisibile} {}

        std::size_t eventi;  ///< after the journal's first `eventi` events
        TIstantanea corsa;
    };

    /// Keeps the run after n events if the last copy is far enough behind.
    void aggiungi(std::size_t n, const TSimulazione& sim, bool confermaVisibile);
    /// The events behind the last copy; none without one.
    std::size_t ultimo() const { return punti_.empty() ? 0 : punti_.back().eventi; }

    std::deque<TPunto> punti_;  ///< by events, fewer first
};

}  // namespace sim
