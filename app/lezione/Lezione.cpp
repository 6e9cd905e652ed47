// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lezione.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "MotivoOrdine.h"
#include "model/analisi/Posizioni.h"
#include "model/analisi/Utf8.h"
#include "model/giorno/Errori.h"
#include "model/giorno/Numeri.h"

namespace sim {

namespace {

using Tipo = TipoOperazioneLezione;

constexpr std::size_t lunghezzaMassimaNome = 40;
constexpr std::int64_t timerMassimo = 86400;

// Counts characters, not bytes: "Zoè" is four bytes in UTF-8 but three characters.
bool nomeAccettabile(std::string_view nome) {
    std::size_t caratteri = 0;
    for (std::size_t i = 0; i < nome.size(); ++caratteri) {
        char32_t c = 0;
        const std::size_t n = sequenzaUtf8(nome.substr(i), &c);
        // A length of 0 must end the loop here, since i would no longer advance. The ranges
        // refused are the control characters, 0x7F to 0x9F included.
        if (n == 0 || c < 0x20 || (c >= 0x7F && c < 0xA0)) return false;
        i += n;
    }
    return caratteri >= 1 && caratteri <= lunghezzaMassimaNome;
}

std::string_view senzaSpazi(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

char maiuscola(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

TLezione::TLezione(TImpostazioniLezione impostazioni)
    : impostazioni_(std::move(impostazioni)), timer_(impostazioni_.timer) {}

bool TLezione::codiceGiusto(std::string_view codice) const {
    codice = senzaSpazi(codice);
    // The lengths are compared first because std::equal takes its length from the typed code alone
    // and could read past the end of the stored one.
    return codice.size() == impostazioni_.codice.size() &&
           std::equal(codice.begin(), codice.end(), impostazioni_.codice.begin(),
                      [](char a, char b) { return maiuscola(a) == maiuscola(b); });
}

std::optional<std::size_t> TLezione::giocatoreDelToken(std::string_view token) const {
    const auto i = perToken_.find(std::string(token));
    if (i == perToken_.end()) return std::nullopt;
    return i->second;
}

InsiemeRuoli TLezione::ruoliDi(std::size_t giocatore) const {
    const TGiocatore& g = giocatori_.at(giocatore);
    // A player who left still has its old team and place, which someone else may hold by now, so
    // only an active one is given roles.
    return g.attivo() ? postiDellaSquadra(impostazioni_.dimensioneSquadra)[g.posto] : 0;
}

InsiemeRuoli TLezione::vacanti(std::size_t squadra) const {
    const auto posti = postiDellaSquadra(impostazioni_.dimensioneSquadra);
    InsiemeRuoli v = 0;
    for (std::size_t p = 0; p < posti.size(); ++p) {
        const std::optional<std::size_t>& g = squadre_[squadra].titolari[p];
        if (!g || giocatori_[*g].assente) v |= posti[p];
    }
    return v;
}

InsiemeRuoli TLezione::attesi(std::size_t squadra) const {
    const TSquadra& s = *squadre_[squadra].corsa;
    // Vacant roles are masked out, so no order is awaited from a place without a player. The
    // result 0 can mean either a finished run or a team that is ready.
    return s.finita() ? 0 : s.mancanti(tuttiIRuoli & ~vacanti(squadra));
}

std::size_t TLezione::posizione(std::size_t squadra) const {
    std::vector<std::optional<Currency>> profitti;
    profitti.reserve(squadre_.size());
    for (const TSquadraLezione& s : squadre_) profitti.push_back(s.corsa->profittoInClassifica());
    return posizioni(profitti)[squadra];
}

std::size_t TLezione::inGioco() const {
    if (fase_ == FaseLezione::Finita) return 0;
    return static_cast<std::size_t>(
        std::count_if(squadre_.begin(), squadre_.end(), [](const TSquadraLezione& s) { return !s.corsa->finita(); }));
}

std::optional<std::string> TLezione::rifiuto(const TOperazioneLezione& op) const {
    if (fase_ == FaseLezione::Finita) return "La lezione è finita.";
    switch (op.tipo) {
        case Tipo::Unisciti:
            if (!nomeAccettabile(op.nome)) return "Il nome va da 1 a 40 caratteri, senza caratteri di controllo.";
            if (op.testo.empty() || perToken_.contains(op.testo)) return "Gettone non valido.";
            if (giocatori_.size() >= limiteGiocatori ||
                (impostazioni_.posti > 0 && attivi_ >= static_cast<std::size_t>(impostazioni_.posti)))
                return "La lezione è al completo.";
            return std::nullopt;
        case Tipo::Lascia:
        case Tipo::Rimuovi: return rifiutoGiocatore(op);
        case Tipo::Sposta: return rifiutoSposta(op);
        case Tipo::Inizia:
            if (fase_ != FaseLezione::Attesa) return "La lezione è già iniziata.";
            return std::nullopt;
        case Tipo::Pausa:
            if (fase_ != FaseLezione::InCorso) return "La lezione non è in corso.";
            return std::nullopt;
        case Tipo::Riprendi:
            if (fase_ != FaseLezione::InPausa) return "La lezione non è in pausa.";
            return std::nullopt;
        case Tipo::Ordine: return rifiutoOrdine(op);
        case Tipo::Giorno:
            if (impostazioni_.ritmo != RitmoLezione::Insieme) return "Nel ritmo libero ogni squadra gioca da sé.";
            return rifiutoGioco();
        case Tipo::Scadenza:
            if (op.squadra < 0 || static_cast<std::size_t>(op.squadra) >= squadre_.size())
                return "Squadra sconosciuta.";
            if (op.giorno != squadre_[op.squadra].corsa->giorno() + 1) return "Il giorno è già stato giocato.";
            return rifiutoGioco();
        case Tipo::Termina: return std::nullopt;
        case Tipo::Assente:
        case Tipo::Rientra: return rifiutoAssenza(op);
        case Tipo::Timer:
            if (op.giorno < 0 || op.giorno > timerMassimo) return "Il tempo va da 0 a 86400 secondi.";
            return std::nullopt;
    }
    return "Operazione sconosciuta.";
}

std::optional<std::string> TLezione::rifiutoGiocatore(const TOperazioneLezione& op) const {
    if (op.giocatore < 0 || static_cast<std::size_t>(op.giocatore) >= giocatori_.size() ||
        !giocatori_[op.giocatore].attivo())
        return "Giocatore sconosciuto.";
    return std::nullopt;
}

std::optional<std::string> TLezione::rifiutoAssenza(const TOperazioneLezione& op) const {
    if (auto r = rifiutoGiocatore(op)) return r;
    const bool assente = giocatori_[op.giocatore].assente;
    if (op.tipo == Tipo::Assente && assente) return "Il giocatore è già assente.";
    if (op.tipo == Tipo::Rientra && !assente) return "Il giocatore non è assente.";
    return std::nullopt;
}

std::optional<std::string> TLezione::rifiutoGioco() const {
    switch (fase_) {
        case FaseLezione::Attesa: return "La lezione non è ancora iniziata.";
        case FaseLezione::InPausa: return "La lezione è in pausa.";
        // The finished phase needs no case here, as rifiuto has already turned it away.
        default: return std::nullopt;
    }
}

std::optional<std::string> TLezione::rifiutoOrdine(const TOperazioneLezione& op) const {
    if (auto r = rifiutoGiocatore(op)) return r;
    if (auto r = rifiutoGioco()) return r;
    const TGiocatore& g = giocatori_[op.giocatore];
    const TSquadra& s = *squadre_[g.squadra].corsa;
    if (s.finita()) return "La corsa della squadra è finita.";
    const TRuolo* r = ruoloDelCampo(op.campo);
    if (!r || !(ruoliDi(op.giocatore) >> indice(*r) & 1u))
        return "Il campo " + utf8Valido(op.campo) + " non è tra i tuoi.";
    const std::int32_t daGiocare = s.giorno() + 1;
    if (op.giorno != daGiocare) return "Si gioca il giorno " + TestoIntero(daGiocare) + ".";
    return motivoOrdineRifiutato(op.testo);
}

std::optional<std::string> TLezione::rifiutoSposta(const TOperazioneLezione& op) const {
    if (auto r = rifiutoGiocatore(op)) return r;
    // An index equal to the number of teams is allowed and asks for a new team, hence > here and
    // the size test before the place is looked up below.
    if (op.squadra < 0 || static_cast<std::size_t>(op.squadra) > squadre_.size()) return "Squadra sconosciuta.";
    const std::size_t posti = postiDellaSquadra(impostazioni_.dimensioneSquadra).size();
    if (op.posto < 0 || static_cast<std::size_t>(op.posto) >= posti) return "Posto sconosciuto.";
    if (static_cast<std::size_t>(op.squadra) < squadre_.size() && squadre_[op.squadra].titolari[op.posto])
        return "Il posto è già occupato.";
    return std::nullopt;
}

TEffettiLezione TLezione::applica(const TOperazioneLezione& op) {
    switch (op.tipo) {
        case Tipo::Unisciti: return unisciti(op);
        case Tipo::Lascia: return esce(static_cast<std::size_t>(op.giocatore), UscitaGiocatore::Lasciata, op.orologio);
        case Tipo::Rimuovi: return esce(static_cast<std::size_t>(op.giocatore), UscitaGiocatore::Rimosso, op.orologio);
        case Tipo::Sposta: return sposta(op);
        case Tipo::Inizia:
        case Tipo::Riprendi: return riparte(op.orologio);
        case Tipo::Pausa: fase_ = FaseLezione::InPausa; return {{}, true};
        case Tipo::Ordine: return ordine(op);
        case Tipo::Giorno: return giocaTutte(op.orologio);
        case Tipo::Scadenza:
            gioca(static_cast<std::size_t>(op.squadra), op.orologio);
            return {{static_cast<std::size_t>(op.squadra)}, false};
        case Tipo::Termina: fase_ = FaseLezione::Finita; return {{}, true};
        case Tipo::Assente:
        case Tipo::Rientra: return assenza(op);
        case Tipo::Timer: timer_ = static_cast<std::int32_t>(op.giorno); return {{}, true};
    }
    return {};
}

TEffettiLezione TLezione::unisciti(const TOperazioneLezione& op) {
    const std::size_t posti = postiDellaSquadra(impostazioni_.dimensioneSquadra).size();
    std::size_t squadra = 0, posto = 0;
    for (; squadra < squadre_.size(); ++squadra) {
        const auto& t = squadre_[squadra].titolari;
        posto = static_cast<std::size_t>(std::find(t.begin(), t.end(), std::nullopt) - t.begin());
        if (posto < posti) break;
    }
    if (squadra == squadre_.size()) squadra = nuovaSquadra(op.orologio), posto = 0;
    giocatori_.push_back({op.nome, op.testo, squadra, posto, false, std::nullopt});
    presenze_.entra();
    perToken_.emplace(op.testo, giocatori_.size() - 1);
    ++attivi_;
    occupa(giocatori_.size() - 1, squadra, posto);
    return {{squadra}, false};
}

TEffettiLezione TLezione::esce(std::size_t giocatore, UscitaGiocatore come, std::uint32_t orologio) {
    const std::size_t squadra = giocatori_[giocatore].squadra;
    libera(giocatore);
    presenze_.esce(giocatore, come);
    perToken_.erase(giocatori_[giocatore].token);
    giocatori_[giocatore].token.clear();
    giocatori_[giocatore].assente = false;
    --attivi_;
    giocaSePronta(squadra, orologio);
    return {{squadra}, false};
}

TEffettiLezione TLezione::sposta(const TOperazioneLezione& op) {
    const std::size_t giocatore = static_cast<std::size_t>(op.giocatore);
    const std::size_t prima = giocatori_[giocatore].squadra;
    std::size_t dopo = static_cast<std::size_t>(op.squadra);
    if (dopo == squadre_.size()) dopo = nuovaSquadra(op.orologio);
    // libera reads the old team and place from the player and occupa overwrites them; in the
    // opposite order the new place would be emptied and the old one stay taken.
    libera(giocatore);
    occupa(giocatore, dopo, static_cast<std::size_t>(op.posto));
    // The team left behind may now have all the orders it waits for.
    giocaSePronta(prima, op.orologio);
    return {prima == dopo ? std::vector{prima} : std::vector{prima, dopo}, false};
}

TEffettiLezione TLezione::ordine(const TOperazioneLezione& op) {
    TGiocatore& g = giocatori_[op.giocatore];
    const std::size_t squadra = g.squadra;
    squadre_[squadra].corsa->invia(*ruoloDelCampo(op.campo), op.testo);
    g.ultimoOrdine = TUltimoOrdine{op.giorno, op.campo, op.testo};
    presenze_.ordina(static_cast<std::size_t>(op.giocatore));
    giocaSePronta(squadra, op.orologio);
    return {{squadra}, false};
}

TEffettiLezione TLezione::assenza(const TOperazioneLezione& op) {
    TGiocatore& g = giocatori_[op.giocatore];
    g.assente = op.tipo == Tipo::Assente;
    if (g.assente) presenze_.assente(static_cast<std::size_t>(op.giocatore));
    // The roles of the one who went away may be all the day still waited for.
    giocaSePronta(g.squadra, op.orologio);
    return {{g.squadra}, false};
}

TEffettiLezione TLezione::riparte(std::uint32_t orologio) {
    // The phase changes first, because giocaSePronta does nothing outside InCorso.
    fase_ = FaseLezione::InCorso;
    // A team may have become ready while the orders waited: a player left.
    for (std::size_t i = 0; i < squadre_.size(); ++i) giocaSePronta(i, orologio);
    return {{}, true};
}

TEffettiLezione TLezione::giocaTutte(std::uint32_t orologio) {
    // The teacher's day does not wait for orders; gioca skips the teams whose run has ended.
    for (std::size_t i = 0; i < squadre_.size(); ++i) gioca(i, orologio);
    return {{}, true};
}

std::size_t TLezione::nuovaSquadra(std::uint32_t orologio) {
    const std::size_t posti = postiDellaSquadra(impostazioni_.dimensioneSquadra).size();
    squadre_.push_back({std::make_unique<TSquadra>(impostazioni_.esercizio, orologio),
                        std::vector<std::optional<std::size_t>>(posti)});
    presenze_.nuovaSquadra();
    return squadre_.size() - 1;
}

void TLezione::occupa(std::size_t giocatore, std::size_t squadra, std::size_t posto) {
    giocatori_[giocatore].squadra = squadra;
    giocatori_[giocatore].posto = posto;
    squadre_[squadra].titolari[posto] = giocatore;
    presenze_.prende(giocatore, squadra, postiDellaSquadra(impostazioni_.dimensioneSquadra)[posto]);
}

void TLezione::libera(std::size_t giocatore) {
    const TGiocatore& g = giocatori_[giocatore];
    squadre_[g.squadra].titolari[g.posto].reset();
}

void TLezione::giocaSePronta(std::size_t squadra, std::uint32_t orologio) {
    // In pace Insieme an order never plays a day: that takes a Giorno or Scadenza operation.
    if (fase_ != FaseLezione::InCorso || impostazioni_.ritmo != RitmoLezione::Libero) return;
    // A team with no player left, or none present, waits: no one would see its days go by.
    if (vacanti(squadra) == tuttiIRuoli || attesi(squadra) != 0) return;
    gioca(squadra, orologio);
}

void TLezione::gioca(std::size_t squadra, std::uint32_t orologio) {
    TSquadra& s = *squadre_[squadra].corsa;
    if (s.finita()) return;
    const std::int32_t prima = s.giorno();
    s.gioca(vacanti(squadra), orologio);
    // A day the run did not play is no one's.
    if (s.giorno() != prima) segnaGiorno(squadra);
}

void TLezione::segnaGiorno(std::size_t squadra) {
    const auto posti = postiDellaSquadra(impostazioni_.dimensioneSquadra);
    std::vector<TPostoGiocato> giocati;
    for (std::size_t p = 0; p < posti.size(); ++p) {
        const std::optional<std::size_t>& g = squadre_[squadra].titolari[p];
        giocati.push_back({posti[p], g, g && giocatori_[*g].assente});
    }
    presenze_.giocato(squadra, giocati);
}

}  // namespace sim
