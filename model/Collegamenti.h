#pragma once
// The four links of the supply chain. Each carries at most one shipment at
// a time, held as its pieces in transit and a countdown of the steps left.

#include <array>
#include <string>

#include "Stato.h"

namespace sim {

struct TCollegamento {
    using Campo = std::string TStatoSimulazione::*;
    Campo inViaggio;     ///< inv_X: pieces in transit
    Campo giorni;        ///< gg_X: countdown of the shipment
    Campo destinazione;  ///< stock that receives the shipment
    Campo viaggio;       ///< transport time in days
    Campo ordine;        ///< order field typed for the next day
    Campo costoOrdini;   ///< Ord_X: ordering costs booked so far
    Campo mantenimento;  ///< Mant_X: holding costs booked so far
};

/// Factory to warehouse.
extern const TCollegamento linkMagazzino;
/// Warehouse to shop 1, 2, 3.
extern const std::array<TCollegamento, 3> linkNegozi;

}  // namespace sim
