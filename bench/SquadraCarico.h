// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TSquadraCarico: a team's days as the load generator sees them: when the
// team's last order for a day went out, and how many of its players already
// hold the state of that day played.

#include <chrono>
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

namespace sim {

using OrologioCarico = std::chrono::steady_clock;

class TSquadraCarico {
public:
    /// A player of the team, holding `campi` order fields.
    void aggiungi(std::size_t campi) {
        ++giocatori_;
        campi_ += campi;
    }
    /// An order for `giorno` went out at `quando`.
    void inviato(int giorno, OrologioCarico::time_point quando);
    /// A player holds `giorno`, the day played after the orders for it; when
    /// the last one does, the seconds from the team's last order go to
    /// `ritardi`. A day whose orders were not all sent here is not measured.
    void arrivato(int giorno, OrologioCarico::time_point quando, std::vector<double>& ritardi);

private:
    struct TGiorno {
        std::size_t inviati = 0;
        std::optional<OrologioCarico::time_point> ultimoInvio;
        std::size_t arrivati = 0;
    };

    std::size_t giocatori_ = 0;
    std::size_t campi_ = 0;
    std::unordered_map<int, TGiorno> giorni_;  ///< the days still measured
};

}  // namespace sim
