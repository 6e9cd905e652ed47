// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Recovery copies: the journal of the run in play is written to a folder of
// the user's as it grows, one file per run, each addition flushed to the
// disk. After a crash, a power cut or a close without saving, the run can be
// opened again from its copy; at most the event in progress is lost. The
// ten newest copies are kept.

#include <cstdint>
#include <string>
#include <vector>

#include "File.h"
#include "model/corsa/Corsa.h"
#include "model/corsa/Cursore.h"

namespace sim {

/// A recovery copy, as the list of recent runs shows it.
struct TCopiaRecupero {
    std::string percorso;
    std::string avviata;   ///< "16/12/2026 06:30:12"
    std::string giorni;    ///< the day the run had reached
    std::string profitto;  ///< its profit text
};

/// The copies in `cartella`, newest first; those that cannot be read are
/// left out.
std::vector<TCopiaRecupero> copieDiRecupero(const std::string& cartella);

class TRecupero {
public:
    /// Copies go to `cartella`, which is made when missing.
    explicit TRecupero(std::string cartella);

    /// Brings the copy up to date with the run: a new file when the run
    /// began again or was replaced, the file written again when days were
    /// taken back, otherwise the new events added to its end. Throws
    /// ErroreFile when the copy cannot be written, or when it would be larger
    /// than a run file may be (then before writing).
    void aggiorna(const TCorsa& corsa);

    static constexpr std::size_t copieTenute = 10;

private:
    void nuovoFile(const TCorsa& corsa);
    void eliminaVecchie() const;

    std::string cartella_;
    TFileAccodato file_;
    std::uint64_t giornale_ = 0;  ///< the identity of the journal in the file
    TCursoreGiornale scritti_;    ///< what of it is in the file
};

}  // namespace sim
