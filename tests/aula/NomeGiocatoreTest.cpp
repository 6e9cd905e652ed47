// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A student's name as the host keeps it, from the table the students' page
// is tested against too (aula/file/nomi.json): what was typed, and the name
// kept or the reason it is refused. The two sides agree on every row.

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "aula/NomeGiocatore.h"

namespace sim {
namespace {

TEST(NomeGiocatore, ComeLaTabellaCheLaPaginaCondivide) {
    QFile f(SIM_FILE_AULA "/nomi.json");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonArray righe = QJsonDocument::fromJson(f.readAll()).array();
    ASSERT_GT(righe.size(), 10);
    for (const QJsonValue riga : righe) {
        const QJsonObject r = riga.toObject();
        const std::string scritto = r["scritto"].toString().toStdString();
        SCOPED_TRACE(scritto);
        const auto letto = nomeDelGiocatore(scritto);
        if (r.contains("nome")) {
            ASSERT_TRUE(std::holds_alternative<std::string>(letto)) << std::get<TNomeRifiutato>(letto).motivo;
            EXPECT_EQ(std::get<std::string>(letto), r["nome"].toString().toStdString());
        } else {
            ASSERT_TRUE(std::holds_alternative<TNomeRifiutato>(letto)) << std::get<std::string>(letto);
            EXPECT_EQ(std::get<TNomeRifiutato>(letto).motivo, r["errore"].toString().toStdString());
        }
    }
}

TEST(NomeGiocatore, LaChiaveIgnoraLeMaiuscole) {
    EXPECT_EQ(chiaveDelNome("ANNA Maria"), chiaveDelNome("anna maria"));
    EXPECT_EQ(chiaveDelNome("ÈLIA Ñ"), chiaveDelNome("èlia ñ"));
    EXPECT_NE(chiaveDelNome("Anna"), chiaveDelNome("Anna Maria"));
}

}  // namespace
}  // namespace sim
