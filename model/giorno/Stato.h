// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TStatoSimulazione: the quantities of a run, one text per field of the main
// window. The texts are the state: every operation parses what it needs when
// it needs it and writes each result back as a text at once.

#include <array>
#include <cstdint>
#include <string_view>

#include "Testo.h"

namespace sim {

/// Every quantity once, in the order of the main window's listing: member,
/// name in the windows, initial text. Stocks and transport times are named
/// MenuGEN.Pos_M, MenuGEN.Viaggio_M... to tell them from the parameters of
/// the same names. Suffix _M is the warehouse, _N1.._N3 the shops, _F the
/// factory, _TN a total.
#define SIM_CAMPI_STATO(X)                  \
    X(giorno, "giorno", "0")                \
    X(Profitto, "Profitto", "#####,##")     \
    X(Ven_F, "Ven_F", "0")                  \
    X(Qm_M, "Qm_M", "####")                 \
    X(Qm_N, "Qm_N", "####")                 \
    X(Pos_M, "MenuGEN.Pos_M", "100")        \
    X(Pos_N1, "MenuGEN.Pos_N1", "20")       \
    X(Pos_N2, "MenuGEN.Pos_N2", "20")       \
    X(Pos_N3, "MenuGEN.Pos_N3", "20")       \
    X(inv_M, "inv_M", "0")                  \
    X(inv_N1, "inv_N1", "0")                \
    X(inv_N2, "inv_N2", "0")                \
    X(inv_N3, "inv_N3", "0")                \
    X(gg_M, "gg_M", "0")                    \
    X(gg_N1, "gg_N1", "0")                  \
    X(gg_N2, "gg_N2", "0")                  \
    X(gg_N3, "gg_N3", "0")                  \
    X(ordine_M, "ordine_M", "0")            \
    X(ordine_N1, "ordine_N1", "0")          \
    X(ordine_N2, "ordine_N2", "0")          \
    X(ordine_N3, "ordine_N3", "0")          \
    X(Viaggio_M, "MenuGEN.Viaggio_M", "14") \
    X(viaggio_N, "MenuGEN.viaggio_N", "5")  \
    X(Ven_N1, "Ven_N1", "0")                \
    X(Ven_N2, "Ven_N2", "0")                \
    X(Ven_N3, "Ven_N3", "0")                \
    X(Ven_TN, "Ven_TN", "0")                \
    X(Pos_TN, "Pos_TN", "0")                \
    X(Ric_N1, "Ric_N1", "0")                \
    X(Ric_N2, "Ric_N2", "0")                \
    X(Ric_N3, "Ric_N3", "0")                \
    X(Acq_N1, "Acq_N1", "0")                \
    X(Acq_N2, "Acq_N2", "0")                \
    X(Acq_N3, "Acq_N3", "0")                \
    X(Ord_N1, "Ord_N1", "0")                \
    X(Ord_N2, "Ord_N2", "0")                \
    X(Ord_N3, "Ord_N3", "0")                \
    X(Mant_N1, "Mant_N1", "0")              \
    X(Mant_N2, "Mant_N2", "0")              \
    X(Mant_N3, "Mant_N3", "0")              \
    X(Ord_M, "Ord_M", "0")                  \
    X(Mant_M, "Mant_M", "0")                \
    X(Ric_TN, "Ric_TN", "0")                \
    X(Acq_TN, "Acq_TN", "0")                \
    X(Ord_TN, "Ord_TN", "0")                \
    X(Mant_TN, "Mant_TN", "0")

/// Each quantity's place in the list.
enum class PostoStato : std::uint8_t {
#define SIM_POSTO(membro, nome, iniziale) membro,
    SIM_CAMPI_STATO(SIM_POSTO)
#undef SIM_POSTO
};

struct TStatoSimulazione {
#define SIM_MEMBRO(membro, nome, iniziale) TTesto membro{iniziale, static_cast<std::uint8_t>(PostoStato::membro)};
    SIM_CAMPI_STATO(SIM_MEMBRO)
#undef SIM_MEMBRO
};

/// A quantity, named by its member.
using CampoStato = TTesto TStatoSimulazione::*;

struct TCampoStato {
    std::string_view nome;  ///< as the windows name it: "giorno", "MenuGEN.Pos_M"
    CampoStato testo;
};

/// Every quantity, in the order of the main window's listing.
inline constexpr auto campiStato = std::to_array<TCampoStato>({
#define SIM_CAMPO(membro, nome, iniziale) {nome, &TStatoSimulazione::membro},
    SIM_CAMPI_STATO(SIM_CAMPO)
#undef SIM_CAMPO
});

}  // namespace sim
