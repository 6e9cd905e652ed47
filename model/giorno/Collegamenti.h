// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four links of the supply chain, one row each: the shipment it carries
// (at most one at a time: its pieces in transit and a countdown of the steps
// left), the stock it delivers to, the parameters it reads, the shop at its
// end, and its transit display.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "Parametri.h"
#include "Simulazione.h"
#include "Stato.h"
#include "Transito.h"

namespace sim {

struct TCollegamento {
    using Testo = CampoStato;
    using Parametro = CampoParametro;

    // The shipment and what it is booked to.
    Testo inViaggio;     ///< inv_X: pieces in transit
    Testo giorni;        ///< gg_X: countdown of the shipment
    Testo destinazione;  ///< the stock that receives it
    Testo viaggio;       ///< the run's copy of the transport time
    Testo ordine;        ///< the order typed for the next day
    Testo costoOrdini;   ///< Ord_X: ordering costs booked so far
    Testo mantenimento;  ///< Mant_X: holding costs booked so far

    // The parameters read where they are used.
    Parametro costoOrdine;  ///< C_ordine_X: cost of one shipment
    Parametro tassoScorte;  ///< C_scorte_X: yearly holding rate
    Parametro costoPezzo;   ///< C_pezzo_X: value of a piece held

    // The shop at the end of the link; none for the warehouse.
    Testo domanda = nullptr;   ///< Ven_Ni: the day's demand
    Testo ricavi = nullptr;    ///< Ric_Ni
    Testo acquisti = nullptr;  ///< Acq_Ni

    /// What the last step did on the link.
    TMovimenti TResocontoGiorno::*movimenti;

    // The transit display, in the main window's pixels.
    TPosizioneTrasporto TTransito::*posizione;
    std::string_view nomeBarra, nomeVeicolo;
    std::string_view nomeSito;      ///< the site it delivers to, in words: "magazzino", "negozio 1"...
    std::int32_t massimoBarra;      ///< the bar's range is 0..massimoBarra
    std::int32_t larghezzaBarra;    ///< the bar's width
    std::int32_t bordoIniziale;     ///< left edge of the bar, and of the vehicle at position 0
    std::int32_t larghezzaVeicolo;  ///< the vehicle picture's width
};

/// In display order: factory to warehouse, then warehouse to shop 1, 2, 3.
extern const std::array<TCollegamento, 4> collegamenti;

inline const TCollegamento& collegamentoMagazzino() { return collegamenti[0]; }
inline std::span<const TCollegamento, 3> collegamentiNegozi() {
    return std::span<const TCollegamento, 4>(collegamenti).subspan<1>();
}

}  // namespace sim
