// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TLettoreFrame: WebSocket frames (RFC 6455) read from a connection's bytes
// as they come, one event a frame, so that the caller can count every frame,
// continuation and control frames included. A refused frame gives one Errore
// with the close code to answer, a close frame one Chiusura; after either,
// nothing more is read. A message too long is refused from its frame's
// header, before its payload comes, so that the bytes kept stay within one
// header, the message's limit and one control frame's payload (more only
// while events that one aggiungi brought in are still to be taken).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Ws.h"

namespace sim {

class TLettoreFrame {
public:
    /// `massimoMessaggio`: the longest data message taken, summed over its frames.
    TLettoreFrame(LatoWs lato, std::size_t massimoMessaggio) : lato_(lato), massimo_(massimoMessaggio) {}

    /// Bytes as they come from the socket; ignored once an Errore or a Chiusura was given.
    void aggiungi(std::string_view byte);
    /// The next frame's event; nothing while its bytes are still to come.
    std::optional<TEventoWs> prossimo();
    /// The bytes kept that no event has given yet: a frame begun and a message's frames so far.
    std::size_t inAttesa() const { return buffer_.size() - inizio_ + messaggio_.size(); }

private:
    struct TTestata;

    std::optional<TTestata> testata(std::string_view byte) const;
    std::uint16_t erroreIniziale(std::uint8_t primo, std::uint8_t secondo) const;
    TEventoWs evento(const TTestata& t, std::string_view dati);
    TEventoWs datiRicevuti(const TTestata& t, std::string_view dati);
    TEventoWs chiusura(std::string_view dati);
    TEventoWs rifiuta(std::uint16_t codice);
    TEventoWs fine(TEventoWs ultimo);

    LatoWs lato_;
    std::size_t massimo_;
    std::string buffer_;  ///< the bytes come, read from inizio_ on
    std::size_t inizio_ = 0;
    std::string messaggio_;                  ///< the payload of the message's frames read so far
    std::optional<CodiceWs> tipoMessaggio_;  ///< the opcode of a message whose last frame has not come
    bool finito_ = false;                    ///< an Errore or a Chiusura was given
};

}  // namespace sim
