// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson's rules, without network: joining, roles and views, the advisor
// for vacant roles, the timer, both paces, leaving, the end, the same
// operations giving the same lesson, and an exercise's scheduled change.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FinestreFinte.h"
#include "app/Gestori.h"
#include "app/lezione/Lezione.h"
#include "app/lezione/MotivoOrdine.h"
#include "app/lezione/VistaGiocatore.h"
#include "lezione/LezioneDiProva.h"
#include "model/analisi/Registro.h"
#include "model/corsa/Corsa.h"

namespace sim {
namespace {

using Tipo = TipoOperazioneLezione;

// Owned copies of the field names, in the view's order: comparing the result with a written list
// checks the order of the fields too, not just which ones are there.
std::vector<std::string> nomi(const std::vector<TTestoCampo>& v) {
    std::vector<std::string> n;
    for (const auto& c : v) n.emplace_back(c.campo);
    return n;
}

// One way of filling the teams. Both lists are indexed by player number, so each needs at least
// `giocatori` entries, in the order of joining.
struct CasoPosti {
    int dimensione;
    int giocatori;
    std::vector<std::vector<std::string_view>> campi;  ///< each player's order fields
    std::vector<std::size_t> squadre;                  ///< each player's team
};

class Posti : public testing::TestWithParam<CasoPosti> {};

// The checks start only after everyone has joined, so they also show that a later arrival leaves
// the earlier players where they were. With teams of 2, the first player gets the warehouse, the
// second all three shops together, and the third finds team 0 full and opens team 1 as its
// warehouse.
TEST_P(Posti, IGiocatoriPrendonoIlPrimoPostoLiberoNellOrdineMN1N2N3) {
    const CasoPosti& c = GetParam();
    Lezione l(impostazioni(c.dimensione));
    for (int i = 0; i < c.giocatori; ++i) l.unisciti("G" + std::to_string(i));
    for (int i = 0; i < c.giocatori; ++i) {
        EXPECT_EQ(campiDi(l.lezione.ruoliDi(i)), c.campi[i]) << i;
        EXPECT_EQ(l.lezione.giocatori()[i].squadra, c.squadre[i]) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lezione, Posti,
    testing::Values(
        CasoPosti{
            1,
            2,
            {{"ordine_M", "ordine_N1", "ordine_N2", "ordine_N3"}, {"ordine_M", "ordine_N1", "ordine_N2", "ordine_N3"}},
            {0, 1}},
        CasoPosti{2, 3, {{"ordine_M"}, {"ordine_N1", "ordine_N2", "ordine_N3"}, {"ordine_M"}}, {0, 0, 1}},
        CasoPosti{4, 5, {{"ordine_M"}, {"ordine_N1"}, {"ordine_N2"}, {"ordine_N3"}, {"ordine_M"}}, {0, 0, 0, 0, 1}}));

// Places follow the order of joining, so in a team of 4 player 0 is the warehouse, player 2 the
// second shop and player 3 the third. The lesson is not started here: a view must be complete
// before the first day too.
TEST(Lezione, OgniRuoloVedeIlSuoSitoEInVistaTuttaOgniQuantita) {
    Lezione l(impostazioni(4));
    for (int i = 0; i < 4; ++i) l.unisciti("G");
    EXPECT_EQ(nomi(vistaPer(l.lezione, 0).quantita),
              (std::vector<std::string>{"giorno", "Profitto", "Qm_M", "MenuGEN.Pos_M", "inv_M", "gg_M",
                                        "MenuGEN.Viaggio_M", "Ord_M", "Mant_M"}));
    EXPECT_EQ(nomi(vistaPer(l.lezione, 2).quantita),
              (std::vector<std::string>{"giorno", "Profitto", "Qm_N", "MenuGEN.Pos_N2", "inv_N2", "gg_N2",
                                        "MenuGEN.viaggio_N", "Ven_N2", "Ric_N2", "Acq_N2", "Ord_N2", "Mant_N2"}));
    // The warehouse is the exception in the own-site view: it sees the last orders of the three
    // shops as well as its own, while a shop sees just its own.
    EXPECT_EQ(nomi(vistaPer(l.lezione, 0).ultimiOrdini),
              (std::vector<std::string>{"ordine_M", "ordine_N1", "ordine_N2", "ordine_N3"}));
    EXPECT_EQ(nomi(vistaPer(l.lezione, 3).ultimiOrdini), (std::vector<std::string>{"ordine_N3"}));

    // In the full view the role no longer matters: player 1, the first shop, gets as many
    // quantities as there are state fields and all four last orders.
    Lezione tutta(impostazioni(4, RitmoLezione::Libero, VistaLezione::Tutta));
    tutta.unisciti("G");
    tutta.unisciti("H");
    EXPECT_EQ(vistaPer(tutta.lezione, 1).quantita.size(), campiStato.size());
    EXPECT_EQ(nomi(vistaPer(tutta.lezione, 1).ultimiOrdini).size(), 4u);
}

// Hiding an order's text does not hide that it was sent. With three players the third shop is
// vacant, so after the first shop's order the warehouse still sees nothing sent, yet the awaited
// fields shrink to its own and the second shop's. The vacant role is not waited for.
TEST(Lezione, InVistaPropriaSiVedonoSoloIPropriOrdiniInviati) {
    Lezione l(impostazioni(4));
    for (int i = 0; i < 3; ++i) l.unisciti("G");
    l.semplice(Tipo::Inizia);
    ASSERT_EQ(l.ordina(1, "ordine_N1", "12"), std::nullopt);
    EXPECT_TRUE(vistaPer(l.lezione, 0).inviati.empty());
    ASSERT_EQ(vistaPer(l.lezione, 1).inviati.size(), 1u);
    EXPECT_EQ(vistaPer(l.lezione, 1).inviati[0].testo, "12");
    EXPECT_EQ(vistaPer(l.lezione, 0).attesi, (std::vector<std::string_view>{"ordine_M", "ordine_N2"}));
}

// A request that must be refused, with the exact message expected. `inizia` tells whether the
// lesson is started first, because the same request can be refused for another reason before the
// start. `nome` becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
struct CasoRifiuto {
    const char* nome;
    TOperazioneLezione op;
    bool inizia;
    const char* motivo;
};

class Rifiuti : public testing::TestWithParam<CasoRifiuto> {};

// Two players in a team of 4: Anna is the warehouse, Bruno the first shop, and their tokens are t0
// and t1. Besides the message, the test looks at what a request applied by mistake would alter:
// the run's journal, the warehouse's sent order and the number of players.
TEST_P(Rifiuti, UnaRichiestaRifiutataNonCambiaNulla) {
    const CasoRifiuto& c = GetParam();
    Lezione l(impostazioni(4));
    l.unisciti("Anna");
    l.unisciti("Bruno");
    if (c.inizia) l.semplice(Tipo::Inizia);
    const auto prima = l.squadra(0).corsa().giornale().size();
    TOperazioneLezione op = c.op;
    EXPECT_EQ(l.fa(op), std::optional<std::string>(c.motivo));
    EXPECT_EQ(l.squadra(0).corsa().giornale().size(), prima);
    EXPECT_FALSE(l.squadra(0).inviato(ruoli[0]));
    EXPECT_EQ(l.lezione.giocatori().size(), 2u);
}

// The clock is left out because `fa` stamps it on every operation before checking it.
TOperazioneLezione ordine(std::int64_t g, std::int64_t giorno, std::string campo, std::string testo) {
    return {
        .tipo = Tipo::Ordine, .giocatore = g, .giorno = giorno, .campo = std::move(campo), .testo = std::move(testo)};
}

INSTANTIATE_TEST_SUITE_P(
    Lezione, Rifiuti,
    testing::Values(
        CasoRifiuto{"PrimaDellInizio", ordine(0, 1, "ordine_M", "5"), false, "La lezione non è ancora iniziata."},
        CasoRifiuto{"GiornoVecchio", ordine(0, 0, "ordine_M", "5"), true, "Si gioca il giorno 1."},
        CasoRifiuto{"GiornoFuturo", ordine(0, 2, "ordine_M", "5"), true, "Si gioca il giorno 1."},
        CasoRifiuto{"CampoNonTenuto", ordine(0, 1, "ordine_N1", "5"), true, "Il campo ordine_N1 non è tra i tuoi."},
        CasoRifiuto{"CampoNonDiOrdine", ordine(0, 1, "Profitto", "5"), true, "Il campo Profitto non è tra i tuoi."},
        CasoRifiuto{"TestoNonNumero",
                    ordine(0, 1, "ordine_M", "1,5"),
                    true,
                    "«1,5»: scrivi un numero intero di pezzi, senza virgola."},
        CasoRifiuto{"TestoVuoto", ordine(0, 1, "ordine_M", ""), true, "Scrivi un numero prima di inviare."},
        CasoRifiuto{"Negativo", ordine(0, 1, "ordine_M", "-3"), true, "«-3»: un ordine non può essere negativo."},
        CasoRifiuto{"GiocatoreSconosciuto", ordine(7, 1, "ordine_M", "5"), true, "Giocatore sconosciuto."},
        CasoRifiuto{"NomeVuoto",
                    {.tipo = Tipo::Unisciti, .testo = "x", .nome = ""},
                    true,
                    "Il nome va da 1 a 40 caratteri, senza caratteri di controllo."},
        CasoRifiuto{"NomeLungo",
                    {.tipo = Tipo::Unisciti, .testo = "x", .nome = std::string(41, 'a')},
                    true,
                    "Il nome va da 1 a 40 caratteri, senza caratteri di controllo."},
        CasoRifiuto{"NomeConControllo",
                    {.tipo = Tipo::Unisciti, .testo = "x", .nome = "a\nb"},
                    true,
                    "Il nome va da 1 a 40 caratteri, senza caratteri di controllo."},
        CasoRifiuto{"NomeNonUtf8",
                    {.tipo = Tipo::Unisciti, .testo = "x", .nome = "a\xC3"},
                    true,
                    "Il nome va da 1 a 40 caratteri, senza caratteri di controllo."},
        CasoRifiuto{
            "GettoneGiaDato", {.tipo = Tipo::Unisciti, .testo = "t0", .nome = "C"}, true, "Gettone non valido."},
        CasoRifiuto{"PostoOccupato",
                    {.tipo = Tipo::Sposta, .giocatore = 1, .squadra = 0, .posto = 0},
                    true,
                    "Il posto è già occupato."},
        CasoRifiuto{"SquadraOltre",
                    {.tipo = Tipo::Sposta, .giocatore = 1, .squadra = 2, .posto = 0},
                    true,
                    "Squadra sconosciuta."},
        CasoRifiuto{"GiornoInRitmoLibero", {.tipo = Tipo::Giorno}, true, "Nel ritmo libero ogni squadra gioca da sé."},
        CasoRifiuto{"ScadenzaVecchia",
                    {.tipo = Tipo::Scadenza, .squadra = 0, .giorno = 0},
                    true,
                    "Il giorno è già stato giocato."},
        CasoRifiuto{"RiprendiSenzaPausa", {.tipo = Tipo::Riprendi}, true, "La lezione non è in pausa."},
        CasoRifiuto{"RientraChiNonEAssente",
                    {.tipo = Tipo::Rientra, .giocatore = 0},
                    true,
                    "Il giocatore non è assente."},
        CasoRifiuto{"AssenteSconosciuto", {.tipo = Tipo::Assente, .giocatore = 5}, true, "Giocatore sconosciuto."},
        CasoRifiuto{"TimerNegativo", {.tipo = Tipo::Timer, .giorno = -1}, true, "Il tempo va da 0 a 86400 secondi."},
        CasoRifiuto{
            "TimerDiDueGiorni", {.tipo = Tipo::Timer, .giorno = 172800}, true, "Il tempo va da 0 a 86400 secondi."}),
    [](const auto& info) { return std::string(info.param.nome); });

struct CasoMotivo {
    const char* scritto;
    const char* motivo;  ///< none: the main window plays it
};

class MotiviDegliOrdini : public testing::TestWithParam<CasoMotivo> {};

TEST_P(MotiviDegliOrdini, InParoleDiUnoStudente) {
    const auto m = motivoOrdineRifiutato(GetParam().scritto);
    EXPECT_EQ(m, GetParam().motivo ? std::optional<std::string>(GetParam().motivo) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Lezione, MotiviDegliOrdini,
    testing::Values(CasoMotivo{"abc", "«abc» non è un numero intero."},
                    CasoMotivo{"1,5", "«1,5»: scrivi un numero intero di pezzi, senza virgola."},
                    CasoMotivo{"1.000", "«1.000»: scrivi un numero intero di pezzi, senza punto."},
                    CasoMotivo{"-3", "«-3»: un ordine non può essere negativo."},
                    CasoMotivo{"123456789012345678901234567890",
                               "«12345678901234567890…»: il numero è troppo grande per un ordine."},
                    CasoMotivo{"", "Scrivi un numero prima di inviare."},
                    CasoMotivo{"   ", "Scrivi un numero prima di inviare."},
                    CasoMotivo{"1e3", "«1e3» non è un numero intero."},
                    CasoMotivo{"\xF0\x9F\x98\x80", "«\xF0\x9F\x98\x80» non è un numero intero."},
                    CasoMotivo{"\xEF\xBC\x91", "«\xEF\xBC\x91» non è un numero intero."},
                    CasoMotivo{"\t12", "«\t12» non è un numero intero."},
                    CasoMotivo{"7 ", "«7 »: togli gli spazi dopo il numero."},
                    CasoMotivo{"12", nullptr}, CasoMotivo{" 6", nullptr}, CasoMotivo{"0", nullptr},
                    CasoMotivo{"$A", nullptr}));

TEST(Lezione, UnAssenteLasciaIlPostoAlConsigliereFinCheRientra) {
    Lezione l(impostazioni(2));
    l.unisciti("Anna");
    l.unisciti("Bruno");
    l.semplice(Tipo::Inizia);
    ASSERT_EQ(l.ordina(0, "ordine_M", "30"), std::nullopt);
    EXPECT_EQ(l.lezione.attesi(0), 0b1110u);
    ASSERT_EQ(l.fa({.tipo = Tipo::Assente, .giocatore = 1}), std::nullopt);
    EXPECT_EQ(l.squadra(0).giorno(), 1) << "the shops were all the day waited for";
    EXPECT_EQ(l.lezione.vacanti(0), 0b1110u);
    EXPECT_EQ(l.fa({.tipo = Tipo::Assente, .giocatore = 1}), "Il giocatore è già assente.");
    ASSERT_EQ(l.ordina(0, "ordine_M", "30"), std::nullopt);
    EXPECT_EQ(l.squadra(0).giorno(), 2);
    ASSERT_EQ(l.fa({.tipo = Tipo::Rientra, .giocatore = 1}), std::nullopt);
    ASSERT_EQ(l.ordina(0, "ordine_M", "30"), std::nullopt);
    EXPECT_EQ(l.squadra(0).giorno(), 2) << "back, the shops are awaited again";
    EXPECT_EQ(l.lezione.giocatori()[0].ultimoOrdine->giorno, 3);
}

TEST(Lezione, IPostiContanoChiCeOra) {
    TImpostazioniLezione i = impostazioni(4);
    i.posti = 2;
    Lezione l(std::move(i));
    l.unisciti("Anna");
    l.unisciti("Bruno");
    EXPECT_EQ(l.fa({.tipo = Tipo::Unisciti, .testo = "x", .nome = "Carla"}), "La lezione è al completo.");
    ASSERT_EQ(l.fa({.tipo = Tipo::Lascia, .giocatore = 0}), std::nullopt);
    l.unisciti("Carla");
    EXPECT_EQ(l.lezione.attivi(), 2u);
}

// The limit counts characters, not bytes: forty of these letters take 80 bytes in UTF-8 and must
// still pass.
TEST(Lezione, UnNomeDiQuarantaCaratteriAccentatiEAmmesso) {
    Lezione l(impostazioni(4));
    std::string nome;
    for (int i = 0; i < 40; ++i) nome += "è";
    l.unisciti(nome);
    EXPECT_EQ(l.lezione.giocatori()[0].nome, nome);
}

// Only the ends are trimmed and only the case is ignored. A space inside the code or a missing
// last letter still makes it wrong.
TEST(Lezione, IlCodiceIgnoraMaiuscoleESpaziAttorno) {
    TLezione l(impostazioni(4));
    EXPECT_TRUE(l.codiceGiusto(" k7q2xz\t"));
    EXPECT_FALSE(l.codiceGiusto("K7Q2X"));
    EXPECT_FALSE(l.codiceGiusto("K7 Q2XZ"));
}

/// The team's run played as a student plays it in the main window.
TEST(Lezione, UnaSquadraDiQuattroGiocaComeLaFinestraPrincipale) {
    Lezione l(impostazioni(4));
    for (int i = 0; i < 4; ++i) l.unisciti("G");
    l.semplice(Tipo::Inizia);

    TCorsa corsa;
    FinestreFinte finestre;
    TGestori gestori(corsa, finestre);
    finestre.mentreDatiAperto = [&] { gestori.confermaClick(); };
    gestori.iniziaEsercizio(l.lezione.impostazioni().esercizio);

    for (int giorno = 1; giorno <= 10; ++giorno) {
        const std::string t[] = {std::to_string(150 + giorno), std::to_string(giorno % 3 * 10), "$F", " 7"};
        for (std::size_t r = 0; r < 4; ++r) {
            EXPECT_EQ(l.squadra(0).giorno(), giorno - 1);
            ASSERT_EQ(l.ordina(r, std::string(ruoli[r].campo), t[r]), std::nullopt);
            gestori.testoDigitato(ruoli[r].ordine, t[r]);
        }
        gestori.calcoloClick();
    }
    EXPECT_EQ(l.squadra(0).giorno(), 10);
    for (const TCampoStato& c : campiStato)
        EXPECT_EQ(l.squadra(0).stato().*c.testo, corsa.sim.stato.*c.testo) << c.nome;
    EXPECT_EQ(l.squadra(0).ultimoOrdine(ruoli[2]), "$F");
}

TEST(Lezione, IRuoliVacantiPrendonoLOrdineDelConsigliere) {
    Lezione l(impostazioni(4));
    l.unisciti("Solo");  // the warehouse; the shops are the advisor's
    l.semplice(Tipo::Inizia);

    TCorsa corsa;
    impostaEsercizio(corsa.sim, l.lezione.impostazioni().esercizio);
    corsa.conferma();
    FinestreFinte finestre;
    for (int giorno = 1; giorno <= 30; ++giorno) {
        ASSERT_EQ(l.ordina(0, "ordine_M", "100"), std::nullopt);  // plays at once: no one else to wait for
        corsa.suggerimento();
        corsa.sim.stato.ordine_M = "100";
        corsa.passo(finestre);
    }
    for (const TCampoStato& c : campiStato)
        EXPECT_EQ(l.squadra(0).stato().*c.testo, corsa.sim.stato.*c.testo) << c.nome;
}

// Two kinds of missing order meet here. The first shop has a player who sent nothing, so the day
// waits, and when time runs out that order counts as 0. The other two shops are vacant and never
// hold the day back.
TEST(Lezione, AllaScadenzaIRuoliMancantiOrdinanoZero) {
    Lezione l(impostazioni(4));
    l.unisciti("A");
    l.unisciti("B");
    l.semplice(Tipo::Inizia);
    ASSERT_EQ(l.ordina(0, "ordine_M", "300"), std::nullopt);
    EXPECT_EQ(l.squadra(0).giorno(), 0);  // waits for the shop
    ASSERT_EQ(l.fa({.tipo = Tipo::Scadenza, .squadra = 0, .giorno = 1}), std::nullopt);
    EXPECT_EQ(l.squadra(0).giorno(), 1);
    EXPECT_EQ(l.squadra(0).ultimoOrdine(ruoli[0]), "300");
    EXPECT_EQ(l.squadra(0).ultimoOrdine(ruoli[1]), "0");
    // An expiry names the day it was set for. The same one arriving again, after day 1 is played,
    // is refused and does not cut day 2 short.
    EXPECT_EQ(l.fa({.tipo = Tipo::Scadenza, .squadra = 0, .giorno = 1}), "Il giorno è già stato giocato.");
}

TEST(Lezione, InsiemeIlDocenteGiocaIlGiornoPerTutteLeSquadre) {
    Lezione l(impostazioni(2, RitmoLezione::Insieme));
    for (int i = 0; i < 3; ++i) l.unisciti("G");  // team 0 full, team 1 with its warehouse only
    l.semplice(Tipo::Inizia);
    // Player 1 holds all three shops of team 0 but sends one order of three, so the other two stay
    // awaited. Team 1 sends nothing at all.
    ASSERT_EQ(l.ordina(0, "ordine_M", "200"), std::nullopt);
    ASSERT_EQ(l.ordina(1, "ordine_N2", "9"), std::nullopt);
    EXPECT_EQ(l.squadra(0).giorno(), 0);
    EXPECT_EQ(vistaPer(l.lezione, 0).attesi, (std::vector<std::string_view>{"ordine_N1", "ordine_N3"}));
    // One operation plays one day for both teams, whatever is missing: the two shops without an
    // order and the silent warehouse of team 1 get 0, and the 9 already sent is kept.
    l.semplice(Tipo::Giorno);
    EXPECT_EQ(l.squadra(0).giorno(), 1);
    EXPECT_EQ(l.squadra(1).giorno(), 1);
    EXPECT_EQ(l.squadra(0).ultimoOrdine(ruoli[1]), "0");
    EXPECT_EQ(l.squadra(0).ultimoOrdine(ruoli[2]), "9");
    EXPECT_EQ(l.squadra(1).ultimoOrdine(ruoli[0]), "0");
    // A pause stops the teacher's day as well as the players' orders, and the views carry it so
    // that players can be told.
    l.semplice(Tipo::Pausa);
    EXPECT_EQ(l.fa({.tipo = Tipo::Giorno}), "La lezione è in pausa.");
    EXPECT_EQ(l.ordina(0, "ordine_M", "1"), "La lezione è in pausa.");
    EXPECT_TRUE(vistaPer(l.lezione, 0).pausa);
}

TEST(Lezione, ChiEsceLasciaIlPostoAlConsigliereEAlProssimoCheEntra) {
    Lezione l(impostazioni(4));
    l.unisciti("A");
    l.unisciti("B");
    l.semplice(Tipo::Inizia);
    ASSERT_EQ(l.ordina(0, "ordine_M", "50"), std::nullopt);
    EXPECT_EQ(l.squadra(0).giorno(), 0);
    // B was the only one the day waited for. Leaving makes the role vacant, so the day is played
    // within this same operation, without another order from A.
    ASSERT_EQ(l.fa({.tipo = Tipo::Lascia, .giocatore = 1}), std::nullopt);
    EXPECT_EQ(l.squadra(0).giorno(), 1) << "B's shop is the advisor's now: the day is played";
    // The token stops working and the roles are gone, but the player's entry keeps its index: the
    // numbers of the others do not shift, and the next player gets index 2 and token t2.
    EXPECT_EQ(l.lezione.giocatoreDelToken("t1"), std::nullopt);
    EXPECT_EQ(l.lezione.ruoliDi(1), 0u);
    // The day is given explicitly so that the helper does not have to look up the team of a player
    // who has left.
    EXPECT_EQ(l.ordina(1, "ordine_N1", "5", 2), "Giocatore sconosciuto.");
    const std::size_t c = l.unisciti("C");
    EXPECT_EQ(campiDi(l.lezione.ruoliDi(c)), (std::vector<std::string_view>{"ordine_N1"}));
    EXPECT_EQ(l.lezione.giocatoreDelToken("t2"), c);
}

// With everyone gone no role is left to wait for, yet the day must not be played: otherwise the
// advisor would go on with the run alone.
TEST(Lezione, UnaSquadraSenzaGiocatoriAspetta) {
    Lezione l(impostazioni(4));
    l.unisciti("A");
    l.semplice(Tipo::Inizia);
    ASSERT_EQ(l.fa({.tipo = Tipo::Lascia, .giocatore = 0}), std::nullopt);
    EXPECT_EQ(l.squadra(0).giorno(), 0);
}

TEST(Lezione, IlDocenteSpostaUnGiocatoreInUnaNuovaSquadra) {
    Lezione l(impostazioni(4));
    l.unisciti("A");
    l.unisciti("B");
    // Team 1 does not exist yet: moving a player to the number just after the last team opens it.
    // Place 3 in a team of 4 is the third shop.
    ASSERT_EQ(l.fa({.tipo = Tipo::Sposta, .giocatore = 1, .squadra = 1, .posto = 3}), std::nullopt);
    EXPECT_EQ(l.lezione.squadre(), 2u);
    EXPECT_EQ(campiDi(l.lezione.ruoliDi(1)), (std::vector<std::string_view>{"ordine_N3"}));
    // Roles are bits, the warehouse lowest: only A's bit 0 is taken in team 0, so the three shops'
    // bits are vacant, including the one B left.
    EXPECT_EQ(l.lezione.vacanti(0), 0b1110u);
}

// Teams of 1, so A and B play separate runs of 3 days. A finishes while B has not begun, which
// shows that the end of a run concerns its team alone, and the end of the lesson everyone.
TEST(Lezione, LaCorsaFiniscePerLaSquadraEPoiLaLezionePerTutti) {
    Lezione l(impostazioni(1, RitmoLezione::Libero, VistaLezione::Propria, esercizioDiProva("3")));
    l.unisciti("A");
    l.unisciti("B");
    l.semplice(Tipo::Inizia);
    for (int giorno = 1; giorno <= 3; ++giorno) {
        for (const TRuolo& r : ruoli) ASSERT_EQ(l.ordina(0, std::string(r.campo), "0"), std::nullopt);
    }
    EXPECT_TRUE(l.squadra(0).finita());
    EXPECT_EQ(l.lezione.attesi(0), 0u);
    EXPECT_FALSE(l.squadra(1).finita());
    // Day 4 is the one that would come next, so the refusal is due to the finished run and not to
    // a wrong day.
    EXPECT_EQ(l.ordina(0, "ordine_M", "1", 4), "La corsa della squadra è finita.");
    l.semplice(Tipo::Termina);
    EXPECT_EQ(l.lezione.fase(), FaseLezione::Finita);
    EXPECT_EQ(l.ordina(1, "ordine_M", "1"), "La lezione è finita.");
    EXPECT_EQ(l.fa({.tipo = Tipo::Unisciti, .testo = "z", .nome = "Z"}), "La lezione è finita.");
}

TEST(Lezione, LeStesseOperazioniDannoLaStessaLezioneAncheConLaDomandaCasuale) {
    Lezione l(impostazioni(2, RitmoLezione::Libero, VistaLezione::Propria, esercizioDiProva("200", "casuali")));
    for (int i = 0; i < 5; ++i) l.unisciti("G");
    l.semplice(Tipo::Inizia);
    for (int giorno = 1; giorno <= 8; ++giorno) {
        l.ordina(0, "ordine_M", std::to_string(giorno * 40));
        l.ordina(1, "ordine_N1", "10");
        l.ordina(1, "ordine_N2", "x");  // refused, not recorded
        l.ordina(1, "ordine_N2", "11");
        l.ordina(1, "ordine_N3", "12");
        l.ordina(2, "ordine_M", "70");
        l.fa({.tipo = Tipo::Scadenza, .squadra = 1, .giorno = giorno});
        if (giorno == 4) l.fa({.tipo = Tipo::Lascia, .giocatore = 4});
        if (giorno == 2) l.fa({.tipo = Tipo::Assente, .giocatore = 1});
        if (giorno == 5) l.fa({.tipo = Tipo::Rientra, .giocatore = 1});
        if (giorno == 6) l.fa({.tipo = Tipo::Timer, .giorno = 45});
    }
    TLezione copia(l.lezione.impostazioni());
    for (const TOperazioneLezione& op : l.fatte) {
        ASSERT_EQ(copia.rifiuto(op), std::nullopt);
        copia.applica(op);
    }
    ASSERT_EQ(copia.squadre(), l.lezione.squadre());
    for (std::size_t s = 0; s < copia.squadre(); ++s) {
        EXPECT_EQ(copia.squadra(s).giorno(), s < 2 ? 8 : 0) << "the third team lost its only player";
        for (const TCampoStato& c : campiStato)
            EXPECT_EQ(copia.squadra(s).stato().*c.testo, l.squadra(s).stato().*c.testo) << c.nome;
    }
    EXPECT_NE(l.squadra(0).stato().Profitto, l.squadra(1).stato().Profitto) << "each team seeded by its own clock";
    EXPECT_EQ(copia.timer(), 45);
    EXPECT_FALSE(copia.giocatori()[1].assente);
}

/// The classic scenario: the demand ceiling steps from 4 to 8 on day 40, told on the day.
TEST(Lezione, IlGradinoDellaDomandaArrivaAOgniSquadraIlGiorno40) {
    TEsercizio e = esercizioDiProva("45");
    e.parametri.venditemax = "4";
    e.calendario = TCalendario({{40, *campoProgrammabile("Dati.venditemax"), "8", Annuncio::Giorno}});
    Lezione l(impostazioni(1, RitmoLezione::Libero, VistaLezione::Propria, e));
    l.unisciti("A");
    l.unisciti("B");
    l.semplice(Tipo::Inizia);
    for (int giorno = 1; giorno <= 45; ++giorno) {
        for (std::size_t g = 0; g < 2; ++g) {
            for (const TRuolo& r : ruoli) ASSERT_EQ(l.ordina(g, std::string(r.campo), "3"), std::nullopt);
            ASSERT_EQ(l.squadra(g).giorno(), giorno);
            // Told while the team sees the day played with the change, and only then.
            EXPECT_EQ(avvisoDellaSquadra(l.lezione, g), giorno == 40 ? "Da oggi la domanda massima è 8." : "")
                << "giorno " << giorno;
        }
    }
    // Each team's journal plays the change on day 40 (its demands and files: aula_test.py).
    for (std::size_t g = 0; g < 2; ++g) {
        TRegistro registro;
        ASSERT_EQ(registro.aggiorna(l.squadra(g).corsa().giornale()), std::nullopt);
        ASSERT_EQ(registro.giorni().size(), 45u);
        for (const TGiornoRegistro& d : registro.giorni())
            EXPECT_EQ(d.cambio, d.giorno == 40 ? "V. max = 8" : "") << "squadra " << g << ", giorno " << d.giorno;
    }
}

// Teams 0 and 2 send nothing and play the same day with zero orders, so their profits are equal
// and they share first place. Team 1, which ordered 40 everywhere, earns less and comes third, not
// second: a shared place uses up the one after it.
TEST(Lezione, LaPosizioneSegueIlProfittoEDividePariMerito) {
    Lezione l(impostazioni(1, RitmoLezione::Insieme));
    for (int i = 0; i < 3; ++i) l.unisciti("G");
    l.semplice(Tipo::Inizia);
    for (const TRuolo& r : ruoli) l.ordina(1, std::string(r.campo), "40");
    l.semplice(Tipo::Giorno);
    EXPECT_EQ(l.lezione.posizione(0), 1u);
    EXPECT_EQ(l.lezione.posizione(2), 1u);
    EXPECT_EQ(l.lezione.posizione(1), 3u);
}

}  // namespace
}  // namespace sim
