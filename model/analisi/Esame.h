// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A run's journal read as a teacher reads it: the exercise the student was
// given (the parameters as confirmed and the generator's state at that
// confirmation), whether every event is one that the windowed program lets a
// student make after it, how many days were taken back or played on the
// advisor's orders, and a fingerprint of what was played. Whether the events
// agree with their replay is another question (Ripetizione.h): this looks
// only at which events there are.

#include <cstdint>
#include <optional>
#include <string>

#include "Esercizio.h"
#include "Giornale.h"

namespace sim {

/// The first thing in a journal that a student cannot do in the windows.
struct TFallo {
    std::string cosa;                    ///< "Ric_TN impostato", "una seconda conferma dei dati"...
    std::optional<std::int32_t> giorno;  ///< the day the run had reached, or was playing
};

struct TEsame {
    std::optional<TEsercizio> esercizio;  ///< none when the parameters were never confirmed
    std::optional<TFallo> fallo;
    std::int32_t giorni = 0;             ///< days played after the confirmation
    std::int32_t annullamenti = 0;       ///< days taken back
    std::int32_t giorniConsigliere = 0;  ///< days played with the orders the advisor proposed
    std::uint64_t impronta = 0;          ///< of every event from the confirmation on: equal runs, equal value
};

/// Reads the journal: the student may type the parameters (and the orders)
/// and confirm, after a failed confirmation too, once; then type orders,
/// play days, ask the advisor, run the automatic run, look at the
/// parameters without changing them, and take days back. The journal starts
/// with the program or with "Nuova".
TEsame esamina(const TGiornale& giornale);

}  // namespace sim
