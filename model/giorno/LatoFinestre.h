// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one interface through which the model and the window flow reach the
// windows. The Qt windows, the console and the tests each implement it.

#include <string_view>

namespace sim {

enum class ModoDati {
    Conferma,  ///< "conferma dati" visible
    Vista,     ///< "conferma dati" hidden: the parameters are only shown
};

class TLatoFinestre {
public:
    virtual ~TLatoFinestre() = default;

    /// An information box; returns when the user has acknowledged it.
    virtual void mostraMessaggio(std::string_view testo) = 0;
    /// The error box, with the text as it is to be shown.
    virtual void mostraErrore(std::string_view testo) = 0;

    /// Shows the parameters window modally in the given mode; returns when
    /// it closes. Handlers may run nested inside it.
    virtual void apriDati(ModoDati modo) = 0;
    /// Ends the modal display of the parameters window.
    virtual void chiudiDati() = 0;

    /// The hidden mode: the visibility of the indicator Suggerimento_IMG.
    virtual bool modoNascosto() const = 0;
    virtual void impostaModoNascosto(bool acceso) = 0;

    /// Lets every pending window event be handled, then returns.
    virtual void gestisciEventiInAttesa() = 0;
    /// The program is closing (its main window was closed, or the console's
    /// input ended): an automatic run stops after the day in progress.
    virtual bool chiusuraRichiesta() const = 0;
};

/// A window side that shows nothing: for replays and measurements.
class TNessunaFinestra : public TLatoFinestre {
public:
    void mostraMessaggio(std::string_view) override {}
    void mostraErrore(std::string_view) override {}
    void apriDati(ModoDati) override {}
    void chiudiDati() override {}
    bool modoNascosto() const override { return false; }
    void impostaModoNascosto(bool) override {}
    void gestisciEventiInAttesa() override {}
    bool chiusuraRichiesta() const override { return false; }
};

}  // namespace sim
