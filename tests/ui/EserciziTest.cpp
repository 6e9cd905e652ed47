// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Exercises and a class in the windows. "Salva esercizio" saves the run's
// exercise as it was confirmed, and says so; a student who opens it reads
// its title and instructions, confirms and meets the run's demand from its
// first day. "Risultati della classe": a class's folder chosen from the
// File menu, the console's table in a window (its first rows, its rows,
// sorted by any column, the state of a row in words), one exercise chosen,
// an exercise that cannot be read, the CSV exported as the console writes
// it, and a run opened from its row as "Apri corsa" opens it.

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QTableView>
#include <QtTest>
#include <filesystem>

#include "Banco.h"
#include "Cartella.h"
#include "Mnemonici.h"
#include "app/FileCorsa.h"
#include "app/FileEsercizio.h"
#include "app/StudentiDiProva.h"
#include "ui/ModelloClasse.h"
#include "ui/RisultatiClasse.h"

namespace sim {

namespace {

using prova::doppioniDellaFinestra;

QString qt(const std::string& s) { return QString::fromStdString(s); }

/// A button of the window by its text, without the "&" of its key.
QPushButton* pulsante(QWidget* finestra, const QString& testo) {
    for (QPushButton* p : finestra->findChildren<QPushButton*>()) {
        if (p->text().remove(QLatin1Char('&')) == testo) return p;
    }
    return nullptr;
}

/// A class: three runs of the exercise played to its end, one of them twice
/// under two names, one stopped at day 20, one of another exercise, and a
/// file that is no run.
struct Classe {
    TCartellaProvvisoria cartella;
    std::string consegne = cartella.file("consegne");
    std::string esercizio = cartella.file("lunedi.simesercizio");

    Classe() {
        std::filesystem::create_directory(consegne);
        const auto salva = [this](const std::string& nome, const TCorsa& c) {
            salvaFileCorsa(consegne + "/" + nome, c.giornale());
        };
        salva("Bianchi.simcorsa", studente(esercizioDiProva(), 30, "9", 4));
        salva("Rossi.simcorsa", studente(esercizioDiProva(), 30, "20", 3));
        salva("Rossi-copia.simcorsa", studente(esercizioDiProva(), 30, "20", 3));
        salva("Verdi.simcorsa", studente(esercizioDiProva(), 20, "12", 2));
        TEsercizio altro = esercizioDiProva();
        altro.seme = 7;
        salva("Neri.simcorsa", studente(altro, 30, "9", 4));
        scriviContenuto(consegne + "/rotto.simcorsa", "Caro diario,\n");
        salvaFileEsercizio(esercizio, esercizioDiProva());
    }
};

/// What `simulazione-console --classe` writes with these arguments.
QByteArray console(const QStringList& argomenti) {
    QProcess p;
    p.start(QStringLiteral(SIM_CONSOLE), QStringList{QStringLiteral("--classe")} + argomenti);
    if (!p.waitForFinished(60000)) return {};
    return p.readAllStandardOutput();
}

int colonna(const TModelloClasse& m, const QString& titolo) {
    for (int c = 0; c < m.columnCount(); ++c) {
        if (m.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == titolo) return c;
    }
    return -1;
}

/// Chooses the row of the file, wherever the sorting put it.
void scegli(TRisultatiClasse& finestra, const QString& file) {
    QAbstractItemModel* m = finestra.tabella()->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        if (m->index(r, 0).data().toString().endsWith(file)) return finestra.tabella()->selectRow(r);
    }
    QFAIL(qPrintable(file));
}

}  // namespace

class EserciziTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(preparaAspetto());
    }

    // The teacher types the exercise's parameters, confirms, shows the class
    // three days, then saves the exercise: the box says it is the run's as
    // confirmed, and a student who opens it meets the demand that the
    // teacher's run met from its first day, not the one after day 3.
    void unEsercizioSalvatoERiapertoDaiDialoghi() {
        TCartellaProvvisoria cartella;
        QString salvato, cheCosa, domandaDelPrimoGiorno;
        const QString dove = QString::fromStdString(cartella.percorso());
        const auto domanda = [](Banco& b) {
            return b.testo("Ven_N1") + ' ' + b.testo("Ven_N2") + ' ' + b.testo("Ven_N3");
        };
        {
            Banco insegnante;
            insegnante.avviaEAgisci([&](QWidget*) {
                insegnante.scrivi(insegnante.neiDati<QLineEdit>("venditemax"), QStringLiteral("9"));
                QTest::mouseClick(insegnante.neiDati<QPushButton>("conferma"), Qt::LeftButton);
            });
            insegnante.giocaGiorni(1);
            domandaDelPrimoGiorno = domanda(insegnante);
            insegnante.giocaGiorni(2);
            quandoAperta([](QWidget* w) { return w->objectName() == QStringLiteral("presentazione"); },
                         [&](QWidget* w) {
                             cheCosa = w->findChild<QLabel*>("cheCosaSiSalva")->text();
                             w->findChild<QLineEdit*>("titolo")->setText(QStringLiteral("Lunedì"));
                             QTest::keyClicks(w->findChild<QPlainTextEdit*>("istruzioni"),
                                              QStringLiteral("Ordinate poco"));
                             QTest::keyClick(w, Qt::Key_Return);  // "Avanti..."
                         });
            quandoCEUnDialogo(dove + QStringLiteral("/lunedi"));
            quandoCEUnMessaggio(&salvato);
            azione(&insegnante.menu(), QStringLiteral("Salva esercizio..."))->trigger();
        }
        QVERIFY2(cheCosa.startsWith(QStringLiteral("Si salva l'esercizio della corsa: i parametri e lo stato del "
                                                   "generatore della domanda come erano alla sua conferma")),
                 qPrintable(cheCosa));
        // The teacher is told the fingerprint that the class's results will show.
        QVERIFY2(salvato.startsWith(QStringLiteral("L'esercizio è salvato in lunedi.simesercizio.\n\nEsercizio ES-")),
                 qPrintable(salvato));
        QVERIFY2(salvato.contains(QStringLiteral("È l'esercizio su cui si gioca la corsa")), qPrintable(salvato));
        const QString file = dove + QStringLiteral("/lunedi.simesercizio");  // the extension added
        QVERIFY(QFile::exists(file));

        Banco studente;
        studente.avviaEConferma();
        studente.giocaGiorni(2);
        QString vMax, presentazione, lettaPrima;
        quandoSiChiedeDiSalvare(QStringLiteral("Non salvare"));
        quandoCEUnDialogo(file);
        quandoAperta(&studente.dati(), [&](QWidget*) {
            vMax = studente.neiDati<QLineEdit>("venditemax")->text();
            lettaPrima = presentazione;
            QTest::mouseClick(studente.neiDati<QPushButton>("conferma"), Qt::LeftButton);
        });
        quandoCEUnMessaggio(&presentazione);
        azione(&studente.menu(), QStringLiteral("Apri esercizio..."))->trigger();
        QTRY_COMPARE(vMax, QStringLiteral("9"));  // shown to confirm
        // What the teacher wrote, read before the parameters are.
        QCOMPARE(lettaPrima, QStringLiteral("Lunedì\n\nOrdinate poco"));
        QTRY_VERIFY(!studente.dati().isVisible());
        QCOMPARE(studente.testo("giorno"), QStringLiteral("0"));  // a new run
        studente.giocaGiorni(1);
        QCOMPARE(domanda(studente), domandaDelPrimoGiorno);
        studente.giocaGiorni(2);
        QString informazioni;
        quandoCEUnMessaggio(&informazioni);
        azione(&studente.menu(), QStringLiteral("Informazioni sull'esercizio..."))->trigger();
        const QString impronta = salvato.section(QLatin1Char('\n'), 2, 2);
        QVERIFY2(
            informazioni.startsWith(impronta + QStringLiteral("\n\nLunedì\n\nOrdinate poco\n\nÈ l'esercizio su cui")),
            qPrintable(informazioni));
    }

    // Before any confirmation, "Salva esercizio" says it saves the parameters as they are.
    void unEsercizioSalvatoPrimaDellaConferma() {
        Banco b;
        b.avviaEAgisci([](QWidget* d) { d->close(); });
        QString cheCosa;
        quandoAperta([](QWidget* w) { return w->objectName() == QStringLiteral("presentazione"); },
                     [&](QWidget* w) {
                         cheCosa = w->findChild<QLabel*>("cheCosaSiSalva")->text();
                         static_cast<QDialog*>(w)->reject();
                     });
        azione(&b.menu(), QStringLiteral("Salva esercizio..."))->trigger();
        QVERIFY2(cheCosa.startsWith(QStringLiteral("Nessuna corsa è stata confermata")), qPrintable(cheCosa));
    }

    void laTabellaDellaConsoleInUnaFinestra() {
        const Classe classe;
        Banco b;
        b.avviaEConferma();
        b.giocaGiorni(1);  // days not saved: opening a run asks first
        TRisultatiClasse& finestra = b.programma->classe;
        quandoCEUnDialogo(qt(classe.consegne));
        azione(&b.menu(), QStringLiteral("Risultati della classe..."))->trigger();
        QTRY_VERIFY(finestra.isVisible());
        QTRY_COMPARE(finestra.modello().rowCount(), 6);
        QVERIFY2(doppioniDellaFinestra(&finestra).isEmpty(),
                 qPrintable(doppioniDellaFinestra(&finestra).join(QStringLiteral("; "))));

        // The console's table, its first rows included.
        const TClasse attesa = risultatiClasse({classe.consegne});
        QCOMPARE(risultatiCsv(finestra.modello().classe()), risultatiCsv(attesa));
        auto* intestazione = finestra.findChild<QLabel*>(QStringLiteral("intestazione"));
        QVERIFY(intestazione->text().startsWith(qt(attesa.intestazione.front())));
        const TModelloClasse& m = finestra.modello();
        QCOMPARE(m.columnCount(), 16);

        // Sorted by a figure, then back to the table's own order by its ranks.
        QTableView* tabella = finestra.tabella();
        const int profitto = colonna(m, QStringLiteral("Profitto"));
        QTest::mouseClick(tabella->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(tabella->horizontalHeader()->sectionViewportPosition(profitto) + 5, 5));
        QCOMPARE(tabella->horizontalHeader()->sortIndicatorSection(), profitto);
        QAbstractItemModel* mostrato = tabella->model();
        for (int r = 1; r < mostrato->rowCount(); ++r) {
            const auto prima = mostrato->index(r - 1, profitto).data(TModelloClasse::ruoloOrdine).toLongLong();
            const auto dopo = mostrato->index(r, profitto).data(TModelloClasse::ruoloOrdine).toLongLong();
            QVERIFY2(
                tabella->horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder ? prima <= dopo : prima >= dopo,
                qPrintable(QString::number(r)));
        }
        tabella->sortByColumn(colonna(m, QStringLiteral("Posizione")), Qt::AscendingOrder);
        for (int r = 0; r < mostrato->rowCount(); ++r)
            QCOMPARE(mostrato->index(r, 0).data().toString(), qt(attesa.righe[static_cast<std::size_t>(r)].file));

        // Each row's state in words, and the note of the run played twice.
        auto* dettaglio = finestra.findChild<QLabel*>(QStringLiteral("dettaglio"));
        scegli(finestra, QStringLiteral("/rotto.simcorsa"));
        QVERIFY2(dettaglio->text().endsWith(QStringLiteral("rotto.simcorsa: non è un file di corsa.")),
                 qPrintable(dettaglio->text()));
        scegli(finestra, QStringLiteral("/Verdi.simcorsa"));
        QVERIFY(dettaglio->text().endsWith(QStringLiteral("Verdi.simcorsa: incompleta: 20 giorni su 30.")));
        scegli(finestra, QStringLiteral("/Rossi.simcorsa"));
        QVERIFY2(dettaglio->text().contains(QStringLiteral("verificata.\nNote: stessa partita di ")),
                 qPrintable(dettaglio->text()));

        // One exercise: the other's run is set apart.
        auto* esercizio = finestra.findChild<QLineEdit*>(QStringLiteral("esercizio"));
        esercizio->setText(qt(classe.esercizio));
        QTest::keyClick(esercizio, Qt::Key_Return);
        QTRY_VERIFY(intestazione->text().contains(QStringLiteral("In classifica solo l'esercizio ES-")));
        scegli(finestra, QStringLiteral("/Neri.simcorsa"));
        QVERIFY(dettaglio->text().endsWith(QStringLiteral("Neri.simcorsa: altro esercizio.")));

        // An exercise that cannot be read says why and leaves the table as it was.
        QString errore;
        quandoCEUnMessaggio(&errore);
        esercizio->setText(qt(classe.consegne + "/rotto.simcorsa"));
        QTest::mouseClick(pulsante(&finestra, QStringLiteral("Aggiorna")), Qt::LeftButton);
        QTRY_VERIFY2(errore.startsWith(QStringLiteral("Impossibile aprire")), qPrintable(errore));
        QCOMPARE(finestra.modello().rowCount(), 6);
        QVERIFY(intestazione->text().contains(QStringLiteral("In classifica solo l'esercizio ES-")));

        // Exported, the CSV the console writes for the same folder and exercise.
        const QString csv = qt(classe.cartella.file("risultati"));
        quandoCEUnDialogo(csv);
        QTest::mouseClick(pulsante(&finestra, QStringLiteral("Esporta CSV...")), Qt::LeftButton);
        QTRY_VERIFY(QFile::exists(csv + QStringLiteral(".csv")));
        const QByteArray scritto = console({QStringLiteral("--esercizio"), qt(classe.esercizio), qt(classe.consegne)});
        QVERIFY(scritto.contains("Neri.simcorsa"));
        QCOMPARE(QByteArray::fromStdString(contenutoDi(classe.cartella.file("risultati.csv"))), scritto);

        // A run opened from its row, after the question about the days not saved.
        QString domanda;
        quandoSiChiedeDiSalvare(QStringLiteral("Non salvare"), &domanda);
        scegli(finestra, QStringLiteral("/Bianchi.simcorsa"));
        QTest::mouseClick(pulsante(&finestra, QStringLiteral("Apri corsa")), Qt::LeftButton);
        QTRY_COMPARE(b.testo("giorno"), QStringLiteral("30"));
        QVERIFY(!domanda.isEmpty());
        QVERIFY(b.menu().windowTitle().startsWith(QStringLiteral("Bianchi.simcorsa - ")));
    }

    // Opened with no folder chosen: the window waits for one, with nothing to open or export.
    void senzaCartella() {
        Banco b;
        b.avviaEConferma();
        TRisultatiClasse& finestra = b.programma->classe;
        quandoAperta([](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; },
                     [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        azione(&b.menu(), QStringLiteral("Risultati della classe..."))->trigger();
        QTRY_VERIFY(finestra.isVisible());
        QCOMPARE(finestra.modello().rowCount(), 0);
        QVERIFY(!pulsante(&finestra, QStringLiteral("Apri corsa"))->isEnabled());
        QVERIFY(!pulsante(&finestra, QStringLiteral("Esporta CSV..."))->isEnabled());
    }
};

}  // namespace sim

QTEST_MAIN(sim::EserciziTest)
#include "EserciziTest.moc"
