#pragma once
// Replaying a journal: the run rebuilt from its starting snapshot, each event
// played again in order, without any window or box. Checking a journal: the
// same replay, comparing each event with what the journal records.

#include <cstddef>
#include <optional>

#include "Giornale.h"

namespace sim {

/// The run as the journal's first n events leave it.
TIstantanea ripeti(const TGiornale& giornale, std::size_t n);

/// The first event whose replay differs from what the journal records: its
/// outcome, its message, the generator's draws, or a value of the run that
/// is not the one the recorded changes give. Nothing when every event
/// agrees; `fine` then holds the run at the end.
std::optional<std::size_t> primaDivergenza(const TGiornale& giornale, TIstantanea* fine = nullptr);

}  // namespace sim
