#pragma once
// TStatoSimulazione: the quantities of a run, one text per field of the main
// window. The texts are the state: every operation parses what it needs when
// it needs it and writes each result back as a text at once.

#include <array>
#include <string>
#include <string_view>

namespace sim {

/// Suffix _M is the warehouse, _N1.._N3 the shops, _F the factory, _TN a
/// total. Stocks and transport times are MenuGEN.Pos_M, MenuGEN.Viaggio_M...
/// in the windows, to tell them from the parameters of the same names.
struct TStatoSimulazione {
    std::string giorno = "0";
    std::string Profitto = "#####,##";
    std::string Ven_F = "0";
    std::string Qm_M = "####", Qm_N = "####";
    std::string Pos_M = "100";
    std::string Pos_N1 = "20", Pos_N2 = "20", Pos_N3 = "20";
    std::string inv_M = "0", inv_N1 = "0", inv_N2 = "0", inv_N3 = "0";
    std::string gg_M = "0", gg_N1 = "0", gg_N2 = "0", gg_N3 = "0";
    std::string ordine_M = "0", ordine_N1 = "0", ordine_N2 = "0", ordine_N3 = "0";
    std::string Viaggio_M = "14", viaggio_N = "5";
    std::string Ven_N1 = "0", Ven_N2 = "0", Ven_N3 = "0";
    std::string Ven_TN = "0", Pos_TN = "0";
    std::string Ric_N1 = "0", Ric_N2 = "0", Ric_N3 = "0";
    std::string Acq_N1 = "0", Acq_N2 = "0", Acq_N3 = "0";
    std::string Ord_N1 = "0", Ord_N2 = "0", Ord_N3 = "0";
    std::string Mant_N1 = "0", Mant_N2 = "0", Mant_N3 = "0";
    std::string Ord_M = "0", Mant_M = "0";
    std::string Ric_TN = "0", Acq_TN = "0", Ord_TN = "0", Mant_TN = "0";
};

struct TCampoStato {
    std::string_view nome;  ///< as the windows name it: "giorno", "MenuGEN.Pos_M"
    std::string TStatoSimulazione::*testo;
};

/// Every quantity, in the order of the main window's listing.
extern const std::array<TCampoStato, 46> campiStato;

}  // namespace sim
