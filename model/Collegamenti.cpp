/*
 * Ties each link to its state fields through pointers to members, so one loop can serve the shops.
 */
#include "Collegamenti.h"

namespace sim {

using S = TStatoSimulazione;

const TCollegamento linkMagazzino{&S::inv_M, &S::gg_M, &S::Pos_M, &S::Viaggio_M, &S::ordine_M, &S::Ord_M, &S::Mant_M};

// The shops share one transport time, viaggio_N; their other fields are separate.
const std::array<TCollegamento, 3> linkNegozi{{
    {&S::inv_N1, &S::gg_N1, &S::Pos_N1, &S::viaggio_N, &S::ordine_N1, &S::Ord_N1, &S::Mant_N1},
    {&S::inv_N2, &S::gg_N2, &S::Pos_N2, &S::viaggio_N, &S::ordine_N2, &S::Ord_N2, &S::Mant_N2},
    {&S::inv_N3, &S::gg_N3, &S::Pos_N3, &S::viaggio_N, &S::ordine_N3, &S::Ord_N3, &S::Mant_N3},
}};

}  // namespace sim
