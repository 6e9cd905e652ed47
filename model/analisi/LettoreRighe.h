// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TLettoreRighe: a file's text split into lines as its pieces come, so that
// a long file is never held whole. The rules are righeDi's (Righe.h).

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Righe.h"

namespace sim {

class TLettoreRighe {
public:
    /// Takes a line after the first, with its number; it may throw
    /// ErroreFormato, which finisci then throws.
    using TRiga = std::function<void(std::size_t numero, std::string_view riga)>;

    /// The first line must name `formato` in a version this program reads;
    /// every other goes to `riga`, without its line end.
    TLettoreRighe(const TFormatoFile& formato, bool troncaturaAmmessa, TRiga riga)
        : formato_(formato), troncaturaAmmessa_(troncaturaAmmessa), riga_(std::move(riga)) {}

    /// The text's next piece, cut anywhere. A line that lies whole in the
    /// piece reaches `riga` as a view into it.
    void aggiungi(std::string_view pezzo);

    /// The text is over. Throws what is wrong with it, in the order in which
    /// a whole text split before its lines were read would tell it: the
    /// first line, a last line cut short, then what `riga` threw.
    void finisci();

    /// The format's version that the first line names.
    int versione() const { return versione_; }
    /// The number of the last line given to `riga`, 0 when none was.
    std::size_t ultima() const { return ultima_; }

private:
    void completa(std::string_view riga);
    void passa(std::size_t numero, std::string_view riga);

    const TFormatoFile& formato_;
    bool troncaturaAmmessa_;
    TRiga riga_;
    std::string resto_;       ///< the start of a line whose end has not come yet
    std::size_t lette_ = 0;   ///< the lines ended so far
    std::size_t vuote_ = 0;   ///< empty lines held back: at the end of the text they are let pass
    std::size_t ultima_ = 0;  ///< the last line passed on
    int versione_ = 0;
    std::optional<ErroreFormato> erroreIntestazione_, erroreRiga_;
};

}  // namespace sim
