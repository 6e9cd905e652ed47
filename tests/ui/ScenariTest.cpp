// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An exercise that changes on a chosen day, in the windows. "Salva
// esercizio": each ready pattern fills the table of changes, a table that
// cannot be a schedule is refused with its row, and the file saved has the
// schedule and the fingerprint the box tells; no two of its keys alike. An exercise named at start-up
// with a demand step on day 40: the run meets demands above 4 only from day
// 40, the student is told on the day, every plot of "Andamento" marks day
// 40 with "V. max = 8" (until day 40 is taken back), and the ledger has its
// column "Cambio" only while the run has a schedule. The lesson's plots mark the day too.

#include <QComboBox>
#include <QDialog>
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QValueAxis>
#include <QtTest>

#include "Banco.h"
#include "Cartella.h"
#include "Mnemonici.h"
#include "app/FileEsercizio.h"
#include "model/analisi/Registro.h"
#include "ui/Andamento.h"
#include "ui/Grafico.h"
#include "ui/Piano.h"
#include "ui/SegniCambi.h"
#include "ui/TabellaCambi.h"
#include "ui/lezione/DisegnoLinee.h"
#include "ui/lezione/LineeLezione.h"

namespace sim {

namespace {

/// A row of the table of changes as the teacher reads it.
QString riga(QTableWidget* t, int r) {
    return QStringLiteral("%1 | %2 | %3 | %4")
        .arg(static_cast<QSpinBox*>(t->cellWidget(r, 0))->value())
        .arg(static_cast<QComboBox*>(t->cellWidget(r, 1))->currentText(),
             static_cast<QLineEdit*>(t->cellWidget(r, 2))->text(),
             static_cast<QComboBox*>(t->cellWidget(r, 3))->currentText());
}

QStringList righe(QTableWidget* t) {
    QStringList r;
    for (int i = 0; i < t->rowCount(); ++i) r << riga(t, i);
    return r;
}

bool ePresentazione(QWidget* w) { return w->objectName() == QStringLiteral("presentazione"); }

/// The default exercise with demand ceiling 8 from day 40, announced as asked.
TEsercizio gradino(Annuncio annuncio) {
    TEsercizio e;
    e.calendario = TCalendario({{40, *campoProgrammabile("Dati.venditemax"), "8", annuncio}});
    return e;
}

TRegistro registroDi(Banco& b) {
    TRegistro r;
    r.aggiorna(b.corsa.giornale());
    return r;
}

/// The greatest demand of a shop on the days from `da` to before `a`.
std::int32_t domandaMassima(const TRegistro& r, int da, int a) {
    std::int32_t massima = 0;
    for (const TGiornoRegistro& g : r.giorni()) {
        if (g.giorno < da || g.giorno >= a) continue;
        for (const TCollegamento& c : collegamentiNegozi())
            massima = std::max(massima, *g.siti[static_cast<std::size_t>(&c - collegamenti.data())].domanda);
    }
    return massima;
}

/// The ledger table's headings.
QStringList intestazioni(Banco& b) {
    const QAbstractItemModel* m = b.programma->andamento.findChild<QTableView*>(QStringLiteral("registro"))->model();
    QStringList t;
    for (int c = 0; c < m->columnCount(); ++c)
        t << m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

}  // namespace

class ScenariTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(preparaAspetto());
    }

