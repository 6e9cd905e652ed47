// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The run against the advisor: the same days played again with the
// advisor's orders on the same demands, and the two side by side, kept up
// to date with the run for as long as the comparison is wanted.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Corsa.h"
#include "Cursore.h"
#include "Giornale.h"
#include "Registro.h"

namespace sim {

/// The advisor's run on the demands of a run: from the run's start, every
/// parameter it changed on its day, the changes of its schedule on theirs,
/// and on every day it played the advisor's orders as the automatic run
/// orders (the advisor, then the daily step), with the draws of that day of
/// the run. Nothing is shown and the run itself is not touched. The
/// advisor's run, with its own journal.
TCorsa corsaDelConsigliere(const TGiornale& corsa);

/// The day ledger of the advisor's run on the demands of a run.
std::vector<TGiornoRegistro> registroDelConsigliere(const TGiornale& corsa);

/// The profit of the same run, what the ledger's days add up to, played
/// without a journal nor a ledger: a long run costs no more memory than
/// one day.
std::optional<Currency> profittoDelConsigliere(const TGiornale& corsa);

/// How the run did against the advisor on one figure, by what is better
/// for that figure: more profit, revenue or service, less cost, fewer lost
/// sales, a smaller bullwhip ratio. The purchase cost is judged by neither:
/// it is the cost of the pieces sold, so it grows with the sales.
enum class Paragone { Meglio, Peggio, Uguale, NonGiudicato };

/// One figure of the two runs, as texts: the run's, the advisor's, and the
/// run's less the advisor's, signed ("-" where not defined); and whether the
/// run did better, in words ("meglio", "peggio", "uguale", or why there is
/// no judgement; "" when the difference is not defined). A difference that
/// shows as zero is "uguale".
struct TRigaConfronto {
    std::string nome, utente, consigliere, differenza;
    Paragone esito = Paragone::NonGiudicato;
    std::string giudizio;
};

/// Profit, revenue, fill rate, lost sales, each cost and the bullwhip ratio
/// of the two runs, from their ledgers.
std::vector<TRigaConfronto> confronta(const std::vector<TGiornoRegistro>& utente,
                                      const std::vector<TGiornoRegistro>& consigliere);

/// One sentence on who earned more, by how much, and mainly why: of the lost
/// sales (the revenue less the purchase cost of the pieces not sold), the
/// holding and the ordering costs, the one whose difference did most
/// towards the gap in profit.
std::string fraseConfronto(const TImporti& utente, const TImporti& consigliere);

/// The run beside the advisor's on the same demands.
struct TConfronto {
    std::vector<TGiornoRegistro> consigliere;  ///< the advisor's day ledger
    std::uint64_t edizione = 0;                ///< changes whenever the advisor's ledger is computed again
    std::vector<TRigaConfronto> righe;         ///< the figures of both runs
    std::string frase;                         ///< who earned more, and why
};

/// The comparison asked for on a run, following it: computed again when the
/// run's journal moved, dropped when the journal is another one (a new run,
/// a run opened) or when the comparison is no longer available.
class TConfrontoCorsa {
public:
    /// Compares the run of `giornale`, whose ledger `registro` follows, with
    /// the advisor's, from now on. Throws as the computing throws, and then
    /// keeps no comparison.
    void confronta(const TGiornale& giornale, TRegistro& registro);

    /// The comparison brought up to date with the run; none when none was
    /// asked for on this journal, or `disponibile` is false. A call made
    /// while the comparison is computed (by an error box that refreshes the
    /// windows) gets it as it stood, without computing it again.
    const TConfronto* aggiorna(const TGiornale& giornale, TRegistro& registro, bool disponibile);

private:
    void calcola(const TGiornale& giornale, TRegistro& registro);

    std::optional<TConfronto> confronto_;
    std::uint64_t giornale_ = 0;  ///< the identity of the journal compared
    TCursoreGiornale cursore_;    ///< the run as last compared
    std::uint64_t edizioni_ = 0;
};

}  // namespace sim
