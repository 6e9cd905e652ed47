// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Takes pictures of the lesson's windows, at a school projector's size
// (1024 x 768) and a laptop's (1280 x 800): "Nuova lezione"; the lesson
// window during play on each of its tabs, with six teams of two, a student
// absent, one with a name that looks like markup, one with a long name, and
// the band that says the lesson cannot be saved; each view of the
// presentation; a team's "Andamento" on each tab; and the lesson's report
// as a PDF file (its pages to be looked at with pdftoppm). It waits the
// grace an absent student is given: some twenty seconds.
// Usage: foto_lezione FOLDER EXERCISE_FILE

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "GiocatoreFinto.h"
#include "Modale.h"
#include "Scatti.h"
#include "app/FileEsercizio.h"
#include "aula/Aula.h"
#include "aula/MotoreLezione.h"
#include "ui/Programma.h"
#include "ui/Stampa.h"
#include "ui/lezione/AndamentoSquadra.h"
#include "ui/lezione/AvvisoSalvataggio.h"
#include "ui/lezione/FinestraLezione.h"
#include "ui/lezione/InsegnaLezione.h"
#include "ui/lezione/NuovaLezione.h"
#include "ui/lezione/PresentazioneLezione.h"
#include "ui/lezione/RegiaLezione.h"
#include "ui/lezione/StampaLezione.h"

using namespace sim;
using namespace scatti;

