// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A class's results: every student's run file checked against its replay,
// read as a teacher reads it (the exercise it was played on, whether it was
// played as the windows let a student play, the days taken back or left to
// the advisor), set beside the advisor's run on the same demands, and
// ranked among the runs of its exercise and length. The entries that are
// not good runs say what is wrong with them.

#include <optional>
#include <string>
#include <vector>

#include "model/analisi/Csv.h"

namespace sim {

/// One entry's row, as texts ready for the table.
struct TRisultato {
    std::string file;
    std::string esercizio;  ///< the fingerprint of the exercise the run was confirmed with
    std::string posizione;  ///< the rank among the verified runs of its exercise and length, best profit first
    std::string giorni;     ///< days played after the confirmation, counted
    std::string profitto, livelloServizio, vendutePerse, acquisti, ordini, mantenimento;
    std::string profittoConsigliere, differenza;
    std::string annullamenti;       ///< days taken back
    std::string giorniConsigliere;  ///< days played with the advisor's proposal
    /// "verificata", "altro esercizio", "non ammessa: ... al giorno N", or
    /// what is wrong with the file: "alterata al giorno 57", "troncata"...
    std::string stato;
    std::string note;  ///< "uguale a FILE", "25 giorni su 30", an old format
};

/// The results of the run files named, folders included (see ElencoCorse.h).
/// With `esercizio` (a fingerprint), only that exercise's runs are ranked;
/// the others are "altro esercizio". Verified runs come first, grouped by
/// exercise and days played, best profit first, equal profits sharing a
/// rank; then the other exercises', those not admitted, and the entries
/// that are not good runs, each by name.
std::vector<TRisultato> risultatiClasse(const std::vector<std::string>& percorsi,
                                        const std::optional<std::string>& esercizio = std::nullopt);

/// The results as CSV for a spreadsheet, like the day ledger's: the figures
/// as numbers.
std::string risultatiCsv(const std::vector<TRisultato>& risultati, FormatoCsv formato = FormatoCsv::Italiano);

}  // namespace sim
