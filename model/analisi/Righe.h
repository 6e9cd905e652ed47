// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of the program's text files (runs, exercises): texts between
// double quotes with escapes for any byte, named values, a first line that
// names the format and its version, and a reader that reports the line and
// the reason, in Italian, of the first thing it cannot read.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Giornale.h"
#include "Voci.h"

namespace sim {

/// A file's text that cannot be read: the line (from 1), why in words, and
/// what kind of trouble it is.
class ErroreFormato : public std::exception {
public:
    enum class Tipo {
        Vuoto,       ///< nothing in the file
        Estraneo,    ///< not a file of this format
        Recente,     ///< a version of the format newer than this program's
        Troncato,    ///< a write cut short
        Malformato,  ///< a line this format does not allow
    };

    ErroreFormato(std::size_t riga, std::string motivo, Tipo tipo = Tipo::Malformato)
        : riga_(riga), motivo_(std::move(motivo)), tipo_(tipo) {}
    std::size_t riga() const { return riga_; }
    const std::string& motivo() const { return motivo_; }
    Tipo tipo() const { return tipo_; }
    const char* what() const noexcept override { return motivo_.c_str(); }

private:
    std::size_t riga_;
    std::string motivo_;
    Tipo tipo_;
};

/// "riga N: motivo", as an error about a file's line reads.
inline std::string inRiga(std::size_t riga, std::string_view motivo) {
    return "riga " + std::to_string(riga) + ": " + std::string(motivo);
}

/// A format of ours: the word on the first line, the newest version this
/// program writes and reads, and what a file of it is, in words ("un file di
/// corsa della simulazione").
struct TFormatoFile {
    std::string_view nome;
    int versione;
    std::string_view descrizione;
};

/// The first line of a file of the format, with its line feed: in its
/// newest version, or in `versione`.
std::string intestazione(const TFormatoFile& formato);
std::string intestazione(const TFormatoFile& formato, int versione);

/// A file's lines after its first, each with its number, and the version
/// of the format that the first names.
struct TRigheFile {
    int versione = 0;
    std::vector<std::pair<std::size_t, std::string_view>> righe;
};

/// The lines of a file's text after its first, which must name the format
/// in a version this program reads. Every line ends with a line feed (a
/// carriage return before it is dropped); with `troncaturaAmmessa`, a last
/// line without one (a write cut short) is left out instead of refused. A
/// UTF-8 byte-order mark before the first line and empty lines at the end,
/// which editors add, are let pass.
TRigheFile righeDi(std::string_view testo, const TFormatoFile& formato, bool troncaturaAmmessa);

/// Appends the text between double quotes: a quote, a backslash, a control
/// character or a byte that is not UTF-8 as an escape (\" \\ \n \r \t \xHH).
void scriviTesto(std::string& out, std::string_view t);

/// Appends " name=value": a text quoted, a number in decimal.
void scriviVoce(std::string& out, const TVoce& v, std::string_view testo, std::uint32_t numero);

/// A text quoted in an error message: short, its odd bytes escaped.
std::string citato(std::string_view t);

/// One `key=value`, `key="text"` or bare word of a line.
class TElemento {
public:
    TElemento() = default;
    /// A bare value, `valore` a view into the line.
    TElemento(std::string_view chiave, std::string_view valore) : chiave(chiave), conValore(true), vista_(valore) {}

    std::string_view chiave;
    bool conValore = false;
    bool virgolettato = false;

    /// The text, escapes undone, or the bare value.
    std::string_view valore() const { return proprio_ ? std::string_view(*proprio_) : vista_; }
    /// The value is a view into the line: it lives as long as the line.
    bool nellaRiga() const { return !proprio_; }
    /// The value, taken out of an element that is done with.
    std::string prendiValore() && { return proprio_ ? std::move(*proprio_) : std::string(vista_); }

private:
    friend class TLettoreRiga;
    std::string_view vista_;              ///< the value as it stands in the line
    std::optional<std::string> proprio_;  ///< the value with its escapes undone, when it had any
};

/// Reads one line: a first word, then elements separated by one blank.
class TLettoreRiga {
public:
    TLettoreRiga(std::string_view riga, std::size_t numero) : r_(riga), numero_(numero) {}

    [[noreturn]] void errore(const std::string& motivo) const { throw ErroreFormato(numero_, motivo); }

    std::string_view verbo();
    std::optional<TElemento> prossimo();

private:
    /// The quoted text at the current place, into `e`: a view into the line
    /// when it holds no escape, as nearly every text, however long.
    void leggiVirgolettato(TElemento& e);
    char escape();

    std::string_view r_;
    std::size_t numero_;
    std::size_t pos_ = 0;
};

template <class Intero>
Intero leggiIntero(const TLettoreRiga& r, const TElemento& e) {
    Intero n{};
    const std::string_view v = e.valore();
    const char* fine = v.data() + v.size();
    const auto [p, err] = std::from_chars(v.data(), fine, n);
    if (e.virgolettato || v.empty() || err != std::errc() || p != fine) {
        r.errore("il valore di " + std::string(e.chiave) + " non è un numero valido: " + citato(v));
    }
    return n;
}

/// Reads a named value of the run: a text for a text, a number otherwise.
/// The result points into the line, or, for a text whose escapes were
/// undone, into `testi`, where its bytes are moved.
TModifica leggiVoce(const TLettoreRiga& r, TElemento&& e, std::deque<std::string>& testi);

}  // namespace sim
