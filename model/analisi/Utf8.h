// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Well-formed UTF-8, as the console's keys, the run files and the CSV need
// it.

#include <cstddef>
#include <string>
#include <string_view>

namespace sim {

/// The length of the well-formed UTF-8 sequence that `t` starts with (no
/// overlong form, no surrogate, nothing above U+10FFFF), and its code point
/// in `codice`; 0 when `t` starts with none.
inline std::size_t sequenzaUtf8(std::string_view t, char32_t* codice = nullptr) {
    if (t.empty()) return 0;
    const auto primo = static_cast<unsigned char>(t[0]);
    std::size_t lunghezza = 0;
    char32_t minimo = 0;  // the smallest code point that needs this length
    if (primo < 0x80) {
        lunghezza = 1;
    } else if (primo >= 0xC2 && primo < 0xE0) {
        lunghezza = 2, minimo = 0x80;
    } else if (primo >= 0xE0 && primo < 0xF0) {
        lunghezza = 3, minimo = 0x800;
    } else if (primo >= 0xF0 && primo < 0xF5) {
        lunghezza = 4, minimo = 0x10000;
    } else {
        return 0;  // a continuation byte, C0, C1 or F5..FF
    }
    if (t.size() < lunghezza) return 0;
    char32_t c = lunghezza == 1 ? primo : primo & (0x7F >> lunghezza);
    for (std::size_t i = 1; i < lunghezza; ++i) {
        const auto seguito = static_cast<unsigned char>(t[i]);
        if ((seguito & 0xC0) != 0x80) return 0;
        c = (c << 6) | (seguito & 0x3F);
    }
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    if (codice) *codice = c;
    return lunghezza;
}

/// `t` as well-formed UTF-8: each byte that starts no well-formed sequence
/// becomes the replacement character U+FFFD.
inline std::string utf8Valido(std::string_view t) {
    std::string valido;
    valido.reserve(t.size());
    for (std::size_t i = 0; i < t.size();) {
        const std::size_t n = sequenzaUtf8(t.substr(i));
        if (n == 0) {
            valido += "\xEF\xBF\xBD";
            ++i;
        } else {
            valido.append(t, i, n);
            i += n;
        }
    }
    return valido;
}

}  // namespace sim
