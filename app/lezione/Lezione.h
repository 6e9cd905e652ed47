// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TLezione: a class playing one exercise in teams. Every change is an
// operation (OperazioneLezione.h): `rifiuto` tells whether it can be done,
// and why not in the words the player or teacher is shown; `applica` does
// it. Between the two, a host stores the operation, so that nothing it
// acknowledged is lost: the same operations applied again give the same
// lesson.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ImpostazioniLezione.h"
#include "OperazioneLezione.h"
#include "PresenzeLezione.h"
#include "Ruoli.h"
#include "Squadra.h"

namespace sim {

enum class FaseLezione : std::uint8_t { Attesa, InCorso, InPausa, Finita };

/// A player's last order accepted.
struct TUltimoOrdine {
    std::int64_t giorno = 0;
    std::string campo, testo;
};

struct TGiocatore {
    std::string nome;
    std::string token;  ///< empty once it has left or been removed
    std::size_t squadra = 0;
    std::size_t posto = 0;
    bool assente = false;  ///< its page has been gone too long: the advisor plays its roles
    std::optional<TUltimoOrdine> ultimoOrdine;
    bool attivo() const { return !token.empty(); }
};

/// What an operation changed, for the host to tell the players.
struct TEffettiLezione {
    std::vector<std::size_t> squadre;  ///< teams whose state changed
    bool tutte = false;                ///< every team's
};

class TLezione {
public:
    /// Players a lesson records at most, those who left included.
    static constexpr std::size_t limiteGiocatori = 10000;

    explicit TLezione(TImpostazioniLezione impostazioni);

    const TImpostazioniLezione& impostazioni() const { return impostazioni_; }
    FaseLezione fase() const { return fase_; }
    /// The code typed by a student: capitals or not, blanks around ignored.
    bool codiceGiusto(std::string_view codice) const;

    /// Why the operation cannot be done now; none when it can.
    std::optional<std::string> rifiuto(const TOperazioneLezione& op) const;
    /// Does an operation that `rifiuto` accepts.
    TEffettiLezione applica(const TOperazioneLezione& op);

    const std::vector<TGiocatore>& giocatori() const { return giocatori_; }
    /// The players in the lesson now: joined, and neither left nor removed.
    std::size_t attivi() const { return attivi_; }
    /// The seconds a day may wait for its orders, 0 for no limit.
    std::int32_t timer() const { return timer_; }
    std::optional<std::size_t> giocatoreDelToken(std::string_view token) const;
    /// The roles a player holds; none once it is no longer in the lesson.
    InsiemeRuoli ruoliDi(std::size_t giocatore) const;

    std::size_t squadre() const { return squadre_.size(); }
    const TSquadra& squadra(std::size_t i) const { return *squadre_[i].corsa; }
    /// The player holding each place of a team.
    const std::vector<std::optional<std::size_t>>& titolari(std::size_t squadra) const {
        return squadre_[squadra].titolari;
    }
    /// The roles of a team that no player present holds: the advisor's.
    InsiemeRuoli vacanti(std::size_t squadra) const;
    /// The order fields the team still waits for, as roles; none once its run has ended.
    InsiemeRuoli attesi(std::size_t squadra) const;
    /// The team's rank by profit, from 1; equal profits share a rank.
    std::size_t posizione(std::size_t squadra) const;
    /// The teams whose run goes on; none once the lesson has ended.
    std::size_t inGioco() const;
    /// Who played what: the players' roles and days, the advisor's days.
    const TPresenzeLezione& presenze() const { return presenze_; }

private:
    struct TSquadraLezione {
        std::unique_ptr<TSquadra> corsa;
        std::vector<std::optional<std::size_t>> titolari;  ///< by place
    };

    std::optional<std::string> rifiutoGiocatore(const TOperazioneLezione& op) const;
    std::optional<std::string> rifiutoOrdine(const TOperazioneLezione& op) const;
    std::optional<std::string> rifiutoSposta(const TOperazioneLezione& op) const;
    std::optional<std::string> rifiutoGioco() const;
    std::optional<std::string> rifiutoAssenza(const TOperazioneLezione& op) const;

    TEffettiLezione unisciti(const TOperazioneLezione& op);
    TEffettiLezione ordine(const TOperazioneLezione& op);
    TEffettiLezione assenza(const TOperazioneLezione& op);
    TEffettiLezione sposta(const TOperazioneLezione& op);
    TEffettiLezione esce(std::size_t giocatore, UscitaGiocatore come, std::uint32_t orologio);
    TEffettiLezione giocaTutte(std::uint32_t orologio);
    /// Starts or resumes the lesson.
    TEffettiLezione riparte(std::uint32_t orologio);

    std::size_t nuovaSquadra(std::uint32_t orologio);
    void occupa(std::size_t giocatore, std::size_t squadra, std::size_t posto);
    void libera(std::size_t giocatore);
    /// In pace "libero", plays the team's day once every held role has its order.
    void giocaSePronta(std::size_t squadra, std::uint32_t orologio);
    void gioca(std::size_t squadra, std::uint32_t orologio);
    /// The team played a day: who played its roles goes on record.
    void segnaGiorno(std::size_t squadra);

    TImpostazioniLezione impostazioni_;
    FaseLezione fase_ = FaseLezione::Attesa;
    std::int32_t timer_ = 0;
    std::vector<TGiocatore> giocatori_;
    std::size_t attivi_ = 0;
    std::unordered_map<std::string, std::size_t> perToken_;  ///< the players in the lesson
    std::vector<TSquadraLezione> squadre_;
    TPresenzeLezione presenze_;
};

}  // namespace sim
