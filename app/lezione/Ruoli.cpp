// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ruoli.h"

namespace sim {

namespace {

using S = TStatoSimulazione;

// These tables are searched by membership, so the order of their entries does not matter: what a
// player sees is listed in the order of campiStato.
constexpr CampoStato vistiM[] = {&S::Pos_M, &S::inv_M, &S::gg_M, &S::Viaggio_M, &S::Qm_M, &S::Ord_M, &S::Mant_M};
// viaggio_N and Qm_N stand in the tables of all three shops.
constexpr CampoStato vistiN1[] = {&S::Pos_N1, &S::inv_N1, &S::gg_N1,  &S::viaggio_N, &S::Qm_N,
                                  &S::Ven_N1, &S::Ric_N1, &S::Acq_N1, &S::Ord_N1,    &S::Mant_N1};
constexpr CampoStato vistiN2[] = {&S::Pos_N2, &S::inv_N2, &S::gg_N2,  &S::viaggio_N, &S::Qm_N,
                                  &S::Ven_N2, &S::Ric_N2, &S::Acq_N2, &S::Ord_N2,    &S::Mant_N2};
constexpr CampoStato vistiN3[] = {&S::Pos_N3, &S::inv_N3, &S::gg_N3,  &S::viaggio_N, &S::Qm_N,
                                  &S::Ven_N3, &S::Ric_N3, &S::Acq_N3, &S::Ord_N3,    &S::Mant_N3};

// The warehouse's demand is the shops' orders.
constexpr CampoStato ordiniM[] = {&S::ordine_M, &S::ordine_N1, &S::ordine_N2, &S::ordine_N3};
constexpr CampoStato ordiniN1[] = {&S::ordine_N1};
constexpr CampoStato ordiniN2[] = {&S::ordine_N2};
constexpr CampoStato ordiniN3[] = {&S::ordine_N3};

constexpr InsiemeRuoli posti1[] = {tuttiIRuoli};
// Bit 0 is M and bits 1 to 3 are N1 to N3, so the first player holds the warehouse and the second
// all three shops. In each split the places share no role and together cover tuttiIRuoli.
constexpr InsiemeRuoli posti2[] = {0b0001, 0b1110};
constexpr InsiemeRuoli posti4[] = {0b0001, 0b0010, 0b0100, 0b1000};

}  // namespace

const std::array<TRuolo, 4> ruoli = {{
    {"M", "Magazzino", "ordine_M", &S::ordine_M, vistiM, ordiniM},
    {"N1", "Negozio 1", "ordine_N1", &S::ordine_N1, vistiN1, ordiniN1},
    {"N2", "Negozio 2", "ordine_N2", &S::ordine_N2, vistiN2, ordiniN2},
    {"N3", "Negozio 3", "ordine_N3", &S::ordine_N3, vistiN3, ordiniN3},
}};

std::span<const InsiemeRuoli> postiDellaSquadra(int dimensione) {
    switch (dimensione) {
        case 1: return posti1;
        case 2: return posti2;
        // A size other than 1 or 2 gets the four places, one role each.
        default: return posti4;
    }
}

const TRuolo* ruoloDelCampo(std::string_view campo) {
    for (const TRuolo& r : ruoli) {
        // The pointer is into `ruoli` itself, which indice() needs for its subtraction.
        if (r.campo == campo) return &r;
    }
    return nullptr;
}

}  // namespace sim
