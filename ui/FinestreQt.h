// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window side of the model on Qt: message and error boxes, the modal
// parameters window, the hidden mode's indicator, pending events.

#include <QString>
#include <functional>

#include "model/giorno/LatoFinestre.h"

namespace sim {

class TDati;
class TMenuGEN;

class TFinestreQt final : public TLatoFinestre {
public:
    /// `titolo` is the program's title, the caption of its message boxes;
    /// `aggiorna` shows the model's texts in both windows; `primaDeiDati`
    /// runs before the parameters window opens (what the user is to read
    /// before confirming).
    TFinestreQt(TMenuGEN& menu, TDati& dati, QString titolo, std::function<void()> aggiorna,
                std::function<void()> primaDeiDati = {});

    void mostraMessaggio(std::string_view testo) override;
    void mostraErrore(std::string_view testo) override;
    void apriDati(ModoDati modo) override;
    void chiudiDati() override;
    bool modoNascosto() const override;
    void impostaModoNascosto(bool acceso) override;
    void gestisciEventiInAttesa() override;
    bool chiusuraRichiesta() const override { return chiusura_; }

    /// The main window was closed: the program ends.
    void segnalaChiusura() { chiusura_ = true; }

private:
    TMenuGEN& menu_;
    TDati& dati_;
    QString titolo_;
    std::function<void()> aggiorna_;
    std::function<void()> primaDeiDati_;
    bool chiusura_ = false;
};

}  // namespace sim
