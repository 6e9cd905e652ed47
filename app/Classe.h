// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A class's results: every student's run file checked against its replay,
// set beside the advisor's run on the same demands, and ranked within its
// exercise; the files that are not good runs say what is wrong with them.

#include <string>
#include <vector>

#include "model/Csv.h"

namespace sim {

/// One run file's row, as texts ready for the table.
struct TRisultato {
    std::string file;
    std::string esercizio;  ///< the fingerprint of the run's start (parameters and generator)
    std::string posizione;  ///< the rank among the verified runs of its exercise, best profit first
    std::string giorni, profitto, livelloServizio, vendutePerse, acquisti, ordini, mantenimento;
    std::string profittoConsigliere, differenza;
    std::string stato;  ///< "verificata", or what is wrong: "alterata al giorno 57", "troncata"...
};

/// The results of the run files named, folders included (each *.simcorsa
/// file in them, and in their subfolders). Verified runs come first, grouped
/// by exercise, best profit first; then the others, by name.
std::vector<TRisultato> risultatiClasse(const std::vector<std::string>& percorsi);

/// The results as CSV for a spreadsheet, like the day ledger's: the figures
/// as numbers.
std::string risultatiCsv(const std::vector<TRisultato>& risultati, FormatoCsv formato = FormatoCsv::Italiano);

}  // namespace sim
