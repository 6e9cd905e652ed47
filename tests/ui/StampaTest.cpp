// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Printing: every page says at its top what it is of, on which exercise and
// when, and at its foot its number among them; and "Stampa..." of the main
// window prints the whole run.

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QtTest>

#include "Banco.h"
#include "FoglioDiProva.h"
#include "ui/StampaTabella.h"

namespace sim {

class StampaTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(preparaAspetto());
    }

    // A table long enough for several pages: each of them under the header
    // and over its number.
    void ogniPaginaHaIntestazioneENumero() {
        QStandardItemModel modello(300, 2);
        modello.setHorizontalHeaderLabels({QStringLiteral("Giorno"), QStringLiteral("Profitto")});
        for (int r = 0; r < modello.rowCount(); ++r) {
            modello.setItem(r, 0, new QStandardItem(QString::number(r + 1)));
            modello.setItem(r, 1, new QStandardItem(QStringLiteral("%1,00").arg(r * 7)));
        }
        const TIntestazione intestazione{QStringLiteral("Corsa prova.simcorsa"),
                                         QStringLiteral("Esercizio ES-12345678"),
                                         QDateTime(QDate(2027, 1, 4), QTime(9, 30))};
        prova::TFoglioDiProva foglio;
        const std::vector<QStringList> pagine =
            foglio.stampa(intestazione, documento(htmlDiTabella(modello, QStringLiteral("Registro"))));
        QVERIFY2(pagine.size() >= 3, qPrintable(QString::number(pagine.size())));
        for (std::size_t i = 0; i < pagine.size(); ++i) {
            const QString testo = prova::testoDellaPagina(pagine[i]);
            QVERIFY2(testo.contains(QStringLiteral("Corsa prova.simcorsa · Esercizio ES-12345678")), qPrintable(testo));
            QVERIFY(testo.contains(QStringLiteral("4 gennaio 2027, 09:30")));
            QVERIFY(testo.contains(testoNumeroPagina(static_cast<int>(i) + 1, static_cast<int>(pagine.size()))));
        }
        QVERIFY(prova::testoDellaPagina(pagine.front()).contains(QStringLiteral("Registro")));
        QVERIFY(prova::testoDellaPagina(pagine.back()).contains(QStringLiteral("2093,00")));  // the last day, last
    }

    // "Stampa..." of the main window prints the whole run, the progress
    // window never opened: its four charts, the indicators and the ledger.
    void laCorsaInteraDalMenuFile() {
        Banco b;
        b.avviaEConferma();
        b.giocaGiorni(60);
        QVERIFY(!b.programma->andamento.isVisible());
        QString titolo;
        int pagine = 0;
        quandoAperta([](QWidget* w) { return qobject_cast<QPrintPreviewDialog*>(w) != nullptr; },
                     [&](QWidget* w) {
                         titolo = w->windowTitle();
                         pagine = w->findChild<QPrintPreviewWidget*>()->pageCount();
                         static_cast<QDialog*>(w)->reject();
                     });
        QTest::keyClick(&b.menu(), Qt::Key_P, Qt::ControlModifier);
        QTRY_COMPARE(titolo, QStringLiteral("Anteprima di stampa - Corsa"));
        QVERIFY2(pagine >= 6, qPrintable(QString::number(pagine)));
        // Every chart was fed the run's days for its page.
        for (TGrafico* g : b.programma->andamento.findChildren<TGrafico*>())
            QCOMPARE(g->piani().front()->giorniConPunti().value_or(TGiorni{0, 0}).a, 60);
    }
};

}  // namespace sim

QTEST_MAIN(sim::StampaTest)
#include "StampaTest.moc"
