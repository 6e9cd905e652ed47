// The handlers and the window flow, on a fake window side.

#include <gtest/gtest.h>

#include "FinestreFinte.h"
#include "app/Gestori.h"

namespace sim {
namespace {

using Registro = std::vector<std::string>;

class Gestori : public testing::Test {
protected:
    TSimulazione sim;
    FinestreFinte finestre;
    TGestori gestori{sim, finestre};
};

TEST_F(Gestori, LAttivazioneApreDatiUnaSolaVolta) {
    finestre.mentreDatiAperto = [&] { gestori.confermaClick(); };
    gestori.attivazione();
    gestori.attivazione();
    EXPECT_EQ(finestre.registro, (Registro{"apri Dati conferma", "chiudi Dati"}));
    EXPECT_EQ(sim.stato.Qm_M, "218");
}

TEST_F(Gestori, UnaConfermaFallitaMostraLErroreELasciaDatiAperto) {
    sim.parametri.C_scorte_M = "0";
    finestre.mentreDatiAperto = [&] {
        gestori.confermaClick();
        EXPECT_TRUE(finestre.datiAperto);
        sim.parametri.C_scorte_M = "0,21";  // the user corrects the text and confirms again
        gestori.confermaClick();
    };
    gestori.FormActivate();
    EXPECT_EQ(finestre.registro,
              (Registro{"apri Dati conferma", "errore: Floating point division by zero.", "chiudi Dati"}));
    EXPECT_EQ(sim.stato.Qm_M, "218");
}

TEST_F(Gestori, NuovaAzzeraLaCorsaPoiRiapreDatiSenzaModoNascosto) {
    finestre.nascosto = true;
    sim.stato.giorno = "200";
    sim.stato.Qm_N = "14";
    sim.transito.barra = {14, 5, 3, 2};
    sim.transito.veicolo = {302, 763, 659, 607};
    finestre.mentreDatiAperto = [&] {
        EXPECT_EQ(sim.stato.giorno, "0");
        EXPECT_EQ(sim.transito.barra, (std::array<std::int32_t, 4>{}));
    };
    gestori.NuovaClick();
    EXPECT_EQ(finestre.registro, (Registro{"nascosto spento", "apri Dati conferma"}));
    EXPECT_EQ(sim.stato.Qm_N, "14");
    EXPECT_EQ(sim.transito.veicolo, (std::array<std::int32_t, 4>{302, 763, 659, 607}));  // not moved back
}

TEST_F(Gestori, VediDatiApreInVistaSenzaToccareNulla) {
    finestre.nascosto = true;
    const TStatoSimulazione prima = sim.stato;
    gestori.VediDatiClick();
    EXPECT_EQ(finestre.registro, (Registro{"apri Dati vista"}));
    EXPECT_TRUE(finestre.nascosto);
    for (const TCampoStato& c : campiStato) EXPECT_EQ(sim.stato.*c.testo, prima.*c.testo) << c.nome;
}

}  // namespace
}  // namespace sim
