// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CSV for an Italian spreadsheet: ";" between fields, CRLF line ends, a
// field quoted (its quotes doubled) when it holds ";", a quote or a line end,
// as RFC 4180 says.

#include <string>
#include <string_view>
#include <vector>

namespace sim {

/// Appends one line of the fields.
inline void rigaCsv(std::string& out, const std::vector<std::string_view>& campi) {
    for (std::size_t i = 0; i < campi.size(); ++i) {
        if (i > 0) out += ';';
        const std::string_view campo = campi[i];
        if (campo.find_first_of(";\"\r\n") == std::string_view::npos) {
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
    out += "\r\n";
}

}  // namespace sim
