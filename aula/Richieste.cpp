// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Richieste.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <cmath>
#include <optional>

namespace sim {

namespace {

// Turns one frame into exactly one alternative of TRichiesta. leggiRichiesta parses the bytes and
// insists on an object, then leggiOggetto picks the request by its "type" and reads the keys with
// testo and intero. The first key that is absent or of the wrong JSON type ends the reading with a
// refusal. Only the shape is judged here: empty texts and negative days pass.
std::optional<std::string> testo(const QJsonObject& o, const char* chiave) {
    const QJsonValue v = o.value(QLatin1StringView(chiave));
    if (!v.isString()) return std::nullopt;
    return v.toString().toStdString();
}

/// A whole number that a double holds exactly, as it was written.
std::optional<std::int64_t> intero(const QJsonObject& o, const char* chiave) {
    const QJsonValue v = o.value(QLatin1StringView(chiave));
    if (!v.isDouble()) return std::nullopt;
    const double d = v.toDouble();
    // The bound is 2^53. Written as a negation it also refuses NaN, and it must come before the
    // cast, which is undefined for a double out of range. 12.0 passes as 12, 12.5 does not.
    if (!(std::abs(d) <= 9007199254740992.0) || d != std::trunc(d)) return std::nullopt;
    // The default n + 1 can never pass for n, so the comparison also fails when no integer can be
    // had. 9007199254740993 reads as the double 9007199254740992 and passes the bound, but
    // toInteger returns the number as written, which differs from n.
    const auto n = static_cast<std::int64_t>(d);
    // The reader keeps a larger integer as one: its double is only a neighbour.
    if (v.toInteger(n + 1) != n) return std::nullopt;
    return n;
}

TRichiestaRifiutata mancante(const char* chiave, const char* tipo, std::string campo = {}) {
    return {std::string("Manca o non è valido «") + chiave + "».", tipo, std::move(campo)};
}

TRichiesta leggiOggetto(const QJsonObject& o) {
    const auto tipo = testo(o, "type");
    if (!tipo) return TRichiestaRifiutata{"Il messaggio non ha un «type».", {}, {}};
    if (*tipo == "join") {
        auto codice = testo(o, "code");
        if (!codice) return mancante("code", "join");
        auto nome = testo(o, "name");
        if (!nome) return mancante("name", "join");
        return TRichiestaJoin{std::move(*codice), std::move(*nome)};
    }
    if (*tipo == "rejoin") {
        auto token = testo(o, "token");
        if (!token) return mancante("token", "rejoin");
        return TRichiestaRejoin{std::move(*token)};
    }
    if (*tipo == "order") {
        auto campo = testo(o, "field");
        const auto giorno = intero(o, "day");
        if (!giorno) return mancante("day", "order", campo.value_or(""));
        if (!campo) return mancante("field", "order");
        auto t = testo(o, "text");
        if (!t) return mancante("text", "order", *campo);
        return TRichiestaOrdine{*giorno, std::move(*campo), std::move(*t)};
    }
    if (*tipo == "leave") return TRichiestaLeave{};
    return TRichiestaRifiutata{"Tipo di messaggio sconosciuto.", {}, {}};
}

}  // namespace

TRichiesta leggiRichiesta(QByteArrayView frame) {
    QJsonParseError errore{};
    const QJsonDocument documento = QJsonDocument::fromJson(frame.toByteArray(), &errore);
    if (errore.error != QJsonParseError::NoError || !documento.isObject())
        return TRichiestaRifiutata{"Il messaggio non è un oggetto JSON.", {}, {}};
    return leggiOggetto(documento.object());
}

}  // namespace sim
