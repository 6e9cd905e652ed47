// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A file's lines split as its pieces come: wherever a piece ends, the lines
// and the first error are those of the whole text.

#include <gtest/gtest.h>

#include <numeric>

#include "model/analisi/LettoreRighe.h"

namespace sim {
namespace {

constexpr TFormatoFile formatoProva{"prova", 1, "un file di prova"};

using TRighe = std::vector<std::pair<std::size_t, std::string>>;

/// The lines read, or the first error's line and kind.
struct TEsito {
    TRighe righe;
    std::optional<std::pair<std::size_t, ErroreFormato::Tipo>> errore;
    friend bool operator==(const TEsito&, const TEsito&) = default;
    friend void PrintTo(const TEsito& e, std::ostream* os) {
        for (const auto& [numero, riga] : e.righe) *os << numero << ":\"" << riga << "\" ";
        if (e.errore)
            *os << "errore alla riga " << e.errore->first << " di tipo " << static_cast<int>(e.errore->second);
    }
};

/// Reads the pieces; a line "rotta" is refused as a reader of its lines
/// would refuse it.
TEsito leggi(const std::vector<std::string>& pezzi, bool troncaturaAmmessa) {
    TEsito esito;
    TLettoreRighe lettore(formatoProva, troncaturaAmmessa, [&](std::size_t numero, std::string_view riga) {
        if (riga == "rotta") throw ErroreFormato(numero, "rotta");
        esito.righe.emplace_back(numero, riga);
    });
    try {
        for (const std::string& p : pezzi) lettore.aggiungi(p);
        lettore.finisci();
    } catch (const ErroreFormato& e) {
        esito.righe.clear();
        esito.errore = {e.riga(), e.tipo()};
    }
    return esito;
}

struct CasoPezzi {
    const char* nome;
    std::vector<std::string> pezzi;
    bool troncaturaAmmessa;
    TEsito atteso;
};

class LettoreRighe : public testing::TestWithParam<CasoPezzi> {};

TEST_P(LettoreRighe, DaIPezziComeDalTestoIntero) {
    const CasoPezzi& c = GetParam();
    EXPECT_EQ(leggi(c.pezzi, c.troncaturaAmmessa), c.atteso);
    const std::string intero = std::accumulate(c.pezzi.begin(), c.pezzi.end(), std::string());
    EXPECT_EQ(leggi({intero}, c.troncaturaAmmessa), c.atteso);
}

using T = ErroreFormato::Tipo;
using TErrore = std::pair<std::size_t, T>;

INSTANTIATE_TEST_SUITE_P(
    Casi, LettoreRighe,
    testing::Values(
        CasoPezzi{"RigaACavalloDiDuePezzi", {"prova 1\nab", "c", "d\ne\n"}, false, {{{2, "abcd"}, {3, "e"}}, {}}},
        CasoPezzi{"IntestazioneACavallo", {"pro", "va 1\nx\n"}, false, {{{2, "x"}}, {}}},
        CasoPezzi{"RitornoACapoAFinePezzo", {"prova 1\r", "\nx\r", "\n\r", "\n"}, false, {{{2, "x"}}, {}}},
        CasoPezzi{"RigaVuotaInMezzoSiPassa", {"prova 1\n\r", "\n", "x\n"}, false, {{{2, ""}, {3, "x"}}, {}}},
        CasoPezzi{"RigheVuoteInFondoNo", {"prova 1\nx\n", "\n", "\r\n"}, false, {{{2, "x"}}, {}}},
        CasoPezzi{"MarcaDiOrdineDivisa", {"\xEF", "\xBB", "\xBFprova 1\nx\n"}, false, {{{2, "x"}}, {}}},
        CasoPezzi{"SoloLaMarcaDivisa", {"\xEF\xBB", "\xBF"}, false, {{}, TErrore{1, T::Vuoto}}},
        CasoPezzi{"MarcaSpezzata", {"\xEF\xBB", "prova 1\n"}, false, {{}, TErrore{1, T::Estraneo}}},
        CasoPezzi{"Vuoto", {"", ""}, false, {{}, TErrore{1, T::Vuoto}}},
        CasoPezzi{"VersioneDivisaPiuRecente", {"prova ", "2", "\nx\n"}, false, {{}, TErrore{1, T::Recente}}},
        CasoPezzi{"UltimaRigaTroncata", {"prova 1\nx\ny", "z"}, false, {{}, TErrore{3, T::Troncato}}},
        CasoPezzi{"UltimaRigaTroncataAmmessa", {"prova 1\nx\n\ny", "z"}, true, {{{2, "x"}}, {}}},
        CasoPezzi{"PrimaRigaTroncataMaiAmmessa", {"prova", " 1"}, true, {{}, TErrore{1, T::Troncato}}},
        CasoPezzi{"UnCarattereDiRitornoNonFinisceLaRiga", {"prova 1\nx\r"}, false, {{}, TErrore{2, T::Troncato}}},
        // As for a whole text split before its lines are read: the file's
        // own faults come before a line's.
        CasoPezzi{"RigaRottaPoiTroncata", {"prova 1\nrot", "ta\nx"}, false, {{}, TErrore{3, T::Troncato}}},
        CasoPezzi{"RigaRottaPoiAltre", {"prova 1\nx\nrot", "ta\nrotta\ny\n"}, false, {{}, TErrore{3, T::Malformato}}},
        CasoPezzi{"RigaVuotaPrimaDiUnaRotta", {"prova 1\nx\n\n", "rotta\n"}, true, {{}, TErrore{4, T::Malformato}}},
        CasoPezzi{"IntestazioneEstraneaPoiTroncata", {"altro 1\nx"}, false, {{}, TErrore{1, T::Estraneo}}}),
    [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace sim
