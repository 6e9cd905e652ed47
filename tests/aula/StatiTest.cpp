// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The host's states made of kept parts are, after every operation of a
// lesson and for every player, the very bytes of a state built afresh: days
// played, orders sent, players joining, leaving, moved, absent and back,
// pauses, time running out, the end; in both views.

#include <gtest/gtest.h>

#include "aula/Messaggi.h"
#include "aula/Stati.h"
#include "lezione/LezioneDiProva.h"

namespace sim {
namespace {

using Tipo = TipoOperazioneLezione;

class Stati : public ::testing::TestWithParam<VistaLezione> {};

TEST_P(Stati, UgualiAQuelliFattiDaCapo) {
    Lezione l(impostazioni(2, RitmoLezione::Libero, GetParam()));
    TStati stati;
    std::size_t confronti = 0;
    l.dopoOgniOperazione = [&] {
        for (std::size_t g = 0; g < l.lezione.giocatori().size(); ++g) {
            if (!l.lezione.giocatori()[g].attivo()) continue;
            for (const std::optional<int> scadenza : {std::optional<int>{}, std::optional<int>{7}}) {
                ASSERT_EQ(stati.stato(l.lezione, g, scadenza), messaggioState(l.lezione, g, scadenza))
                    << "player " << g << " after operation " << l.fatte.size();
                ++confronti;
            }
        }
    };
    for (const char* nome : {"Anna", "Bruno", "Carla", "Dario"}) l.unisciti(nome);
    l.semplice(Tipo::Inizia);
    for (int giorno = 0; giorno < 3; ++giorno) {
        ASSERT_EQ(l.ordina(0, "ordine_M", "40"), std::nullopt);
        for (const char* campo : {"ordine_N1", "ordine_N2", "ordine_N3"})
            ASSERT_EQ(l.ordina(1, campo, "7"), std::nullopt);
    }
    ASSERT_EQ(l.ordina(2, "ordine_M", "15"), std::nullopt);
    // Carla moves to the shops' place of a new team; Dario leaves, Elena takes his place.
    ASSERT_EQ(l.fa({.tipo = Tipo::Sposta, .giocatore = 2, .squadra = 2, .posto = 1}), std::nullopt);
    ASSERT_EQ(l.fa({.tipo = Tipo::Lascia, .giocatore = 3}), std::nullopt);
    l.unisciti("Elena");
    // Bruno goes away and comes back.
    ASSERT_EQ(l.fa({.tipo = Tipo::Assente, .giocatore = 1}), std::nullopt);
    ASSERT_EQ(l.ordina(0, "ordine_M", "12"), std::nullopt);
    ASSERT_EQ(l.fa({.tipo = Tipo::Rientra, .giocatore = 1}), std::nullopt);
    l.semplice(Tipo::Pausa);
    l.semplice(Tipo::Riprendi);
    ASSERT_EQ(l.fa({.tipo = Tipo::Scadenza, .squadra = 1, .giorno = l.squadra(1).giorno() + 1}), std::nullopt);
    ASSERT_EQ(l.ordina(0, "ordine_M", "0"), std::nullopt);
    l.semplice(Tipo::Termina);
    EXPECT_GT(confronti, 100u);
}

INSTANTIATE_TEST_SUITE_P(Viste, Stati, ::testing::Values(VistaLezione::Propria, VistaLezione::Tutta));

}  // namespace
}  // namespace sim
