// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The host's reading of an HTTP request's head: good heads with either line
// end, refused ones as soon as a whole line shows it, a head cut short as
// incomplete, one past the limit as too large, and a head followed by the
// next request's bytes read up to its blank line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aula/LettoreHttp.h"

namespace sim {
namespace {

using TIntestazioni = std::vector<std::pair<std::string, std::string>>;

const std::string aggiornamento =
    "GET /aula?codice=12 HTTP/1.1\r\n"
    "Host: 192.168.1.5:8080\r\n"
    "Upgrade: websocket\r\n"
    "Connection: keep-alive, Upgrade\r\n"
    "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
    "Sec-WebSocket-Version: 13\r\n"
    "\r\n";

struct CasoBuono {
    const char* nome;
    std::string testata;
    TRichiestaHttp attesa;
};

class TestataBuona : public testing::TestWithParam<CasoBuono> {};

TEST_P(TestataBuona, SiLeggeTutta) {
    const CasoBuono& c = GetParam();
    const TLetturaHttp l = leggiTestataHttp(c.testata);
    ASSERT_EQ(l.esito, EsitoHttp::Pronta);
    EXPECT_EQ(l.consumati, c.testata.size());
    EXPECT_EQ(l.richiesta, c.attesa);
    // Every shorter start waits for more.
    for (std::size_t n = 0; n < c.testata.size(); ++n)
        ASSERT_EQ(leggiTestataHttp(c.testata.substr(0, n)).esito, EsitoHttp::Incompleta) << n;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, TestataBuona,
    testing::Values(
        CasoBuono{"AggiornamentoAWebSocket",
                  aggiornamento,
                  {"GET",
                   "/aula",
                   "HTTP/1.1",
                   {{"host", "192.168.1.5:8080"},
                    {"upgrade", "websocket"},
                    {"connection", "keep-alive, Upgrade"},
                    {"sec-websocket-key", "dGhlIHNhbXBsZSBub25jZQ=="},
                    {"sec-websocket-version", "13"}}}},
        CasoBuono{
            "SoloAcapo", "GET /index.html HTTP/1.0\nHost: x\n\n", {"GET", "/index.html", "HTTP/1.0", {{"host", "x"}}}},
        CasoBuono{
            "AcapoMisti", "GET / HTTP/1.1\r\nA: 1\nB: 2\r\n\n", {"GET", "/", "HTTP/1.1", {{"a", "1"}, {"b", "2"}}}},
        CasoBuono{
            "RigheVuotePrima", "\r\n\n\r\nHEAD /stile.css HTTP/1.1\r\n\r\n", {"HEAD", "/stile.css", "HTTP/1.1", {}}},
        CasoBuono{"ValoriSpogliati",
                  "GET / HTTP/1.1\r\nX-Uno:\t a b \t\r\nx-due:\r\nX-TRE:  \r\n\r\n",
                  {"GET", "/", "HTTP/1.1", {{"x-uno", "a b"}, {"x-due", ""}, {"x-tre", ""}}}},
        CasoBuono{"ByteOltreAsciiNelValore",
                  "GET / HTTP/1.1\r\nUser-Agent: Perch\xC3\xA9\xFF\r\n\r\n",
                  {"GET", "/", "HTTP/1.1", {{"user-agent", "Perch\xC3\xA9\xFF"}}}},
        CasoBuono{"MetodoEBersaglioComeInviati",
                  "M-SEARCH /a/%20b?x?y HTTP/1.1\r\n\r\n",
                  {"M-SEARCH", "/a/%20b", "HTTP/1.1", {}}},
        CasoBuono{"DuePuntiNelValore",
                  "GET / HTTP/1.1\r\nHost: [::1]:80\r\n\r\n",
                  {"GET", "/", "HTTP/1.1", {{"host", "[::1]:80"}}}}),
    [](const testing::TestParamInfo<CasoBuono>& i) { return std::string(i.param.nome); });

TEST(LettoreHttp, TestateMalformate) {
    const std::string inizio = "GET / HTTP/1.1\r\n";
    const std::vector<std::string> casi = {
        // the request line
        "GET  / HTTP/1.1\r\n\r\n", "GET / HTTP/1.1 \r\n\r\n", " GET / HTTP/1.1\r\n\r\n", "GET /\r\n\r\n",
        "GET / \r\n\r\n", "GET\r\n\r\n", "GET / HTTP/2.0\r\n\r\n", "GET / HTTP/1.2\r\n\r\n", "GET / http/1.1\r\n\r\n",
        "GET / HTTP/1.1x\r\n\r\n", "GET\t/ HTTP/1.1\r\n\r\n", "G(T / HTTP/1.1\r\n\r\n", "G\xC3\x89T / HTTP/1.1\r\n\r\n",
        "GET index.html HTTP/1.1\r\n\r\n", "GET http://x/ HTTP/1.1\r\n\r\n", "OPTIONS * HTTP/1.1\r\n\r\n",
        "GET /\x7F HTTP/1.1\r\n\r\n", "GET /\xC3\xA9 HTTP/1.1\r\n\r\n", "GET / HTTP/1.1\r\r\n\r\n",
        // the header lines
        inizio + "Host : x\r\n\r\n", inizio + "Host\t: x\r\n\r\n", inizio + "Ho st: x\r\n\r\n",
        inizio + "Ho(st: x\r\n\r\n", inizio + "H\xC3\xA9: x\r\n\r\n", inizio + ": x\r\n\r\n", inizio + "Host x\r\n\r\n",
        inizio + "A: b\r\n c\r\n\r\n", inizio + "A: b\r\n\tc\r\n\r\n", inizio + " A: b\r\n\r\n",
        inizio + "A: b\x01\r\n\r\n", inizio + "A: b\x7F\r\n\r\n", inizio + "A: b\rc\r\n\r\n",
        inizio + std::string("A: b\0c\r\n\r\n", 10), inizio + "A: b\r\r\n\r\n",
        // refused before the head ends
        inizio + "Host : x\r\n", "GET  / HTTP/1.1\n"};
    for (const std::string& c : casi) {
        SCOPED_TRACE(testing::PrintToString(c));
        EXPECT_EQ(leggiTestataHttp(c).esito, EsitoHttp::Malformata);
    }
}

std::string conIntestazioni(std::size_t n) {
    std::string t = "GET / HTTP/1.1\r\n";
    for (std::size_t i = 0; i < n; ++i) t += "X-" + std::to_string(i) + ": v\r\n";
    return t + "\r\n";
}

TEST(LettoreHttp, AlPiuCentoIntestazioni) {
    const TLetturaHttp cento = leggiTestataHttp(conIntestazioni(100));
    ASSERT_EQ(cento.esito, EsitoHttp::Pronta);
    EXPECT_EQ(cento.richiesta.intestazioni.size(), 100u);
    EXPECT_EQ(leggiTestataHttp(conIntestazioni(101)).esito, EsitoHttp::Malformata);
}

/// A good head of exactly `n` bytes.
std::string testataDi(std::size_t n) {
    const std::string inizio = "GET / HTTP/1.1\r\nX: ", fine = "\r\n\r\n";
    return inizio + std::string(n - inizio.size() - fine.size(), 'a') + fine;
}

TEST(LettoreHttp, OltreIlLimiteETroppoGrande) {
    constexpr std::size_t limite = 8192;
    EXPECT_EQ(leggiTestataHttp(testataDi(limite)).esito, EsitoHttp::Pronta);
    EXPECT_EQ(leggiTestataHttp(testataDi(limite + 1)).esito, EsitoHttp::TroppoGrande);
    EXPECT_EQ(leggiTestataHttp(testataDi(101), 100).esito, EsitoHttp::TroppoGrande);
    // No line end ever comes: waiting up to the limit, too large past it.
    const std::string senzaFine = "GET /" + std::string(limite - 5, 'a');
    EXPECT_EQ(leggiTestataHttp(senzaFine).esito, EsitoHttp::Incompleta);
    EXPECT_EQ(leggiTestataHttp(senzaFine + "a").esito, EsitoHttp::TroppoGrande);
    // Empty lines before the request line count toward the limit.
    EXPECT_EQ(leggiTestataHttp(std::string(limite + 1, '\n')).esito, EsitoHttp::TroppoGrande);
    EXPECT_EQ(leggiTestataHttp(std::string(limite, '\n')).esito, EsitoHttp::Incompleta);
}

TEST(LettoreHttp, LaRichiestaSeguenteNonSiLegge) {
    const std::string seguente = "GET /principale.js HTTP/1.1\r\nHost: x\r\n\r\n";
    const TLetturaHttp prima = leggiTestataHttp(aggiornamento + seguente);
    ASSERT_EQ(prima.esito, EsitoHttp::Pronta);
    EXPECT_EQ(prima.consumati, aggiornamento.size());
    EXPECT_EQ(prima.richiesta.percorso, "/aula");
    const TLetturaHttp seconda = leggiTestataHttp(std::string_view(aggiornamento + seguente).substr(prima.consumati));
    ASSERT_EQ(seconda.esito, EsitoHttp::Pronta);
    EXPECT_EQ(seconda.richiesta.percorso, "/principale.js");
    // What follows the head does not count toward its limit.
    EXPECT_EQ(leggiTestataHttp(aggiornamento + std::string(10000, 'x')).esito, EsitoHttp::Pronta);
}

TEST(LettoreHttp, ValoriEToken) {
    const TLetturaHttp l = leggiTestataHttp(
        "GET / HTTP/1.1\r\nConnection: keep-alive,  UPGRADE \r\nHost: a\r\nhost: b\r\nConnection: close\r\n"
        "Upgrade: websocket2, x-websocket\r\nX-Vuoto:\r\n\r\n");
    ASSERT_EQ(l.esito, EsitoHttp::Pronta);
    const TRichiestaHttp& r = l.richiesta;
    EXPECT_EQ(r.valore("Host"), "a");
    EXPECT_EQ(r.valore("x-vuoto"), "");
    EXPECT_EQ(r.valore("Origin"), std::nullopt);
    EXPECT_TRUE(r.haToken("connection", "Upgrade"));
    EXPECT_TRUE(r.haToken("CONNECTION", "keep-alive"));
    EXPECT_TRUE(r.haToken("Connection", "close"));  // from its second line
    EXPECT_FALSE(r.haToken("Upgrade", "websocket"));
    EXPECT_FALSE(r.haToken("Connection", "keep"));
    EXPECT_FALSE(r.haToken("Origin", "x"));
    EXPECT_FALSE(r.haToken("X-Vuoto", "x"));
}

}  // namespace
}  // namespace sim
