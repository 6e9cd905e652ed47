// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the WebSocket frames' reader and writer share: the two sides, the
// opcodes, what the reader makes of a frame, and the masking of a payload.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace sim {

/// Who reads: a server wants masked frames, a client unmasked ones.
enum class LatoWs : std::uint8_t { Server, Cliente };

enum class CodiceWs : std::uint8_t { Continua = 0, Testo = 1, Binario = 2, Chiusura = 8, Ping = 9, Pong = 10 };

/// What one frame read gives.
struct TEventoWs {
    /// Frammento: a data frame that is not the last of its message.
    enum class Tipo : std::uint8_t { Frammento, Testo, Binario, Ping, Pong, Chiusura, Errore };
    Tipo tipo{};
    /// Testo/Binario: the whole message (Testo: valid UTF-8); Ping/Pong: the payload; Chiusura: the reason.
    std::string dati;
    /// Chiusura: the peer's code (1005 when the frame had none); Errore: the close code to answer.
    std::uint16_t codice = 0;
    friend bool operator==(const TEventoWs&, const TEventoWs&) = default;
};

using TMascheraWs = std::array<std::uint8_t, 4>;

/// The longest payload of a control frame.
constexpr std::size_t massimoControlloWs = 125;
/// The code that stands for a close frame without a body; never on the wire.
constexpr std::uint16_t chiusuraSenzaCodice = 1005;

/// XORs `n` bytes with the key, which repeats from the first of them (RFC 6455 5.3); twice gives them back.
inline void applicaMaschera(char* dati, std::size_t n, const TMascheraWs& chiave) {
    for (std::size_t i = 0; i < n; ++i) dati[i] = static_cast<char>(dati[i] ^ static_cast<char>(chiave[i & 3]));
}

}  // namespace sim
