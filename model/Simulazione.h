#pragma once
// The simulation model.
//
//   TSimulazione        everything a run is made of, owned for the program's life
//   Conferma.h          confirmation of the parameters and reset of a run
//   Passo.h             the daily step: calendar, deliveries, orders, demand,
//                       sales, accounting, then the transit display
//   Consigliere.h       the order advisor and the automatic run
//   LatoFinestre.h      the only way the model reaches the windows
//
// No Qt and no I/O here: every quantity is a text, parsed where it is read
// and written back at once (Numeri.h).

#include "Generatore.h"
#include "Parametri.h"
#include "Stato.h"
#include "Transito.h"

namespace sim {

struct TSimulazione {
    TStatoSimulazione stato;
    TParametri parametri;
    TGeneratoreVendite generatore;
    TTransito transito;
};

}  // namespace sim
