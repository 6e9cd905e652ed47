// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TLegami: who is connected as whom. Each session (a connection) may hold
// a player; each player has at most one session, or the time its last one
// went. What changes in a batch of requests can be taken back to the last
// `consolida`, as when the batch's commit fails; sessions that went
// meanwhile stay gone.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Uscite.h"

namespace sim {

class TLegami {
public:
    void apre(TIdSessione sessione, std::string indirizzo);
    /// The session's socket is gone; its player, if the session was its own, has none since `ora`.
    void chiude(TIdSessione sessione, std::int64_t ora);
    /// Known, and not closing: what it sends is read.
    bool aperta(TIdSessione sessione) const;
    /// Closing: nothing more it sends is read.
    void segnaChiusa(TIdSessione sessione);
    const std::string& indirizzo(TIdSessione sessione) const { return sessioni_.at(sessione).indirizzo; }
    /// The sessions open and not closing.
    std::vector<TIdSessione> aperte() const;

    std::optional<std::size_t> giocatore(TIdSessione sessione) const;
    std::optional<TIdSessione> sessione(std::size_t giocatore) const;
    /// When the player's last session went; none while it has one.
    std::optional<std::int64_t> viaDa(std::size_t giocatore) const;
    /// The session is the player's from now; the one it had before is left without a player.
    void lega(TIdSessione sessione, std::size_t giocatore);
    /// The player has no session any more (it left, or was removed); its session has no player.
    void slega(std::size_t giocatore, std::int64_t ora);
    /// The players without a session since before `prima`.
    std::vector<std::size_t> senzaSessioneDa(std::int64_t prima) const;

    /// What the end of its player's run last given out to the session said (TMotoreLezione's
    /// own mark of it); none before one.
    std::optional<std::int64_t> fineMandata(TIdSessione sessione) const { return sessioni_.at(sessione).fine; }
    void segnaFine(TIdSessione sessione, std::int64_t fine);

    /// Players joined: `giocatori` in all, those new without a session since `ora`.
    void adegua(std::size_t giocatori, std::int64_t ora);
    /// What changed so far is kept.
    void consolida();
    /// Back to the last `consolida`, for `giocatori` players; a session gone meanwhile stays gone,
    /// and a player it held has none since `ora`.
    void ripristina(std::size_t giocatori, std::int64_t ora);

private:
    struct TSessione {
        std::string indirizzo;
        std::optional<std::size_t> giocatore;
        bool chiusa = false;
        std::optional<std::int64_t> fine;
    };
    struct TPresenza {
        std::optional<TIdSessione> sessione;
        std::int64_t via = 0;  ///< when its last session went, without one
    };
    void tocca(TIdSessione sessione);
    void toccaPresenza(std::size_t giocatore);

    std::unordered_map<TIdSessione, TSessione> sessioni_;
    std::vector<TPresenza> presenze_;  ///< by player
    std::unordered_map<TIdSessione, TSessione> sessioniPrima_;
    std::unordered_map<std::size_t, TPresenza> presenzePrima_;
};

}  // namespace sim
