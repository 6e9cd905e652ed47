// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// WebSocket frames (RFC 6455) as this side writes them: whole, FIN set, the
// length in its shortest form; a client's masked, a server's not.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Ws.h"

namespace sim {

/// One whole frame (FIN set) from this side; a client's is masked with `maschera`, a server's is not.
std::string scriviFrame(CodiceWs codice, std::string_view dati,
                        const std::optional<TMascheraWs>& maschera = std::nullopt);

/// A close frame: the code and a reason, cut to fit 125 bytes without splitting a UTF-8 sequence;
/// 1005 (no code) writes one without a body.
std::string scriviChiusura(std::uint16_t codice, std::string_view motivo,
                           const std::optional<TMascheraWs>& maschera = std::nullopt);

}  // namespace sim
