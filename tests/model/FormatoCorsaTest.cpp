// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Run files: the journal written as text and read back, and every way a text
// can fail to be a run file.

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "Aiuti.h"
#include "CorsaDiProva.h"
#include "model/analisi/FormatoCorsa.h"
#include "model/corsa/Ripetizione.h"

namespace sim {
namespace {

// Writes a played run as text, reads it back and requires the same journal, both by writing it
// again and by replaying it. The sample text made here is also the raw material for the damaged
// ones: small functions cut it, replace a piece or append events, and the reader must name the
// line and the reason. The same texts are then fed to the reader in pieces, and the outcome may
// not depend on where the pieces are split.
std::string testoDiProva() {
    TCorsa corsa;
    FinestreFinte finestre;
    giocaCorsaDiProva(corsa, finestre);
    return scriviCorsa(corsa.giornale());
}

// Equal text alone would not show that the events still work, so the journal read back is also
// replayed: no step may diverge, and the state it ends in must match that of the live run.
TEST(FormatoCorsa, RiscrittoComeLetto) {
    TCorsa corsa;
    FinestreFinte finestre;
    giocaCorsaDiProva(corsa, finestre);
    const std::string testo = scriviCorsa(corsa.giornale());
    EXPECT_EQ(testo.substr(0, 20), "simulazione-corsa 2\n");
    const TGiornale letto = leggiCorsa(testo).giornale;
    EXPECT_EQ(scriviCorsa(letto), testo);
    TIstantanea fine;
    // Also fills `fine` with the state at the end of the replay, which the next line compares.
    EXPECT_EQ(primaDivergenza(letto, &fine), std::nullopt);
    EXPECT_EQ(differenze(fine.sim, corsa.sim), "");
}

TEST(FormatoCorsa, OgniByteDiUnTestoSiRilegge) {
    TCorsa corsa;
    std::string tutti;
    for (int b = 0; b < 256; ++b) tutti += static_cast<char>(b);
    // Valid UTF-8 sequences of two, three and four bytes, then the characters the format itself
    // uses: the arrow, the equals sign, quotes and the backslash.
    tutti += "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80 => x=\"y\" \\";
    corsa.sim.stato.ordine_N1 = tutti;
    corsa.sim.parametri.TipoVendite = "";
    // Written directly into the state and the parameters, the two texts are recorded in the
    // journal by this operation.
    corsa.conferma();
    const std::string testo = scriviCorsa(corsa.giornale());
    // One line for each event, plus the heading, the start and the closing line. A newline inside
    // a text would raise the count if it were not escaped.
    EXPECT_EQ(std::count(testo.begin(), testo.end(), '\n'), 3 + static_cast<long>(corsa.giornale().size()));
    // The length is passed because a zero byte would otherwise end the literal and go unsearched.
    EXPECT_EQ(testo.find_first_of(std::string("\r\t\0", 3)), std::string::npos);
    const TGiornale letto = leggiCorsa(testo).giornale;
    const TIstantanea fine = ripeti(letto, letto.size());
    EXPECT_EQ(fine.sim.stato.ordine_N1.str(), tutti);
    EXPECT_EQ(fine.sim.parametri.TipoVendite.str(), "");
    EXPECT_EQ(testo.find("\xC3\xA9\xE2\x82\xAC") != std::string::npos, true);  // readable as it is
}

TEST(FormatoCorsa, UnaScritturaInterrottaSiPuoRecuperare) {
    const std::string testo = testoDiProva();
    // Twenty-five bytes take away the closing line and the tail of the last event, so what can be
    // recovered is one event short of the whole.
    const std::string interrotto = testo.substr(0, testo.size() - 25);
    EXPECT_THROW(leggiCorsa(interrotto), ErroreFormato);
    // The second argument admits a truncated text: the unfinished line is dropped and the events
    // before it are kept.
    const TGiornale letto = leggiCorsa(interrotto, true).giornale;
    EXPECT_EQ(letto.size() + 1, leggiCorsa(testo).giornale.size());
    EXPECT_EQ(primaDivergenza(letto), std::nullopt);
}

/// The text without its closing line, as the format's first version wrote it.
std::string comeVersioneUno(std::string t) {
    // Both headings are 20 characters long, newline included.
    t.replace(0, 20, "simulazione-corsa 1\n");
    t.erase(t.rfind("fine eventi="));
    return t;
}

TEST(FormatoCorsa, SiLeggonoIFileDellaPrimaVersioneEQuelliPassatiDaUnEditor) {
    const std::string testo = testoDiProva();
    const TLetturaCorsa nuovo = leggiCorsa(testo);
    EXPECT_EQ(nuovo.versione, 2);
    const TLetturaCorsa vecchio = leggiCorsa(comeVersioneUno(testo));
    EXPECT_EQ(vecchio.versione, 1);
    // Writing always uses the current version, so the old file comes out with the new heading and
    // its closing line.
    EXPECT_EQ(scriviCorsa(vecchio.giornale), testo);
    // A byte-order mark, line ends of another system, empty lines at the end.
    std::string editato = "\xEF\xBB\xBF" + testo;
    // The insertion moves the newline to a + 1, so the search resumes at a + 2. Advancing by one
    // would find the same newline again and never end.
    for (std::size_t a = 0; (a = editato.find('\n', a)) != std::string::npos; a += 2) editato.insert(a, "\r");
    editato += "\n\r\n";
    EXPECT_EQ(scriviCorsa(leggiCorsa(editato).giornale), testo);
}

/// Reads the text given in pieces of `lunghezza` bytes.
TLetturaCorsa leggiAPezzi(std::string_view testo, std::size_t lunghezza, bool troncaturaAmmessa = false) {
    // This form of leggiCorsa calls the function it is given and hands it `uscita`, which takes
    // the text one piece after another.
    return leggiCorsa(
        [&](const auto& uscita) {
            // substr shortens the last piece by itself. `lunghezza` must not be zero, or the loop
            // would not advance.
            for (std::size_t i = 0; i < testo.size(); i += lunghezza) uscita(testo.substr(i, lunghezza));
        },
        troncaturaAmmessa);
}

TEST(FormatoCorsa, APezziSiLeggeComeIntero) {
    const std::string testo = testoDiProva();
    std::string editato = "\xEF\xBB\xBF" + testo;
    for (std::size_t a = 0; (a = editato.find('\n', a)) != std::string::npos; a += 2) editato.insert(a, "\r");
    editato += "\n\r\n";
    const std::string interrotto = testo.substr(0, testo.size() - 25);
    // Pieces of one byte split the byte-order mark, the pairs that end a line and any escape; the
    // longer ones put the splits in other places.
    for (const std::size_t lunghezza : {1, 2, 3, 7, 64}) {
        EXPECT_EQ(scriviCorsa(leggiAPezzi(testo, lunghezza).giornale), testo);
        EXPECT_EQ(scriviCorsa(leggiAPezzi(editato, lunghezza).giornale), testo);
        EXPECT_EQ(leggiAPezzi(interrotto, lunghezza, true).giornale.size(),
                  leggiCorsa(interrotto, true).giornale.size());
    }
}

// Texts that are not run files, or not whole ones: the line and the reason.
struct CasoTesto {
    const char* nome;
    std::function<std::string(const std::string&)> rendi;  ///< from a good file's text
    std::size_t riga;                                      ///< 0: the text's last line, ended or not
    const char* motivo;
};

class TestoNonValido : public testing::TestWithParam<CasoTesto> {};

TEST_P(TestoNonValido, DiceRigaEMotivo) {
    // Built once and shared by the rows; each receives it as a const reference and returns a text
    // of its own.
    static const std::string buono = testoDiProva();
    const std::string testo = GetParam().rendi(buono);
    // Newlines counted, plus one if the last line is not ended: "a\nb" and "a\nb\n" both give 2,
    // and an empty text gives 1.
    const auto ultima = static_cast<std::size_t>(std::count(testo.begin(), testo.end(), '\n')) + !testo.ends_with('\n');
    try {
        leggiCorsa(testo);
        ADD_FAILURE() << "read without an error";
    } catch (const ErroreFormato& e) {
        EXPECT_EQ(e.riga(), GetParam().riga ? GetParam().riga : ultima);
        EXPECT_NE(e.motivo().find(GetParam().motivo), std::string::npos) << e.motivo();
        // The reason must stay short even when the offending line is ten million characters long,
        // so it cannot quote that line in full.
        EXPECT_LT(e.motivo().size(), 200u);
    }
}

// Compares line, reason and kind with those from reading the text whole. Whether they are the
// right ones is left to DiceRigaEMotivo.
TEST_P(TestoNonValido, APezziDiceLoStesso) {
    static const std::string buono = testoDiProva();
    const std::string testo = GetParam().rendi(buono);
    const auto errore = [](const auto& leggi) {
        try {
            leggi();
        } catch (const ErroreFormato& e) {
            return std::tuple(e.riga(), e.motivo(), e.tipo());
        }
        // Stands for a reading without error. The return type is deduced, so this tuple needs the
        // same element types as the one in the handler.
        return std::tuple(std::size_t{0}, std::string("read without an error"), ErroreFormato::Tipo::Malformato);
    };
    const auto intero = errore([&] { leggiCorsa(testo); });
    for (const std::size_t lunghezza : {1, 7}) EXPECT_EQ(errore([&] { leggiAPezzi(testo, lunghezza); }), intero);
}

/// The good text's first two lines, then `righe`.
auto conEventi(std::string righe) {
    return [righe](const std::string& buono) {
        const std::size_t dopoInizio = buono.find('\n', buono.find('\n') + 1) + 1;
        return buono.substr(0, dopoInizio) + righe;
    };
}

/// The good text with its first `da` replaced by `a`.
auto sostituito(std::string da, std::string a) {
    // `t` is a copy, so the shared good text stays as it is. `da` must occur in it, or replace
    // throws std::out_of_range.
    return [da, a](std::string t) { return t.replace(t.find(da), da.size(), a); };
}

auto soloTesto(std::string t) {
    return [t](const std::string&) { return t; };
}

INSTANTIATE_TEST_SUITE_P(
    Difetti, TestoNonValido,
    testing::Values(
        CasoTesto{"Vuoto", soloTesto(""), 1, "vuoto"},
        CasoTesto{"AltroTesto", soloTesto("Caro diario,\n"), 1, "non è un file di corsa"},
        CasoTesto{"Binario", soloTesto(std::string("\0\x01\x02\xFF\x7F", 5) + "\n"), 1, "non è un file di corsa"},
        CasoTesto{"VersionePiuRecente", sostituito("corsa 2\n", "corsa 4\n"), 1, "più recente"},
        CasoTesto{"VersioneNonValida", sostituito("corsa 2\n", "corsa uno\n"), 1, "versione"},
        CasoTesto{"SoloIntestazione", soloTesto("simulazione-corsa 1\n"), 2, "manca l'istantanea"},
        CasoTesto{"TroncatoAMetaRiga", [](const std::string& t) { return t.substr(0, t.size() - 7); }, 0, "troncato"},
        CasoTesto{"EventoSconosciuto", conEventi("volo\n"), 3, "evento sconosciuto"},
        CasoTesto{"TestoSenzaVirgolette", conEventi("testo ordine_N1=14\n"), 3, "virgolette"},
        CasoTesto{"VirgoletteAperte", conEventi("testo ordine_N1=\"14\n"), 3, "non è chiuso"},
        CasoTesto{"EscapeSconosciuta", conEventi("testo ordine_N1=\"\\q\"\n"), 3, "escape sconosciuta"},
        CasoTesto{"EscapeEsadecimaleCorta", conEventi("testo ordine_N1=\"\\x4\"\n"), 3, "esadecimali"},
        CasoTesto{"ControlloNonScritto", conEventi("testo ordine_N1=\"a\tb\"\n"), 3, "controllo"},
        CasoTesto{"NonUtf8", conEventi("testo ordine_N1=\"\xC1\x8D\"\n"), 3, "UTF-8"},
        CasoTesto{"NomeSconosciuto", conEventi("testo ordine_N4=\"1\"\n"), 3, "nome sconosciuto"},
        CasoTesto{"DueValoriInUnTesto", conEventi("testo ordine_N1=\"1\" ordine_N2=\"2\"\n"), 3, "un solo valore"},
        CasoTesto{"SemeFuoriIntervallo", conEventi("seme Seme=4294967296\n"), 3, "numero valido"},
        CasoTesto{"ParametroScrittoDaUnOperazione", conEventi("conferma => Dati.durata=\"3\"\n"), 3, "non può stare"},
        CasoTesto{"DueErrori", conEventi("giorno errore=\"a\" errore=\"b\"\n"), 3, "inatteso"},
        CasoTesto{"DomandeSenzaEstrazione", conEventi("giorno domande=1,2,3\n"), 3, "inatteso"},
        CasoTesto{"QuattroDomande", conEventi("giorno estrazione=5 domande=1,2,3,4\n"), 3, "più di tre"},
        CasoTesto{"SpazioInPiu", conEventi("consiglio  => ordine_M=\"1\"\n"), 3, "spazio"},
        CasoTesto{"InizioSenzaUnaVoce", sostituito(" Dati.anno=\"365\"", ""), 2, "manca Dati.anno"},
        CasoTesto{"InizioConUnaVoceDoppia", sostituito(" Dati.anno=\"365\"", " Dati.anno=\"365\" Dati.anno=\"1\""), 2,
                  "due volte"},
        CasoTesto{"SecondaRigaNonInizio", sostituito("\ninizio ", "\nfine "), 2, "istantanea iniziale"},
        CasoTesto{"TroncatoAFineRiga", [](const std::string& t) { return t.substr(0, t.rfind("fine ")); }, 0,
                  "manca la riga di fine"},
        CasoTesto{"FineCheNonContaGliEventi", sostituito("\nfine eventi=", "\nfine eventi=9"), 0,
                  "la riga di fine conta"},
        CasoTesto{"FineSenzaConteggio", sostituito("\nfine eventi=", "\nfine x=1 eventi="), 0, "quanti eventi"},
        CasoTesto{"RigheDopoLaFine", [](const std::string& t) { return t + "consiglio\n"; }, 0, "dopo la riga di fine"},
        CasoTesto{"FineNellaPrimaVersione", [](const std::string& t) { return comeVersioneUno(t) + "fine eventi=0\n"; },
                  0, "evento sconosciuto"},
        CasoTesto{"RigaLunghissima", conEventi(std::string(10'000'000, 'x') + "\n"), 3, "evento sconosciuto"}),
    [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace sim
