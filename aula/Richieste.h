// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a client may ask of a lesson's host, read from one WebSocket text
// frame: a JSON object with a known "type" and its keys. Whatever else
// comes is a refusal with the reason the client is shown.

#include <QByteArrayView>
#include <cstdint>
#include <string>
#include <variant>

namespace sim {

struct TRichiestaJoin {
    std::string codice, nome;
};
struct TRichiestaRejoin {
    std::string token;
};
struct TRichiestaOrdine {
    std::int64_t giorno = 0;
    std::string campo, testo;
};
struct TRichiestaLeave {};

/// A frame that asks nothing the host can do.
struct TRichiestaRifiutata {
    std::string motivo;
    std::string about;  ///< the type it answers, when it had a known one
    std::string campo;  ///< for an order, its field, when it had one
};

using TRichiesta =
    std::variant<TRichiestaJoin, TRichiestaRejoin, TRichiestaOrdine, TRichiestaLeave, TRichiestaRifiutata>;

/// Reads one frame; unknown keys are ignored.
TRichiesta leggiRichiesta(QByteArrayView frame);

}  // namespace sim