    // Each pattern from day 40 on the default exercise (demand ceiling 4,
    // transport to the warehouse 14 days), not announced until chosen.
    void iModelliRiempionoLaTabella_data() {
        QTest::addColumn<int>("modello");
        QTest::addColumn<QStringList>("attese");
        using M = TTabellaCambi::Modello;
        QTest::newRow("gradino") << int(M::GradinoDomanda)
                                 << QStringList{QStringLiteral("40 | V. max | 8 | Non annunciato")};
        QTest::newRow("settimana") << int(M::SettimanaAlta)
                                   << QStringList{QStringLiteral("40 | V. max | 8 | Non annunciato"),
                                                  QStringLiteral("47 | V. max | 4 | Non annunciato")};
        QTest::newRow("viaggio") << int(M::ViaggioLungo)
                                 << QStringList{QStringLiteral("40 | Viaggio Magazzino | 21 | Non annunciato")};
    }
    void iModelliRiempionoLaTabella() {
        QFETCH(int, modello);
        QFETCH(QStringList, attese);
        TTabellaCambi tabella(TParametri{}, nullptr);
        tabella.aggiungiModello(static_cast<TTabellaCambi::Modello>(modello), 40);
        QCOMPARE(righe(tabella.findChild<QTableWidget*>(QStringLiteral("tabellaCambi"))), attese);
        QVERIFY(tabella.errore().isEmpty());
        // The rows are the schedule the exercise saves.
        TTabellaCambi riletta(TParametri{}, nullptr);
        riletta.mostra(tabella.calendario());
        QCOMPARE(riletta.calendario(), tabella.calendario());
    }

    // The teacher picks day 40 and the demand step, tells the students on
    // the day, and saves: the file has that schedule, and the box the
    // fingerprint of the file, not of the run without it. The same pattern
    // twice is refused, its row named, and the dialog stays open.
    void ilGradinoSalvatoDalDialogo() {
        TCartellaProvvisoria cartella;
        const QString file = QString::fromStdString(cartella.file("gradino.simesercizio"));
        Banco b;
        b.avviaEConferma();
        QStringList mostrate;
        QString rifiuto, salvato;
        QStringList doppi;
        quandoAperta(ePresentazione, [&](QWidget* w) {
            doppi = prova::doppioniDellaFinestra(w);
            w->findChild<QSpinBox*>(QStringLiteral("giornoModelli"))->setValue(40);
            auto* gradino = w->findChild<QPushButton*>(QStringLiteral("gradino"));
            QTest::mouseClick(gradino, Qt::LeftButton);
            QTest::mouseClick(gradino, Qt::LeftButton);
            auto* t = w->findChild<QTableWidget*>(QStringLiteral("tabellaCambi"));
            quandoCEUnMessaggio(&rifiuto);
            QTest::keyClick(w, Qt::Key_Return);  // "Avanti...": refused
            QTRY_VERIFY(!rifiuto.isEmpty());
            QVERIFY(w->isVisible());
            t->removeRow(1);
            static_cast<QComboBox*>(t->cellWidget(0, 3))->setCurrentText(QStringLiteral("Il giorno stesso"));
            mostrate = righe(t);
            quandoCEUnDialogo(file);
            quandoCEUnMessaggio(&salvato);
            QTest::keyClick(w, Qt::Key_Return);
        });
        azione(&b.menu(), QStringLiteral("Salva esercizio..."))->trigger();
        QTRY_VERIFY(!salvato.isEmpty());
        QVERIFY2(doppi.isEmpty(), qPrintable(doppi.join(QStringLiteral("; "))));
        QCOMPARE(rifiuto, QStringLiteral("Riga 2: Dati.venditemax ha già un cambio al giorno 40."));
        QCOMPARE(mostrate, QStringList{QStringLiteral("40 | V. max | 8 | Il giorno stesso")});
        const TEsercizio letto = apriFileEsercizio(file.toStdString());
        QCOMPARE(letto.calendario, gradino(Annuncio::Giorno).calendario);
        QVERIFY2(salvato.contains(QString::fromStdString(impronta(letto))), qPrintable(salvato));
        QVERIFY2(!salvato.contains(QStringLiteral("È l'esercizio su cui si gioca la corsa")), qPrintable(salvato));
    }

