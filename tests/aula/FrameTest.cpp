// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The host's WebSocket frames: what the writer writes the reader reads back,
// on either side and at every length form; each refusal has its close code,
// a message too long is refused from its header alone; and bytes fed one at
// a time give the events of the whole stream fed at once.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "aula/LettoreFrame.h"
#include "aula/ScritturaFrame.h"

namespace sim {

void PrintTo(const TEventoWs& e, std::ostream* os) {
    *os << "{tipo " << static_cast<int>(e.tipo) << ", " << e.dati.size() << " byte \"" << e.dati.substr(0, 40)
        << "\", codice " << e.codice << "}";
}

namespace {

using T = TEventoWs::Tipo;
using TEventi = std::vector<TEventoWs>;

constexpr TMascheraWs chiave{0x37, 0xFA, 0x21, 0x3D};
constexpr std::size_t limite = 4096;

TEventi scarica(TLettoreFrame& lettore) {
    TEventi eventi;
    while (auto e = lettore.prossimo()) eventi.push_back(std::move(*e));
    return eventi;
}

TEventi leggiTutto(LatoWs lato, std::string_view byte, std::size_t massimo = limite) {
    TLettoreFrame lettore(lato, massimo);
    lettore.aggiungi(byte);
    return scarica(lettore);
}

TEventi leggiAByte(LatoWs lato, std::string_view byte, std::size_t massimo = limite) {
    TLettoreFrame lettore(lato, massimo);
    TEventi eventi;
    for (const char c : byte) {
        lettore.aggiungi({&c, 1});
        for (TEventoWs& e : scarica(lettore)) eventi.push_back(std::move(e));
    }
    return eventi;
}

/// What the server reads from a client: masked frames.
std::string dalCliente(CodiceWs codice, std::string_view dati) { return scriviFrame(codice, dati, chiave); }

/// A data frame that is not the last of its message.
std::string frammento(CodiceWs codice, std::string_view dati) {
    std::string frame = dalCliente(codice, dati);
    frame[0] = static_cast<char>(frame[0] & 0x7F);
    return frame;
}

std::string conPrimoByte(std::string frame, int primo) {
    frame[0] = static_cast<char>(primo);
    return frame;
}

std::string chiusuraCon(std::uint16_t codice, std::string_view motivo) {
    return dalCliente(CodiceWs::Chiusura,
                      std::string{static_cast<char>(codice >> 8), static_cast<char>(codice)} + std::string(motivo));
}

/// The bytes of a message of `n` bytes: for a text, well-formed UTF-8.
std::string contenuto(CodiceWs codice, std::size_t n) {
    std::string t;
    t.reserve(n);
    if (codice == CodiceWs::Testo) {
        while (t.size() + 3 <= n) t += "\xE2\x82\xAC";
        t.append(n - t.size(), 'a');
    } else {
        for (std::size_t i = 0; i < n; ++i) t += static_cast<char>(i * 7 + i / 251);
    }
    return t;
}

// --- writer and reader, both ways ---

struct CasoGiro {
    CodiceWs codice;
    std::size_t lunghezza;
    LatoWs lettore;
};

class Giro : public testing::TestWithParam<CasoGiro> {};

TEST_P(Giro, QuelloCheSiScriveSiRilegge) {
    const CasoGiro& c = GetParam();
    constexpr std::size_t massimo = 70000;
    const std::string dati = contenuto(c.codice, c.lunghezza);
    const bool mascherato = c.lettore == LatoWs::Server;
    const std::string frame = scriviFrame(c.codice, dati, mascherato ? std::optional(chiave) : std::nullopt);
    // The length in its shortest form, then the key when masked.
    const std::size_t testata = 2 + (c.lunghezza > 65535 ? 8 : c.lunghezza > 125 ? 2 : 0) + (mascherato ? 4 : 0);
    ASSERT_EQ(frame.size(), testata + c.lunghezza);
    const T tipo = c.codice == CodiceWs::Testo ? T::Testo : c.codice == CodiceWs::Binario ? T::Binario : T::Ping;
    EXPECT_EQ(leggiTutto(c.lettore, frame, massimo), (TEventi{{tipo, dati, 0}}));
    EXPECT_EQ(leggiTutto(c.lettore, frame, c.lunghezza), (TEventi{{tipo, dati, 0}})) << "exactly at the limit";
}

std::vector<CasoGiro> casiGiro() {
    std::vector<CasoGiro> casi;
    for (const LatoWs lato : {LatoWs::Server, LatoWs::Cliente}) {
        for (const std::size_t n : {0, 1, 125, 126, 4096, 65535, 65536, 70000}) {
            casi.push_back({CodiceWs::Testo, n, lato});
            casi.push_back({CodiceWs::Binario, n, lato});
        }
        casi.push_back({CodiceWs::Ping, 125, lato});
    }
    return casi;
}

INSTANTIATE_TEST_SUITE_P(Lunghezze, Giro, testing::ValuesIn(casiGiro()));

TEST(ScritturaFrame, GliEsempiDellaRfc) {
    EXPECT_EQ(scriviFrame(CodiceWs::Testo, "Hello"), "\x81\x05Hello");
    EXPECT_EQ(scriviFrame(CodiceWs::Testo, "Hello", chiave), "\x81\x85\x37\xFA\x21\x3D\x7F\x9F\x4D\x51\x58");
    EXPECT_EQ(scriviFrame(CodiceWs::Ping, "Hello"), "\x89\x05Hello");
    EXPECT_EQ(scriviFrame(CodiceWs::Binario, std::string(256, 'x')).substr(0, 4), std::string("\x82\x7E\x01\x00", 4));
    EXPECT_EQ(scriviFrame(CodiceWs::Binario, std::string(65536, 'x')).substr(0, 10),
              std::string("\x82\x7F\x00\x00\x00\x00\x00\x01\x00\x00", 10));
    EXPECT_EQ(leggiTutto(LatoWs::Server, "\x81\x85\x37\xFA\x21\x3D\x7F\x9F\x4D\x51\x58"),
              (TEventi{{T::Testo, "Hello", 0}}));
}

TEST(ScritturaFrame, LaChiusuraTagliaIlMotivoTraUnCarattereELAltro) {
    const struct {
        std::string motivo, scritto;
    } casi[] = {
        {"", ""},
        {"Lezione finita.", "Lezione finita."},
        {std::string(123, 'a'), std::string(123, 'a')},
        {std::string(200, 'a'), std::string(123, 'a')},
        {std::string(122, 'a') + "è", std::string(122, 'a')},
        {std::string(121, 'a') + "€", std::string(121, 'a')},
        {std::string(120, 'a') + "€", std::string(120, 'a') + "€"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.motivo.size());
        const std::string frame = scriviChiusura(1001, c.motivo, chiave);
        EXPECT_LE(frame.size(), 2 + 4 + 125u);
        EXPECT_EQ(leggiTutto(LatoWs::Server, frame), (TEventi{{T::Chiusura, c.scritto, 1001}}));
    }
    // No code on the wire for 1005: a close without a body, read back as 1005.
    EXPECT_EQ(scriviChiusura(1005, "x"), std::string("\x88\x00", 2));
    EXPECT_EQ(leggiTutto(LatoWs::Cliente, scriviChiusura(1005, "x")), (TEventi{{T::Chiusura, "", 1005}}));
}

// --- streams of frames: one event a frame, fed at once or a byte at a time ---

struct CasoFlusso {
    const char* nome;
    LatoWs lato;
    std::string byte;
    TEventi attesi;
    std::size_t massimo = limite;
};

class Flusso : public testing::TestWithParam<CasoFlusso> {};

TEST_P(Flusso, UnEventoPerFrameComunqueArrivino) {
    const CasoFlusso& c = GetParam();
    EXPECT_EQ(leggiTutto(c.lato, c.byte, c.massimo), c.attesi);
    EXPECT_EQ(leggiAByte(c.lato, c.byte, c.massimo), c.attesi);
    // After the last event, a good frame more gives nothing.
    if (!c.attesi.empty() && (c.attesi.back().tipo == T::Errore || c.attesi.back().tipo == T::Chiusura)) {
        const std::string seguito =
            c.lato == LatoWs::Server ? dalCliente(CodiceWs::Testo, "x") : scriviFrame(CodiceWs::Testo, "x");
        EXPECT_EQ(leggiTutto(c.lato, c.byte + seguito, c.massimo), c.attesi);
    }
}

constexpr std::uint16_t protocollo = 1002, nonUtf8 = 1007, troppoLungo = 1009;
const TEventoWs frammentoLetto{T::Frammento, {}, 0};
TEventoWs errore(std::uint16_t codice) { return {T::Errore, {}, codice}; }

/// A header that declares a 2^40-byte binary frame, masked; no key, no payload.
const std::string testata2Alla40("\x82\xFF\x00\x00\x01\x00\x00\x00\x00\x00", 10);

INSTANTIATE_TEST_SUITE_P(
    Casi, Flusso,
    testing::Values(
        CasoFlusso{"FrammentiConUnPingInMezzo",
                   LatoWs::Server,
                   frammento(CodiceWs::Testo, "Buon") + dalCliente(CodiceWs::Ping, "p") +
                       frammento(CodiceWs::Continua, "gior") + dalCliente(CodiceWs::Pong, "") +
                       dalCliente(CodiceWs::Continua, "no") + dalCliente(CodiceWs::Binario, "\xFF"),
                   {frammentoLetto,
                    {T::Ping, "p", 0},
                    frammentoLetto,
                    {T::Pong, "", 0},
                    {T::Testo, "Buongiorno", 0},
                    {T::Binario, "\xFF", 0}}},
        CasoFlusso{
            "UnCarattereDivisoTraDueFrammenti",
            LatoWs::Cliente,
            conPrimoByte(scriviFrame(CodiceWs::Testo, "\xE2\x82"), 0x01) + scriviFrame(CodiceWs::Continua, "\xAC"),
            {frammentoLetto, {T::Testo, "\xE2\x82\xAC", 0}}},
        CasoFlusso{
            "FrammentiVuoti",
            LatoWs::Server,
            frammento(CodiceWs::Binario, "") + frammento(CodiceWs::Continua, "") + dalCliente(CodiceWs::Continua, ""),
            {frammentoLetto, frammentoLetto, {T::Binario, "", 0}}},
        CasoFlusso{"LaChiusuraFermaLaLettura",
                   LatoWs::Server,
                   frammento(CodiceWs::Testo, "a") + chiusuraCon(1000, "Ciao") + dalCliente(CodiceWs::Continua, "b"),
                   {frammentoLetto, {T::Chiusura, "Ciao", 1000}}},
        CasoFlusso{"ChiusuraSenzaCorpo", LatoWs::Server, dalCliente(CodiceWs::Chiusura, ""), {{T::Chiusura, "", 1005}}},
        CasoFlusso{"RiservatiAccesi",
                   LatoWs::Server,
                   conPrimoByte(dalCliente(CodiceWs::Testo, "a"), 0xC1),
                   {errore(protocollo)}},
        CasoFlusso{"RiservatoTre",
                   LatoWs::Cliente,
                   conPrimoByte(scriviFrame(CodiceWs::Testo, "a"), 0x91),
                   {errore(protocollo)}},
        CasoFlusso{"CodiceDiDatiSconosciuto",
                   LatoWs::Server,
                   conPrimoByte(dalCliente(CodiceWs::Testo, "a"), 0x83),
                   {errore(protocollo)}},
        CasoFlusso{"CodiceDiControlloSconosciuto",
                   LatoWs::Server,
                   conPrimoByte(dalCliente(CodiceWs::Ping, "a"), 0x8B),
                   {errore(protocollo)}},
        CasoFlusso{
            "IlServerNonLeggeFrameInChiaro", LatoWs::Server, scriviFrame(CodiceWs::Testo, "a"), {errore(protocollo)}},
        CasoFlusso{"IlClienteNonLeggeFrameMascherati",
                   LatoWs::Cliente,
                   dalCliente(CodiceWs::Testo, "a"),
                   {errore(protocollo)}},
        CasoFlusso{"ControlloFrammentato",
                   LatoWs::Server,
                   conPrimoByte(dalCliente(CodiceWs::Ping, "a"), 0x09),
                   {errore(protocollo)}},
        CasoFlusso{"ControlloOltre125Byte",
                   LatoWs::Server,
                   dalCliente(CodiceWs::Pong, std::string(126, 'a')),
                   {errore(protocollo)}},
        CasoFlusso{
            "ContinuazioneSenzaMessaggio", LatoWs::Server, dalCliente(CodiceWs::Continua, "a"), {errore(protocollo)}},
        CasoFlusso{"NuovoMessaggioPrimaDellaFine",
                   LatoWs::Server,
                   frammento(CodiceWs::Testo, "a") + dalCliente(CodiceWs::Binario, "b"),
                   {frammentoLetto, errore(protocollo)}},
        CasoFlusso{"LunghezzaColBitAlto",
                   LatoWs::Cliente,
                   std::string("\x82\x7F\x80\x00\x00\x00\x00\x00\x00\x01", 10),
                   {errore(protocollo)}},
        CasoFlusso{"ChiusuraDiUnByte", LatoWs::Server, dalCliente(CodiceWs::Chiusura, "\x0F"), {errore(protocollo)}},
        CasoFlusso{"TestoNonUtf8", LatoWs::Server, dalCliente(CodiceWs::Testo, "a\xC0\xAF"), {errore(nonUtf8)}},
        CasoFlusso{"TestoConSurrogato", LatoWs::Server, dalCliente(CodiceWs::Testo, "\xED\xA0\x80"), {errore(nonUtf8)}},
        CasoFlusso{
            "TestoOltreU10FFFF", LatoWs::Server, dalCliente(CodiceWs::Testo, "\xF4\x90\x80\x80"), {errore(nonUtf8)}},
        CasoFlusso{"TestoTroncatoAllaFine",
                   LatoWs::Server,
                   frammento(CodiceWs::Testo, "a") + dalCliente(CodiceWs::Continua, "\xE2\x82"),
                   {frammentoLetto, errore(nonUtf8)}},
        CasoFlusso{"MotivoNonUtf8", LatoWs::Server, chiusuraCon(1000, "\xFF"), {errore(nonUtf8)}},
        CasoFlusso{"MessaggioOltreIlLimite",
                   LatoWs::Server,
                   dalCliente(CodiceWs::Binario, std::string(11, 'a')),
                   {errore(troppoLungo)},
                   10},
        CasoFlusso{"FrammentiOltreIlLimite",
                   LatoWs::Server,
                   frammento(CodiceWs::Testo, std::string(6, 'a')) + dalCliente(CodiceWs::Ping, "") +
                       dalCliente(CodiceWs::Continua, std::string(5, 'a')),
                   {frammentoLetto, {T::Ping, "", 0}, errore(troppoLungo)},
                   10},
        CasoFlusso{
            "FrammentiFinoAlLimite",
            LatoWs::Server,
            frammento(CodiceWs::Testo, std::string(6, 'a')) + dalCliente(CodiceWs::Continua, std::string(4, 'a')),
            {frammentoLetto, {T::Testo, std::string(10, 'a'), 0}},
            10},
        CasoFlusso{"IControlliNonContanoPerIlLimite",
                   LatoWs::Server,
                   dalCliente(CodiceWs::Ping, std::string(125, 'a')),
                   {{T::Ping, std::string(125, 'a'), 0}},
                   10},
        CasoFlusso{"UnaTestataDa2Alla40Byte", LatoWs::Server, testata2Alla40, {errore(troppoLungo)}}),
    [](const testing::TestParamInfo<CasoFlusso>& i) { return std::string(i.param.nome); });

TEST(LettoreFrame, CodiciDiChiusura) {
    for (const std::uint16_t codice : {1000, 1001, 1002, 1003, 1007, 1008, 1009, 1010, 1011, 3000, 4000, 4999}) {
        SCOPED_TRACE(codice);
        EXPECT_EQ(leggiTutto(LatoWs::Server, chiusuraCon(codice, "")), (TEventi{{T::Chiusura, "", codice}}));
    }
    for (const std::uint16_t codice : {0, 999, 1004, 1005, 1006, 1012, 1015, 1016, 2999, 5000, 65535}) {
        SCOPED_TRACE(codice);
        EXPECT_EQ(leggiTutto(LatoWs::Server, chiusuraCon(codice, "")), (TEventi{errore(protocollo)}));
    }
}

TEST(LettoreFrame, IlTroppoLungoSiDecideDallaTestata) {
    TLettoreFrame lettore(LatoWs::Server, limite);
    lettore.aggiungi(testata2Alla40.substr(0, 9));
    EXPECT_EQ(lettore.prossimo(), std::nullopt);
    EXPECT_EQ(lettore.inAttesa(), 9u);
    lettore.aggiungi(testata2Alla40.substr(9));
    EXPECT_EQ(lettore.prossimo(), errore(troppoLungo));
    EXPECT_EQ(lettore.inAttesa(), 0u);
    lettore.aggiungi(std::string(1000, 'a'));
    EXPECT_EQ(lettore.prossimo(), std::nullopt);
    EXPECT_EQ(lettore.inAttesa(), 0u);
}

TEST(LettoreFrame, ConservaSoloIlFrameIniziatoEIFrammenti) {
    TLettoreFrame lettore(LatoWs::Server, limite);
    const std::string primo = frammento(CodiceWs::Binario, std::string(1000, 'a'));
    const std::string secondo = dalCliente(CodiceWs::Continua, std::string(3096, 'b'));
    lettore.aggiungi(primo + secondo.substr(0, 100));
    EXPECT_EQ(lettore.prossimo(), frammentoLetto);
    EXPECT_EQ(lettore.prossimo(), std::nullopt);
    EXPECT_EQ(lettore.inAttesa(), 1000u + 100u);
    lettore.aggiungi(secondo.substr(100));
    EXPECT_EQ(lettore.prossimo(), (TEventoWs{T::Binario, std::string(1000, 'a') + std::string(3096, 'b'), 0}));
    EXPECT_EQ(lettore.inAttesa(), 0u);
}

}  // namespace
}  // namespace sim
