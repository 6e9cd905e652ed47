// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the lesson host's frame reader. Properties, for any frame
// of up to 4096 bytes (a longer one closes the socket before it is read):
// - a request keeps the frame's values: written back as a JSON object with
//   the same keys, each is the frame's (strings as UTF-8), and read again it
//   is the same request;
// - a refused frame has a reason for the player, a sentence in Italian,
//   and its `about`, when there is one, is the frame's own known type.

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "aula/Richieste.h"

using namespace sim;

namespace {

void verifica(bool condizione, const char* proprieta, QByteArrayView frame) {
    if (condizione) return;
    std::fprintf(stderr, "violated: %s for frame [%.*s]\n", proprieta, static_cast<int>(frame.size()), frame.data());
    std::abort();
}

QString qs(const std::string& t) { return QString::fromStdString(t); }

/// The request as a client would send it; nothing for a refusal.
QJsonObject scrivi(const TRichiesta& richiesta) {
    return std::visit(
        [](const auto& r) -> QJsonObject {
            using R = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<R, TRichiestaJoin>)
                return {{"type", "join"}, {"code", qs(r.codice)}, {"name", qs(r.nome)}};
            if constexpr (std::is_same_v<R, TRichiestaRejoin>) return {{"type", "rejoin"}, {"token", qs(r.token)}};
            if constexpr (std::is_same_v<R, TRichiestaOrdine>)
                return {{"type", "order"},
                        {"day", static_cast<qint64>(r.giorno)},
                        {"field", qs(r.campo)},
                        {"text", qs(r.testo)}};
            if constexpr (std::is_same_v<R, TRichiestaLeave>) return {{"type", "leave"}};
            return {};
        },
        richiesta);
}

/// Strings compare as the UTF-8 the host keeps: a lone surrogate has none.
bool stessoValore(const QJsonValue& a, const QJsonValue& b) {
    if (a.isString() && b.isString()) return a.toString().toUtf8() == b.toString().toUtf8();
    return a == b;
}

void proprietaDellaRichiesta(const TRichiesta& letta, QByteArrayView frame) {
    const QJsonObject scritta = scrivi(letta);
    const QJsonObject originale = QJsonDocument::fromJson(frame.toByteArray()).object();
    for (auto i = scritta.begin(); i != scritta.end(); ++i)
        verifica(stessoValore(originale.value(i.key()), i.value()), "a request keeps the frame's values", frame);
    const TRichiesta riletta = leggiRichiesta(QJsonDocument(scritta).toJson(QJsonDocument::Compact));
    verifica(riletta.index() == letta.index() && scrivi(riletta) == scritta, "a request written back reads the same",
             frame);
}

/// Valid UTF-8, a capital first and a full stop last.
bool frase(const std::string& t) {
    const QString q = QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
    return !t.empty() && q.toStdString() == t && q.front().isUpper() && t.back() == '.';
}

void proprietaDelRifiuto(const TRichiestaRifiutata& r, QByteArrayView frame) {
    verifica(frase(r.motivo), "a refusal's reason is a sentence", frame);
    if (r.about.empty()) return;
    verifica(r.about == "join" || r.about == "rejoin" || r.about == "order", "a refusal is about a known type", frame);
    const QJsonDocument d = QJsonDocument::fromJson(frame.toByteArray());
    verifica(d.object().value("type").toString().toStdString() == r.about, "a refusal is about the frame's type",
             frame);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    if (dimensione > 4096) return 0;
    const QByteArrayView frame(dati, static_cast<qsizetype>(dimensione));
    const TRichiesta letta = leggiRichiesta(frame);
    if (const auto* rifiuto = std::get_if<TRichiestaRifiutata>(&letta))
        proprietaDelRifiuto(*rifiuto, frame);
    else
        proprietaDellaRichiesta(letta, frame);
    return 0;
}
