// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A class's runs edited, or played with what the windows do not allow, to
// pass for better ones: none is verified, none is ranked.

#include <gtest/gtest.h>

#include "Cartella.h"
#include "StudentiDiProva.h"
#include "app/Classe.h"
#include "app/FileCorsa.h"

namespace sim {
namespace {

/// A line put in before the closing one, which is counted again.
std::string conRiga(std::string testo, const std::string& riga) {
    const std::size_t fine = testo.rfind("fine eventi=");
    const int eventi = std::stoi(testo.substr(fine + 12));
    return testo.replace(fine, std::string::npos, riga + "\nfine eventi=" + std::to_string(eventi + 1) + "\n");
}

/// A line put in before the line of day `giorno`'s step, counted again.
std::string conRigaPrimaDelGiorno(std::string testo, int giorno, const std::string& riga) {
    const std::size_t fine = testo.rfind("fine eventi=");
    const int eventi = std::stoi(testo.substr(fine + 12));
    testo.replace(fine, std::string::npos, "fine eventi=" + std::to_string(eventi + 1) + "\n");
    const std::size_t g = testo.rfind("\n", testo.find(" => giorno=\"" + std::to_string(giorno) + "\"")) + 1;
    return testo.insert(g, riga + "\n");
}

struct CasoTrucco {
    const char* nome;
    std::function<std::string()> file;
    const char* stato;
};

class Trucco : public testing::TestWithParam<CasoTrucco> {};

TEST_P(Trucco, NonEVerificato) {
    TCartellaProvvisoria cartella;
    scriviContenuto(cartella.file("furbo.simcorsa"), GetParam().file());
    const std::vector<TRisultato> r = risultatiClasse({cartella.percorso()}).righe;
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].stato, GetParam().stato);
    EXPECT_EQ(r[0].posizione, "");
}

const auto impostaDopo = [](CampoStato campo, const char* testo) {
    return [campo, testo] { return corsaCon([=](TCorsa& c, FinestreFinte&) { c.sim.stato.*campo = testo; }); };
};

INSTANTIATE_TEST_SUITE_P(
    Classe, Trucco,
    testing::Values(CasoTrucco{"RicaviScrittiAMano", [] { return conRiga(corsaCon({}), "testo Ric_TN=\"9999999\""); },
                               "non ammessa: Ric_TN impostato al giorno 30"},
                    CasoTrucco{"MantenimentoScrittoAMano",
                               [] { return conRiga(corsaCon({}), "testo Mant_TN=\"-500000\""); },
                               "non ammessa: Mant_TN impostato al giorno 30"},
                    CasoTrucco{"GiorniScrittiAMano", [] { return conRiga(corsaCon({}), "testo giorno=\"200\""); },
                               "non ammessa: giorno impostato al giorno 30"},
                    CasoTrucco{"RigaAggiuntaInFondo", [] { return corsaCon({}) + "testo Ric_TN=\"9999999\"\n"; },
                               "malformata: riga 44: righe dopo la riga di fine"},
                    CasoTrucco{"RigaAggiuntaAUnaCorsaDellaPrimaVersione",
                               [] {
                                   std::string t = corsaCon({});
                                   t.replace(0, 20, "simulazione-corsa 1\n");
                                   return t.erase(t.rfind("fine ")) + "testo Ric_TN=\"9999999\"\n";
                               },
                               "non ammessa: Ric_TN impostato al giorno 30"},
                    CasoTrucco{"RicavoDiUnNegozioDallaConsole", impostaDopo(&TStatoSimulazione::Ric_N1, "50000"),
                               "non ammessa: Ric_N1 impostato al giorno 30"},
                    CasoTrucco{"ScortaDallaConsole", impostaDopo(&TStatoSimulazione::Pos_N1, "40"),
                               "non ammessa: MenuGEN.Pos_N1 impostato al giorno 30"},
                    CasoTrucco{"MantenimentoDallaConsole", impostaDopo(&TStatoSimulazione::Mant_M, "0"),
                               "non ammessa: Mant_M impostato al giorno 30"},
                    CasoTrucco{"DomandaSceltaOgniGiorno",
                               [] {
                                   return corsaCon([](TCorsa& c, FinestreFinte& f) {
                                       c.sim.generatore.Seme = 0;
                                       c.passo(f);
                                   });
                               },
                               "non ammessa: Seme impostato al giorno 30"},
                    CasoTrucco{"ScorteRiempiteDaUnaSecondaConferma",
                               [] {
                                   return corsaCon([](TCorsa& c, FinestreFinte& f) {
                                       c.conferma();
                                       c.passo(f);
                                   });
                               },
                               "non ammessa: una seconda conferma dei dati al giorno 30"},
                    CasoTrucco{"PrezzoCambiatoInVediDati",
                               [] {
                                   return corsaCon([](TCorsa& c, FinestreFinte& f) {
                                       c.vista();
                                       c.sim.parametri.R_pezzo = "10000";
                                       c.passo(f);
                                   });
                               },
                               "non ammessa: Dati.R_pezzo cambiato dopo la conferma al giorno 30"},
                    CasoTrucco{"OrdineCheFaGirareLeScorte",
                               [] {
                                   TCorsa c = studente(esercizioDiProva(), 3, "9", 4);
                                   c.sim.stato.ordine_M = "2147483647";
                                   FinestreFinte f;
                                   for (int g = 3; g < 30; ++g) c.passo(f);
                                   return scriviCorsa(c.giornale());
                               },
                               "non ammessa: ordine_M di 2147483647 pezzi al giorno 4, fuori misura"},
                    CasoTrucco{"AutomaticaInventata",
                               [] { return conRigaPrimaDelGiorno(corsaCon({}), 20, "automatica"); },
                               "alterata al giorno 19"},
                    CasoTrucco{"AnnullatoDopoLUltimoGiorno",
                               [] {
                                   TEsercizio e = esercizioDiProva();
                                   e.parametri.durata = "200";
                                   return conRiga(scriviCorsa(studente(e, 200, "9", 4).giornale()), "annulla");
                               },
                               "alterata al giorno 200"},
                    CasoTrucco{"TroncataAFineRiga",
                               [] {
                                   const std::string t = corsaCon({});
                                   return t.substr(0, t.rfind("giorno "));
                               },
                               "troncata"},
                    CasoTrucco{"NonUnaCorsa", [] { return std::string("hello"); }, "non è un file di corsa"},
                    CasoTrucco{"UnProgramma",
                               [] {
                                   return std::string(
                                       "\x7F"
                                       "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0",
                                       16);
                               },
                               "non è un file di corsa"},
                    CasoTrucco{"UnaCifraCambiata",
                               [] {
                                   std::string t = corsaCon({});
                                   const std::size_t p = t.find("Ric_TN=\"", t.find(" => giorno=\"12\"")) + 8;
                                   return t.insert(p, "1");
                               },
                               "alterata al giorno 12"}),
    [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace sim