    // `simulazione FILE` with the exercise: its parameters to confirm, then
    // 45 days. The demand passes 4 only from day 40, the student reads the
    // change once, on its day; every plot marks day 40, and the ledger's
    // column "Cambio" says what changed, until "Nuova" starts a run of the
    // student's own.
    void unGradinoAlGiorno40NeiGrafici() {
        TCartellaProvvisoria cartella;
        const std::string file = cartella.file("gradino.simesercizio");
        salvaFileEsercizio(file, gradino(Annuncio::Giorno));
        Banco b;
        QString vMax;
        quandoAperta(&b.dati(), [&](QWidget*) {  // the exercise's parameters, to confirm
            vMax = b.neiDati<QLineEdit>("venditemax")->text();
            QTest::mouseClick(b.neiDati<QPushButton>("conferma"), Qt::LeftButton);
        });
        b.programma->avvia(QString::fromStdString(file));
        QTRY_COMPARE(vMax, QStringLiteral("4"));
        QTRY_VERIFY(!b.dati().isVisible());
        b.giocaGiorni(39);
        QString annuncio;
        quandoCEUnMessaggio(&annuncio);
        b.giocaGiorni(1);
        QTRY_COMPARE(annuncio, QStringLiteral("Da oggi la domanda massima è 8."));
        b.giocaGiorni(5);
        const TRegistro r = registroDi(b);
        QVERIFY(domandaMassima(r, 1, 40) <= 4);
        QVERIFY(domandaMassima(r, 40, 46) > 4);

        azione(&b.menu(), QStringLiteral("Andamento"))->trigger();
        TAndamento& a = b.programma->andamento;
        QTRY_VERIFY(a.isVisible());
        auto* schede = a.findChild<QTabWidget*>(QStringLiteral("schede"));
        // The one mark of a plot, where the plot's own reading of the pointer
        // says day 40 (within a pixel: a line on the plot's right edge is
        // drawn on the pixel past it).
        const auto segnatoIl40 = [](TPiano* p) {
            const auto& segni = p->cambi().segni();
            if (segni.size() != 1 || segni[0].giorno != 40 || segni[0].testo != QStringLiteral("V. max = 8") ||
                !segni[0].linea->isVisible() || !segni[0].etichetta->isVisible())
                return false;
            QPointF meta = segni[0].linea->line().center();  // in the chart's coordinates, as the plot area
            meta.setX(std::min(meta.x(), p->chart()->plotArea().right() - 0.5));
            const auto giorno = p->giornoIn(p->mapFromScene(p->chart()->mapToScene(meta)));
            const auto* x = static_cast<const QValueAxis*>(p->chart()->axes(Qt::Horizontal).constFirst());
            const double pixel = (x->max() - x->min()) / p->chart()->plotArea().width();  // in days
            return giorno && std::abs(*giorno - 40) <= 1.5 * pixel;
        };
        for (TGrafico* g : a.findChildren<TGrafico*>()) {
            schede->setCurrentWidget(g);  // a chart follows the run while it is shown
            for (TPiano* p : g->piani())
                QTRY_VERIFY2(segnatoIl40(p), qPrintable(g->objectName() + QStringLiteral(": ") + p->chart()->title()));
        }
        // A day taken back draws the plots again: the mark stays where it is,
        // until day 40 itself is taken back, and its change with it.
        auto* graficoOrdini = a.findChild<TGrafico*>(QStringLiteral("ordini"));
        TPiano* ordini = graficoOrdini->piani()[0];
        schede->setCurrentWidget(graficoOrdini);
        azione(&b.menu(), QStringLiteral("Annulla ultimo giorno"))->trigger();
        QTRY_COMPARE(b.testo("giorno"), QStringLiteral("44"));
        QTRY_VERIFY(segnatoIl40(ordini));
        for (int i = 0; i < 5; ++i) azione(&b.menu(), QStringLiteral("Annulla ultimo giorno"))->trigger();
        QTRY_COMPARE(b.testo("giorno"), QStringLiteral("39"));
        QTRY_VERIFY(ordini->cambi().segni().empty());
        QCOMPARE(b.corsa.sim.parametri.venditemax.str(), "4");
        azione(&b.menu(), QStringLiteral("Ripeti giorno annullato"))->trigger();
        QTRY_VERIFY(segnatoIl40(ordini));

        QCOMPARE(intestazioni(b).mid(0, 2), (QStringList{QStringLiteral("Giorno"), QStringLiteral("Cambio")}));
        const QAbstractItemModel* m = a.findChild<QTableView*>(QStringLiteral("registro"))->model();
        for (int riga = 0; riga < m->rowCount(); ++riga) {
            const int giorno = m->index(riga, 0).data(Qt::DisplayRole).toInt();
            QCOMPARE(m->index(riga, 1).data().toString(), giorno == 40 ? QStringLiteral("V. max = 8") : QString());
        }

        quandoSiChiedeDiSalvare(QStringLiteral("Non salvare"));
        quandoAperta(&b.dati(),
                     [&](QWidget*) { QTest::mouseClick(b.neiDati<QPushButton>("conferma"), Qt::LeftButton); });
        QTest::mouseClick(b.nelMenu<QPushButton>("Nuova"), Qt::LeftButton);
        QTRY_VERIFY(!b.dati().isVisible());
        b.giocaGiorni(1);
        QTRY_COMPARE(intestazioni(b).size(), static_cast<qsizetype>(colonneRegistro().size()));
        QVERIFY(!intestazioni(b).contains(QStringLiteral("Cambio")));
        for (TGrafico* g : a.findChildren<TGrafico*>()) {
            schede->setCurrentWidget(g);
            for (TPiano* p : g->piani()) QTRY_VERIFY(p->cambi().segni().empty());
        }
    }

