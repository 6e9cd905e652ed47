// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LettoreHttp.h"

#include <algorithm>

namespace sim {

namespace {

constexpr std::size_t massimoIntestazioni = 100;

/// A character of a token (RFC 9110 5.6.2).
bool carattereToken(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool token(std::string_view t) { return !t.empty() && std::all_of(t.begin(), t.end(), carattereToken); }

char minuscola(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool ugualiSenzaMaiuscole(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return minuscola(x) == minuscola(y); });
}

std::string_view spogliata(std::string_view t) {
    const std::size_t inizio = t.find_first_not_of(" \t");
    if (inizio == std::string_view::npos) return {};
    return t.substr(inizio, t.find_last_not_of(" \t") + 1 - inizio);
}

/// A field value's bytes: visible ASCII, obs-text, blanks; no other control character.
bool valoreAmmesso(std::string_view v) {
    return std::all_of(v.begin(), v.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u == '\t' || (u >= 0x20 && u != 0x7F);
    });
}

/// Origin form: "/" first, then visible ASCII.
bool bersaglioAmmesso(std::string_view t) {
    return t.starts_with('/') && std::all_of(t.begin(), t.end(), [](char c) { return c > 0x20 && c < 0x7F; });
}

/// METHOD SP TARGET SP HTTP/1.x
bool leggiRigaRichiesta(std::string_view riga, TRichiestaHttp& r) {
    const std::size_t primo = riga.find(' ');
    if (primo == std::string_view::npos) return false;
    const std::size_t secondo = riga.find(' ', primo + 1);
    if (secondo == std::string_view::npos) return false;
    const std::string_view metodo = riga.substr(0, primo);
    const std::string_view bersaglio = riga.substr(primo + 1, secondo - primo - 1);
    const std::string_view versione = riga.substr(secondo + 1);
    if (!token(metodo) || !bersaglioAmmesso(bersaglio) || (versione != "HTTP/1.1" && versione != "HTTP/1.0"))
        return false;
    r.metodo = metodo;
    r.percorso = bersaglio.substr(0, bersaglio.find('?'));
    r.versione = versione;
    return true;
}

/// NAME ":" value; a line that starts with a blank (obsolete folding) has no token before its colon.
bool leggiIntestazione(std::string_view riga, TRichiestaHttp& r) {
    const std::size_t due = riga.find(':');
    if (due == std::string_view::npos || !token(riga.substr(0, due))) return false;
    const std::string_view valore = spogliata(riga.substr(due + 1));
    if (!valoreAmmesso(valore) || r.intestazioni.size() == massimoIntestazioni) return false;
    std::string nome(riga.substr(0, due));
    std::transform(nome.begin(), nome.end(), nome.begin(), minuscola);
    r.intestazioni.emplace_back(std::move(nome), valore);
    return true;
}

}  // namespace

std::optional<std::string_view> TRichiestaHttp::valore(std::string_view nome) const {
    for (const auto& [n, v] : intestazioni)
        if (ugualiSenzaMaiuscole(n, nome)) return v;
    return std::nullopt;
}

bool TRichiestaHttp::haToken(std::string_view nome, std::string_view token) const {
    for (const auto& [n, v] : intestazioni) {
        if (!ugualiSenzaMaiuscole(n, nome)) continue;
        for (std::string_view resto = v;;) {
            const std::size_t virgola = resto.find(',');
            if (ugualiSenzaMaiuscole(spogliata(resto.substr(0, virgola)), token)) return true;
            if (virgola == std::string_view::npos) break;
            resto.remove_prefix(virgola + 1);
        }
    }
    return false;
}

TLetturaHttp leggiTestataHttp(std::string_view dati, std::size_t limite) {
    const std::string_view visti = dati.substr(0, limite);
    TLetturaHttp lettura;
    TRichiestaHttp& r = lettura.richiesta;
    for (std::size_t inizio = 0;;) {
        const std::size_t fine = visti.find('\n', inizio);
        if (fine == std::string_view::npos)
            return {dati.size() > limite ? EsitoHttp::TroppoGrande : EsitoHttp::Incompleta, {}, 0};
        std::string_view riga = visti.substr(inizio, fine - inizio);
        if (riga.ends_with('\r')) riga.remove_suffix(1);
        inizio = fine + 1;
        const bool primaRiga = r.metodo.empty();
        if (riga.empty() && primaRiga) continue;  // empty lines before the request line are let pass
        if (riga.empty()) {
            lettura.esito = EsitoHttp::Pronta;
            lettura.consumati = inizio;
            return lettura;
        }
        if (!(primaRiga ? leggiRigaRichiesta(riga, r) : leggiIntestazione(riga, r)))
            return {EsitoHttp::Malformata, {}, 0};
    }
}

}  // namespace sim
