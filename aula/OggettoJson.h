// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TOggettoJson: a JSON object written member by member as compact UTF-8,
// for the messages the host sends most, a state to each player after every
// order: Qt's own JSON classes build a tree of values first and cost the host
// tens of microseconds a state. Strings are escaped as JSON requires, and
// bytes that are not UTF-8 are replaced (and a leading byte order mark
// dropped) as Qt does: the text parses, with Qt or a browser, to the values
// Qt's classes would have written.

#include <QByteArray>
#include <cstdint>
#include <string_view>
#include <vector>

namespace sim {

class TOggettoJson {
public:
    TOggettoJson();

    TOggettoJson& testo(std::string_view chiave, std::string_view valore);
    TOggettoJson& intero(std::string_view chiave, std::int64_t valore);
    TOggettoJson& booleano(std::string_view chiave, bool valore);
    TOggettoJson& nullo(std::string_view chiave);
    /// An array of strings.
    TOggettoJson& elenco(std::string_view chiave, const std::vector<std::string_view>& valori);
    /// An array of objects already written.
    TOggettoJson& elencoOggetti(std::string_view chiave, const std::vector<QByteArray>& oggetti);
    /// A member whose value is an object already written.
    TOggettoJson& oggetto(std::string_view chiave, const QByteArray& oggetto);
    /// The members of another object (its text without braces), as they are.
    TOggettoJson& membri(const QByteArray& membri);

    /// The object, closed.
    QByteArray chiuso() const { return testo_ + '}'; }
    /// Its members without braces, to join those of another object.
    QByteArray soloMembri() const { return testo_.mid(1); }

private:
    void chiave(std::string_view nome);
    void stringa(std::string_view s);
    void stringaUtf8(std::string_view s);

    QByteArray testo_;
};

}  // namespace sim
