// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TQuadroLezione: what the teacher sees of a lesson, kept up to date at
// every change of it: a row per team (its players, its day and profit, its
// indicators, its rank, whom its day waits for), each team's day ledger,
// and for the debrief the ranking and each team against the advisor. A change costs what it touched: every team is
// looked at, but a team's ledger replays only its new events, its indicators are computed again only when its ledger
// grew, and its texts only when its run, its places, the orders it waits for or the lesson's phase changed.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Lezione.h"
#include "model/analisi/Confronto.h"
#include "model/analisi/Indicatori.h"
#include "model/analisi/Registro.h"

namespace sim {

/// A team as the teacher's table shows it.
struct TRigaSquadra {
    std::size_t squadra = 0;                ///< from 0
    std::vector<std::string> giocatori;     ///< the players holding its places, in place order
    std::int32_t giorno = 0;                ///< the day its run stands at
    std::optional<Currency> profitto;       ///< the running profit, exact; none before the first day
    std::optional<double> livelloServizio;  ///< the shops' pieces sold over demanded, 0 to 1
    std::int64_t venditePerse = 0;          ///< the shops' demand not served
    std::optional<double> effettoFrusta;    ///< the warehouse's
    std::size_t posizione = 1;              ///< its rank, as TLezione::posizione
    std::string attesa;                     ///< whom its day waits for, in words
    bool attendeGiocatori = false;          ///< its day waits for orders of its players
    friend bool operator==(const TRigaSquadra&, const TRigaSquadra&) = default;
};

/// A team against the advisor on the same demands, for a table of all teams.
struct TSintesiConfronto {
    std::optional<Currency> profitto, consigliere;  ///< each run's profit, exact
    std::optional<Currency> differenza;             ///< the team's less the advisor's
    std::string frase;                              ///< who earned more, and why (fraseConfronto)
};

class TQuadroLezione {
public:
    /// Brings everything up to date with the lesson. The rows, the ledgers
    /// and the ranking given out before are valid until the next call; the
    /// debrief below reads the lesson given here, which must still be alive.
    void aggiorna(const TLezione& lezione);

    /// One row per team, in team order.
    const std::vector<TRigaSquadra>& righe() const { return righe_; }
    /// The team's day ledger, for a chart of its running profit.
    const std::vector<TGiornoRegistro>& giorni(std::size_t squadra) const {
        return squadre_[squadra].registro.giorni();
    }
    /// The indicators of the team's run, as its ledger stands.
    const TIndicatori& indicatori(std::size_t squadra) const { return squadre_[squadra].indicatori; }

    /// The teams by rank, best profit first; teams of equal rank in team order.
    const std::vector<std::size_t>& classifica() const { return classifica_; }

    // The team against the advisor, computed on each call: the advisor's run
    // is played again on the team's demands. Call them with the lesson as
    // the last aggiorna left it.
    std::vector<TRigaConfronto> controConsigliere(std::size_t squadra) const;
    TSintesiConfronto sintesiControConsigliere(std::size_t squadra) const;
    /// The advisor's ledger on the team's demands.
    std::vector<TGiornoRegistro> registroDelConsigliere(std::size_t squadra) const;

private:
    struct TSquadraSeguita {
        TRegistro registro;
        std::uint64_t edizione = 0;     ///< of the ledger the row's figures come from
        std::size_t giorni = 0;         ///< its days then
        std::optional<Currency> profittoInClassifica;  ///< what the team is ranked by
        TIndicatori indicatori;         ///< of its ledger
        // What the row's texts were written from, besides the run and the phase.
        std::vector<std::optional<std::size_t>> titolari;
        InsiemeRuoli attesi = 0;
    };

    /// Follows the team's run; true when its ledger changed, and the row's
    /// figures with it.
    bool seguiCorsa(std::size_t squadra, const TSquadra& corsa);
    /// True when the team's places or the roles it waits for changed since
    /// the last call.
    bool nuoviPosti(std::size_t squadra, const TLezione& lezione);
    void ordina();
    const TGiornale& giornale(std::size_t squadra) const { return lezione_->squadra(squadra).corsa().giornale(); }

    const TLezione* lezione_ = nullptr;
    std::optional<FaseLezione> fase_;  ///< the lesson's when the rows were last brought up to date
    std::vector<TSquadraSeguita> squadre_;
    std::vector<TRigaSquadra> righe_;
    std::vector<std::size_t> classifica_;
};

}  // namespace sim
