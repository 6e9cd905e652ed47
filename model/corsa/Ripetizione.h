// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replaying a journal: the run rebuilt from its starting snapshot, each event
// played again in order, without any window or box. Checking a journal: the
// same replay, comparing each event with what the journal records.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "Giornale.h"

namespace sim {

/// Plays a journal's events again, one at a time. Alongside the run it
/// rebuilds, it keeps each value as the journal last recorded it (in the
/// snapshot, then in each event's changes), so that each event can be
/// checked: the same outcome, message and draws, and every value of the run
/// equal to the recorded one. A recorded text is kept as a view into the
/// journal, not copied: a long text is held by the journal and the run
/// rebuilt, not a third time.
class TRipetizione {
public:
    /// Starts from the journal's snapshot; the journal must outlive it, and
    /// keep its snapshot and the events played as they are (only adding
    /// events after them, as a run does).
    /// Without `verifica` the events are only played, not checked.
    explicit TRipetizione(const TGiornale& originale, bool verifica = true);
    /// Goes on from `corsa`, the run as the journal's first events leave it,
    /// playing the events after those without checking them.
    TRipetizione(const TGiornale& originale, TIstantanea corsa);

    /// Plays event i (the events before it played already, in order); true
    /// when it agrees with the journal (always, without checking).
    bool gioca(std::size_t i);

    /// The run as the events played so far leave it.
    const TIstantanea& stato() const { return stato_; }
    /// The same, with the system's clock again for whoever goes on playing;
    /// taken whole, without a copy, from a replay that is done.
    TIstantanea fine() const&;
    TIstantanea fine() &&;

private:
    void applica(const TEvento& e, TSimulazione& sim) const;
    /// Takes the values that event e recorded.
    void registra(const TEvento& e);
    /// Runs the operation; true when it ends as the journal says.
    bool opera(const TEvento& e);
    /// The run rebuilt has the recorded values after event e.
    bool stessiValori(const TEvento& e) const;

    const TGiornale& originale_;
    bool verifica_;
    TIstantanea stato_;
    /// When checking, each value of voci() as last recorded: a text as a
    /// view into the journal's bytes or its snapshot.
    std::vector<TModifica> registrati_;
    std::uint64_t prima_ = 0;  ///< TTesto::scritture() before the operation played last
};

/// The run as the journal's first n events leave it.
TIstantanea ripeti(const TGiornale& giornale, std::size_t n);

/// The first event whose replay differs from what the journal records: its
/// outcome, its message, the generator's draws, or a value of the run that
/// is not the one the recorded changes give. Nothing when every event
/// agrees; `fine` then holds the run at the end.
std::optional<std::size_t> primaDivergenza(const TGiornale& giornale, TIstantanea* fine = nullptr);

}  // namespace sim
