// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson's engine without a network: answers in the order of the frames
// and about what they answer, a store that fails (every frame of the batch
// told, nothing changed, nothing closed, and back to normal once it works),
// players who walk away and come back, names, joins per address, the seats,
// and the teacher's timer.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <map>

#include "app/File.h"
#include "aula/MotoreLezione.h"
#include "lezione/LezioneDiProva.h"

namespace sim {
namespace {

using Tipo = TipoOperazioneLezione;

/// A store in memory that can be told to fail as a full disk does.
struct DepositoFinto final : TDepositoLezione {
    std::vector<TOperazioneLezione> tenute, inCorso;
    bool pieno = false;
    void aggiungi(const TOperazioneLezione& op) override { inCorso.push_back(op); }
    void conferma() override {
        if (pieno) {
            inCorso.clear();
            throw ErroreFile("disco pieno");
        }
        tenute.insert(tenute.end(), inCorso.begin(), inCorso.end());
        inCorso.clear();
    }
    void annulla() override { inCorso.clear(); }
    std::vector<TOperazioneLezione> operazioni() const override { return tenute; }
};

const std::string motivoGuasto = "Il computer del docente non riesce a salvare: l'ordine non è stato registrato.";

/// An engine driven as the host drives it, its sessions' messages collected.
struct Motore {
    DepositoFinto deposito;
    TPortineria portineria;
    TImpostazioniLezione impostazioni;
    std::optional<TMotoreLezione> motore;
    std::int64_t ora = 0;
    TIdSessione ultima = 0;
    std::map<TIdSessione, std::vector<QJsonObject>> ricevuti;
    std::map<TIdSessione, std::uint16_t> chiuse;

    explicit Motore(TImpostazioniLezione i) : impostazioni(std::move(i)) { riavvia(); }

