/*
 * Turns each link's countdown and transport time into a bar position, then into a pixel offset for
 * its vehicle. Both passes share one link order, matching the arrays of TTransito.
 */
#include "Transito.h"

#include <algorithm>
#include <cmath>

#include "Collegamenti.h"
#include "Esteso.h"
#include "Numeri.h"

namespace sim {

namespace {

const std::array<const TCollegamento*, 4> ordineVisualizzazione{&linkMagazzino, &linkNegozi[0], &linkNegozi[1],
                                                                &linkNegozi[2]};

/// Days on the way: 2 on the day the shipment leaves, one more each day.
std::int32_t posizioneBarra(const TStatoSimulazione& s, const TCollegamento& l) {
    // Compared as texts, so an idle link's bar needs no parsing.
    if (s.*l.giorni == "0" && s.*l.inViaggio == "0") return 0;
    const std::int32_t viaggio = LeggiIntero(s.*l.viaggio);
    const std::int32_t giorni = LeggiIntero(s.*l.giorni);
    // With 14 days of transport and 13 left: 14 - 13 + 1 = 2.
    return wrapAdd(wrapSub(viaggio, giorni), 1);
}

}  // namespace

void aggiornaTransito(const TStatoSimulazione& s, TTransito& t) {
    for (std::size_t i = 0; i < 4; ++i) {
        t.barra[i] = std::clamp(posizioneBarra(s, *ordineVisualizzazione[i]), 0, TTransito::massimoBarra[i]);
    }
    // Starts after all four bars are set, so a zero transport time stops only vehicles.
    for (std::size_t i = 0; i < 4; ++i) {
        const std::int32_t viaggio = LeggiIntero(s.*ordineVisualizzazione[i]->viaggio);
        const auto corsa = static_cast<Esteso>(TTransito::larghezzaBarra[i] - TTransito::larghezzaVeicolo);
        // Truncated before multiplying: 299 / 14 gives 21, so bar 14 puts the vehicle at 21 * 14 +
        // 8 = 302.
        const auto passo = static_cast<std::int32_t>(std::trunc(dividi(corsa, viaggio)));
        t.veicolo[i] = passo * t.barra[i] + TTransito::baseVeicolo[i];
    }
}

}  // namespace sim
