// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Names that pass for others: what does not show, or shows as another
// script's letter, made visible; honest names in any script left alone.

#include <gtest/gtest.h>

#include "model/analisi/NomeVisibile.h"

namespace sim {
namespace {

TEST(NomeVisibile, QuelloCheInganna) {
    const struct {
        const char* nome;
        const char* visibile;
        bool ambiguo;
    } casi[] = {
        {"consegne/Rossi Mario.simcorsa", "consegne/Rossi Mario.simcorsa", false},
        {"Müller_Ærø-2.simcorsa", "Müller_Ærø-2.simcorsa", false},
        {"Иванов.simcorsa", "Иванов.simcorsa", false},  // one script a word
        {"Παπαδόπουλος.simcorsa", "Παπαδόπουλος.simcorsa", false},
        {"山田たろう.simcorsa", "山田たろう.simcorsa", false},
        {"R\xD0\xBEssi.simcorsa", "R<U+043E>ssi.simcorsa", true},  // a Cyrillic o
        {"\xCE\xA1ossi.simcorsa", "<U+03A1>ossi.simcorsa", true},  // a Greek Rho
        {"Ros\xE2\x80\x8Bsi.simcorsa", "Ros<U+200B>si.simcorsa", true},
        {"Rossi\xE2\x80\xAEvic.simcorsa", "Rossi<U+202E>vic.simcorsa", true},
        {"Rossi\xC2\xA0Mario.simcorsa", "Rossi<U+00A0>Mario.simcorsa", true},
        {"Rossi\t.simcorsa", "Rossi<U+0009>.simcorsa", true},
        {"studente-\xFF\xFE.simcorsa", "studente-<FF><FE>.simcorsa", true},
        {"\xEF\xBB\xBFRossi.simcorsa", "<U+FEFF>Rossi.simcorsa", true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const TNomeVisibile v = nomeVisibile(c.nome);
        EXPECT_EQ(v.testo, c.visibile);
        EXPECT_EQ(v.ambiguo, c.ambiguo);
    }
}

}  // namespace
}  // namespace sim
