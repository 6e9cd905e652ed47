// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the lesson host's reading of an HTTP request's head, with
// the usual limit and with a small one. Properties, for any input (read
// where it lies, so that AddressSanitizer sees a read past its end):
// - only a ready head consumes bytes, at most the input's size and the
//   limit; a head waits only within the limit and is too large only past it;
// - a ready head cut one byte short waits for more; alone it reads the same;
//   it is ready with a limit of its own size and too large with one less;
// - a ready request written again (request line, a line a header, CRLF
//   line ends) reads back the same, consuming all of it;
// - a byte more never turns a refused head (malformed or too large) into
//   another outcome, nor a head that waits into a malformed one without a
//   whole line more.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "aula/LettoreHttp.h"

using namespace sim;

namespace {

void verifica(bool condizione, const char* proprieta, std::string_view testo) {
    if (condizione) return;
    std::fprintf(stderr, "violated: %s for [%.*s]\n", proprieta, static_cast<int>(testo.size()), testo.data());
    std::abort();
}

bool uguali(const TLetturaHttp& a, const TLetturaHttp& b) {
    return a.esito == b.esito && a.consumati == b.consumati && a.richiesta == b.richiesta;
}

std::string scritta(const TRichiestaHttp& r) {
    std::string t = r.metodo + " " + r.percorso + " " + r.versione + "\r\n";
    for (const auto& [nome, valore] : r.intestazioni) t += nome + ": " + valore + "\r\n";
    return t + "\r\n";
}

void proprietaDellaTestataPronta(std::string_view t, const TLetturaHttp& l, std::size_t limite) {
    const std::size_t c = l.consumati;
    verifica(c > 0 && c <= t.size() && c <= limite, "a ready head consumes bytes it was given", t);
    verifica(leggiTestataHttp(t.substr(0, c - 1), limite).esito == EsitoHttp::Incompleta,
             "a ready head cut short waits", t);
    verifica(uguali(leggiTestataHttp(t.substr(0, c), limite), l), "a ready head alone reads the same", t);
    verifica(uguali(leggiTestataHttp(t, c), l), "a ready head fits a limit of its size", t);
    verifica(leggiTestataHttp(t, c - 1).esito == EsitoHttp::TroppoGrande, "a ready head passes a smaller limit", t);
    const std::string riscritta = scritta(l.richiesta);
    const TLetturaHttp riletta = leggiTestataHttp(riscritta, riscritta.size());
    verifica(
        riletta.esito == EsitoHttp::Pronta && riletta.consumati == riscritta.size() && riletta.richiesta == l.richiesta,
        "a request written again reads back the same", t);
}

void proprieta(std::string_view t, std::size_t limite) {
    const TLetturaHttp l = leggiTestataHttp(t, limite);
    if (l.esito == EsitoHttp::Pronta) return proprietaDellaTestataPronta(t, l, limite);
    verifica(l.consumati == 0, "only a ready head consumes bytes", t);
    if (l.esito == EsitoHttp::Incompleta) verifica(t.size() <= limite, "a head waits only within the limit", t);
    if (l.esito == EsitoHttp::TroppoGrande) verifica(t.size() > limite, "a head is too large only past the limit", t);
    if (t.empty()) return;
    const EsitoHttp prima = leggiTestataHttp(t.substr(0, t.size() - 1), limite).esito;
    if (prima == EsitoHttp::Malformata || prima == EsitoHttp::TroppoGrande)
        verifica(l.esito == prima, "a byte more does not undo a refusal", t);
    if (prima == EsitoHttp::Incompleta && l.esito == EsitoHttp::Malformata)
        verifica(t.back() == '\n', "a head is refused only at a line's end", t);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    const std::string_view testo(reinterpret_cast<const char*>(dati), dimensione);
    proprieta(testo, 8192);
    proprieta(testo, 64);
    return 0;
}
