// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuadroLezione.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "model/analisi/Importi.h"
#include "model/analisi/Indicatori.h"
#include "model/analisi/Posizioni.h"

namespace sim {

namespace {

/// The words of the waiting column, when no player is waited for.
namespace attesa {
constexpr std::string_view inizio = "inizio";        ///< the lesson has not started
constexpr std::string_view pausa = "pausa";          ///< the lesson is paused
constexpr std::string_view finita = "finita";        ///< the team's run, or the lesson, ended
constexpr std::string_view docente = "docente";      ///< in pace together, every order is in
constexpr std::string_view giocatori = "giocatori";  ///< no one holds a role: the team waits for players
}  // namespace attesa

/// The names of the players holding the team's places, written over the
/// ones there so that an unchanged team costs no allocation.
void scriviGiocatori(const TLezione& l, std::size_t squadra, std::vector<std::string>& nomi) {
    std::size_t n = 0;
    for (const auto& g : l.titolari(squadra)) {
        if (!g) continue;
        if (n == nomi.size()) nomi.emplace_back();
        nomi[n++] = l.giocatori()[*g].nome;
    }
    nomi.resize(n);
}

/// "Anna (M), Luca (N1, N2)": each player who holds a role of `attesi`, with those roles.
void scriviAttesi(const TLezione& l, std::size_t squadra, InsiemeRuoli attesi, std::string& t) {
    const auto posti = postiDellaSquadra(l.impostazioni().dimensioneSquadra);
    const auto& titolari = l.titolari(squadra);
    for (std::size_t p = 0; p < posti.size(); ++p) {
        const InsiemeRuoli suoi = posti[p] & attesi;
        if (!titolari[p] || !suoi) continue;
        if (!t.empty()) t += ", ";
        t += l.giocatori()[*titolari[p]].nome;
        const char* prima = " (";
        for (std::size_t r = 0; r < ruoli.size(); ++r) {
            if (!(suoi >> r & 1u)) continue;
            t.append(prima).append(ruoli[r].nome);
            prima = ", ";
        }
        t += ')';
    }
}

/// Whom the team's day waits for, in words.
void scriviAttesa(const TLezione& l, std::size_t squadra, std::string& t) {
    t.clear();
    if (l.fase() == FaseLezione::Finita || l.squadra(squadra).finita()) {
        t = attesa::finita;
    } else if (l.fase() == FaseLezione::Attesa) {
        t = attesa::inizio;
    } else if (l.fase() == FaseLezione::InPausa) {
        t = attesa::pausa;
    } else if (const InsiemeRuoli attesi = l.attesi(squadra)) {
        scriviAttesi(l, squadra, attesi, t);
    } else {
        t = l.impostazioni().ritmo == RitmoLezione::Insieme ? attesa::docente : attesa::giocatori;
    }
}

/// The row's texts and day, from the lesson.
void scriviTesti(const TLezione& l, std::size_t squadra, TRigaSquadra& r) {
    r.squadra = squadra;
    r.giorno = l.squadra(squadra).giorno();
    scriviGiocatori(l, squadra, r.giocatori);
    scriviAttesa(l, squadra, r.attesa);
    r.attendeGiocatori = l.fase() == FaseLezione::InCorso && !l.squadra(squadra).finita() && l.attesi(squadra) != 0;
}

}  // namespace

void TQuadroLezione::aggiorna(const TLezione& lezione) {
    lezione_ = &lezione;
    // Teams are only ever added: the ones followed so far are still the same.
    bool riordina = squadre_.size() != lezione.squadre();
    squadre_.resize(lezione.squadre());
    righe_.resize(lezione.squadre());
    const bool altraFase = fase_ != lezione.fase();
    fase_ = lezione.fase();
    for (std::size_t i = 0; i < righe_.size(); ++i) {
        const std::optional<Currency> prima = squadre_[i].profittoInClassifica;
        const bool giocata = seguiCorsa(i, lezione.squadra(i));
        riordina = riordina || squadre_[i].profittoInClassifica != prima;
        // The texts change only with the run, the places, the orders sent or the phase.
        const bool posti = nuoviPosti(i, lezione);
        if (giocata || posti || altraFase) scriviTesti(lezione, i, righe_[i]);
    }
    if (riordina) ordina();
}

bool TQuadroLezione::seguiCorsa(std::size_t squadra, const TSquadra& corsa) {
    TSquadraSeguita& s = squadre_[squadra];
    s.registro.aggiorna(corsa.corsa().giornale());
    const std::vector<TGiornoRegistro>& giorni = s.registro.giorni();
    if (s.registro.edizione() == s.edizione && giorni.size() == s.giorni) return false;
    s.edizione = s.registro.edizione();
    s.giorni = giorni.size();

    s.indicatori = calcolaIndicatori(giorni);
    const TIndicatori& indicatori = s.indicatori;
    TRigaSquadra& r = righe_[squadra];
    r.profitto = giorni.empty() ? std::nullopt : giorni.back().profitto;
    r.livelloServizio = indicatori.livelloServizioTotale;
    r.venditePerse = indicatori.venditePerseTotali;
    r.effettoFrusta = indicatori.effettoFrusta;
    s.profittoInClassifica = corsa.profittoInClassifica();
    return true;
}

bool TQuadroLezione::nuoviPosti(std::size_t squadra, const TLezione& lezione) {
    TSquadraSeguita& s = squadre_[squadra];
    const InsiemeRuoli attesi = lezione.attesi(squadra);
    if (lezione.titolari(squadra) == s.titolari && attesi == s.attesi) return false;
    s.titolari = lezione.titolari(squadra);
    s.attesi = attesi;
    return true;
}

void TQuadroLezione::ordina() {
    classifica_.resize(squadre_.size());
    std::iota(classifica_.begin(), classifica_.end(), std::size_t{0});
    std::vector<std::optional<Currency>> profitti;
    for (const TSquadraSeguita& s : squadre_) profitti.push_back(s.profittoInClassifica);
    const std::vector<std::size_t> p = posizioni(profitti);
    for (std::size_t i = 0; i < righe_.size(); ++i) righe_[i].posizione = p[i];
    std::stable_sort(classifica_.begin(), classifica_.end(), [&](std::size_t a, std::size_t b) { return p[a] < p[b]; });
}

std::vector<TRigaConfronto> TQuadroLezione::controConsigliere(std::size_t squadra) const {
    return confronta(giorni(squadra), registroDelConsigliere(squadra));
}

std::vector<TGiornoRegistro> TQuadroLezione::registroDelConsigliere(std::size_t squadra) const {
    return sim::registroDelConsigliere(giornale(squadra));
}

TSintesiConfronto TQuadroLezione::sintesiControConsigliere(std::size_t squadra) const {
    const TImporti dellaSquadra = importiDelRegistro(giorni(squadra));
    const TImporti consigliere = importiDelRegistro(registroDelConsigliere(squadra));
    TSintesiConfronto s;
    s.profitto = profittoDi(dellaSquadra);
    s.consigliere = profittoDi(consigliere);
    s.differenza = differenzaEsatta(s.profitto, s.consigliere);
    s.frase = fraseConfronto(dellaSquadra, consigliere);
    return s;
}

}  // namespace sim
