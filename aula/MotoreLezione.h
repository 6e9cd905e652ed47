// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TMotoreLezione: a lesson as the host plays it, without sockets. Sessions
// (one per connection, by number) send it requests; it checks each, stores
// the operation it makes, applies it, and says what each session is to be
// told, in the order the requests came. The requests read together are one
// batch: their operations are committed together by `conferma`, and what
// answers them is given out only after the commit.
//
// A commit that fails takes the lesson back to what the store keeps, and
// every request of the batch is answered with the failure; from then on
// each operation is committed before it is applied, so that one that cannot
// be stored changes nothing, until a commit works again. Nothing
// unacknowledged is stored, nothing acknowledged is lost, and no socket is
// closed for it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "DepositoLezione.h"
#include "Legami.h"
#include "Portineria.h"
#include "Richieste.h"
#include "Scadenze.h"
#include "Stati.h"
#include "Uscite.h"
#include "app/lezione/Lezione.h"

namespace sim {

enum class Presenza : std::uint8_t {
    Collegato,   ///< its page is connected
    Scollegato,  ///< its page is gone, for less than the grace
    Assente,     ///< gone longer: the advisor plays its roles
};

class TMotoreLezione {
public:
    /// Milliseconds a player's page may be gone before the player is absent.
    static constexpr std::int64_t graziaAssenza = 20000;

    /// The lesson of `impostazioni` with the operations the store keeps;
    /// throws ErroreFile when one of them cannot be applied. Times are the
    /// host's clock, in milliseconds.
    TMotoreLezione(TDepositoLezione& deposito, TPortineria& portineria, TImpostazioniLezione impostazioni,
                   std::int64_t ora);

    /// A connection from `indirizzo` is ready for requests.
    void apre(TIdSessione sessione, std::string indirizzo);
    /// A request, in the current batch.
    void riceve(TIdSessione sessione, const TRichiesta& richiesta, std::int64_t ora);
    /// The session's socket is gone.
    void chiude(TIdSessione sessione, std::int64_t ora);
    /// Time goes by: days whose time ran out are played, players gone too long are absent.
    void battito(std::int64_t ora);
    /// A teacher's operation, committed before it is applied, the batch before it first; why it
    /// cannot be done, none when it is done.
    std::optional<std::string> comando(TOperazioneLezione op, std::int64_t ora);
    /// Ends the batch: commits it, and what answers it is ready.
    void conferma(std::int64_t ora);
    /// What is ready to go, in order; then nothing until more is.
    std::vector<TUscita> uscite() { return std::exchange(pronte_, {}); }

    const TLezione& lezione() const { return lezione_; }
    bool haGiocatore(TIdSessione sessione) const { return legami_.giocatore(sessione).has_value(); }
    Presenza presenza(std::size_t giocatore) const;
    /// When the player's page went; none while it is there.
    std::optional<std::int64_t> viaDa(std::size_t giocatore) const { return legami_.viaDa(giocatore); }
    /// When the team's day began to wait for its orders.
    std::int64_t inizioDelGiorno(std::size_t squadra) const { return scadenze_.inizioDelGiorno(squadra); }
    /// The seconds a team's day may still wait; none without a timer.
    std::optional<int> secondiRimasti(std::size_t squadra, std::int64_t ora) const {
        return scadenze_.secondiRimasti(squadra, ora);
    }
    /// Why the store fails, while it does.
    const std::optional<std::string>& guasto() const { return guasto_; }
    /// Something the teacher sees changed since the last call.
    bool cambiata() { return std::exchange(cambiata_, false); }

    static constexpr const char* nomeGiaUsato = "Nome già usato in questa lezione: scegline un altro.";

private:
    struct TFrame {
        TIdSessione sessione = 0;
        std::string about, campo;  ///< the request's type and, for an order, its field
    };

    void gestisci(TIdSessione s, const TRichiesta& r, std::int64_t ora);
    void join(TIdSessione s, const TRichiestaJoin& r, std::int64_t ora);
    void rejoin(TIdSessione s, const TRichiestaRejoin& r, std::int64_t ora);
    void ordine(TIdSessione s, const TRichiestaOrdine& r, std::int64_t ora);
    void leave(TIdSessione s, std::int64_t ora);
    bool nomeUsato(const std::string& nome) const;
    void lega(TIdSessione s, std::size_t giocatore);
    void errore(TIdSessione s, std::string_view motivo, std::string_view about, std::string_view campo = {});
    void chiudiCon(TIdSessione s, const QByteArray& ultimo);

    /// Checks, stores and applies an operation; why it is not done, none when it is.
    std::optional<std::string> esegui(TOperazioneLezione op, std::int64_t ora);
    /// Stores and commits one operation alone; the failure in the player's words, none when stored.
    std::optional<std::string> salvaSubito(const TOperazioneLezione& op);
    void applica(const TOperazioneLezione& op, std::int64_t ora);
    /// What an operation does to the sessions of the players it touched.
    void dopo(const TOperazioneLezione& op, std::int64_t ora);
    void notifica(const TEffettiLezione& effetti);
    std::vector<std::size_t> finite() const;
    void statoDi(TIdSessione s, std::vector<TUscita>& uscite, std::int64_t ora);

    void giornoScaduto(std::size_t squadra, std::int32_t giorno, std::int64_t ora);
    /// The batch's commit failed: back to what the store keeps, each of its requests told.
    void fallisce(const std::string& perche, std::int64_t ora);
    void ricostruisci();
    /// What is said so far is committed: it is ready, states as at `ora`, and no failure takes it back.
    void consolida(std::int64_t ora);
    void riuscito();

    TDepositoLezione& deposito_;
    TPortineria& portineria_;
    TLezione lezione_;
    TLegami legami_;
    TStati stati_;
    TScadenze scadenze_;
    TUscite uscite_;
    std::vector<TUscita> pronte_;
    std::vector<TFrame> lotto_;  ///< the requests of the batch not committed
    bool inSospeso_ = false;     ///< the batch has operations stored and not committed
    bool prudente_ = false;      ///< the store failed: each operation is committed alone
    bool consolidare_ = false;   ///< an operation was committed alone
    std::optional<std::string> guasto_;
    bool cambiata_ = true;
};

}  // namespace sim
