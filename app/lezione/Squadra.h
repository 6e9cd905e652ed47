// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TSquadra: one team's run, played through the very handlers of the main
// window. Its players send the orders of the day, role by role; the day is
// played as the main window plays it once they are typed, the advisor's
// orders standing for the vacant roles as in the automatic run.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Ruoli.h"
#include "app/Gestori.h"
#include "model/analisi/Esercizio.h"
#include "model/corsa/Corsa.h"
#include "model/giorno/LatoFinestre.h"

namespace sim {

class TSquadra {
public:
    /// A run started from the exercise as "Apri esercizio" starts one, and
    /// confirmed; `orologio` is what the generator reads if it is re-seeded.
    TSquadra(const TEsercizio& esercizio, std::uint32_t orologio);
    TSquadra(const TSquadra&) = delete;
    TSquadra& operator=(const TSquadra&) = delete;

    const TCorsa& corsa() const { return corsa_; }
    const TStatoSimulazione& stato() const { return corsa_.sim.stato; }
    /// The day the run stands at; 0 while giorno is not a count.
    std::int32_t giorno() const;
    /// The profit the team is ranked by, exact (not the two decimals its text
    /// shows): its totals' revenue less costs; none when they cannot be read.
    std::optional<Currency> profittoInClassifica() const;
    /// The day on which the run ends.
    std::int32_t durata() const { return gestori_.giornoFinale(); }
    bool finita() const { return gestori_.corsaFinita(); }

    /// The order sent for the day about to be played, by role.
    const std::optional<std::string>& inviato(const TRuolo& r) const { return inviati_[indice(r)]; }
    void invia(const TRuolo& r, std::string testo) { inviati_[indice(r)] = std::move(testo); }
    /// The roles in `tenuti` whose order is not sent yet.
    InsiemeRuoli mancanti(InsiemeRuoli tenuti) const;

    /// The roles of the last day played that had no order sent and played 0.
    InsiemeRuoli giocatiAZero() const { return aZero_; }

    /// The order texts of the last day played, by role; "" before the first.
    const std::string& ultimoOrdine(const TRuolo& r) const { return ultimi_[indice(r)]; }

    /// Plays the day: the roles in `vacanti` on the advisor's orders, the
    /// others on their sent texts, "0" where none was sent.
    void gioca(InsiemeRuoli vacanti, std::uint32_t orologio);

    /// What the handlers last reported (an error box, "Simulazione
    /// Terminata"); empty when the last day went well.
    const std::string& avviso() const { return finestre_.avviso; }

private:
    /// Takes the boxes the handlers show as texts: no one is there to see them.
    struct TFinestre final : TNessunaFinestra {
        std::string avviso;
        void mostraMessaggio(std::string_view testo) override { avviso = testo; }
        void mostraErrore(std::string_view testo) override { avviso = testo; }
    };

    TCorsa corsa_;
    TFinestre finestre_;
    TGestori gestori_{corsa_, finestre_};
    std::uint32_t orologio_ = 0;
    std::array<std::optional<std::string>, 4> inviati_;
    std::array<std::string, 4> ultimi_;
    InsiemeRuoli aZero_ = 0;
};

}  // namespace sim
