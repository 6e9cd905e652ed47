// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TParametri: the parameters, one text per field of the parameters window,
// exactly as typed. Only the user writes them; the model reads each one
// where it uses it, so a change applies from its next use.

#include <array>
#include <string_view>

#include "Testo.h"

namespace sim {

/// Every parameter once, in the order of the parameters window's listing:
/// member, name in the windows, default text.
#define SIM_CAMPI_PARAMETRI(X)                       \
    X(durata, "Dati.durata", "200")                  \
    X(R_pezzo, "Dati.R_pezzo", "100")                \
    X(anno, "Dati.anno", "365")                      \
    X(venditemax, "Dati.venditemax", "4")            \
    X(TipoVendite, "Dati.TipoVendite", "fisse")      \
    X(C_ordine_M, "Dati.C_ordine_M", "160")          \
    X(C_pezzo_M, "Dati.C_pezzo_M", "70")             \
    X(C_scorte_M, "Dati.C_scorte_M", "0,21")         \
    X(C_ordine_N, "Dati.C_ordine_N", "2,5")          \
    X(C_pezzo_N, "Dati.C_pezzo_N", "70")             \
    X(C_scorte_N, "Dati.C_scorte_N", "0,25")         \
    X(Viaggio_M, "Dati.Viaggio_M", "14")             \
    X(viaggio_N, "Dati.viaggio_N", "5")              \
    X(Pos_M, "Dati.Pos_M", "120")                    \
    X(Pos_N1, "Dati.Pos_N1", "20")                   \
    X(Pos_N2, "Dati.Pos_N2", "20")                   \
    X(Pos_N3, "Dati.Pos_N3", "20")                   \
    X(ScortaSicurezza, "Dati.ScortaSicurezza", "18") \
    X(riduzione, "Dati.riduzione", "0,875")          \
    X(moltiplicatore, "Dati.moltiplicatore", "3")

struct TParametri {
#define SIM_MEMBRO(membro, nome, predefinito) TTesto membro = predefinito;
    SIM_CAMPI_PARAMETRI(SIM_MEMBRO)
#undef SIM_MEMBRO
};

/// A parameter, named by its member.
using CampoParametro = TTesto TParametri::*;

struct TCampoParametro {
    std::string_view nome;  ///< "Dati.durata", "Dati.Pos_M", ...
    CampoParametro testo;
};

/// Every parameter, in the order of the parameters window's listing.
inline constexpr auto campiParametri = std::to_array<TCampoParametro>({
#define SIM_CAMPO(membro, nome, predefinito) {nome, &TParametri::membro},
    SIM_CAMPI_PARAMETRI(SIM_CAMPO)
#undef SIM_CAMPO
});

}  // namespace sim
