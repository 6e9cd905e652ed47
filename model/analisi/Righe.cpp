// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Righe.h"

#include <utility>

#include "LettoreRighe.h"
#include "Utf8.h"

namespace sim {

namespace {

// Turns named values into text and back, one line at a time. On the way out, pieces are appended
// to the caller's string, with every text quoted and escaped so that it cannot break its line. On
// the way in, TLettoreRiga moves one position along the line: verbo comes first, then prossimo
// until it returns nothing, and leggiVoce converts an element into a TModifica. Whatever cannot be
// read leaves through errore, which throws with the line's number.
constexpr char esadecimali[] = "0123456789ABCDEF";

/// A byte that stands for itself inside quotes: printable ASCII, not a quote
/// nor a backslash.
bool semplice(unsigned char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; }

}  // namespace

// Copies well-formed UTF-8 unchanged and escapes the other bytes one at a time, so
// leggiVirgolettato gets back exactly the same bytes. The pair C3 A8 is copied whole, while a lone
// E8 becomes \xE8 and the scan resumes at the next byte.
void scriviTesto(std::string& out, std::string_view t) {
    out += '"';
    for (std::size_t i = 0; i < t.size();) {
        const auto c = static_cast<unsigned char>(t[i]);
        std::size_t utf8 = 0;
        if (c == '"') {
            out += "\\\"";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c >= 0x20 && c != 0x7F && (c < 0x80 || (utf8 = sequenzaUtf8(t.substr(i))) != 0)) {
            // For ASCII the condition stops before sequenzaUtf8 is called, so utf8 is still 0 and
            // one byte is taken.
            const std::size_t n = utf8 ? utf8 : 1;
            out.append(t.substr(i, n));
            i += n;
            continue;
        } else {
            out += "\\x";
            out += esadecimali[c >> 4];
            out += esadecimali[c & 0xF];
        }
        ++i;
    }
    out += '"';
}

void scriviVoce(std::string& out, const TVoce& v, std::string_view testo, std::uint32_t numero) {
    out += ' ';
    out += v.nome;
    out += '=';
    if (v.testuale()) {
        scriviTesto(out, testo);
    } else if (v.tipo == TipoVoce::Seme) {
        out += std::to_string(numero);
    } else {
        // The same 32 bits read differently by type: 0xFFFFFFFF is written as -1 here, but as
        // 4294967295 for a Seme.
        out += std::to_string(static_cast<std::int32_t>(numero));
    }
}

/// A text quoted in an error message: short, its odd bytes escaped.
std::string citato(std::string_view t) {
    std::string c;
    // The cut counts bytes, so it may split a UTF-8 character; scriviTesto then escapes the
    // leftover bytes.
    scriviTesto(c, t.substr(0, 40));
    if (t.size() > 40) c.insert(c.size() - 1, "...");
    return c;
}

// Leaves the position on the blank after the word, where prossimo expects it. Without a blank,
// find gives npos, min brings it down to the line's length, and prossimo then finds nothing.
std::string_view TLettoreRiga::verbo() {
    const std::size_t fine = std::min(r_.find(' '), r_.size());
    const std::string_view v = r_.substr(0, fine);
    pos_ = fine;
    return v;
}

std::optional<TElemento> TLettoreRiga::prossimo() {
    if (pos_ == r_.size()) return std::nullopt;
    if (r_[pos_] != ' ' || pos_ + 1 == r_.size() || r_[pos_ + 1] == ' ') {
        errore("uno spazio in più alla fine della riga o tra due elementi");
    }
    ++pos_;
    TElemento e;
    const std::size_t inizio = pos_;
    while (pos_ < r_.size() && r_[pos_] != ' ' && r_[pos_] != '=') ++pos_;
    e.chiave = r_.substr(inizio, pos_ - inizio);
    if (pos_ == r_.size() || r_[pos_] != '=') return e;
    if (e.chiave.empty()) {
        // "=>" is a word of its own.
        if (r_.substr(pos_, 2) == "=>" && (pos_ + 2 == r_.size() || r_[pos_ + 2] == ' ')) {
            pos_ += 2;
            e.chiave = "=>";
            return e;
        }
        errore("un valore senza nome");
    }
    ++pos_;
    e.conValore = true;
    if (pos_ < r_.size() && r_[pos_] == '"') {
        e.virgolettato = true;
        leggiVirgolettato(e);
    } else {
        const std::size_t v = pos_;
        while (pos_ < r_.size() && r_[pos_] != ' ') ++pos_;
        e.vista_ = r_.substr(v, pos_ - v);
    }
    return e;
}

void TLettoreRiga::leggiVirgolettato(TElemento& e) {
    ++pos_;
    const std::size_t inizio = pos_;
    std::string t;  // the text so far, once an escape was met
    bool escapes = false;
    while (true) {
        if (pos_ == r_.size()) errore("un testo tra virgolette non è chiuso");
        const auto c = static_cast<unsigned char>(r_[pos_]);
        if (c == '"') break;
        if (c == '\\') {
            if (!std::exchange(escapes, true)) t.assign(r_.substr(inizio, pos_ - inizio));
            t += escape();
        } else if (c < 0x20 || c == 0x7F) {
            errore("un carattere di controllo non scritto come sequenza di escape");
        } else if (c < 0x80) {
            // A run of plain characters, taken at once: a text may be long.
            const std::size_t da = pos_;
            while (pos_ < r_.size() && semplice(static_cast<unsigned char>(r_[pos_]))) ++pos_;
            if (escapes) t.append(r_.substr(da, pos_ - da));
        } else {
            const std::size_t n = sequenzaUtf8(r_.substr(pos_));
            if (n == 0) errore("byte che non sono testo UTF-8");
            if (escapes) t.append(r_.substr(pos_, n));
            pos_ += n;
        }
    }
    if (escapes) {
        e.proprio_ = std::move(t);
    } else {
        e.vista_ = r_.substr(inizio, pos_ - inizio);
    }
    ++pos_;
}

char TLettoreRiga::escape() {
    if (pos_ + 1 >= r_.size()) errore("una sequenza di escape interrotta");
    const char c = r_[pos_ + 1];
    pos_ += 2;
    switch (c) {
        case '"': return '"';
        case '\\': return '\\';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        case 'x': {
            // Past the end of the line the digit reads as '\0', which fits none of the ranges and
            // so ends in the error. Lowercase digits are accepted too, although scriviTesto writes
            // uppercase ones.
            const auto cifra = [this](std::size_t i) {
                const char h = i < r_.size() ? r_[i] : '\0';
                if (h >= '0' && h <= '9') return h - '0';
                if (h >= 'A' && h <= 'F') return h - 'A' + 10;
                if (h >= 'a' && h <= 'f') return h - 'a' + 10;
                errore("una sequenza \\x senza due cifre esadecimali");
            };
            const int alto = cifra(pos_), basso = cifra(pos_ + 1);
            pos_ += 2;
            // For \xE8 this is 14 * 16 + 8 = 232, stored as a single byte.
            return static_cast<char>(alto * 16 + basso);
        }
        default: errore("una sequenza di escape sconosciuta " + citato(std::string("\\") + c));
    }
}

/// Reads a value written by the run: a text for a text, a number otherwise.
TModifica leggiVoce(const TLettoreRiga& r, TElemento&& e, std::deque<std::string>& testi) {
    const auto indice = cercaVoce(e.chiave);
    if (!indice || !e.conValore) r.errore("nome sconosciuto " + citato(e.chiave));
    const TVoce& v = voci()[*indice];
    TModifica m{*indice, {}, 0};
    if (v.testuale()) {
        if (!e.virgolettato) r.errore("il valore di " + std::string(v.nome) + " non sta tra virgolette");
        if (e.nellaRiga()) {
            m.testo = e.valore();
        } else {
            testi.push_back(std::move(e).prendiValore());
            m.testo = testi.back();
        }
    } else if (v.tipo == TipoVoce::Seme) {
        m.numero = leggiIntero<std::uint32_t>(r, e);
    } else {
        m.numero = static_cast<std::uint32_t>(leggiIntero<std::int32_t>(r, e));
    }
    return m;
}

std::string intestazione(const TFormatoFile& formato) { return intestazione(formato, formato.versione); }

std::string intestazione(const TFormatoFile& formato, int versione) {
    return std::string(formato.nome) + " " + std::to_string(versione) + "\n";
}

// The lines returned are only valid while the caller keeps the text behind testo alive.
TRigheFile righeDi(std::string_view testo, const TFormatoFile& formato, bool troncaturaAmmessa) {
    TRigheFile file;
    // The text as a single piece: every line given is a view into it.
    TLettoreRighe lettore(formato, troncaturaAmmessa, [&file](std::size_t numero, std::string_view riga) {
        file.righe.emplace_back(numero, riga);
    });
    lettore.aggiungi(testo);
    lettore.finisci();
    file.versione = lettore.versione();
    return file;
}

}  // namespace sim
