// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "VistaGiocatore.h"

#include <algorithm>
#include <span>

namespace sim {

namespace {

// Fields are compared as member pointers, not by name.
bool tra(std::span<const CampoStato> campi, CampoStato c) { return std::ranges::find(campi, c) != campi.end(); }

/// The quantities the roles see, giorno and Profitto first, in the main
/// window's order.
std::vector<TTestoCampo> quantitaVisibili(const TSquadra& s, InsiemeRuoli ruoliTenuti) {
    std::vector<TTestoCampo> q;
    for (const TCampoStato& c : campiStato) {
        bool vista = c.testo == &TStatoSimulazione::giorno || c.testo == &TStatoSimulazione::Profitto;
        for (std::size_t i = 0; i < ruoli.size() && !vista; ++i)
            vista = (ruoliTenuti >> i & 1u) && tra(ruoli[i].visibili, c.testo);
        if (vista) q.push_back({c.nome, std::string((s.stato().*c.testo).str())});
    }
    return q;
}

/// The roles whose last orders the roles held see.
InsiemeRuoli ordiniVisti(InsiemeRuoli ruoliTenuti) {
    // A player holding M (0b0001) gets 0b1111, since the warehouse also sees the shops' orders;
    // one holding only N2 (0b0100) gets 0b0100.
    InsiemeRuoli visti = 0;
    for (std::size_t i = 0; i < ruoli.size(); ++i) {
        if (!(ruoliTenuti >> i & 1u)) continue;
        for (std::size_t j = 0; j < ruoli.size(); ++j) {
            if (tra(ruoli[i].ordiniVisti, ruoli[j].ordine)) visti |= 1u << j;
        }
    }
    return visti;
}

}  // namespace

std::string avvisoDellaSquadra(const TLezione& lezione, std::size_t squadra) {
    std::string avviso;
    const auto aggiungi = [&](std::string_view frase) {
        if (frase.empty()) return;
        if (!avviso.empty()) avviso += ' ';
        avviso += frase;
    };
    for (const std::optional<std::size_t>& g : lezione.titolari(squadra)) {
        if (g && lezione.giocatori()[*g].assente)
            aggiungi(lezione.giocatori()[*g].nome + " è assente: gioca il consigliere.");
    }
    const TSquadra& s = lezione.squadra(squadra);
    if (const InsiemeRuoli zero = s.giocatiAZero()) {
        std::vector<std::string> nomi;
        for (std::size_t i = 0; i < ruoli.size(); ++i) {
            if (zero >> i & 1u) nomi.push_back("il " + std::string(ruoli[i].parola));
        }
        std::string chi;
        for (std::size_t i = 0; i < nomi.size(); ++i)
            chi += (i == 0 ? "" : i + 1 == nomi.size() ? " e " : ", ") + nomi[i];
        aggiungi("Tempo scaduto: il giorno " + std::to_string(s.giorno()) + " è stato giocato con 0 per " + chi + ".");
    }
    aggiungi(s.avviso());
    // A change announced on its day, while the team sees that day.
    aggiungi(annuncioDelGiorno(s.corsa().sim.calendario, s.giorno()));
    return avviso;
}

std::vector<TTestoCampo> tutteLeQuantita(const TSquadra& squadra) {
    std::vector<TTestoCampo> q;
    q.reserve(campiStato.size());
    for (const TCampoStato& c : campiStato) q.push_back({c.nome, std::string((squadra.stato().*c.testo).str())});
    return q;
}

std::vector<std::string_view> campiDi(InsiemeRuoli r) {
    // The views point at the names in `ruoli`, which last as long as the program.
    std::vector<std::string_view> campi;
    for (std::size_t i = 0; i < ruoli.size(); ++i) {
        if (r >> i & 1u) campi.push_back(ruoli[i].campo);
    }
    return campi;
}

TVistaGiocatore vistaPer(const TLezione& lezione, std::size_t giocatore, bool delGiorno) {
    // An index past the last player throws std::out_of_range here, before anything is read.
    const std::size_t squadra = lezione.giocatori().at(giocatore).squadra;
    const TSquadra& s = lezione.squadra(squadra);
    const bool tutto = lezione.impostazioni().vista == VistaLezione::Tutta;
    const InsiemeRuoli tenuti = lezione.ruoliDi(giocatore);
    TVistaGiocatore v;
    v.giorno = s.giorno();
    if (delGiorno) v.quantita = tutto ? tutteLeQuantita(s) : quantitaVisibili(s, tenuti);
    // Without delGiorno the set is empty, so ultimiOrdini stays empty in either view.
    const InsiemeRuoli visti = !delGiorno ? 0 : tutto ? tuttiIRuoli : ordiniVisti(tenuti);
    // Orders sent today are included even without delGiorno, because they change between one day
    // and the next. In view "own" a player sees only those of its own roles, so the warehouse does
    // not see the shops' orders before the day is played.
    const InsiemeRuoli inviatiVisti = tutto ? tuttiIRuoli : tenuti;
    for (std::size_t i = 0; i < ruoli.size(); ++i) {
        if (visti >> i & 1u) v.ultimiOrdini.push_back({ruoli[i].campo, s.ultimoOrdine(ruoli[i])});
        // A role with no order sent has no entry, which tells it apart from one that sent an empty
        // text.
        if ((inviatiVisti >> i & 1u) && s.inviato(ruoli[i]))
            v.inviati.push_back({ruoli[i].campo, *s.inviato(ruoli[i])});
    }
    v.attesi = campiDi(lezione.attesi(squadra));
    v.pausa = lezione.fase() == FaseLezione::InPausa;
    return v;
}

}  // namespace sim
