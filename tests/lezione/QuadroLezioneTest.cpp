// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's view of a lesson: its rows against the runs they show,
// whom each team's day waits for, the same view whether followed change by
// change or built at once, the ranking, the orders along the chain, and
// each team against the advisor.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "Aiuti.h"
#include "app/lezione/QuadroLezione.h"
#include "lezione/LezioneDiProva.h"
#include "model/analisi/Confronto.h"
#include "model/analisi/Importi.h"
#include "model/analisi/Indicatori.h"

namespace sim {
namespace {

using Tipo = TipoOperazioneLezione;

/// A lesson whose view is brought up to date after every operation, as the
/// teacher's window follows it.
struct LezioneSeguita : Lezione {
    TQuadroLezione quadro;
    explicit LezioneSeguita(TImpostazioniLezione i) : Lezione(std::move(i)) {
        // The callback captures this. A copy or a move of the object would carry a callback that
        // still refreshes the first object's view, so a test builds its lesson in place and keeps
        // it there.
        dopoOgniOperazione = [this] { quadro.aggiorna(lezione); };
    }
    const TRigaSquadra& riga(std::size_t squadra) const { return quadro.righe().at(squadra); }
    const TGiornale& giornale(std::size_t s) const { return squadra(s).corsa().giornale(); }
};

// Players are numbered from 0 in the order of the list, and the tests below pass those numbers to
// ordina, ruoliDi and fa: after {"Anna", "Luca"}, player 1 is Luca.
void unisciti(Lezione& l, std::initializer_list<const char*> nomi) {
    for (const char* nome : nomi) l.unisciti(nome);
}

/// A player's orders for a day, one for each role it holds: the
/// warehouse's vary with the day and the player, the shops' with the day.
void ordiniDelGiorno(Lezione& l, std::size_t giocatore, int giorno) {
    for (const TRuolo& r : ruoli) {
        // The shift binds tighter than &, so this reads the bit of role r in the player's mask. A
        // mask of 0, a player without roles, places no order.
        if (!(l.lezione.ruoliDi(giocatore) >> indice(r) & 1u)) continue;
        // The warehouse is told apart by the address of ruoli[0], which works because the loop
        // takes r by reference; a copy would not match. On day 3 player 1 would order 20 * 3 + 10
        // = 70 for the warehouse, or 8 + 3 = 11 for a shop. On day 5 player 0 orders 0 for the
        // warehouse.
        const int pezzi = &r == &ruoli[0] ? 20 * (giorno % 5) + 10 * static_cast<int>(giocatore) : 8 + giorno % 7;
        // A failed ASSERT leaves this helper alone: the test that called it goes on, with the
        // failure recorded.
        ASSERT_EQ(l.ordina(giocatore, std::string(r.campo), std::to_string(pezzi)), std::nullopt) << r.nome;
    }
}

TEST(QuadroLezione, LeRigheMostranoLeSquadreELeLoroCorse) {
    LezioneSeguita l(impostazioni(2, RitmoLezione::Libero, VistaLezione::Propria, esercizioDiProva("200", "casuali")));
    unisciti(l, {"Anna", "Bruno", "Carla", "Dario", "Elena"});
    ASSERT_EQ(l.quadro.righe().size(), 3u);
    const std::vector<std::vector<std::string>> giocatori = {{"Anna", "Bruno"}, {"Carla", "Dario"}, {"Elena"}};
    for (std::size_t s = 0; s < 3; ++s) {
        EXPECT_EQ(l.riga(s).squadra, s);
        EXPECT_EQ(l.riga(s).giocatori, giocatori[s]);
        EXPECT_EQ(l.riga(s).giorno, 0);
        EXPECT_EQ(l.riga(s).profitto, std::nullopt) << "no day played yet";
        EXPECT_EQ(l.riga(s).posizione, 1u);
    }

    l.semplice(Tipo::Inizia);
    for (int giorno = 1; giorno <= 12; ++giorno) {
        // In the free pace no operation of the teacher closes a day: the orders do, team by team,
        // so twelve rounds of them take the three teams to day 12.
        for (std::size_t g = 0; g < 5; ++g) ordiniDelGiorno(l, g, giorno);
    }
    for (std::size_t s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        const TRigaSquadra& r = l.riga(s);
        const TStatoSimulazione& stato = l.squadra(s).stato();
        EXPECT_EQ(r.giorno, 12);
        ASSERT_TRUE(r.profitto);
        EXPECT_EQ(r.profitto, profittoEsatto(stato));
        EXPECT_EQ(TestoProfitto(*r.profitto), stato.Profitto.str());
        const std::vector<TGiornoRegistro> giorni = giorniDi(l.giornale(s));
        EXPECT_EQ(registroCsv(l.quadro.giorni(s)), registroCsv(giorni));
        const TIndicatori i = calcolaIndicatori(giorni);
        // Two empty optionals compare equal, so both indicators must exist before the checks below
        // can show that the row was filled in.
        ASSERT_TRUE(i.livelloServizioTotale && i.effettoFrusta);
        EXPECT_EQ(r.livelloServizio, i.livelloServizioTotale);
        EXPECT_EQ(r.venditePerse, i.venditePerseTotali);
        EXPECT_EQ(r.effettoFrusta, i.effettoFrusta);
        EXPECT_EQ(r.posizione, l.lezione.posizione(s));
    }
    // The warehouse's orders grow with the player's number, so teams 0 and 1 order different
    // amounts. Equal profits here would suggest that both rows show the same run.
    EXPECT_NE(l.riga(0).profitto, l.riga(1).profitto);
}

struct CasoAttesa {
    const char* nome;
    TImpostazioniLezione impostazioni;
    std::function<void(Lezione&)> gioca;
    std::vector<std::string> attese;  ///< each team's
};

// GoogleTest finds this function through the argument's namespace and prints the case by its name;
// without it a failure would show the bytes of the struct.
void PrintTo(const CasoAttesa& c, std::ostream* os) { *os << c.nome; }

class Attese : public testing::TestWithParam<CasoAttesa> {};

TEST_P(Attese, LAttesaDiceChiODoveAspettaLaSquadra) {
    const CasoAttesa& c = GetParam();
    LezioneSeguita l(c.impostazioni);
    c.gioca(l);
    std::vector<std::string> attese;
    for (const TRigaSquadra& r : l.quadro.righe()) {
        attese.push_back(r.attesa);
        // A team waits for its players exactly when the words name some.
        const bool nomi =
            !std::set<std::string>{"inizio", "pausa", "finita", "docente", "giocatori"}.contains(r.attesa);
        EXPECT_EQ(r.attendeGiocatori, nomi) << r.attesa;
    }
    EXPECT_EQ(attese, c.attese);
}

TImpostazioniLezione insieme() { return impostazioni(1, RitmoLezione::Insieme); }

INSTANTIATE_TEST_SUITE_P(
    QuadroLezione, Attese,
    testing::Values(CasoAttesa{"PrimaDellInizio",
                               impostazioni(4),
                               [](Lezione& l) {
                                   unisciti(l, {"Anna", "Luca"});
                               },
                               {"inizio"}},
                    CasoAttesa{"UnGiocatoreConPiuRuoliLiElencaTutti",
                               impostazioni(2),
                               [](Lezione& l) {
                                   unisciti(l, {"Anna", "Luca"});
                                   l.semplice(Tipo::Inizia);
                                   ASSERT_EQ(l.ordina(1, "ordine_N3", "5"), std::nullopt);
                               },
                               {"Anna (M), Luca (N1, N2)"}},
                    CasoAttesa{"IRuoliVacantiNonSonoElencati",
                               impostazioni(4),
                               [](Lezione& l) {
                                   unisciti(l, {"Anna", "Luca", "Marta"});
                                   l.semplice(Tipo::Inizia);
                                   ASSERT_EQ(l.fa({.tipo = Tipo::Lascia, .giocatore = 2}), std::nullopt);
                                   ASSERT_EQ(l.ordina(0, "ordine_M", "5"), std::nullopt);
                               },
                               {"Luca (N1)"}},
                    CasoAttesa{"InsiemeConTuttiGliOrdiniAspettaIlDocente",
                               insieme(),
                               [](Lezione& l) {
                                   unisciti(l, {"Anna", "Bruno"});
                                   l.semplice(Tipo::Inizia);
                                   for (const TRuolo& r : ruoli)
                                       ASSERT_EQ(l.ordina(0, std::string(r.campo), "1"), std::nullopt);
                               },
                               {"docente", "Bruno (M, N1, N2, N3)"}},
                    CasoAttesa{"InPausa",
                               insieme(),
                               [](Lezione& l) {
                                   unisciti(l, {"Anna"});
                                   l.semplice(Tipo::Inizia);
                                   l.semplice(Tipo::Pausa);
                               },
                               {"pausa"}},
                    CasoAttesa{"LaCorsaFinita",
                               impostazioni(1, RitmoLezione::Libero, VistaLezione::Propria, esercizioDiProva("2")),
                               [](Lezione& l) {
                                   unisciti(l, {"Anna", "Bruno"});
                                   l.semplice(Tipo::Inizia);
                                   for (int giorno = 1; giorno <= 2; ++giorno) ordiniDelGiorno(l, 0, giorno);
                               },
                               {"finita", "Bruno (M, N1, N2, N3)"}},
                    CasoAttesa{"LaLezioneFinita",
                               insieme(),
                               [](Lezione& l) {
                                   unisciti(l, {"Anna"});
                                   l.semplice(Tipo::Inizia);
                                   l.semplice(Tipo::Termina);
                               },
                               {"finita"}},
                    CasoAttesa{"SenzaGiocatoriNelRitmoLibero",
                               impostazioni(4),
                               [](Lezione& l) {
                                   unisciti(l, {"Anna"});
                                   l.semplice(Tipo::Inizia);
                                   ASSERT_EQ(l.fa({.tipo = Tipo::Lascia, .giocatore = 0}), std::nullopt);
                               },
                               {"giocatori"}}),
    [](const auto& info) { return std::string(info.param.nome); });

/// A lesson of some days with players joining, leaving and moved, in either
/// pace: followed change by change, its view is the one built at once.
class Incrementale : public testing::TestWithParam<RitmoLezione> {};

TEST_P(Incrementale, SeguireOgniModificaDaLoStessoQuadroCheFarloInUnaVolta) {
    LezioneSeguita l(impostazioni(2, GetParam(), VistaLezione::Propria, esercizioDiProva("200", "casuali")));
    // The callback of LezioneSeguita is copied before it is replaced, because the new one must
    // call it first. Without that call l.quadro would stop following the lesson, and the
    // comparison would fail through the test's own doing.
    const auto seguita = l.dopoOgniOperazione;
    int confronti = 0;
    l.dopoOgniOperazione = [&] {
        seguita();
        TQuadroLezione nuovo;
        nuovo.aggiorna(l.lezione);
        // A failure returns from the lambda alone, before the count goes up. The number printed is
        // that of the operations done so far, which points to the one after which the two views
        // parted.
        ASSERT_EQ(l.quadro.righe(), nuovo.righe()) << l.fatte.size();
        EXPECT_EQ(l.quadro.classifica(), nuovo.classifica());
        for (std::size_t s = 0; s < l.lezione.squadre(); ++s)
            EXPECT_EQ(registroCsv(l.quadro.giorni(s)), registroCsv(nuovo.giorni(s))) << s;
        ++confronti;
    };
    unisciti(l, {"Anna", "Bruno", "Carla"});
    l.semplice(Tipo::Inizia);
    for (int giorno = 1; giorno <= 10; ++giorno) {
        if (giorno == 3) l.unisciti("Dario");
        if (giorno == 5) {
            ASSERT_EQ(l.fa({.tipo = Tipo::Sposta, .giocatore = 2, .squadra = 2, .posto = 0}), std::nullopt);
        }
        if (giorno == 7) {
            ASSERT_EQ(l.fa({.tipo = Tipo::Lascia, .giocatore = 1}), std::nullopt);
        }
        for (std::size_t g = 0; g < l.lezione.giocatori().size(); ++g) {
            // A player who left keeps its number, so the later ones do not shift, but it holds no
            // role and is skipped.
            if (l.lezione.ruoliDi(g)) ordiniDelGiorno(l, g, giorno);
        }
        // Together, its orders in: the team waits for the teacher before and after.
        if (giorno == 8) {
            ASSERT_EQ(l.fa({.tipo = Tipo::Lascia, .giocatore = 3}), std::nullopt);
        }
        if (GetParam() == RitmoLezione::Insieme) l.semplice(Tipo::Giorno);
        // Each team gets the deadline of its next day. The result is not asserted: the operation
        // is here for the view to follow, whether the lesson accepts it or not.
        for (std::size_t s = 0; s < l.lezione.squadre(); ++s)
            l.fa(
                {.tipo = Tipo::Scadenza, .squadra = static_cast<std::int64_t>(s), .giorno = l.squadra(s).giorno() + 1});
    }
    EXPECT_EQ(l.lezione.squadre(), 3u);
    // Ten rounds of orders close ten days, so a day past 10 shows that deadlines closed some as
    // well.
    EXPECT_GT(l.squadra(0).giorno(), 10);
    // A callback that is not called, or that stops at its ASSERT, leaves this count low, so the
    // bound shows that the comparisons really ran to their end.
    EXPECT_GT(confronti, 60);
}

INSTANTIATE_TEST_SUITE_P(QuadroLezione, Incrementale, testing::Values(RitmoLezione::Libero, RitmoLezione::Insieme),
                         [](const auto& info) {
                             return std::string(info.param == RitmoLezione::Libero ? "Libero" : "Insieme");
                         });

TEST(QuadroLezione, LaClassificaVaPerProfittoEAPariMeritoPerSquadra) {
    LezioneSeguita l(insieme());
    unisciti(l, {"A", "B", "C", "D"});
    EXPECT_EQ(l.quadro.classifica(), (std::vector<std::size_t>{0, 1, 2, 3}));
    l.semplice(Tipo::Inizia);
    // In teams of one, players 1 and 3 are teams 1 and 3. They order the same 40 pieces for each
    // role while teams 0 and 2 order nothing, which gives two pairs of equal profits.
    for (const std::size_t g : {1, 3}) {
        for (const TRuolo& r : ruoli) ASSERT_EQ(l.ordina(g, std::string(r.campo), "40"), std::nullopt);
    }
    l.semplice(Tipo::Giorno);
    EXPECT_EQ(l.quadro.classifica(), (std::vector<std::size_t>{0, 2, 1, 3})) << "ordering costs: 1 and 3 earn less";
    for (std::size_t s = 0; s < 4; ++s) {
        // Teams with equal profits share a place, and the next place counts the teams ahead: 1, 3,
        // 1, 3 for teams 0 to 3, with no second place. The team number breaks the tie in
        // classifica(), not here.
        EXPECT_EQ(l.riga(s).posizione, s % 2 ? 3u : 1u) << s;
        EXPECT_EQ(l.riga(s).posizione, l.lezione.posizione(s)) << s;
    }
}

/// A comparison row as its texts, for a failed check to show.
std::vector<std::string> testi(const std::vector<TRigaConfronto>& righe) {
    std::vector<std::string> t;
    for (const TRigaConfronto& r : righe) {
        t.push_back(r.nome + ": " + r.utente + " | " + r.consigliere + " | " + r.differenza + " | " + r.giudizio);
    }
    return t;
}

TEST(QuadroLezione, OgniSquadraControIlConsigliereSulleStesseDomande) {
    // Team 0 plays its own orders; team 1 lost its only player, so the
    // advisor played its every day: it earned just what the advisor did.
    LezioneSeguita l(impostazioni(2, RitmoLezione::Insieme, VistaLezione::Propria, esercizioDiProva("200", "casuali")));
    unisciti(l, {"Anna", "Bruno", "Carla"});
    // Carla was alone in team 1. The team stays in the lesson without her, so the checks below can
    // still ask for its journal and its row.
    ASSERT_EQ(l.fa({.tipo = Tipo::Lascia, .giocatore = 2}), std::nullopt);
    l.semplice(Tipo::Inizia);
    for (int giorno = 1; giorno <= 15; ++giorno) {
        for (std::size_t g = 0; g < 2; ++g) ordiniDelGiorno(l, g, giorno);
        l.semplice(Tipo::Giorno);
    }
    for (std::size_t s = 0; s < 2; ++s) {
        SCOPED_TRACE(s);
        const std::vector<TGiornoRegistro> squadra = giorniDi(l.giornale(s));
        const std::vector<TGiornoRegistro> consigliere = registroDelConsigliere(l.giornale(s));
        // The expected table is built here from the team's journal, with the advisor's days
        // derived from that same journal, so both sides meet the same demands.
        EXPECT_EQ(testi(l.quadro.controConsigliere(s)), testi(confronta(squadra, consigliere)));
        const TSintesiConfronto sintesi = l.quadro.sintesiControConsigliere(s);
        EXPECT_EQ(sintesi.profitto, l.riga(s).profitto);
        EXPECT_EQ(sintesi.consigliere, profittoDi(importiDelRegistro(consigliere)));
        EXPECT_EQ(sintesi.differenza, differenzaEsatta(sintesi.profitto, sintesi.consigliere));
        EXPECT_EQ(sintesi.frase, fraseConfronto(importiDelRegistro(squadra), importiDelRegistro(consigliere)));
    }
    // Team 0 must show a real gap: otherwise a view that left the difference at its default of
    // zero would pass the check on team 1 as well.
    EXPECT_NE(l.quadro.sintesiControConsigliere(0).differenza, Currency{});
    const TSintesiConfronto soloConsigliere = l.quadro.sintesiControConsigliere(1);
    EXPECT_EQ(soloConsigliere.differenza, Currency{});
    EXPECT_EQ(soloConsigliere.frase, "Hai guadagnato quanto il consigliere.");
    for (const TRigaConfronto& r : l.quadro.controConsigliere(1)) EXPECT_EQ(r.utente, r.consigliere) << r.nome;
}

}  // namespace
}  // namespace sim
