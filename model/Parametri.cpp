/*
 * Ties each parameter's name to its member in TParametri, so other code can go through them all in
 * a loop.
 */
#include "Parametri.h"

namespace sim {

using P = TParametri;

// The size is fixed: one entry too many does not compile, but one too few leaves a last entry with
// an empty name and a null member pointer.
const std::array<TCampoParametro, 20> campiParametri{{
    {"Dati.durata", &P::durata},
    {"Dati.R_pezzo", &P::R_pezzo},
    {"Dati.anno", &P::anno},
    {"Dati.venditemax", &P::venditemax},
    {"Dati.TipoVendite", &P::TipoVendite},
    {"Dati.C_ordine_M", &P::C_ordine_M},
    {"Dati.C_pezzo_M", &P::C_pezzo_M},
    {"Dati.C_scorte_M", &P::C_scorte_M},
    {"Dati.C_ordine_N", &P::C_ordine_N},
    {"Dati.C_pezzo_N", &P::C_pezzo_N},
    {"Dati.C_scorte_N", &P::C_scorte_N},
    {"Dati.Viaggio_M", &P::Viaggio_M},
    {"Dati.viaggio_N", &P::viaggio_N},
    {"Dati.Pos_M", &P::Pos_M},
    {"Dati.Pos_N1", &P::Pos_N1},
    {"Dati.Pos_N2", &P::Pos_N2},
    {"Dati.Pos_N3", &P::Pos_N3},
    {"Dati.ScortaSicurezza", &P::ScortaSicurezza},
    {"Dati.riduzione", &P::riduzione},
    {"Dati.moltiplicatore", &P::moltiplicatore},
}};

}  // namespace sim
