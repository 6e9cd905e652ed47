// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Collegamenti.h"

namespace sim {

using S = TStatoSimulazione;
using P = TParametri;
using T = TTransito;
using R = TResocontoGiorno;

// clang-format off
const std::array<TCollegamento, 4> collegamenti{{
    // shipment: in transit, countdown, destination, transport time, order, ordering and holding costs
    // parameters: ordering cost, holding rate, piece value; shop: demand, revenue, purchases
    // the last step's movements; display: position, names, site's name, bar's range and width, starting edge, vehicle's width
    {&S::inv_M, &S::gg_M, &S::Pos_M, &S::Viaggio_M, &S::ordine_M, &S::Ord_M, &S::Mant_M,
     &P::C_ordine_M, &P::C_scorte_M, &P::C_pezzo_M, nullptr, nullptr, nullptr,
     &R::magazzino, &T::magazzino, "Barra_M", "Veicolo_M", "magazzino", 14, 349, 8, 50},
    {&S::inv_N1, &S::gg_N1, &S::Pos_N1, &S::viaggio_N, &S::ordine_N1, &S::Ord_N1, &S::Mant_N1,
     &P::C_ordine_N, &P::C_scorte_N, &P::C_pezzo_N, &S::Ven_N1, &S::Ric_N1, &S::Acq_N1,
     &R::negozio1, &T::negozio1, "barra_N1", "Veicolo_N1", "negozio 1", 5, 312, 503, 50},
    {&S::inv_N2, &S::gg_N2, &S::Pos_N2, &S::viaggio_N, &S::ordine_N2, &S::Ord_N2, &S::Mant_N2,
     &P::C_ordine_N, &P::C_scorte_N, &P::C_pezzo_N, &S::Ven_N2, &S::Ric_N2, &S::Acq_N2,
     &R::negozio2, &T::negozio2, "barra_N2", "Veicolo_N2", "negozio 2", 5, 312, 503, 50},
    {&S::inv_N3, &S::gg_N3, &S::Pos_N3, &S::viaggio_N, &S::ordine_N3, &S::Ord_N3, &S::Mant_N3,
     &P::C_ordine_N, &P::C_scorte_N, &P::C_pezzo_N, &S::Ven_N3, &S::Ric_N3, &S::Acq_N3,
     &R::negozio3, &T::negozio3, "barra_N3", "Veicolo_N3", "negozio 3", 5, 312, 503, 50},
}};
// clang-format on

}  // namespace sim
