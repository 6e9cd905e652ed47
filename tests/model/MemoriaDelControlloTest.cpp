// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What checking a run holds beside its journal when the run has a long text:
// reading a starting snapshot, the checked replay and the replay looked at
// again each hold one copy of the text at most, whether the text was typed,
// travels as an order or stands in the snapshot; with every allocation
// counted (Allocazioni.h).

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "Allocazioni.h"
#include "FinestreFinte.h"
#include "model/analisi/FormatoCorsa.h"
#include "model/analisi/GiorniDelConsigliere.h"
#include "model/analisi/Misura.h"
#include "model/analisi/Ripasso.h"
#include "model/corsa/Corsa.h"
#include "model/corsa/Ripetizione.h"

namespace sim {
namespace {

/// Long enough that every other thing the run holds is small beside it.
const std::string lungo(std::size_t{4} << 20, '0');

/// What the check may hold beyond one copy of the long text.
constexpr std::size_t resto = std::size_t{1} << 20;

/// A run of 20 days in which `prima` puts the long text, before the
/// confirmation or after.
TCorsa corsaCon(const std::function<void(TCorsa&)>& prima, const std::function<void(TCorsa&)>& dopo) {
    TCorsa corsa;
    FinestreFinte finestre;
    prima(corsa);
    corsa.conferma();
    dopo(corsa);
    for (int giorno = 0; giorno < 20; ++giorno) corsa.passo(finestre);
    return corsa;
}

struct CasoLungo {
    const char* nome;
    std::function<void(TCorsa&)> prima, dopo;
};

const auto nulla = [](TCorsa&) {};

const CasoLungo casiLunghi[] = {
    {"un prezzo scritto, letto ogni giorno", [](TCorsa& c) { c.sim.parametri.R_pezzo = lungo + "100"; }, nulla},
    {"un ordine che viaggia", nulla, [](TCorsa& c) { c.sim.stato.ordine_M = lungo + "300"; }},
    {"un prezzo nell'istantanea, prima di «Nuova»",
     [](TCorsa& c) {
         c.sim.parametri.R_pezzo = lungo + "100";
         c.nuova();
     },
     nulla},
};

/// The most bytes that `f` holds at once, above what was held before.
std::size_t piccoDi(const std::function<void()>& f) {
    const TPiccoDiMemoria picco;
    f();
    return picco.byte();
}

// The run rebuilt has its own copy of a long text that an event wrote; the
// recorded value stays a view into the journal, the snapshot's text is
// shared, and the advisor's trial of each day copies nothing long.
TEST(MemoriaDelControllo, LaVerificaEIlRipassoTengonoAlPiuUnaCopiaDelTestoLungo) {
    for (const CasoLungo& caso : casiLunghi) {
        SCOPED_TRACE(caso.nome);
        const TCorsa corsa = corsaCon(caso.prima, caso.dopo);
        const TGiornale& g = corsa.giornale();
        std::optional<std::size_t> divergenza = 0;
        EXPECT_LE(piccoDi([&] { divergenza = primaDivergenza(g); }), lungo.size() + resto);
        EXPECT_EQ(divergenza, std::nullopt);
        TMisura misura;
        TGiorniDelConsigliere consigliere;
        EXPECT_LE(piccoDi([&] { ripassa(g, {&misura, &consigliere}); }), lungo.size() + resto);
        EXPECT_FALSE(misura.fallo());
    }
}

// The snapshot read from a file goes into the journal without another copy.
TEST(MemoriaDelControllo, LIstantaneaLettaEUnaSolaCopiaDelSuoTesto) {
    const std::string testo = scriviCorsa(corsaCon(casiLunghi[2].prima, nulla).giornale());
    std::size_t letto = 0;
    EXPECT_LE(piccoDi([&] { letto = leggiCorsa(testo).giornale.inizio().sim.parametri.R_pezzo.str().size(); }),
              lungo.size() + resto);
    EXPECT_EQ(letto, lungo.size() + 3);
}

}  // namespace
}  // namespace sim
