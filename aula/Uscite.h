// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TUscite: what the host tells the sessions, held back until the operations
// it answers are committed, then given out in the order it was said. A
// session's state is held as a place in that order, and built when it is
// given out: the orders of a team read together send each teammate one
// state, the last, instead of one per order. A state that answers a request
// is built at once (`fissa`), so that each request has its own answer.

#include <QByteArray>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace sim {

/// A session of the host: one connection, numbered from 1 in the order they came.
using TIdSessione = std::uint64_t;

/// A message for a session, then, if any, the code its socket closes with.
struct TUscita {
    TIdSessione sessione = 0;
    QByteArray testo;
    std::optional<std::uint16_t> chiusura;
    friend bool operator==(const TUscita&, const TUscita&) = default;
};

class TUscite {
public:
    /// The session's state and what follows it, built when they are given out.
    using Stato = std::function<void(TIdSessione, std::vector<TUscita>&)>;

    void manda(TIdSessione sessione, QByteArray testo, std::optional<std::uint16_t> chiusura = std::nullopt);
    /// The session's state, built when given out: at a place of its own, unless what the session was
    /// last told is such a place already.
    void stato(TIdSessione sessione);
    /// Messages built now, in place of the session's state if it was the last thing it was told.
    void fissa(TIdSessione sessione, std::vector<TUscita> messaggi);
    /// What was said since the last call, in order, states built by `statoDi`.
    std::vector<TUscita> libera(const Stato& statoDi);
    /// Forgets what was said since the last `libera`.
    void scarta();
    bool vuote() const { return tenute_.empty(); }

private:
    struct TTenuta {
        TUscita uscita;
        bool stato = false;  ///< a place for the session's state
    };
    std::vector<TTenuta> tenute_;
    std::unordered_map<TIdSessione, std::size_t> ultima_;  ///< of each session, the place of its last
};

}  // namespace sim
