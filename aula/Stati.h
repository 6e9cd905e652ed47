// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TStati: the state messages of a lesson's players, made of parts kept from
// one message to the next. What a player sees of its team's run changes only
// when the team plays a day, and a team's members only when a player joins,
// leaves, moves, goes away or comes back: an order, which sends a state to every player of its team,
// costs the orders sent and awaited, not the whole view again.

#include <QByteArray>
#include <cstddef>
#include <optional>
#include <vector>

#include "app/lezione/Lezione.h"

namespace sim {

class TStati {
public:
    /// The state of the player now, as messaggioState gives it.
    QByteArray stato(const TLezione& lezione, std::size_t giocatore, std::optional<int> scadenza);
    /// Keeps nothing: the lesson was built again.
    void dimentica();

private:
    struct TDelGiorno {
        std::size_t squadra = 0;
        InsiemeRuoli ruoli = 0;
        std::size_t eventi = 0;  ///< of the team's journal: it grows when a day is played
        QByteArray testo;
    };
    struct TDeiMembri {
        std::vector<std::optional<std::size_t>> titolari;
        InsiemeRuoli vacanti = 0;  ///< the places vacant or of a player absent
        QByteArray testo;
    };

    const QByteArray& delGiorno(const TLezione& lezione, std::size_t giocatore);
    const QByteArray& deiMembri(const TLezione& lezione, std::size_t squadra);

    std::vector<std::optional<TDelGiorno>> delGiorno_;  ///< by player
    std::vector<std::optional<TDeiMembri>> deiMembri_;  ///< by team
};

}  // namespace sim
