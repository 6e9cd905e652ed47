// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window side as an automatic run sees it, when something must stop the
// run: once `interrotta` is set, it answers that the program is closing, so
// that the run ends after the day in progress. Everything else goes to the
// windows as it is.

#include "model/giorno/LatoFinestre.h"

namespace sim {

class TFinestreInterrompibili final : public TLatoFinestre {
public:
    TFinestreInterrompibili(TLatoFinestre& finestre, const bool& interrotta)
        : finestre_(finestre), interrotta_(interrotta) {}

    void mostraMessaggio(std::string_view testo) override { finestre_.mostraMessaggio(testo); }
    void mostraErrore(std::string_view testo) override { finestre_.mostraErrore(testo); }
    void apriDati(ModoDati modo) override { finestre_.apriDati(modo); }
    void chiudiDati() override { finestre_.chiudiDati(); }
    bool modoNascosto() const override { return finestre_.modoNascosto(); }
    void impostaModoNascosto(bool acceso) override { finestre_.impostaModoNascosto(acceso); }
    void gestisciEventiInAttesa() override { finestre_.gestisciEventiInAttesa(); }
    bool chiusuraRichiesta() const override { return interrotta_ || finestre_.chiusuraRichiesta(); }

private:
    TLatoFinestre& finestre_;
    const bool& interrotta_;
};

}  // namespace sim
