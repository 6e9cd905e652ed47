#pragma once
// What the benchmarks share: a window side that shows nothing, and a fresh
// run confirmed with the defaults and a fixed seed.

#include "model/Conferma.h"
#include "model/LatoFinestre.h"
#include "model/Simulazione.h"

namespace sim {

class NessunaFinestra final : public TLatoFinestre {
public:
    void mostraMessaggio(std::string_view) override {}
    void mostraErrore(std::string_view) override {}
    void apriDati(ModoDati) override {}
    void chiudiDati() override {}
    bool modoNascosto() const override { return true; }
    void impostaModoNascosto(bool) override {}
    void gestisciEventiInAttesa() override {}
    bool chiusuraRichiesta() const override { return false; }
};

inline void nuovaCorsa(TSimulazione& sim) {
    azzera(sim.parametri, sim.stato);
    conferma(sim.parametri, sim.stato);
    sim.generatore.Seme = 12345;
}

}  // namespace sim
