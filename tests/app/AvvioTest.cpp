// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The windowed program's command line, and the text of "Informazioni".

#include <gtest/gtest.h>

#include "app/Avvio.h"
#include "app/Informazioni.h"

namespace sim {
namespace {

// Runs command lines through leggiAvvio and checks the action chosen, the file to open and how the
// printed text begins; a separate test checks the text that testoInformazioni builds. A CasoAvvio
// row holds the arguments without the program's name and the outcome expected of them, and the
// parameterised test runs once for each row.
struct CasoAvvio {
    std::vector<std::string_view> argomenti;
    TAvvio::Azione azione;
    std::string file;
    std::string inizioTesto;
};

class Avvio : public testing::TestWithParam<CasoAvvio> {};

TEST_P(Avvio, Argomenti) {
    const CasoAvvio& c = GetParam();
    const TAvvio a = leggiAvvio(c.argomenti);
    EXPECT_EQ(a.azione, c.azione);
    EXPECT_EQ(a.file, c.file);
    // Only the beginning is compared, so the usage lines after it may change freely. An empty
    // inizioTesto matches whatever text came back.
    EXPECT_TRUE(a.testo.starts_with(c.inizioTesto)) << a.testo;
}

using enum TAvvio::Azione;
// Order counts: "--help" after a file still prints the usage and drops the file, while "-h" or
// "--version" followed by another argument is an error that quotes the extra one.
INSTANTIATE_TEST_SUITE_P(
    Tabella, Avvio,
    testing::Values(CasoAvvio{{}, Avvia, "", ""},
                    CasoAvvio{{"corsa.simcorsa"}, Avvia, "corsa.simcorsa", ""},
                    CasoAvvio{{"--version"}, Scrivi, "", "simulazione " + std::string(versioneProgramma) + "\n"},
                    CasoAvvio{{"corsa.simcorsa", "--help"}, Scrivi, "", "Uso: simulazione [FILE]"},
                    CasoAvvio{{"-h"}, Scrivi, "", "Uso: simulazione [FILE]"},
                    CasoAvvio{{"--version", "x"}, Errore, "",
                              "simulazione: --version non vuole altri argomenti, come \"x\"\nUso:"},
                    CasoAvvio{{"-h", "corsa.simcorsa"}, Errore, "",
                              "simulazione: -h non vuole altri argomenti, come \"corsa.simcorsa\"\nUso:"},
                    CasoAvvio{{"--versione"}, Errore, "", "simulazione: opzione sconosciuta \"--versione\"\nUso:"},
                    CasoAvvio{{"a.simcorsa", "b.simcorsa"}, Errore, "",
                              "simulazione: un solo file alla volta, non anche \"b.simcorsa\"\nUso:"}));

TEST(Informazioni, NomeVersioneLicenzaECartella) {
    const std::string testo = testoInformazioni("Simulazione", "dati/simulazione/recupero");
    EXPECT_TRUE(testo.starts_with("Simulazione " + std::string(versioneProgramma) + "\n"));
    EXPECT_NE(testo.find("GPL-3.0-or-later"), std::string::npos);
    EXPECT_NE(testo.find("Copie di recupero: dati/simulazione/recupero\n"), std::string::npos);
    // With no recovery folder the line stays and says "nessuna", rather than ending after the
    // colon.
    EXPECT_NE(testoInformazioni("Simulazione", "").find("Copie di recupero: nessuna"), std::string::npos);
}

}  // namespace
}  // namespace sim
