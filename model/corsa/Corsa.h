// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TCorsa: a run with its journal. Every operation of the model goes through
// here and is recorded, with what was typed or set before it; an automatic
// run is recorded pass by pass. The journal starts with the program and
// again at each "Nuova", which begins a new run. A day can be taken back:
// the run keeps copies of itself along its journal, so that taking a day
// back replays a few events, not the whole run.

#include <cstdint>
#include <optional>

#include "Giornale.h"
#include "LatoFinestre.h"
#include "Ripristino.h"
#include "Simulazione.h"

namespace sim {

class TCorsa {
public:
    /// A run at the initial texts, its journal started.
    TCorsa();

    TSimulazione sim;
    /// The parameters window's mode when it last opened: "conferma dati"
    /// visible or not.
    bool confermaVisibile = true;

    /// The run's journal; whoever follows it reads it with a TCursoreGiornale.
    const TGiornale& giornale() const { return giornale_; }

    void conferma();
    /// Starts a new journal, then resets the run.
    void nuova();
    void vista();
    /// One daily step; false when the day limit refused it.
    bool passo(TLatoFinestre& finestre);
    void suggerimento();
    /// The automatic run: its passes are fixed at the start; each runs the
    /// advisor, the daily step and the pending window events. Only a failure,
    /// or the program closing, ends it early.
    void automatica(TLatoFinestre& finestre);

    /// Records what was typed or set since the last record.
    void registraImpostazioni() { giornale_.registraImpostazioni(sim); }

    /// A day played since the journal started, which can be taken back.
    bool annullabile() const { return ultimoGiorno().has_value(); }
    /// Takes the run back to just before its last played day, the texts
    /// typed for that day and the generator's state included; the journal
    /// keeps an Annulla event for every day ever taken back. False when
    /// there is none.
    bool annullaUltimoGiorno();

    /// Replaces the run by another, read and checked: its journal and the
    /// run as the journal leaves it.
    void sostituisci(TGiornale giornale, TIstantanea fine);

private:
    /// Runs and records an operation; a journal that cannot grow refuses it
    /// and leaves the run as the journal has it.
    Esito opera(TipoEvento tipo, TLatoFinestre& finestre);
    Esito operaERegistra(TipoEvento tipo, TLatoFinestre& finestre);
    std::optional<std::size_t> ultimoGiorno() const;
    void adotta(TIstantanea istantanea);

    TGiornale giornale_;
    TPuntiDiRipristino ripristino_;
};

}  // namespace sim
