// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A run's journal replayed once more, for whoever wants to look at the run
// just before and just after each of its events: what a day read, what it
// left, what the advisor proposed.

#include <initializer_list>

#include "Giornale.h"

namespace sim {

/// Looks at a replay event by event; each call sees the run as it stands.
class TOsservatoreCorsa {
public:
    virtual ~TOsservatoreCorsa() = default;
    /// Just before event `e` is played, on the run the events before it left.
    virtual void prima(const TEvento&, const TSimulazione&) {}
    /// Just after it.
    virtual void dopo(const TEvento&, const TSimulazione&) {}
};

/// Replays the journal without checking it (a journal already checked, or
/// one only looked at), telling each observer of every event, in order.
void ripassa(const TGiornale& giornale, std::initializer_list<TOsservatoreCorsa*> osservatori);

}  // namespace sim
