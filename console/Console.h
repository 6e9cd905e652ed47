// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The console front end: the windows' handlers driven by text commands, one
// a line, with what the windows would show written as text.

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "app/Gestori.h"
#include "model/corsa/Corsa.h"
#include "model/giorno/LatoFinestre.h"

namespace sim {

class TConsole final : public TLatoFinestre {
public:
    TConsole(std::istream& ingresso, std::ostream& uscita) : in_(ingresso), out_(uscita) {}

    /// Seeds the generator, lets the main window "appear" (which opens the
    /// parameters window), then runs commands until the end of input.
    void esegui();

    void mostraMessaggio(std::string_view testo) override;
    void mostraErrore(std::string_view testo) override;
    void apriDati(ModoDati modo) override;
    void chiudiDati() override;
    bool modoNascosto() const override { return modoNascosto_; }
    void impostaModoNascosto(bool acceso) override { modoNascosto_ = acceso; }
    void gestisciEventiInAttesa() override {}  // a script has no pending events
    bool chiusuraRichiesta() const override { return fineIngresso_; }

private:
    /// Reads and runs one line; false at the end of input or when the output
    /// cannot be written, and from then on.
    bool eseguiRiga();
    void comando(std::string_view verbo, std::optional<std::string_view> argomento);
    void set(std::string_view argomento);
    void get(std::string_view campo);
    void dump();
    void click(std::string_view pulsante);
    void key(std::string_view argomento);
    void close();
    void undo();
    void open(const std::string& percorso);
    void schedule(std::string_view argomento);
    void exercise(const std::string& percorso);
    void rifiuta(std::string_view motivo);
    /// Why the button cannot take a click or key now, or nothing if it can.
    std::optional<std::string_view> motivoPulsanteInattivo(std::string_view pulsante) const;

    TTesto* testo(std::string_view campo);
    std::optional<std::string> visualizzato(std::string_view campo) const;

    TCorsa corsa_;
    TSimulazione& sim_ = corsa_.sim;
    TGestori gestori_{corsa_, *this};
    std::istream& in_;
    std::ostream& out_;
    bool datiAperto_ = false;
    bool modoNascosto_ = false;
    bool fineIngresso_ = false;  ///< the input has ended, or the output failed: every open display closes
};

}  // namespace sim
