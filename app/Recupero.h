// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Recovery copies, as office programs keep them: while a run has days that
// are not saved, its journal is written, as it grows, to a copy in a folder
// of the user's, which this program holds locked. The copy goes when the
// run is saved, discarded, or the program ends normally; after a crash or a
// power cut it stays, unlocked, and the next start offers it.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "File.h"
#include "model/corsa/Corsa.h"
#include "model/corsa/Cursore.h"

namespace sim {

/// A copy left by a program that did not end normally, as it is offered.
struct TCopiaRecupero {
    std::string percorso;
    std::string quando;    ///< when it was last written: "16/12/2026 06:30:12"
    std::string giorni;    ///< the day the run had reached
    std::string profitto;  ///< its profit text
};

/// The copies in `cartella` that no running program holds and that have a
/// day played, newest first; those that cannot be read are left out.
std::vector<TCopiaRecupero> copieDiRecupero(const std::string& cartella);

/// Removes a copy that was recovered or discarded; false when a running
/// program holds it or it could not be removed.
bool scartaCopia(const std::string& percorso);

class TRecupero {
public:
    /// Copies go to `cartella`, which is made when missing. The copies there
    /// that no program holds and that were last written more than
    /// `giorniTenuti` days ago are removed, the newest of all kept.
    explicit TRecupero(std::string cartella);

    /// Brings the copy up to date with the journal. With `daTenere` (the run
    /// has days not saved) the copy follows the journal: a new copy for
    /// another journal, written again when days were taken back, otherwise
    /// the new events added to its end; without it there is no copy. With
    /// `subito` what was written reaches the disk now, otherwise at most once
    /// a second. Throws ErroreFile when the copy cannot be written, or would
    /// be larger than a run file may be (then before writing).
    void aggiorna(const TGiornale& giornale, bool daTenere, bool subito);

    /// Removes the copy: its run was saved or discarded, or the program ends
    /// normally.
    void scarta();

    /// This program's copy, "" when there is none.
    std::string percorso() const { return file_.aperto() ? file_.percorso() : std::string(); }

    static constexpr int giorniTenuti = 30;

private:
    void nuovaCopia(const TGiornale& giornale);
    void sincronizza(bool subito);

    std::string cartella_;
    TFileAccodato file_;
    std::uint64_t giornale_ = 0;  ///< the identity of the journal in the copy
    TCursoreGiornale scritti_;    ///< what of it is in the copy
    bool daSincronizzare_ = false;
    std::chrono::steady_clock::time_point sincronizzata_;
};

}  // namespace sim
