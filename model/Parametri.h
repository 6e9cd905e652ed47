#pragma once
// TParametri: the parameters, one text per field of the parameters window,
// exactly as typed. Only the user writes them; the model reads each one
// where it uses it, so a change applies from its next use.

#include <array>
#include <string>
#include <string_view>

namespace sim {

struct TParametri {
    std::string durata = "200";
    std::string R_pezzo = "100";
    std::string anno = "365";
    std::string venditemax = "4";
    std::string TipoVendite = "fisse";
    std::string C_ordine_M = "160", C_pezzo_M = "70", C_scorte_M = "0,21";
    std::string C_ordine_N = "2,5", C_pezzo_N = "70", C_scorte_N = "0,25";
    std::string Viaggio_M = "14", viaggio_N = "5";
    std::string Pos_M = "120", Pos_N1 = "20", Pos_N2 = "20", Pos_N3 = "20";
    std::string ScortaSicurezza = "18";
    std::string riduzione = "0,875";
    std::string moltiplicatore = "3";
};

struct TCampoParametro {
    std::string_view nome;  ///< "Dati.durata", "Dati.Pos_M", ...
    std::string TParametri::*testo;
};

/// Every parameter, in the order of the parameters window's listing.
extern const std::array<TCampoParametro, 20> campiParametri;

}  // namespace sim
