// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the console writes from run files, without a run of its own.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "model/analisi/Csv.h"

namespace sim {

/// The day ledger of the run in `file`, as CSV in `formato` on `uscita`;
/// returns the exit status: 0, or 1 with the error on `errori` when the file
/// cannot be read.
int scriviRegistro(const std::string& file, FormatoCsv formato, std::ostream& uscita, std::ostream& errori);

/// The results of a class's run files (folders included), as CSV in
/// `formato` on `uscita`, with only the runs of `esercizio` ranked when it
/// is given: an exercise file, or a fingerprint as earlier versions showed
/// it ("ES-" and 8 hexadecimal digits). Returns 0, or 1 with the error on
/// `errori` when the exercise cannot be read.
int scriviRisultatiClasse(const std::vector<std::string>& file, FormatoCsv formato,
                          const std::optional<std::string>& esercizio, std::ostream& uscita, std::ostream& errori);

}  // namespace sim
