#pragma once
// Run files on disk: written whole or not at all, and read back only when
// every line is well formed and every event agrees with its replay.

#include <string>

#include "model/Giornale.h"

namespace sim {

/// The largest run file read: a 200-day run takes about 100 KB.
inline constexpr std::size_t limiteFileCorsa = 64 * 1024 * 1024;

/// A run read from a file and checked.
struct TCorsaLetta {
    TGiornale giornale;
    TIstantanea fine;  ///< the run as its journal leaves it
};

/// Reads and checks a run file. Throws ErroreFile naming the file and, for
/// a file that is not a good run file, the line and why. With
/// `troncaturaAmmessa`, a last line cut short by a crash is left out.
TCorsaLetta apriFileCorsa(const std::string& percorso, bool troncaturaAmmessa = false);

/// Writes the run's journal to the file, atomically.
void salvaFileCorsa(const std::string& percorso, const TGiornale& giornale);

}  // namespace sim
