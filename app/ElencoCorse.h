// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The run files that a teacher names: files as they are, folders walked
// with their subfolders for the files whose names say they are runs. The
// walk never stops early: a folder that cannot be read is an entry of its
// own, with the reason. A file reached twice (through a symbolic link, a
// hard link, a folder named twice) is read once: its other entries say so.

#include <optional>
#include <string>
#include <vector>

namespace sim {

struct TVoceElenco {
    std::string percorso;
    std::string errore;  ///< why the folder `percorso` could not be read; empty for a file to read
    /// The entry before this one that is the same file, when there is one.
    std::optional<std::string> stessoFileDi;
};

/// A run file's name: it ends with ".simcorsa", or has ".simcorsa." before
/// a further extension ("Verdi.simcorsa.txt"), in any case.
bool nomeDiCorsa(std::string nome);

/// The files named, and in each folder (and its subfolders, not through a
/// link) the files whose names are run files', in name order. A name that
/// is no folder is kept as a file: reading it tells what it is. Entries
/// that are a file listed before tell which.
std::vector<TVoceElenco> elencaCorse(const std::vector<std::string>& percorsi);

}  // namespace sim
