// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CSV that a spreadsheet opens right, one line of typed cells at a time.
//
// A cell is a text or a number. A field that holds a character a
// spreadsheet may split on (LibreOffice Calc's import ticks ",", ";" and the
// tab by default, whatever the file's separator), a quote or a line end is
// quoted as RFC 4180 says, its quotes doubled: so "7,5179" stays one cell,
// and a number there under an Italian locale. A text is written as valid
// UTF-8, and one that a spreadsheet could take for a formula gets a leading
// apostrophe. Lines end in CRLF.
//
// The clipboard's form is apart: fields as they are, between tabs, one line
// a line feed, which is what a spreadsheet pastes into cells.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

enum class FormatoCsv {
    Italiano,        ///< ";" between fields, "," decimals
    Internazionale,  ///< "," between fields, "." decimals
};

/// The format's short name, as the console and the settings write it: "it"
/// or "en".
std::string_view siglaFormatoCsv(FormatoCsv formato);
/// The format of that short name; none for another text.
std::optional<FormatoCsv> formatoCsvDaSigla(std::string_view sigla);

struct TCellaCsv {
    enum class Tipo { Testo, Numero };
    Tipo tipo;
    /// A number as the program writes it ("-919,48", "93,5", "12"), or ""
    /// when unknown; what is not such a number is written as a text.
    std::string_view valore;
};

/// Appends one line of the cells.
void rigaCsv(std::string& out, const std::vector<TCellaCsv>& celle, FormatoCsv formato);

/// Appends one line of the fields as the clipboard takes them.
void rigaAppunti(std::string& out, const std::vector<std::string_view>& campi);

}  // namespace sim
