// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Takes pictures of the lesson's windows, at a school projector's size
// (1024 x 768) and a laptop's (1280 x 800): "Nuova lezione", and the lesson
// window with three students, one of them absent, one with a name that
// looks like markup, and the band that says the lesson cannot be saved.
// It waits the grace an absent student is given: some twenty seconds.
// Usage: foto_lezione FOLDER EXERCISE_FILE

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "GiocatoreFinto.h"
#include "Modale.h"
#include "app/FileEsercizio.h"
#include "aula/Aula.h"
#include "aula/MotoreLezione.h"
#include "ui/lezione/AvvisoSalvataggio.h"
#include "ui/lezione/FinestraLezione.h"
#include "ui/lezione/NuovaLezione.h"
#include "ui/lezione/RegiaLezione.h"

using namespace sim;

namespace {

QString cartella;

void salva(QWidget* finestra, const QString& nome) {
    QApplication::processEvents();
    const QString file = QDir(cartella).filePath(nome + QStringLiteral(".png"));
    finestra->grab().save(file);
    std::printf("%s\n", qPrintable(file));
}

/// Lets events be handled until the condition holds, for at most a minute.
template <class Condizione>
bool attendi(Condizione condizione) {
    QDeadlineTimer scadenza(60000);
    while (!condizione() && !scadenza.hasExpired()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return condizione();
}

quint16 porta(TFinestraLezione& f) {
    return static_cast<quint16>(QUrl(QStringLiteral("http://") + f.findChild<QLabel*>(QStringLiteral("indirizzo"))->text())
                                    .port());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "Uso: foto_lezione CARTELLA FILE.simesercizio\n");
        return 2;
    }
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
    prova::TGiocatoreFinto anna, bruno, carla;
    anna.entra(porta(finestra), codice, QStringLiteral("Anna"));
    bruno.entra(porta(finestra), codice, QStringLiteral("<b>Bruno</b>"));
    carla.entra(porta(finestra), codice, QStringLiteral("Carla Maria Rossi Bianchi"));
    if (!attendi([&] { return finestra.aula().lezione().attivi() == 3; })) return 1;
    finestra.aula().comando({.tipo = TipoOperazioneLezione::Inizia});
    carla.chiudi();
    if (!attendi([&] { return finestra.aula().presenza(2) == Presenza::Assente; })) return 1;
    finestra.findChild<TAvvisoSalvataggio*>()->mostra(std::string("spazio esaurito sul disco"));

    QTabWidget* schede = nullptr;
    for (auto* t : finestra.findChildren<QTabWidget*>()) {
        if (t->count() == 3) schede = t;  // Squadre, Giocatori, Debriefing
    }
    QTest::qWait(500);  // the window's refresh, at most every 250 ms
    for (const QSize dimensione : {QSize(1024, 768), QSize(1280, 800)}) {
        finestra.resize(dimensione);
        const QString lato = QStringLiteral("-%1x%2").arg(dimensione.width()).arg(dimensione.height());
        for (int s = 0; s < 2; ++s) {
            schede->setCurrentIndex(s);
            salva(&finestra, QStringLiteral("lezione-scheda%1").arg(s) + lato);
        }
    }
    return 0;
}
