// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window side for tests: records what the model asks of the windows, in
// order, and lets a test act while the parameters window is "open".

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/giorno/LatoFinestre.h"

namespace sim {

class FinestreFinte : public TLatoFinestre {
public:
    std::vector<std::string> registro;
    bool datiAperto = false;
    bool nascosto = false;
    bool chiusura = false;  ///< the program is closing
    /// Runs inside apriDati while the window is open; closes it afterwards
    /// like the close button would, if it is still open.
    std::function<void()> mentreDatiAperto;
    /// Runs at each gestisciEventiInAttesa.
    std::function<void()> eventiInAttesa;
    /// Runs at each error box, after it is noted: the windows refresh then.
    std::function<void()> allErrore;

    void mostraMessaggio(std::string_view t) override { registro.push_back("messaggio: " + std::string(t)); }
    void mostraErrore(std::string_view t) override {
        registro.push_back("errore: " + std::string(t));
        if (allErrore) allErrore();
    }
    void apriDati(ModoDati modo) override {
        registro.push_back(modo == ModoDati::Conferma ? "apri Dati conferma" : "apri Dati vista");
        datiAperto = true;
        if (auto azione = mentreDatiAperto) {
            mentreDatiAperto = nullptr;  // only the outermost display runs it
            azione();
        }
        datiAperto = false;
    }
    void chiudiDati() override {
        registro.push_back("chiudi Dati");
        datiAperto = false;
    }
    bool modoNascosto() const override { return nascosto; }
    void impostaModoNascosto(bool acceso) override {
        registro.push_back(acceso ? "nascosto acceso" : "nascosto spento");
        nascosto = acceso;
    }
    void gestisciEventiInAttesa() override {
        registro.push_back("eventi");
        if (eventiInAttesa) eventiInAttesa();
    }
    bool chiusuraRichiesta() const override { return chiusura; }
};

}  // namespace sim
