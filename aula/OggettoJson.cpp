// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "OggettoJson.h"

#include <QString>
#include <algorithm>

namespace sim {

namespace {

// Writes a JSON object straight into one growing byte buffer, with no tree of values in between.
// The constructor opens the brace, and each adder then puts a comma if one is due, the key and the
// value, and returns the object so that calls can be chained. Keys and string values both pass
// through stringa, which makes sure the bytes are good UTF-8, and then stringaUtf8, which escapes
// and quotes them. The buffer stays open: chiuso() adds the last brace to a copy, so members may
// still follow. A key given twice is written twice.
bool ascii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

/// Well-formed UTF-8 (RFC 3629): no overlong forms, no surrogates, nothing
/// past U+10FFFF.
bool utf8(std::string_view s) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const auto seguito = [&](std::size_t i) { return i < s.size() && (b(i) & 0xC0) == 0x80; };
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = b(i);
        std::size_t n = 0;
        unsigned char minimo = 0x80, massimo = 0xBF;  // bounds of the second byte
        if (c < 0x80) {
            ++i;
            continue;
        }
        // 0xC0 and 0xC1 could only begin overlong forms, so they fall to the final else, as does a
        // continuation byte with no lead before it.
        if (c >= 0xC2 && c <= 0xDF) {
            n = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 2;
            // Only the second byte needs special bounds: E0 80 80 would spell U+0000 in three
            // bytes, and ED A0 80 would be the surrogate U+D800.
            if (c == 0xE0) minimo = 0xA0;
            if (c == 0xED) massimo = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3;
            if (c == 0xF0) minimo = 0x90;
            if (c == 0xF4) massimo = 0x8F;
        } else {
            return false;
        }
        // The length is tested before the byte is read, since a view may end in the middle of a
        // sequence.
        if (i + 1 >= s.size() || b(i + 1) < minimo || b(i + 1) > massimo) return false;
        for (std::size_t k = 2; k <= n; ++k) {
            if (!seguito(i + k)) return false;
        }
        i += n + 1;
    }
    return true;
}

constexpr char esadecimali[] = "0123456789abcdef";

}  // namespace

TOggettoJson::TOggettoJson() {
    testo_.reserve(256);
    testo_ += '{';
}

void TOggettoJson::chiave(std::string_view nome) {
    // The opening brace counts as one byte, so a size above 1 means that a member is already there
    // and needs a comma after it.
    if (testo_.size() > 1) testo_ += ',';
    stringa(nome);
    testo_ += ':';
}

TOggettoJson& TOggettoJson::testo(std::string_view chiave, std::string_view valore) {
    this->chiave(chiave);
    stringa(valore);
    return *this;
}

TOggettoJson& TOggettoJson::intero(std::string_view chiave, std::int64_t valore) {
    this->chiave(chiave);
    testo_ += QByteArray::number(static_cast<qlonglong>(valore));
    return *this;
}

TOggettoJson& TOggettoJson::booleano(std::string_view chiave, bool valore) {
    this->chiave(chiave);
    testo_ += valore ? "true" : "false";
    return *this;
}

TOggettoJson& TOggettoJson::nullo(std::string_view chiave) {
    this->chiave(chiave);
    testo_ += "null";
    return *this;
}

TOggettoJson& TOggettoJson::elenco(std::string_view chiave, const std::vector<std::string_view>& valori) {
    this->chiave(chiave);
    testo_ += '[';
    for (std::size_t i = 0; i < valori.size(); ++i) {
        if (i > 0) testo_ += ',';
        stringa(valori[i]);
    }
    testo_ += ']';
    return *this;
}

TOggettoJson& TOggettoJson::elencoOggetti(std::string_view chiave, const std::vector<QByteArray>& oggetti) {
    this->chiave(chiave);
    testo_ += '[';
    for (std::size_t i = 0; i < oggetti.size(); ++i) {
        if (i > 0) testo_ += ',';
        testo_ += oggetti[i];
    }
    testo_ += ']';
    return *this;
}

// The value is appended unescaped and unchecked: it must be a complete JSON value, such as what
// chiuso() returns.
TOggettoJson& TOggettoJson::oggetto(std::string_view chiave, const QByteArray& oggetto) {
    this->chiave(chiave);
    testo_ += oggetto;
    return *this;
}

TOggettoJson& TOggettoJson::membri(const QByteArray& membri) {
    // An empty list must leave before the comma is written, or the object would hold a comma with
    // no member after it.
    if (membri.isEmpty()) return *this;
    if (testo_.size() > 1) testo_ += ',';
    testo_ += membri;
    return *this;
}

void TOggettoJson::stringa(std::string_view s) {
    // Qt also drops a byte order mark that starts a string.
    if (ascii(s) || (utf8(s) && !s.starts_with("\xEF\xBB\xBF"))) return stringaUtf8(s);
    const QByteArray sostituito = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toUtf8();
    stringaUtf8({sostituito.constData(), static_cast<std::size_t>(sostituito.size())});
}

// Copies whole runs between the characters to escape. For a"b it appends a, then \", then b; `da`
// marks where the run not yet copied begins.
void TOggettoJson::stringaUtf8(std::string_view s) {
    testo_ += '"';
    std::size_t da = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        // Bytes from 0x80 up pass as they are, so multi-byte characters stay in their run.
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        testo_.append(s.data() + da, static_cast<qsizetype>(i - da));
        da = i + 1;
        switch (c) {
            case '"': testo_ += "\\\""; break;
            case '\\': testo_ += "\\\\"; break;
            case '\n': testo_ += "\\n"; break;
            case '\r': testo_ += "\\r"; break;
            case '\t': testo_ += "\\t"; break;
            case '\b': testo_ += "\\b"; break;
            case '\f': testo_ += "\\f"; break;
            default: {
                const char u[] = {'\\', 'u', '0', '0', esadecimali[c >> 4], esadecimali[c & 0xF]};
                testo_.append(u, sizeof u);
            }
        }
    }
    testo_.append(s.data() + da, static_cast<qsizetype>(s.size() - da));
    testo_ += '"';
}

}  // namespace sim
