// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GiocatoriLezione.h"

#include <utility>
#include <vector>

#include "model/giorno/Numeri.h"

namespace sim {

namespace {

std::string giorni(std::int32_t n) { return TestoIntero(n) + (n == 1 ? " giorno" : " giorni"); }

std::string unite(const std::vector<std::string>& parti, std::string_view tra) {
    std::string t;
    for (const std::string& p : parti) t += (t.empty() ? "" : std::string(tra)) + p;
    return t;
}

/// "Magazzino (5 giorni)", "Negozio 1, Negozio 2, Negozio 3 (25 giorni)":
/// the roles held in a team, those played for as many days together.
std::vector<std::string> ruoliTenuti(const TPresenzaInSquadra& p) {
    std::vector<std::pair<std::int32_t, std::vector<std::string>>> gruppi;
    for (std::size_t r = 0; r < ruoli.size(); ++r) {
        if (!(p.ruoli >> r & 1u)) continue;
        if (gruppi.empty() || gruppi.back().first != p.giorni[r]) gruppi.push_back({p.giorni[r], {}});
        gruppi.back().second.emplace_back(ruoli[r].parola);
    }
    std::vector<std::string> t;
    for (const auto& [n, parole] : gruppi) t.push_back(unite(parole, ", ") + " (" + giorni(n) + ")");
    return t;
}

/// The roles a player held, team by team when it held places in more than one.
std::string ruoliDelGiocatore(const TStoriaGiocatore& g) {
    std::vector<std::string> t;
    for (const TPresenzaInSquadra& p : g.squadre) {
        const std::string squadra = g.squadre.size() > 1 ? "squadra " + std::to_string(p.squadra + 1) + ": " : "";
        for (const std::string& gruppo : ruoliTenuti(p)) t.push_back(squadra + gruppo);
    }
    return unite(t, "; ");
}

std::string oNessuno(std::string t) { return t.empty() ? "nessuno" : t; }

std::string_view uscita(UscitaGiocatore u) {
    switch (u) {
        case UscitaGiocatore::Nessuna: break;
        case UscitaGiocatore::Lasciata: return "ha lasciato la lezione";
        case UscitaGiocatore::Rimosso: return "tolto dal docente";
    }
    return {};
}

const char* const cheCosaDice =
    "Un giocatore per riga, anche chi ha lasciato la lezione o ne è stato tolto. Squadra: l'ultima in cui ha avuto "
    "un posto. Giorni giocati: i giorni delle sue squadre in cui ha giocato i suoi ruoli; giorni da assente: quelli "
    "in cui, assente, li ha giocati per lui il consigliere.";

}  // namespace

std::string nomiDellaSquadra(const TLezione& lezione, std::size_t squadra) {
    std::vector<std::string> nomi;
    for (std::size_t g : lezione.presenze().giocatoriDi(squadra)) nomi.push_back(lezione.giocatori()[g].nome);
    return unite(nomi, ", ");
}

std::string chiHaGiocato(const TLezione& lezione, std::size_t squadra, const TRuolo& ruolo) {
    const TPresenzeLezione& presenze = lezione.presenze();
    const std::size_t r = indice(ruolo);
    std::vector<std::string> chi;
    for (std::size_t g : presenze.giocatoriDi(squadra)) {
        const TPresenzaInSquadra* p = presenze.presenza(g, squadra);
        if (p->ruoli >> r & 1u) chi.push_back(lezione.giocatori()[g].nome + " (" + giorni(p->giorni[r]) + ")");
    }
    const std::int32_t consigliere = presenze.consigliere(squadra)[r];
    if (consigliere > 0) chi.push_back("consigliere (" + giorni(consigliere) + ")");
    return unite(chi, ", ");
}

std::string giocatoriCsv(const TLezione& lezione, FormatoCsv formato) {
    constexpr auto testo = TCellaCsv::Tipo::Testo, numero = TCellaCsv::Tipo::Numero;
    std::string out;
    rigaCsv(out, {{testo, cheCosaDice}}, formato);
    rigaCsv(out, {{testo, ""}}, formato);
    rigaCsv(out,
            {{testo, "Nome"},
             {testo, "Squadra"},
             {testo, "Ruoli"},
             {testo, "Giorni giocati"},
             {testo, "Ordini inviati"},
             {testo, "Assenze"},
             {testo, "Giorni da assente"},
             {testo, "Uscita"}},
            formato);
    for (std::size_t i = 0; i < lezione.giocatori().size(); ++i) {
        const TGiocatore& g = lezione.giocatori()[i];
        const TStoriaGiocatore& s = lezione.presenze().giocatore(i);
        const std::string squadra = std::to_string(g.squadra + 1), ruoliTesto = ruoliDelGiocatore(s),
                          giocati = TestoIntero(s.giorni), ordini = std::to_string(s.ordini),
                          assenze = TestoIntero(s.assenze), daAssente = TestoIntero(s.giorniAssente);
        rigaCsv(out,
                {{testo, g.nome},
                 {numero, squadra},
                 {testo, ruoliTesto},
                 {numero, giocati},
                 {numero, ordini},
                 {numero, assenze},
                 {numero, daAssente},
                 {testo, uscita(s.uscita)}},
                formato);
    }
    return out;
}

std::string giocatoriDellaSquadra(const TLezione& lezione, std::size_t squadra) {
    const TImpostazioniLezione& i = lezione.impostazioni();
    std::string t = "Squadra " + std::to_string(squadra + 1) + " della lezione " + i.codice + ", esercizio " +
                    impronta(i.esercizio) + ", al giorno " + TestoIntero(lezione.squadra(squadra).giorno()) + ".\n";
    t += "Giocatori: " + oNessuno(nomiDellaSquadra(lezione, squadra)) + ".\n";
    for (const TRuolo& r : ruoli)
        t += std::string(r.parola) + ": " + oNessuno(chiHaGiocato(lezione, squadra, r)) + ".\n";
    return t;
}

}  // namespace sim
