// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The run against the advisor on the same demands.

#include <gtest/gtest.h>

#include "Aiuti.h"
#include "CorsaDiProva.h"
#include "model/analisi/Confronto.h"
#include "model/analisi/Registro.h"
#include "model/corsa/Corsa.h"
#include "model/corsa/Ripetizione.h"

namespace sim {
namespace {

/// A student's 200 days: a shop order every fourth day, a warehouse order
/// every thirtieth, whatever the stocks.
void giocaDuecentoGiorni(TCorsa& corsa, FinestreFinte& finestre) {
    corsa.conferma();
    for (int g = 0; g < 200; ++g) {
        if (g % 4 == 0) corsa.sim.stato.ordine_N2 = "9";
        if (g % 30 == 0) corsa.sim.stato.ordine_M = "150";
        corsa.passo(finestre);
    }
}

TEST(Confronto, IlConsigliereGiocaComeLaCorsaAutomaticaDalGiornoZero) {
    FinestreFinte finestre;
    TCorsa studente;
    studente.sim.generatore.Seme = 777;
    giocaDuecentoGiorni(studente, finestre);

    TCorsa automatica;
    automatica.sim.generatore.Seme = 777;
    automatica.conferma();
    automatica.automatica(finestre);
    ASSERT_EQ(automatica.sim.stato.giorno, "200");

    const TCorsa consigliere = corsaDelConsigliere(studente.giornale());
    const TIstantanea fine = ripeti(consigliere.giornale(), consigliere.giornale().size());
    for (const TCampoStato& c : campiStato) {
        EXPECT_EQ((fine.sim.stato.*c.testo).str(), (automatica.sim.stato.*c.testo).str()) << c.nome;
        EXPECT_EQ((consigliere.sim.stato.*c.testo).str(), (automatica.sim.stato.*c.testo).str()) << c.nome;
    }
    EXPECT_EQ(registroCsv(giorniDi(consigliere.giornale())), registroCsv(giorniDi(automatica.giornale())));
    EXPECT_EQ(studente.sim.stato.giorno, "200");  // the student's run as it was
}

TEST(Confronto, StesseDomandeAncheNelModoCasualeEConIParametriCambiati) {
    FinestreFinte finestre;
    TCorsa studente;
    std::uint32_t orologio = 3;
    studente.sim.generatore.orologio = [&] { return orologio = orologio * 69069u + 1u; };
    studente.sim.parametri.TipoVendite = "casuali";
    studente.conferma();
    for (int g = 0; g < 60; ++g) {
        if (g == 20) studente.sim.parametri.venditemax = "9";  // on day 21 and after
        if (g == 40) studente.sim.parametri.C_ordine_N = "4";
        if (g == 45) studente.sim.stato.ordine_N1 = "x";  // its step stops before the draws
        if (g == 46) studente.sim.stato.ordine_N1 = "0";
        provaAGiocare(studente, finestre);
    }
    const auto giorniStudente = giorniDi(studente.giornale());
    const auto giorniConsigliere = registroDelConsigliere(studente.giornale());
    ASSERT_EQ(giorniConsigliere.size(), giorniStudente.size());
    for (const char* c : {"Domanda negozio 1", "Domanda negozio 2", "Domanda negozio 3"}) {
        auto studenteC = colonna(giorniStudente, c), consigliereC = colonna(giorniConsigliere, c);
        ASSERT_EQ(studenteC.size(), giorniStudente.size()) << c;
        studenteC.erase(studenteC.begin() + 45), consigliereC.erase(consigliereC.begin() + 45);  // no draws that day
        EXPECT_EQ(consigliereC, studenteC) << c;
    }
    EXPECT_NE(colonna(giorniConsigliere, "Domanda negozio 1")[30], "");
}

TEST(Confronto, LaTabellaDelleDueCorse) {
    FinestreFinte finestre;
    TCorsa studente;
    studente.sim.generatore.Seme = 777;
    giocaDuecentoGiorni(studente, finestre);
    const auto righe = confronta(giorniDi(studente.giornale()), registroDelConsigliere(studente.giornale()));
    std::vector<std::string> nomi;
    for (const TRigaConfronto& r : righe) nomi.push_back(r.nome);
    EXPECT_EQ(nomi, (std::vector<std::string>{"Profitto", "Livello di servizio", "Vendite perse (pezzi)",
                                              "Costo di acquisto", "Costo degli ordini", "Costo di mantenimento",
                                              "Effetto frusta del magazzino"}));
    EXPECT_EQ(righe[0].utente, std::string(studente.sim.stato.Profitto) + " \u20AC");
    const auto confrontaUguali = confronta(giorniDi(studente.giornale()), giorniDi(studente.giornale()));
    for (const TRigaConfronto& r : confrontaUguali) {
        EXPECT_TRUE(r.differenza == "0,00 \u20AC" || r.differenza == "0,0 %" || r.differenza == "0" ||
                    r.differenza == "0,00" || r.differenza == "-")
            << r.nome << ": " << r.differenza;
    }
}

}  // namespace
}  // namespace sim