    /// The host started again on the same store.
    void riavvia() {
        motore.reset();
        motore.emplace(deposito, portineria, impostazioni, ora);
    }
    TIdSessione apri(const std::string& indirizzo = "10.0.0.1") {
        motore->apre(++ultima, indirizzo);
        return ultima;
    }
    void manda(TIdSessione s, const QJsonObject& frame) {
        motore->riceve(s, leggiRichiesta(QJsonDocument(frame).toJson(QJsonDocument::Compact)), ora);
    }
    void conferma() {
        motore->conferma(ora);
        raccogli();
    }
    void battito() {
        motore->battito(ora);
        motore->conferma(ora);
        raccogli();
    }
    std::optional<std::string> comando(TOperazioneLezione op) {
        auto r = motore->comando(std::move(op), ora);
        raccogli();
        return r;
    }
    void raccogli() {
        for (const TUscita& u : motore->uscite()) {
            ricevuti[u.sessione].push_back(QJsonDocument::fromJson(u.testo).object());
            if (u.chiusura) chiuse[u.sessione] = *u.chiusura;
        }
    }
    TIdSessione entra(const QString& nome, const std::string& indirizzo = "10.0.0.1") {
        const TIdSessione s = apri(indirizzo);
        manda(s, {{"type", "join"}, {"code", "k7q2xz"}, {"name", nome}});
        conferma();
        return s;
    }
    void ordina(TIdSessione s, const QString& campo, const QString& testo) {
        manda(s, {{"type", "order"}, {"day", lezione().squadra(0).giorno() + 1}, {"field", campo}, {"text", testo}});
    }
    /// The messages the session got since the last call.
    std::vector<QJsonObject> nuovi(TIdSessione s) { return std::exchange(ricevuti[s], {}); }
    static std::vector<QString> tipi(const std::vector<QJsonObject>& m) {
        std::vector<QString> t;
        for (const QJsonObject& o : m) t.push_back(o["type"].toString());
        return t;
    }
    const TLezione& lezione() const { return motore->lezione(); }
};

struct CasoOrdine {
    const char* nome;
    std::vector<const char*> testi;     ///< sent back to back, in one batch
    std::vector<const char*> risposte;  ///< the types answered, in order
};

class OrdineDelleRisposte : public testing::TestWithParam<CasoOrdine> {};

TEST_P(OrdineDelleRisposte, SeguonoIFrameEDiconoIlCampo) {
    Motore m(impostazioni(1));
    const TIdSessione s = m.entra("Anna");
    ASSERT_EQ(m.comando({.tipo = Tipo::Inizia}), std::nullopt);
    m.nuovi(s);
    for (const char* t : GetParam().testi) m.ordina(s, "ordine_N2", t);
    m.conferma();
    const auto risposte = m.nuovi(s);
    std::vector<QString> attese(GetParam().risposte.begin(), GetParam().risposte.end());
    ASSERT_EQ(Motore::tipi(risposte), attese);
    // Each frame has its own answer: a state shows the order it answers, an error names its field.
    for (std::size_t i = 0; i < risposte.size(); ++i) {
        if (risposte[i]["type"] == "error") {
            EXPECT_EQ(risposte[i]["field"], "ordine_N2");
        } else {
            EXPECT_EQ(risposte[i]["sent"].toObject()["ordine_N2"], GetParam().testi[i]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Motore, OrdineDelleRisposte,
                         testing::Values(CasoOrdine{"ValidoPoiNo", {"7", "x"}, {"state", "error"}},
                                         CasoOrdine{"NoPoiValido", {"x", "7"}, {"error", "state"}},
                                         CasoOrdine{"OgnunoLaSua", {"3", "x", "7"}, {"state", "error", "state"}}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(Motore, GliOrdiniGiocatiSonoContatiComeLiLeggeLaFinestra) {
    Motore m(impostazioni(1));
    const TIdSessione s = m.entra("Anna");
    ASSERT_EQ(m.comando({.tipo = Tipo::Inizia}), std::nullopt);
    for (const char* campo : {"ordine_M", "ordine_N1", "ordine_N2", "ordine_N3"}) m.ordina(s, campo, "x10");
    m.conferma();
    const QJsonObject stato = m.nuovi(s).back();
    EXPECT_EQ(stato["last_orders"].toObject()["ordine_M"], QJsonValue("x10"));
    EXPECT_EQ(stato["played"].toObject()["ordine_M"], 16) << "hexadecimal, as the main window reads it";
}

TEST(Motore, UnCommitFallitoRispondeAOgniFrameESiRiprendeQuandoIlDiscoTorna) {
    Motore m(impostazioni(4));
    const TIdSessione anna = m.entra("Anna"), bruno = m.entra("Bruno");
    ASSERT_EQ(m.comando({.tipo = Tipo::Inizia}), std::nullopt);
    const std::size_t tenute = m.deposito.tenute.size();
    m.nuovi(anna), m.nuovi(bruno);

    m.deposito.pieno = true;
    m.ordina(anna, "ordine_M", "40");
    m.ordina(bruno, "ordine_N1", "5");
    const TIdSessione carla = m.apri();
    m.manda(carla, {{"type", "join"}, {"code", "K7Q2XZ"}, {"name", "Carla"}});
    m.conferma();
    for (const TIdSessione s : {anna, bruno, carla}) {
        const auto r = m.nuovi(s);
        ASSERT_EQ(Motore::tipi(r), std::vector<QString>{"error"}) << s;
        EXPECT_EQ(r[0]["reason"].toString().startsWith("Il computer del docente non riesce a salvare"), true);
    }
    EXPECT_TRUE(m.chiuse.empty()) << "no socket is closed for it";
    EXPECT_EQ(m.deposito.tenute.size(), tenute);
    EXPECT_EQ(m.lezione().giocatori().size(), 2u);
    EXPECT_FALSE(m.lezione().squadra(0).inviato(ruoli[0]));
    EXPECT_EQ(m.motore->guasto(), "disco pieno");

    // Still full: each frame is stored before it is applied, and refused alone.
    m.ordina(anna, "ordine_M", "41");
    m.conferma();
    const auto r = m.nuovi(anna);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0]["reason"].toString().toStdString(), motivoGuasto);
    EXPECT_EQ(r[0]["field"], "ordine_M");
    EXPECT_FALSE(m.lezione().squadra(0).inviato(ruoli[0]));

    m.deposito.pieno = false;
    m.ordina(anna, "ordine_M", "42");
    m.ordina(bruno, "ordine_N1", "6");
    m.conferma();
    EXPECT_EQ(m.motore->guasto(), std::nullopt);
    const auto stati = m.nuovi(anna);
    ASSERT_EQ(Motore::tipi(stati), (std::vector<QString>{"state", "state"}));
    EXPECT_EQ(stati[0]["sent"].toObject()["ordine_M"], QJsonValue("42"));
    EXPECT_EQ(stati[1]["day"], 1) << "the day played with both orders and the advisor's";
    EXPECT_EQ(m.deposito.tenute.size(), tenute + 2);
    m.riavvia();
    EXPECT_EQ(m.lezione().squadra(0).ultimoOrdine(ruoli[1]), "6") << "what was acknowledged is kept";
}

TEST(Motore, UnComandoDelDocenteNonSalvatoNonCambiaNulla) {
    Motore m(impostazioni(4));
    m.entra("Anna");
    m.deposito.pieno = true;
    EXPECT_EQ(m.comando({.tipo = Tipo::Inizia}), "disco pieno.");
    EXPECT_EQ(m.lezione().fase(), FaseLezione::Attesa);
    m.deposito.pieno = false;
    EXPECT_EQ(m.comando({.tipo = Tipo::Inizia}), std::nullopt);
    EXPECT_EQ(m.motore->guasto(), std::nullopt);
}

TEST(Motore, ChiSeNeVaDiventaAssenteEIlConsigliereGiocaFinCheTorna) {
    Motore m(impostazioni(2));
    const TIdSessione anna = m.entra("Anna"), bruno = m.entra("Bruno");
    const QString token = m.nuovi(bruno).front()["token"].toString();
    ASSERT_EQ(m.comando({.tipo = Tipo::Inizia}), std::nullopt);
    m.motore->chiude(bruno, m.ora);
    m.ora += TMotoreLezione::graziaAssenza;
    m.battito();
    EXPECT_EQ(m.motore->presenza(1), Presenza::Scollegato);
    m.ora += 1;
    m.battito();
    EXPECT_EQ(m.motore->presenza(1), Presenza::Assente);
    const QJsonObject stato = m.nuovi(anna).back();
    EXPECT_EQ(stato["notice"], "Bruno è assente: gioca il consigliere.");
    EXPECT_EQ(stato["members"].toArray()[1].toObject()["present"], false);
    EXPECT_EQ(stato["waiting"].toArray(), (QJsonArray{"ordine_M"}));
    m.ordina(anna, "ordine_M", "30");
    m.conferma();
    EXPECT_EQ(m.lezione().squadra(0).giorno(), 1) << "the shops played by the advisor";

    m.riavvia();  // what the store keeps says who is absent
    EXPECT_EQ(m.motore->presenza(1), Presenza::Assente);
    const TIdSessione tornato = m.apri();
    m.manda(tornato, {{"type", "rejoin"}, {"token", token}});
    m.conferma();
    EXPECT_EQ(Motore::tipi(m.nuovi(tornato)), (std::vector<QString>{"welcome", "state"}));
    EXPECT_EQ(m.motore->presenza(1), Presenza::Collegato);
    m.ordina(anna, "ordine_M", "30");
    m.conferma();
    EXPECT_EQ(m.lezione().squadra(0).giorno(), 1) << "back, the shops wait for their player";
}

TEST(Motore, UnaPaginaNuovaPrendeIlPostoELaVecchiaSiChiude) {
    TImpostazioniLezione i = impostazioni(4);
    i.esercizio.presentazione = {"La catena", "Ordinate poco.\n"};
    Motore m(std::move(i));
    const TIdSessione prima = m.entra("Anna");
    const QJsonObject benvenuto = m.nuovi(prima).front();
    EXPECT_EQ(benvenuto["title"], "La catena");
    EXPECT_EQ(benvenuto["instructions"], "Ordinate poco.\n");
    const QString token = benvenuto["token"].toString();
    const TIdSessione dopo = m.apri();
    m.manda(dopo, {{"type", "rejoin"}, {"token", token}});
    m.conferma();
    EXPECT_EQ(Motore::tipi(m.nuovi(prima)), std::vector<QString>{"closed"});
    EXPECT_EQ(m.chiuse[prima], 1000);
    EXPECT_EQ(Motore::tipi(m.nuovi(dopo)), (std::vector<QString>{"welcome", "state"}));
    EXPECT_TRUE(m.motore->haGiocatore(dopo));
    EXPECT_FALSE(m.motore->haGiocatore(prima));
}

TEST(Motore, INomiDiconoChiESonoDiversi) {
    Motore m(impostazioni(4));
    m.entra("  Anna\u200B  Maria ");
    EXPECT_EQ(m.lezione().giocatori()[0].nome, "Anna Maria");
    for (const QString& nome : {QString("anna maria"), QString("ANNA\u00A0MARIA"), QString("\uFEFFAnna Maria")}) {
        const TIdSessione s = m.entra(nome);
        const auto r = m.nuovi(s);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0]["reason"], TMotoreLezione::nomeGiaUsato) << nome.toStdString();
    }
    const TIdSessione vuoto = m.entra("\u200B \u202E");
    EXPECT_EQ(m.nuovi(vuoto).front()["reason"], "Scrivi il tuo nome.");
    EXPECT_EQ(m.lezione().giocatori().size(), 1u);
}

TEST(Motore, GliIngressiDaUnIndirizzoHannoUnRitmo) {
    TImpostazioniLezione i = impostazioni(1);
    i.posti = 1000;
    Motore m(std::move(i));
    const auto entraDa = [&](const std::string& indirizzo) {
        const TIdSessione s = m.entra(QString::number(m.ultima + 1), indirizzo);
        return m.nuovi(s).front()["type"] == "welcome";
    };
    for (int n = 0; n < TLimitiIndirizzo{}.raffica; ++n) ASSERT_TRUE(entraDa("10.0.0.9")) << n;
    EXPECT_FALSE(entraDa("10.0.0.9"));
    EXPECT_TRUE(entraDa("10.0.0.8")) << "another device is not held back";
    m.ora += 1000 / TLimitiIndirizzo{}.ingressiAlSecondo;
    EXPECT_TRUE(entraDa("10.0.0.9"));
    EXPECT_FALSE(entraDa("10.0.0.9"));
}

TEST(Motore, LaPosizioneEProvvisoriaFinoAllaFineEPoiPariMeritoComeNeiRisultati) {
    Motore m(impostazioni(1, RitmoLezione::Libero, VistaLezione::Propria, esercizioDiProva("2")));
    const TIdSessione a = m.entra("A"), b = m.entra("B"), c = m.entra("C");
    ASSERT_EQ(m.comando({.tipo = Tipo::Inizia}), std::nullopt);
    const auto gioca = [&](TIdSessione s, std::size_t squadra, const QString& testo) {
        for (int giorno = 1; giorno <= 2; ++giorno) {
            for (const char* campo : {"ordine_M", "ordine_N1", "ordine_N2", "ordine_N3"})
                m.manda(s, {{"type", "order"}, {"day", giorno}, {"field", campo}, {"text", testo}});
            m.conferma();
        }
        EXPECT_TRUE(m.lezione().squadra(squadra).finita());
    };
    const auto fine = [&](TIdSessione s) {
        std::optional<QJsonObject> ultima;
        for (const QJsonObject& o : m.nuovi(s)) {
            if (o["type"] == "end") ultima = o;
        }
        return ultima;
    };
    gioca(a, 0, "0");
    const auto primaFine = fine(a);
    ASSERT_TRUE(primaFine);
    EXPECT_EQ((*primaFine)["final"], false);
    EXPECT_EQ((*primaFine)["playing"], 2);
    gioca(b, 1, "0");
    EXPECT_EQ((*fine(a))["playing"], 1) << "an end again, as the others end";
    gioca(c, 2, "10");
    ASSERT_EQ(m.comando({.tipo = Tipo::Termina}), std::nullopt);
    std::vector<qint64> posizioni;
    for (const TIdSessione s : {a, b, c}) {
        const auto f = fine(s);
        ASSERT_TRUE(f) << s;
        EXPECT_EQ((*f)["final"], true);
        EXPECT_EQ((*f)["playing"], 0);
        posizioni.push_back((*f)["rank"].toInteger());
    }
    const bool cMeglio = m.lezione().squadra(2).profittoInClassifica() > m.lezione().squadra(0).profittoInClassifica();
    EXPECT_EQ(posizioni, cMeglio ? (std::vector<qint64>{2, 2, 1}) : (std::vector<qint64>{1, 1, 3}));
}

TEST(Motore, IlTimerDelDocenteValePerIGiorniDaGiocare) {
    Motore m(impostazioni(4));
    const TIdSessione anna = m.entra("Anna");
    ASSERT_EQ(m.comando({.tipo = Tipo::Inizia}), std::nullopt);
    EXPECT_EQ(m.nuovi(anna).back()["deadline"], QJsonValue::Null);
    ASSERT_EQ(m.comando({.tipo = Tipo::Timer, .giorno = 30}), std::nullopt);
    EXPECT_EQ(m.nuovi(anna).back()["deadline"], 30);
    m.ora += 29999;
    m.battito();
    EXPECT_EQ(m.lezione().squadra(0).giorno(), 0);
    m.ora += 1;
    m.battito();
    EXPECT_EQ(m.lezione().squadra(0).giorno(), 1);
    const QJsonObject dopo = m.nuovi(anna).back();
    EXPECT_EQ(dopo["deadline"], 30);
    EXPECT_EQ(dopo["notice"], "Tempo scaduto: il giorno 1 è stato giocato con 0 per il Magazzino.");
    EXPECT_EQ(m.comando({.tipo = Tipo::Timer, .giorno = 90000}), "Il tempo va da 0 a 86400 secondi.");
}

}  // namespace
}  // namespace sim