    // A lesson's plot of a team's ledger marks each change at its day, in
    // the marks' colour, with its label.
    void unPianoDellaLezioneSegnaIlCambio() {
        std::vector<TGiornoRegistro> giorni(60);
        for (std::size_t i = 0; i < giorni.size(); ++i) giorni[i].giorno = static_cast<std::int32_t>(i + 1);
        giorni[39].cambio = "V. max = 8";
        const std::vector<TSegnoGiorno> segni = segniCambi(giorni);
        QCOMPARE(segni, (std::vector<TSegnoGiorno>{{40, QStringLiteral("V. max = 8")}}));

        QImage immagine(600, 300, QImage::Format_RGB32);
        immagine.fill(Qt::white);
        QFont carattere(QStringLiteral("Tahoma"));
        carattere.setPixelSize(14);
        {
            QPainter p(&immagine);
            disegnaLinee(p, QRectF(0, 0, 600, 300), {}, {}, TAssiLinee{60, 0, 10}, {carattere}, segni);
        }
        // Down the plot, the marks' colour in one narrow band only, the label beside its top.
        QList<int> colonne;
        for (int x = 0; x < immagine.width(); ++x) {
            int colorati = 0;
            for (int y = 0; y < immagine.height(); ++y) colorati += immagine.pixel(x, y) == coloreCambi.rgb();
            if (colorati > immagine.height() / 4) colonne << x;
        }
        QVERIFY2(!colonne.isEmpty() && colonne.back() - colonne.front() == colonne.size() - 1 && colonne.size() <= 3,
                 qPrintable(QString::number(colonne.size())));
        QVERIFY(colonne[0] > immagine.width() / 2 && colonne[0] < immagine.width() * 3 / 4);  // day 40 of 0 to 60
        int etichetta = 0;
        for (int x = colonne.back() + 2; x < colonne.back() + 60; ++x) {
            for (int y = 0; y < 30; ++y) etichetta += immagine.pixelColor(x, y) != Qt::white;
        }
        QVERIFY(etichetta > 20);
    }
};

}  // namespace sim

QTEST_MAIN(sim::ScenariTest)
#include "ScenariTest.moc"
