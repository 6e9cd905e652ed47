// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A reader's place in a run's journal: what is new since it last looked, or
// that it must start over, whatever happened to the run meanwhile.

#include <gtest/gtest.h>

#include <functional>

#include "FinestreFinte.h"
#include "model/analisi/FormatoCorsa.h"
#include "model/corsa/Corsa.h"
#include "model/corsa/Cursore.h"

namespace sim {
namespace {

struct CasoCursore {
    const char* nome;
    std::function<void(TCorsa&, FinestreFinte&)> azione;
    bool daCapo;
    std::size_t da;  ///< when not from the start: the first event not read
};

class Cursore : public testing::TestWithParam<CasoCursore> {};

TEST_P(Cursore, DiceCosaENuovo) {
    TCorsa corsa;
    FinestreFinte finestre;
    corsa.conferma();
    for (int g = 0; g < 3; ++g) corsa.passo(finestre);  // events 0 to 3
    TCursoreGiornale cursore;
    EXPECT_TRUE(cursore.avanza(corsa.giornale()).daCapo);  // never looked
    EXPECT_TRUE(cursore.fermo(corsa.giornale()));

    GetParam().azione(corsa, finestre);
    EXPECT_EQ(cursore.fermo(corsa.giornale()), !GetParam().daCapo && GetParam().da == corsa.giornale().size());
    const TCursoreGiornale::TNovita n = cursore.avanza(corsa.giornale());
    EXPECT_EQ(n.daCapo, GetParam().daCapo);
    EXPECT_EQ(n.da, GetParam().daCapo ? 0 : GetParam().da);
    EXPECT_TRUE(cursore.fermo(corsa.giornale()));
    EXPECT_FALSE(cursore.avanza(corsa.giornale()).daCapo);
}

INSTANTIATE_TEST_SUITE_P(
    Corse, Cursore,
    testing::Values(CasoCursore{"Niente", [](TCorsa&, FinestreFinte&) {}, false, 4},
                    CasoCursore{"UnGiorno", [](TCorsa& c, FinestreFinte& f) { c.passo(f); }, false, 4},
                    CasoCursore{"UnTestoEUnGiorno",
                                [](TCorsa& c, FinestreFinte& f) {
                                    c.sim.stato.ordine_N1 = "5";
                                    c.passo(f);
                                },
                                false, 4},
                    CasoCursore{"Annullamento", [](TCorsa& c, FinestreFinte&) { c.annullaUltimoGiorno(); }, true, 0},
                    CasoCursore{"AnnullamentoERipetizione",
                                [](TCorsa& c, FinestreFinte&) {
                                    c.annullaUltimoGiorno();
                                    c.ripetiGiorno();
                                },
                                true, 0},
                    CasoCursore{"Nuova", [](TCorsa& c, FinestreFinte&) { c.nuova(); }, true, 0},
                    CasoCursore{"UnFileAperto",
                                [](TCorsa& c, FinestreFinte&) {
                                    // The same run, read back: another journal all the same.
                                    TLetturaCorsa letta = leggiCorsa(scriviCorsa(c.giornale()));
                                    c.sostituisci(std::move(letta.giornale), {c.sim, c.confermaVisibile});
                                },
                                true, 0},
                    CasoCursore{"UnaCopia",
                                [](TCorsa& c, FinestreFinte&) {
                                    const TCorsa copia = c;
                                    c = copia;
                                },
                                true, 0}),
    [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace sim
