// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Takes pictures of an exercise that changes on a chosen day: "Salva
// esercizio" with the demand step from day 40 in its table of changes; the
// exercise opened, played to its end by the automatic run, the progress
// window's charts with the mark of day 40 and its ledger with "Cambio".
// Writes beside them the exercise of a lesson with the step on day 8, for
// foto_lezione to play (its lesson reaches day 13).
// Usage: foto_scenari FOLDER

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>
#include <cstdio>

#include "Modale.h"
#include "Scatti.h"
#include "app/FileEsercizio.h"
#include "ui/Programma.h"

using namespace sim;
using prova::quandoAperta;
using namespace scatti;

namespace {

/// The exercise with the demand ceiling from 4 to 8 on `giorno`, told to no one.
TEsercizio gradino(TEsercizio esercizio, int giorno) {
    esercizio.calendario = TCalendario({{giorno, *campoProgrammabile("Dati.venditemax"), "8", Annuncio::Nessuno}});
    return esercizio;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication applicazione(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: foto_scenari FOLDER\n");
        return 2;
    }
    cartella = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(cartella);
    preparaAspetto();

    TEsercizio esercizio;
    esercizio.seme = 20261216;
    TEsercizio lezione = esercizio;
    lezione.parametri.durata = "30";
    lezione.presentazione.titolo = "Il gradino della domanda";
    salvaFileEsercizio(QDir(cartella).filePath(QStringLiteral("gradino-lezione.simesercizio")).toStdString(),
                       gradino(lezione, 8));
    const QString file = QDir(cartella).filePath(QStringLiteral("gradino.simesercizio"));
    salvaFileEsercizio(file.toStdString(), gradino(esercizio, 40));

    TCorsa corsa;
    TProgramma p(corsa, QStringLiteral("Simulazione"), {});
    bool confermata = false;
    quandoAperta(&p.dati, [&](QWidget* dati) {
        for (int i = 0; i < 11; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M);  // the hidden mode, for the automatic run
        QTest::mouseClick(dati->findChild<QPushButton*>(QStringLiteral("conferma")), Qt::LeftButton);
        confermata = true;
    });
    p.avvia(file);  // as `simulazione gradino.simesercizio`
    if (!attendi([&] { return confermata && !p.dati.isVisible() && p.menu.isActiveWindow(); })) return 1;

    quandoAperta([](QWidget* w) { return w->objectName() == QLatin1String("presentazione"); },
                 [](QWidget* finestra) {
                     finestra->findChild<QSpinBox*>(QStringLiteral("giornoModelli"))->setValue(40);
                     // The run's own step is in the table already: the pattern shown on its own.
                     auto* tabella = finestra->findChild<QTableView*>(QStringLiteral("tabellaCambi"));
                     tabella->model()->removeRows(0, tabella->model()->rowCount());
                     QTest::mouseClick(finestra->findChild<QPushButton*>(QStringLiteral("gradino")), Qt::LeftButton);
                     salva(finestra, "scenari-salva-esercizio");
                     static_cast<QDialog*>(finestra)->reject();
                 });
    attiva(&p.menu, "Salva esercizi&o...");

    attiva(&p.menu, "&Andamento");
    p.andamento.resize(1280, 800);
    auto* calcolo = p.menu.findChild<QPushButton*>(QStringLiteral("calcolo"));
    calcolo->setFocus();
    QTest::keyClick(calcolo, Qt::Key_A);
    const char* schede[] = {"scenari-scorte", "scenari-domanda", "scenari-ordini", "scenari-denaro",
                            "scenari-registro"};
    for (int i = 0; i < 5; ++i) {
        p.andamento.mostraScheda(i);
        salva(&p.andamento, schede[i]);
    }
    // Days 30 to 60: the mark and its label up close.
    p.andamento.mostraScheda(2);
    p.andamento.graficoMostrato()->mostraGiorni(TGiorni{30, 60});
    salva(&p.andamento, "scenari-ordini-giorni");
    return 0;
}
