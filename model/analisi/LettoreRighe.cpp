// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LettoreRighe.h"

#include <charconv>

namespace sim {

namespace {

constexpr std::string_view bom = "\xEF\xBB\xBF";

/// The first line's start may still be the format's name and a blank: a
/// byte-order mark, or part of one, then part of them, or all of them.
bool puoEssereDelFormato(std::string_view inizio, const TFormatoFile& formato) {
    if (inizio.size() < bom.size() && bom.starts_with(inizio)) return true;
    if (inizio.starts_with(bom)) inizio.remove_prefix(bom.size());
    const std::string prefisso = std::string(formato.nome) + " ";
    const std::size_t n = std::min(inizio.size(), prefisso.size());
    return inizio.substr(0, n) == std::string_view(prefisso).substr(0, n);
}

/// A line as long as this is given back to the system once read: a file
/// seldom has two.
constexpr std::size_t rigaLunga = 1 << 20;

/// The first line: the format's name, a blank and a version this program
/// reads, which it returns.
int leggiIntestazione(std::string_view riga, const TFormatoFile& formato) {
    using T = ErroreFormato::Tipo;
    const auto errore = [](const std::string& m, T tipo = T::Malformato) { throw ErroreFormato(1, m, tipo); };
    // The blank belongs to the prefix, so a longer word that merely begins with the format's name
    // does not match.
    const std::string prefisso = std::string(formato.nome) + " ";
    if (riga.substr(0, prefisso.size()) != prefisso) errore("non è " + std::string(formato.descrizione), T::Estraneo);
    const std::string_view versione = riga.substr(prefisso.size());
    int n = 0;
    const auto [p, err] = std::from_chars(versione.data(), versione.data() + versione.size(), n);
    // The number must take up the whole rest of the line: "2x", "2 " and an empty version are
    // refused, and so is a number too large for int.
    if (err != std::errc() || p != versione.data() + versione.size() || n < 1) {
        errore("versione del formato non valida " + citato(versione));
    }
    if (n > formato.versione) {
        errore("il file viene da una versione più recente del programma (formato " + std::to_string(n) +
                   "; questa versione legge fino al formato " + std::to_string(formato.versione) + ")",
               T::Recente);
    }
    return n;
}

}  // namespace

void TLettoreRighe::aggiungi(std::string_view pezzo) {
    if (erroreIntestazione_) return;  // not a file of the format: the rest does not matter
    for (std::size_t a; (a = pezzo.find('\n')) != std::string_view::npos; pezzo.remove_prefix(a + 1)) {
        if (resto_.empty()) {
            completa(pezzo.substr(0, a));
        } else {
            resto_.append(pezzo.substr(0, a));
            completa(resto_);
            if (resto_.capacity() > rigaLunga) std::string().swap(resto_);
            resto_.clear();
        }
        if (erroreIntestazione_) return;
    }
    resto_.append(pezzo);
    // A first line that cannot be the format's is told at once, however long
    // it would go on (a file of another kind may have no line feed at all).
    if (lette_ == 0 && !puoEssereDelFormato(resto_, formato_)) {
        erroreIntestazione_ =
            ErroreFormato(1, "non è " + std::string(formato_.descrizione), ErroreFormato::Tipo::Estraneo);
        std::string().swap(resto_);
    }
}

void TLettoreRighe::completa(std::string_view riga) {
    const std::size_t numero = ++lette_;
    // Done on the joined line, so a carriage return is removed even when its line feed came in the
    // next piece.
    if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
    if (numero == 1) {
        if (riga.starts_with(bom)) riga.remove_prefix(bom.size());
        try {
            versione_ = leggiIntestazione(riga, formato_);
        } catch (const ErroreFormato& e) {
            erroreIntestazione_ = e;
        }
    } else if (riga.empty()) {
        ++vuote_;
    } else {
        // Held lines regain their own numbers: if 3 and 4 were empty and 5 is not, vuote_ goes
        // from 2 to 1, passing 5 - 2 = 3 and then 5 - 1 = 4.
        for (; vuote_ > 0; --vuote_) passa(numero - vuote_, {});
        passa(numero, riga);
    }
}

void TLettoreRighe::passa(std::size_t numero, std::string_view riga) {
    if (erroreRiga_) return;  // only the first error is told
    // Set before the call, so a line that riga_ refuses still counts as the last one given.
    ultima_ = numero;
    try {
        riga_(numero, riga);
    } catch (const ErroreFormato& e) {
        erroreRiga_ = e;
    }
}

void TLettoreRighe::finisci() {
    using T = ErroreFormato::Tipo;
    if (erroreIntestazione_) throw *erroreIntestazione_;
    if (lette_ == 0 && (resto_.empty() || resto_ == bom)) throw ErroreFormato(1, "il file è vuoto", T::Vuoto);
    // A last line without its line feed: a write cut short.
    if (!resto_.empty() && (lette_ == 0 || !troncaturaAmmessa_)) {
        // The unfinished line was never counted in lette_, hence the + 1. A first line without its
        // end is refused even where truncation is allowed.
        throw ErroreFormato(lette_ + 1, "la riga non finisce: il file è troncato", T::Troncato);
    }
    if (erroreRiga_) throw *erroreRiga_;
}

}  // namespace sim
