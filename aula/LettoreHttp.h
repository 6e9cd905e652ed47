// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The head of an HTTP/1.1 request (RFC 9112): the request line and the
// header lines up to the blank line, read from the bytes come so far. Only
// what this host serves is a request: a target in origin form, HTTP/1.0 or
// HTTP/1.1, no obsolete line folding.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sim {

struct TRichiestaHttp {
    std::string metodo;    ///< as sent, e.g. "GET"
    std::string percorso;  ///< the target's path as sent (not decoded), without "?query"; starts with "/"
    std::string versione;  ///< "HTTP/1.1" or "HTTP/1.0"
    std::vector<std::pair<std::string, std::string>> intestazioni;  ///< names in lower case, values trimmed of blanks

    /// The value of a header (the first with that name, case ignored); none when absent.
    std::optional<std::string_view> valore(std::string_view nome) const;
    /// A header that is a comma-separated list holds the token, case ignored ("Connection: keep-alive, Upgrade");
    /// the lines of a header given more than once count as one list.
    bool haToken(std::string_view nome, std::string_view token) const;

    friend bool operator==(const TRichiestaHttp&, const TRichiestaHttp&) = default;
};

enum class EsitoHttp : std::uint8_t { Incompleta, Pronta, TroppoGrande, Malformata };

struct TLetturaHttp {
    EsitoHttp esito{};
    TRichiestaHttp richiesta;   ///< when Pronta
    std::size_t consumati = 0;  ///< bytes of the head, blank line included, when Pronta
};

/// Reads the head at the start of `dati`: request line and header lines up to the blank line.
/// TroppoGrande once the head (or what has come of it) passes `limite` bytes without ending;
/// Malformata for what is not a request (answered 400), as soon as a whole line shows it.
TLetturaHttp leggiTestataHttp(std::string_view dati, std::size_t limite = 8192);

}  // namespace sim
