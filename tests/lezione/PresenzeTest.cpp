// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Who played what in a lesson: each player's roles and days through
// absences, a removal and a move, the advisor's days, the same from the
// operations applied again, and the results on disk that say it: the class
// table with each team's players, every player of the lesson, and beside
// each team's run file who played it, the run still verified.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Cartella.h"
#include "app/Classe.h"
#include "app/lezione/ArchivioLezione.h"
#include "app/lezione/GiocatoriLezione.h"
#include "lezione/LezioneDiProva.h"

namespace sim {
namespace {

using Tipo = TipoOperazioneLezione;

void ordinaNegozi(Lezione& l, std::size_t g) {
    for (const char* campo : {"ordine_N1", "ordine_N2", "ordine_N3"}) ASSERT_EQ(l.ordina(g, campo, "5"), std::nullopt);
}

/// Teams of two. Team 1: Anna at the warehouse for 7 days; Bruno at the
/// shops for days 1-3 and 6, absent on days 4-5, removed before day 7.
/// Team 2: Carla at the warehouse; Dario at its shops, removed before the
/// start; Anna, moved there, at its shops on its day 3.
struct LezioneRaccontata : Lezione {
    LezioneRaccontata() : Lezione(impostazioni(2)) {
        for (const char* nome : {"Anna", "Bruno", "Carla", "Dario"}) unisciti(nome);
        EXPECT_EQ(fa({.tipo = Tipo::Rimuovi, .giocatore = 3}), std::nullopt);
        semplice(Tipo::Inizia);
        for (int giorno = 1; giorno <= 3; ++giorno) {
            EXPECT_EQ(ordina(0, "ordine_M", "20"), std::nullopt);
            ordinaNegozi(*this, 1);
        }
        for (int giorno = 1; giorno <= 2; ++giorno) EXPECT_EQ(ordina(2, "ordine_M", "20"), std::nullopt);
        EXPECT_EQ(fa({.tipo = Tipo::Assente, .giocatore = 1}), std::nullopt);
        for (int giorno = 4; giorno <= 5; ++giorno) EXPECT_EQ(ordina(0, "ordine_M", "20"), std::nullopt);
        EXPECT_EQ(fa({.tipo = Tipo::Rientra, .giocatore = 1}), std::nullopt);
        EXPECT_EQ(ordina(0, "ordine_M", "20"), std::nullopt);
        ordinaNegozi(*this, 1);
        EXPECT_EQ(fa({.tipo = Tipo::Rimuovi, .giocatore = 1}), std::nullopt);
        EXPECT_EQ(ordina(0, "ordine_M", "20"), std::nullopt);
        EXPECT_EQ(fa({.tipo = Tipo::Sposta, .giocatore = 0, .squadra = 1, .posto = 1}), std::nullopt);
        EXPECT_EQ(ordina(2, "ordine_M", "20"), std::nullopt);
        ordinaNegozi(*this, 0);
    }
};

TEST(Presenze, OgniRuoloHaIsuoiGiorniTraGiocatoriEConsigliere) {
    const LezioneRaccontata l;
    ASSERT_EQ(l.squadra(0).giorno(), 7);
    ASSERT_EQ(l.squadra(1).giorno(), 3);
    const TPresenzeLezione& p = l.lezione.presenze();
    for (std::size_t s = 0; s < 2; ++s) {
        for (std::size_t r = 0; r < ruoli.size(); ++r) {
            std::int32_t giorni = p.consigliere(s)[r];
            for (std::size_t g : p.giocatoriDi(s)) giorni += p.presenza(g, s)->giorni[r];
            EXPECT_EQ(giorni, l.squadra(s).giorno()) << "squadra " << s << ", " << ruoli[r].nome;
        }
    }
    EXPECT_EQ(p.giocatoriDi(1), (std::vector<std::size_t>{2, 3, 0}));
    const TStoriaGiocatore &anna = p.giocatore(0), &bruno = p.giocatore(1);
    EXPECT_EQ(anna.giorni, 8);
    EXPECT_EQ(anna.ordini, 10);
    EXPECT_EQ(anna.squadre.size(), 2u);
    EXPECT_EQ(bruno.giorni, 4);
    EXPECT_EQ(bruno.giorniAssente, 2);
    EXPECT_EQ(bruno.assenze, 1);
    EXPECT_EQ(bruno.ordini, 12);
    EXPECT_EQ(bruno.uscita, UscitaGiocatore::Rimosso);
    EXPECT_EQ(p.giocatore(3).giorni, 0);
}

TEST(Presenze, InParolePerSquadraERuolo) {
    const LezioneRaccontata l;
    EXPECT_EQ(nomiDellaSquadra(l.lezione, 0), "Anna, Bruno");
    EXPECT_EQ(nomiDellaSquadra(l.lezione, 1), "Carla, Dario, Anna");
    EXPECT_EQ(chiHaGiocato(l.lezione, 0, ruoli[0]), "Anna (7 giorni)");
    EXPECT_EQ(chiHaGiocato(l.lezione, 0, ruoli[1]), "Bruno (4 giorni), consigliere (3 giorni)");
    EXPECT_EQ(chiHaGiocato(l.lezione, 1, ruoli[3]), "Dario (0 giorni), Anna (1 giorno), consigliere (2 giorni)");
    EXPECT_EQ(giocatoriDellaSquadra(l.lezione, 1),
              "Squadra 2 della lezione K7Q2XZ, esercizio " + impronta(esercizioDiProva()) +
                  ", al giorno 3.\n"
                  "Giocatori: Carla, Dario, Anna.\n"
                  "Magazzino: Carla (3 giorni).\n"
                  "Negozio 1: Dario (0 giorni), Anna (1 giorno), consigliere (2 giorni).\n"
                  "Negozio 2: Dario (0 giorni), Anna (1 giorno), consigliere (2 giorni).\n"
                  "Negozio 3: Dario (0 giorni), Anna (1 giorno), consigliere (2 giorni).\n");
}

TEST(Presenze, OgniGiocatoreInUnaRigaAncheChiNonCePiu) {
    const LezioneRaccontata l;
    const std::string csv = giocatoriCsv(l.lezione);
    const std::string tabella = csv.substr(csv.find("\r\n\r\n") + 4);
    EXPECT_EQ(tabella,
              "Nome;Squadra;Ruoli;Giorni giocati;Ordini inviati;Assenze;Giorni da assente;Uscita\r\n"
              "Anna;2;\"squadra 1: Magazzino (7 giorni); squadra 2: Negozio 1, Negozio 2, Negozio 3 (1 giorno)\";"
              "8;10;0;0;\r\n"
              "Bruno;1;\"Negozio 1, Negozio 2, Negozio 3 (4 giorni)\";4;12;1;2;tolto dal docente\r\n"
              "Carla;2;Magazzino (3 giorni);3;3;0;0;\r\n"
              "Dario;2;\"Negozio 1, Negozio 2, Negozio 3 (0 giorni)\";0;0;0;0;tolto dal docente\r\n");

    // A host resumes a lesson by applying its operations again: the same record.
    TLezione copia(l.lezione.impostazioni());
    for (const TOperazioneLezione& op : l.fatte) copia.applica(op);
    EXPECT_EQ(giocatoriCsv(copia), csv);
}

TEST(Presenze, IRisultatiSuDiscoDiconoChiHaGiocatoELeCorseRestanoVerificate) {
    const LezioneRaccontata l;
    TCartellaProvvisoria cartella;
    salvaLezione(l.lezione, cartella.percorso());
    EXPECT_EQ(contenutoDi(cartella.file("squadra-002.giocatori.txt")), giocatoriDellaSquadra(l.lezione, 1));
    EXPECT_EQ(contenutoDi(cartella.file("giocatori.csv")), giocatoriCsv(l.lezione));

    const std::string risultati = contenutoDi(cartella.file("risultati.csv"));
    EXPECT_NE(
        risultati.find(";Giorni del consigliere;Giocatori;Magazzino;Negozio 1;Negozio 2;Negozio 3;Stato;Note\r\n"),
        std::string::npos);
    // Named as they stand beside it, not by the folder's path.
    EXPECT_NE(risultati.find("\r\nsquadra-002.simcorsa;"), std::string::npos) << risultati;
    EXPECT_EQ(risultati.find(cartella.percorso()), std::string::npos);
    EXPECT_NE(risultati.find(";\"Carla, Dario, Anna\";Carla (3 giorni);\"Dario (0 giorni), Anna (1 giorno), "
                             "consigliere (2 giorni)\";"),
              std::string::npos)
        << risultati;
    EXPECT_NE(risultati.find("«consigliere» i giorni in cui il ruolo non aveva un giocatore"), std::string::npos);

    // Handed in, the teams' runs are read as any other: whole, and short of the exercise's 200 days.
    const TClasse consegne = risultatiClasse({cartella.percorso()});
    ASSERT_EQ(consegne.righe.size(), 2u);
    EXPECT_EQ(consegne.righe[0].stato, "incompleta: 7 giorni su 200");
    EXPECT_EQ(consegne.righe[1].stato, "incompleta: 3 giorni su 200");
}

}  // namespace
}  // namespace sim
