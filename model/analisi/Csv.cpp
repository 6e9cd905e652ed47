// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Csv.h"

#include <algorithm>
#include <iterator>

#include "Utf8.h"

namespace sim {

namespace {

struct RigaFormato {
    FormatoCsv formato;
    std::string_view sigla;
    char separatore;
    char decimali;
};

constexpr RigaFormato formati[] = {
    {FormatoCsv::Italiano, "it", ';', ','},
    {FormatoCsv::Internazionale, "en", ',', '.'},
};

// The search result is dereferenced without a check, so every FormatoCsv value needs its row in
// formati.
const RigaFormato& riga(FormatoCsv formato) {
    return *std::find_if(std::begin(formati), std::end(formati),
                         [formato](const RigaFormato& r) { return r.formato == formato; });
}

/// What a text may not start with: a spreadsheet could read it as a formula.
constexpr std::string_view inizioDiFormula = "=+-@\t\r";

// Empty text fails, which is how "-", ",5" and "5," are kept from counting as numbers.
bool cifre(std::string_view t) {
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// "-" or nothing, digits, then "," and digits or nothing.
bool numeroDelProgramma(std::string_view t) {
    if (!t.empty() && t.front() == '-') t.remove_prefix(1);
    const std::size_t virgola = t.find(',');
    if (virgola == std::string_view::npos) return cifre(t);
    // Only the first comma splits; a second one stays in the tail and fails there, so "1,2,3" is a
    // text.
    return cifre(t.substr(0, virgola)) && cifre(t.substr(virgola + 1));
}

/// The cell's field before quoting.
std::string campo(const TCellaCsv& cella, const RigaFormato& f) {
    // Tested before the formula guard, so "-919,48" keeps its bare minus. An empty number falls
    // through and comes out as an empty field.
    if (cella.tipo == TCellaCsv::Tipo::Numero && numeroDelProgramma(cella.valore)) {
        std::string numero(cella.valore);
        std::replace(numero.begin(), numero.end(), ',', f.decimali);
        return numero;
    }
    std::string testo = utf8Valido(cella.valore);
    // Looks at the first character of the repaired text: "=1+2" becomes "'=1+2".
    if (!testo.empty() && inizioDiFormula.find(testo.front()) != std::string_view::npos) testo.insert(0, 1, '\'');
    return testo;
}

/// Appends the field, quoted when it holds one of `speciali`.
void aggiungiCampo(std::string& out, std::string_view campo, std::string_view speciali) {
    if (campo.find_first_of(speciali) == std::string_view::npos) {
        out += campo;
        return;
    }
    out += '"';
    for (const char c : campo) {
        // Each inner quote is written twice: a"b comes out as "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace

std::string_view siglaFormatoCsv(FormatoCsv formato) { return riga(formato).sigla; }

// The match is exact, case included: "IT" gives none.
std::optional<FormatoCsv> formatoCsvDaSigla(std::string_view sigla) {
    for (const RigaFormato& r : formati) {
        if (r.sigla == sigla) return r.formato;
    }
    return std::nullopt;
}

void rigaCsv(std::string& out, const std::vector<TCellaCsv>& celle, FormatoCsv formato) {
    const RigaFormato& f = riga(formato);
    for (std::size_t i = 0; i < celle.size(); ++i) {
        if (i > 0) out += f.separatore;
        // The conversion comes before the quoting, so the decimal sign decides: -919,48 is quoted
        // in the Italian form, while -919.48 in the international one is not.
        aggiungiCampo(out, campo(celle[i], f), ",;\t\"\r\n");
    }
    out += "\r\n";
}

// Fields skip campo(), so they get no apostrophe, UTF-8 repair or change of decimals. Quoting
// keeps a tab or line end inside its cell; commas and semicolons need none here.
void rigaAppunti(std::string& out, const std::vector<std::string_view>& campi) {
    for (std::size_t i = 0; i < campi.size(); ++i) {
        if (i > 0) out += '\t';
        aggiungiCampo(out, campi[i], "\t\"\r\n");
    }
    out += '\n';
}

}  // namespace sim
