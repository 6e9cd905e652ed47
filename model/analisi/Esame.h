// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A run's journal read as a teacher reads it: the exercise the student was
// given (the parameters as confirmed, the generator's state at that
// confirmation and the schedule the run started with), whether every event
// is one that the windowed program lets a student make after it, and where
// it could make it, and how many days were taken back. Whether the events
// agree with their replay is another question (Ripetizione.h): this looks
// only at which events there are, in which order.

#include <cstdint>
#include <optional>
#include <string>

#include "Esercizio.h"
#include "Giornale.h"

namespace sim {

/// The first thing in a journal that a student cannot do in the windows.
struct TFallo {
    enum class Tipo {
        NonAmmessa,   ///< what a script can do and the windows cannot: "Ric_TN impostato"
        FuoriMisura,  ///< a number the run cannot hold: "ordine_M di 2147483647 pezzi" (Misura.h)
        Alterata,     ///< what no program writes: an event where none could be
    };
    std::string cosa;                    ///< "Ric_TN impostato", "una seconda conferma dei dati"...
    std::optional<std::int32_t> giorno;  ///< the day the run had reached, or was playing
    Tipo tipo = Tipo::NonAmmessa;
};

struct TEsame {
    std::optional<TEsercizio> esercizio;  ///< none when the parameters were never confirmed
    std::optional<TFallo> fallo;
    std::int32_t giorni = 0;        ///< days played after the confirmation
    std::int32_t annullamenti = 0;  ///< days taken back, as the journal records them
};

/// Reads the journal: the student may type the parameters (and the orders)
/// and confirm, after a failed confirmation too, once; then type orders,
/// play days, ask the advisor, run the automatic run, look at the
/// parameters without changing what they read as, and take days back. The
/// journal starts with the program or with "Nuova". The changes of the
/// exercise's schedule are made by the run, just before the step of their
/// day, and nowhere else. A day taken back where no day could be played, an
/// automatic run that does not start with its first pass, a day played
/// without its changes or changes made where the schedule has none, is
/// written by no program: the journal was altered.
TEsame esamina(const TGiornale& giornale);

}  // namespace sim
