#pragma once
// The transit display: one progress bar per link with a vehicle picture that
// moves along it. Its arithmetic is shared by both front ends; the windows
// only draw what it says.

#include <array>
#include <cstdint>

#include "Stato.h"

namespace sim {

/// Links in display order: warehouse, shop 1, shop 2, shop 3.
struct TTransito {
    static constexpr std::array<std::int32_t, 4> massimoBarra{14, 5, 5, 5};
    static constexpr std::array<std::int32_t, 4> larghezzaBarra{349, 312, 312, 312};
    static constexpr std::array<std::int32_t, 4> baseVeicolo{8, 503, 503, 503};
    static constexpr std::int32_t larghezzaVeicolo = 50;

    std::array<std::int32_t, 4> barra{};                ///< positions, always within 0..massimoBarra
    std::array<std::int32_t, 4> veicolo = baseVeicolo;  ///< left edges in pixels

    /// The bars go back to 0; the vehicles stay where they are.
    void azzeraBarre() { barra.fill(0); }
};

/// The last sub-step of a played day: sets the four bars from the countdowns,
/// then places the four vehicles. Throws at the first failing read, or with
/// "Floating point division by zero" at a vehicle whose transport time is 0.
void aggiornaTransito(const TStatoSimulazione& s, TTransito& t);

}  // namespace sim
