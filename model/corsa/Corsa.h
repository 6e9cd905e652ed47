// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TCorsa: a run with its journal. Every operation of the model goes through
// here and is recorded, with what was typed or set before it; an automatic
// run is recorded pass by pass. The journal starts with the program and
// again at each "Nuova", which begins a new run. A day can be taken back:
// the run goes back by the values its journal recorded (Ritorno.h), and
// keeps the events taken back, so that a day taken back can be given back
// until anything else happens. Either costs about the days it moves, not the
// length of the run, and holds only the events taken back.

#include <cstdint>
#include <optional>
#include <vector>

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
    /// One daily step, after the changes the schedule sets for its day (a
    /// Cambio event of its own); false when the day limit refused it.
    bool passo(TLatoFinestre& finestre);
    void suggerimento();
    /// The automatic run: its passes are fixed at the start; each runs the
    /// advisor, the daily step and the pending window events. Only a failure,
    /// or the program closing, ends it early.
    void automatica(TLatoFinestre& finestre);

    /// Records what was typed or set since the last record.
    void registraImpostazioni() { giornale_.registraImpostazioni(sim); }

    /// Gives the run the schedule it starts with, as if it had had it from
    /// its journal's start: only before its first day.
    void impostaCalendario(TCalendario calendario);

    /// A day played since the journal started, which can be taken back.
    bool annullabile() const { return ultimoGiorno().has_value(); }
    /// Takes the run back to just before its last played day, the texts
    /// typed for that day and the generator's state included, and the
    /// changes the schedule set for it taken back with it; the journal
    /// keeps an Annulla event for every day ever taken back. False when
    /// there is none.
    bool annullaUltimoGiorno();
    /// The days taken back can be played again as they were: nothing else
    /// happened to the run since, not even a text typed.
    bool ripetibile() const;
    /// Gives the run back as it was before the last day taken back, its
    /// journal included: as if that day had never been taken back. False
    /// when there is none.
    bool ripetiGiorno();

    /// Replaces the run by another, read and checked: its journal and the
    /// run as the journal leaves it.
    void sostituisci(TGiornale giornale, TIstantanea fine);

private:
    /// Runs and records an operation; a journal that cannot grow refuses it
    /// and leaves the run as the journal has it.
    Esito opera(TipoEvento tipo, TLatoFinestre& finestre);
    Esito operaERegistra(TipoEvento tipo, TLatoFinestre& finestre);
    /// Where the last played day starts in the journal: its Cambio, or its step.
    std::optional<std::size_t> ultimoGiorno() const;
    void adotta(TIstantanea istantanea);
    /// The run set back to the run after the journal's first n events, the
    /// journal left as it is.
    void riportaA(std::size_t n);

    /// Nothing that happens to the run from now on may be undone by
    /// ripetiGiorno: the days taken back so far are forgotten.
    void dimenticaAnnullati() { annullati_.clear(); }
    /// The run as it stands is the one the next ripetiGiorno starts from.
    void fissaAnnullati();

    /// A day taken back: the events it took from the journal, from the day
    /// on, what was typed after it included.
    struct TAnnullato {
        TCodaGiornale coda;
        std::size_t comune;  ///< the events before them
    };

    TGiornale giornale_;
    TPuntiDiRipristino ripristino_;
    std::vector<TAnnullato> annullati_;  ///< the last taken back last
    std::size_t eventiFermi_ = 0;        ///< the journal's events, and
    std::uint32_t semeFermo_ = 0;        ///< the generator's state, as the last take-back left them
};

}  // namespace sim