namespace {

quint16 porta(TFinestraLezione& f) {
    return static_cast<quint16>(
        QUrl(QStringLiteral("http://") + f.findChild<QLabel*>(QStringLiteral("indirizzo"))->text()).port());
}

/// The names of the twelve students, each with the quantity it orders.
const std::pair<const char*, const char*> studenti[] = {
    {"Anna", "6"},    {"<b>Bruno</b>", "8"}, {"Carla Maria Rossi Bianchi", "7"},
    {"Dario", "12"},  {"Elena", "5"},        {"Francesco", "20"},
    {"Giulia", "7"},  {"Hassan", "3"},       {"Irene", "9"},
    {"Jacopo", "15"}, {"Kevin", "7"},        {"Lucia", "10"},
};

/// Every team at its day, the absent student's team aside.
bool alGiorno(TFinestraLezione& f, int giorno) {
    const TLezione& l = f.aula().lezione();
    for (std::size_t s = 0; s < l.squadre(); ++s) {
        if (s != 1 && l.squadra(s).giorno() < giorno) return false;
    }
    return true;
}

void fotoDellaFinestra(TFinestraLezione& finestra, QTabWidget* schede, const QString& lato) {
    const char* nomi[] = {"squadre", "giocatori", "debriefing", "classe"};
    for (int s = 0; s < schede->count(); ++s) {
        schede->setCurrentIndex(s);
        QTest::qWait(300);  // the window's refresh, at most every 250 ms
        salva(&finestra, QStringLiteral("lezione-%1").arg(QLatin1String(nomi[s])) + lato);
    }
}

void fotoDellaPresentazione(TFinestraLezione& finestra, QSize dimensione, const QString& lato) {
    const char* nomi[] = {"ingresso", "squadre", "profitti", "classe", "squadra"};
    for (int v = 0; v < 5; ++v) {
        TPresentazioneLezione& p = finestra.presenta(static_cast<VistaPresentazione>(v));
        p.resize(dimensione);
        QTest::qWait(50);
        salva(&p, QStringLiteral("presentazione-%1").arg(QLatin1String(nomi[v])) + lato);
        if (v == 0) {
            std::printf("presentazione%s: testo %d px, indirizzo %d px, codice %d px\n", qPrintable(lato),
                        QFontInfo(p.squadre().font()).pixelSize(), p.insegna().pixelIndirizzo(),
                        p.insegna().pixelCodice());
        }
        p.close();
    }
}

/// The type's heights in the window, as the teacher's figures give them.
void misure(TFinestraLezione& finestra, const QString& lato) {
    const TInsegnaLezione* insegna = finestra.findChild<TInsegnaLezione*>();
    std::printf("lezione%s: testo %d px, indirizzo %d px, codice %d px\n", qPrintable(lato), finestra.pixelTesto(),
                insegna->pixelIndirizzo(), insegna->pixelCodice());
}

void fotoDellaSquadra(TFinestraLezione& finestra) {
    finestra.andamento().apri(finestra.aula(), finestra.quadro(), 3);
    TAndamento& a = finestra.andamento().finestra();
    for (int s = 0; s < 5; ++s) {
        a.mostraScheda(s);
        QTest::qWait(50);
        salva(&a, QStringLiteral("squadra-scheda%1").arg(s));
    }
    std::printf("squadra: %dx%d su uno schermo di %dx%d\n", a.width(), a.height(), a.screen()->size().width(),
                a.screen()->size().height());
    a.close();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "Uso: foto_lezione CARTELLA FILE.simesercizio\n");
        return 2;
    }
    preparaAspetto();
    cartella = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(cartella);
    QTemporaryDir lezione;
    const TEsercizio esercizio = apriFileEsercizio(argv[2]);

    TNuovaLezione dialogo(nullptr, lezione.path());
    dialogo.show();
    salva(&dialogo, QStringLiteral("nuova-lezione"));
    dialogo.close();

    QWidget principale;
    TRegiaLezione regia(&principale, [&] { return esercizio; });
    TImpostazioniLezione i;
    i.esercizio = esercizio;
    i.dimensioneSquadra = 2;
    if (!regia.apri(lezione.path(), i, QHostAddress(QHostAddress::LocalHost), 0)) return 1;
    TFinestraLezione& finestra = *regia.finestra();
    const QString codice = QString::fromStdString(finestra.aula().lezione().impostazioni().codice);
    std::vector<std::unique_ptr<prova::TGiocatoreFinto>> giocatori;
    for (const auto& [nome, quanto] : studenti) {
        giocatori.push_back(std::make_unique<prova::TGiocatoreFinto>());
        giocatori.back()->entra(porta(finestra), codice, QString::fromUtf8(nome));
        if (!attendi([&] { return giocatori.back()->ultimo("welcome") != nullptr; })) return 1;
    }
    std::printf("lezione all'apertura: %dx%d, testo %d px\n", finestra.width(), finestra.height(),
                finestra.pixelTesto());
    finestra.resize(1024, 768);
    QTest::qWait(300);
    salva(&finestra, QStringLiteral("lezione-attesa-1024x768"));
    for (std::size_t g = 0; g < giocatori.size(); ++g) giocatori[g]->giocaFinoAl(12, QLatin1String(studenti[g].second));
    finestra.aula().comando({.tipo = TipoOperazioneLezione::Inizia});
    giocatori[2]->chiudi();  // team 2 waits for its shops
    if (!attendi([&] { return alGiorno(finestra, 12); })) return 1;
    if (!attendi([&] { return finestra.aula().presenza(2) == Presenza::Assente; })) return 1;
    // Team 1 waits for Anna, who does not order for day 13.
    for (std::size_t g = 1; g < giocatori.size(); ++g) giocatori[g]->giocaFinoAl(13, QLatin1String(studenti[g].second));
    if (!attendi([&] { return finestra.aula().lezione().squadra(2).giorno() == 13; })) return 1;
    finestra.findChild<TAvvisoSalvataggio*>()->mostra(std::string("spazio esaurito sul disco"));

    auto* schede = finestra.findChild<QTabWidget*>(QStringLiteral("schedeLezione"));
    for (const QSize dimensione : {QSize(1024, 768), QSize(1280, 800)}) {
        finestra.resize(dimensione);
        const QString lato = QStringLiteral("-%1x%2").arg(dimensione.width()).arg(dimensione.height());
        schede->setCurrentIndex(0);
        QTest::qWait(50);
        misure(finestra, lato);
        fotoDellaFinestra(finestra, schede, lato);
        fotoDellaPresentazione(finestra, dimensione, lato);
    }
    finestra.resize(1024, 768);
    fotoDellaSquadra(finestra);
    const QString pdf = QDir(cartella).filePath(QStringLiteral("resoconto-lezione.pdf"));
    if (!esportaPdf(pdf, QStringLiteral("Resoconto della lezione"), intestazioneLezione(finestra.aula().lezione()),
                    resocontoLezione(finestra.aula().lezione(), finestra.quadro())))
        return 1;
    std::printf("%s\n", qPrintable(pdf));
    return 0;
}
