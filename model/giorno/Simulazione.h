// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simulation model: three libraries, each in its folder, each seeing
// only those below it (model/CMakeLists.txt).
//
// giorno/ (simgiorno), the rules of the day:
//   TSimulazione        everything a run is made of, owned for the program's life
//   Numeri.h, Testo.h   number texts; Stato.h, Parametri.h the run's texts
//   Esteso.h            the 80-bit extended arithmetic; Errori.h the model's errors
//   Collegamenti.h      the four links of the chain, one row each
//   Conferma.h          confirmation of the parameters and reset of a run
//   Passo.h             the daily step: calendar, deliveries, orders, demand,
//                       sales, accounting, then the transit display
//   Generatore.h        the demand generator; Transito.h the transit display
//   Consigliere.h       the order advisor and the automatic run
//   Calendario.h        the changes an exercise schedules for chosen days
//   LatoFinestre.h      the only way the model reaches the windows
//
// corsa/ (simcorsa), the run and its journal:
//   Voci.h              the values a journal names
//   Giornale.h          the journal, in an Arena.h; Cursore.h a reader's place in it
//   Operazione.h        one operation as an event names it
//   Ripetizione.h       the journal replayed and checked
//   Ripristino.h        copies of the run along its journal, for undo
//   Corsa.h             the run: every operation recorded; undo
//
// analisi/ (simanalisi), what is made of a run:
//   FormatoCorsa.h, Righe.h   run files; Esercizio.h exercise files; Utf8.h well-formed UTF-8
//   Esame.h             a journal read as a teacher reads it
//   Csv.h               CSV for spreadsheets
//   Registro.h          the day ledger; Importi.h what its days booked
//   Indicatori.h        the indicators; Formati.h the figures as windows show them
//   Confronto.h         the run beside the advisor's
//
// No Qt and no I/O here: every quantity is a text, parsed where it is read
// and written back at once (Numeri.h).

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "Calendario.h"
#include "Generatore.h"
#include "Parametri.h"
#include "Stato.h"
#include "Transito.h"

namespace sim {

/// What the generator gave in the last daily step that reached its draws.
struct TEstrazioni {
    bool avvenute = false;        ///< the step reached the draws (re-seeding included)
    std::uint32_t semePrima = 0;  ///< the state just before the first draw
    std::array<std::int32_t, 3> domande{};
    std::uint8_t quante = 0;  ///< how many of the three were drawn before a failure

    friend bool operator==(const TEstrazioni&, const TEstrazioni&) = default;
};

/// What the last daily step did on one link: unset for a stage the step
/// did not reach (it stopped on an error before it).
struct TMovimenti {
    std::optional<std::int32_t> arrivati;  ///< pieces that arrived, 0 when none
    std::optional<std::int32_t> ordinati;  ///< the order read from its field; 0 or less places none
    std::optional<std::int32_t> venduti;   ///< the pieces a shop sold
};

/// What the last daily step did, link by link, for the day ledger.
struct TResocontoGiorno {
    TMovimenti magazzino, negozio1, negozio2, negozio3;
};

struct TSimulazione {
    TStatoSimulazione stato;
    TParametri parametri;
    TGeneratoreVendite generatore;
    TTransito transito;
    TEstrazioni estrazioni;
    TResocontoGiorno resoconto;
    TCalendario calendario;  ///< the changes scheduled for the run's days, set before it starts
};

/// The changes that the run's schedule plays on the day its next step
/// plays. Inline, since every day's step asks and nearly every run has no
/// schedule: a call would cost the day more than the answer.
inline std::span<const TCambio> cambiInArrivo(const TSimulazione& sim) {
    return sim.calendario.vuoto() ? std::span<const TCambio>{} : sim.calendario.inArrivo(sim.stato);
}

}  // namespace sim
