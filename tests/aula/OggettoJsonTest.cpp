// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The host's own JSON writer: whatever bytes a string holds (quotes,
// backslashes, control characters, any UTF-8, bytes that are not UTF-8), the
// object parses with Qt to the very values Qt's own classes would have sent.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <random>
#include <string>

#include "aula/OggettoJson.h"

namespace sim {
namespace {

QString qs(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

QJsonObject letto(const QByteArray& testo) {
    QJsonParseError errore{};
    const QJsonDocument d = QJsonDocument::fromJson(testo, &errore);
    EXPECT_EQ(errore.error, QJsonParseError::NoError) << testo.toStdString();
    return d.object();
}

/// The string as key and as value, and in an array.
void controlla(const std::string& s) {
    const QString atteso = qs(s);
    const QByteArray testo = TOggettoJson().testo(s, s).chiuso();
    EXPECT_EQ(letto(testo), (QJsonObject{{atteso, atteso}})) << testo.toStdString();
    const QByteArray elenco = TOggettoJson().elenco("a", {s, "x"}).chiuso();
    EXPECT_EQ(letto(elenco).value("a").toArray(), (QJsonArray{atteso, "x"})) << elenco.toStdString();
}

class Stringhe : public ::testing::TestWithParam<std::string> {};

TEST_P(Stringhe, SiLeggonoComeQtLeScriverebbe) { controlla(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Casi, Stringhe,
                         ::testing::Values("", "0", "1234,5678", "\"", "\\", "a\"b\\c", std::string("\0x", 2),
                                           "\n\r\t\b\f", "\x01\x1f\x7f", "Perché sì", "€ 10", "\xF0\x9F\x98\x80",
                                           "\xEF\xBB\xBF", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                                           "\xE2\x82", "\xFF\xFE", "a\xE2\x82\xACz\x80", "</script>"));

TEST(OggettoJson, ByteACasoSiLeggonoComeQtLiScriverebbe) {
    std::mt19937 caso(20261217);
    // Bytes from the ranges that matter: ASCII, controls, UTF-8 lead and
    // continuation bytes, and those never in UTF-8.
    const std::string scelte =
        std::string("a\"\\\x01\n\x7f", 6) + "\xC2\xC3\xDF\xE0\xE2\xED\xEF\xF0\xF4\xF5\x80\x8F\x9F\xA0\xBF\xFF";
    for (int prova = 0; prova < 5000; ++prova) {
        std::string s(caso() % 8, ' ');
        for (char& c : s) c = scelte[caso() % scelte.size()];
        controlla(s);
        if (HasFailure()) return;
    }
}

TEST(OggettoJson, OgniTipoDiMembro) {
    const QByteArray dentro = TOggettoJson().testo("k", "v").chiuso();
    const QByteArray altri = TOggettoJson().intero("x", 1).booleano("y", false).soloMembri();
    const QJsonObject o = letto(TOggettoJson()
                                    .intero("n", -9007199254740991)
                                    .booleano("b", true)
                                    .nullo("z")
                                    .elenco("vuoto", {})
                                    .oggetto("o", dentro)
                                    .membri(altri)
                                    .membri({})
                                    .chiuso());
    EXPECT_EQ(o, (QJsonObject{{"n", -9007199254740991LL},
                              {"b", true},
                              {"z", QJsonValue::Null},
                              {"vuoto", QJsonArray{}},
                              {"o", QJsonObject{{"k", "v"}}},
                              {"x", 1},
                              {"y", false}}));
    EXPECT_EQ(TOggettoJson().chiuso(), "{}");
    EXPECT_EQ(TOggettoJson().soloMembri(), "");
}

}  // namespace
}  // namespace sim
