// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CSV for an Italian spreadsheet: ";" between fields, CRLF line ends, a
// field quoted (its quotes doubled) when it holds ";", a quote or a line end,
// as RFC 4180 says. The same with tabs and line feeds is what a spreadsheet
// pastes into cells.

#include <string>
#include <string_view>
#include <vector>

namespace sim {

/// Appends one line of the fields.
inline void rigaCsv(std::string& out, const std::vector<std::string_view>& campi, char separatore = ';',
                    std::string_view fineRiga = "\r\n") {
    const char speciali[] = {separatore, '"', '\r', '\n'};
    for (std::size_t i = 0; i < campi.size(); ++i) {
        if (i > 0) out += separatore;
        const std::string_view campo = campi[i];
        if (campo.find_first_of(std::string_view(speciali, std::size(speciali))) == std::string_view::npos) {
            out += campo;
            continue;
        }
        out += '"';
        for (const char c : campo) {
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
    }
    out += fineRiga;
}

}  // namespace sim
