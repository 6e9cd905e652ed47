// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's lesson window with the host on loopback and students played
// by WebSocket clients of the test: a whole lesson played, ended and
// exported; players moved (only where there is room) and removed; the day
// given by the teacher; who is waited for, who is away and the log of it;
// keys that do what their letter says; and the program killed in the middle
// of a lesson, started again, the lesson offered before anything else,
// resumed, and the players back at their places.

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <iostream>

#include "Banco.h"
#include "BancoLezione.h"
#include "Mnemonici.h"
#include "ui/Dialoghi.h"
#include "ui/lezione/AvvisoSalvataggio.h"
#include "ui/lezione/Debriefing.h"
#include "ui/lezione/DialogoSposta.h"
#include "ui/lezione/DiarioLezione.h"
#include "ui/lezione/GraficoClasse.h"
#include "ui/lezione/ModelloGiocatori.h"
#include "ui/lezione/ModelloSquadre.h"
#include "ui/lezione/PannelloGiocatori.h"

namespace sim {

namespace {

using namespace prova;

/// The child's side of the crash: a lesson hosted, started, its port and
/// code told on standard output, until it is killed.
int ospiteFiglio(int argc, char** argv) {
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    BancoLezione banco;
    TFinestraLezione& finestra = banco.apri(QString::fromLocal8Bit(argv[2]), impostazioniDiProva(2));
    finestra.aula().comando({.tipo = TipoOperazioneLezione::Inizia});
    std::cout << portaMostrata(finestra) << ' ' << codice(finestra).toStdString() << std::endl;
    return app.exec();
}

}  // namespace

class ProvaLezione : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        impostazioni().clear();
    }

    void cleanup() {
        annullaSonde();
        chiudiModali();
        impostazioni().clear();
    }

    // Four teams of two play to the end, the teacher ends the lesson, looks
    // at the debriefing and exports it: every run verified, one exercise, and
    // the results say who played, the player removed at day 10 included.
    void lezioneInteraEdEsportata() {
        QTemporaryDir cartella, esportazione;
        BancoLezione banco;
        TFinestraLezione& finestra = banco.apri(cartella.path(), impostazioniDiProva(2));
        QStringList nomi;
        for (int i = 0; i < 8; ++i) nomi << QStringLiteral("Studente %1").arg(i + 1);
        const auto giocatori = entrano(finestra, nomi);
        auto* squadre = finestra.findChild<QTableView*>(QStringLiteral("squadre"));
        QTRY_COMPARE_WITH_TIMEOUT(squadre->model()->rowCount(), 4, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(squadre->model()->index(3, TModelloSquadre::Giocatori).data().toString(),
                                  QStringLiteral("Studente 7, Studente 8"), 20000);

        for (int i = 0; i < 8; ++i) giocatori[i]->giocaFinoAl(i == 7 ? 10 : 30);
        QTest::mouseClick(pulsante(&finestra, QStringLiteral("Inizia")), Qt::LeftButton);
        // Team 4 waits at day 10 for Studente 8, whom the teacher removes: the advisor plays the shops.
        QTRY_COMPARE_WITH_TIMEOUT(finestra.aula().lezione().squadra(3).giorno(), 10, 60000);
        auto* pannello = finestra.findChild<TPannelloGiocatori*>();
        pannello->scegli(7);
        rispondi(QStringLiteral("Rimuovi giocatore"), QMessageBox::Yes);
        QTest::mouseClick(pulsante(&finestra, QStringLiteral("Rimuovi")), Qt::LeftButton);
        QTRY_VERIFY(giocatori[7]->ultimo("closed"));
        for (int i = 0; i < 7; ++i) QTRY_VERIFY_WITH_TIMEOUT(giocatori[i]->ultimo("end") != nullptr, 120000);
        QTRY_COMPARE_WITH_TIMEOUT(squadre->model()->index(0, TModelloSquadre::Giorno).data().toString(),
                                  QStringLiteral("30"), 20000);

        rispondi(QStringLiteral("Termina la lezione"), QMessageBox::Yes);
        QTest::mouseClick(pulsante(&finestra, QStringLiteral("Termina")), Qt::LeftButton);
        QTRY_COMPARE(finestra.aula().lezione().fase(), FaseLezione::Finita);
        auto* classifica = finestra.findChild<QTableWidget*>(QStringLiteral("classifica"));
        QTRY_VERIFY(classifica->isVisible());
        QCOMPARE(classifica->rowCount(), 4);
        QCOMPARE(classifica->item(0, 0)->text(), QStringLiteral("1"));
        auto* debriefing = finestra.findChild<TDebriefing*>();
        const std::vector<TLinea>* linee = debriefing->frusta().linee(*debriefing->scelta());
        QVERIFY(linee && linee->back().nome == QStringLiteral("Ordine del magazzino"));
        QCOMPARE(linee->back().punti.size(), 30);
        QVERIFY(finestra.findChild<QTableWidget*>(QStringLiteral("controConsigliere"))->rowCount() > 0);

        quandoAperta([](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; },
                     [&](QWidget* w) {
                         auto* nome = w->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                         nome->setText(esportazione.path());
                         QTest::keyClick(nome, Qt::Key_Return);
                     });
        rispondi(QStringLiteral("Esporta lezione"), QMessageBox::Ok);
        QTest::mouseClick(pulsante(&finestra, QStringLiteral("Esporta lezione...")), Qt::LeftButton);
        const QDir esportata(esportazione.path());
        QTRY_VERIFY(QFileInfo::exists(esportata.filePath(QStringLiteral("giocatori.csv"))));

        // Who played: every player who joined, in the order they did, with its
        // team, roles, days and orders; team 4's shops split between Studente 8
        // and the advisor, in the class table and beside the team's run.
        const auto testo = [&](const char* file) {
            QFile f(esportata.filePath(QLatin1String(file)));
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        };
        QStringList attesi{
            QStringLiteral("Nome;Squadra;Ruoli;Giorni giocati;Ordini inviati;Assenze;Giorni da "
                           "assente;Uscita")};
        for (int i = 0; i < 7; ++i) {
            attesi << (i % 2 == 0 ? QStringLiteral("%1;%2;Magazzino (30 giorni);30;30;0;0;")
                                  : QStringLiteral("%1;%2;\"Negozio 1, Negozio 2, Negozio 3 (30 giorni)\";30;90;0;0;"))
                          .arg(nomi[i])
                          .arg(i / 2 + 1);
        }
        attesi << QStringLiteral(
            "Studente 8;4;\"Negozio 1, Negozio 2, Negozio 3 (10 giorni)\";10;30;0;0;tolto dal "
            "docente");
        const QString elenco = testo("giocatori.csv");
        QCOMPARE(elenco.mid(elenco.indexOf(QStringLiteral("\r\n\r\n")) + 4)
                     .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts),
                 attesi);
        const QString perNegozio = QStringLiteral("Studente 8 (10 giorni), consigliere (20 giorni)");
        QVERIFY2(
            testo("risultati.csv")
                .contains(QStringLiteral(";\"Studente 7, Studente 8\";Studente 7 (30 giorni);\"%1\";\"%1\";\"%1\";")
                              .arg(perNegozio)),
            qPrintable(testo("risultati.csv")));
        QVERIFY(testo("squadra-004.giocatori.txt").contains(QStringLiteral("Negozio 2: %1.\n").arg(perNegozio)));

        QProcess classe;
        classe.start(QStringLiteral(SIM_CONSOLE), {QStringLiteral("--classe"), esportazione.path()});
        QVERIFY(classe.waitForFinished(60000));
        QStringList righe = QString::fromUtf8(classe.readAllStandardOutput()).trimmed().split(QLatin1Char('\n'));
        righe = righe.mid(righe.indexOf(QStringLiteral("\r")) + 1);  // after the rows that say what the table shows
        QCOMPARE(righe.size(), 5);
        const QStringList titoli = righe[0].split(QLatin1Char(';'));
        QSet<QString> esercizi;
        for (const QString& riga : righe.mid(1)) {
            const QStringList celle = riga.split(QLatin1Char(';'));
            QCOMPARE(celle[titoli.indexOf(QStringLiteral("Stato"))], QStringLiteral("verificata"));
            esercizi << celle[titoli.indexOf(QStringLiteral("Esercizio"))];
        }
        QCOMPARE(esercizi.size(), 1);
    }

    // The teacher moves a player to another team, which the player learns at
    // once, and removes another, whose roles go to the advisor.
    void giocatoriSpostatiERimossi() {
        QTemporaryDir cartella;
        BancoLezione banco;
        TFinestraLezione& finestra = banco.apri(cartella.path(), impostazioniDiProva(2));
        const auto giocatori =
            entrano(finestra, {QStringLiteral("Anna"), QStringLiteral("Bruno"), QStringLiteral("<b>Carla</b>")});
        TGiocatoreFinto &anna = *giocatori[0], &bruno = *giocatori[1], &carla = *giocatori[2];
        QTRY_COMPARE(carla.squadra(), 2);

        auto* pannello = finestra.findChild<TPannelloGiocatori*>();
        QTRY_COMPARE(pannello->tabella().model()->rowCount(), 3);
        pannello->scegli(1);  // Bruno
        quandoAperta([](QWidget* w) { return qobject_cast<TDialogoSposta*>(w) != nullptr; },
                     [](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
        QTest::mouseClick(pulsante(&finestra, QStringLiteral("Sposta...")), Qt::LeftButton);
        // Team 2's free place: the shops'.
        QTRY_COMPARE(bruno.squadra(), 2);
        QCOMPARE(bruno.ultimo("welcome")->value("roles").toArray().size(), 3);
        QTRY_VERIFY(!finestra.aula().lezione().titolari(0)[1]);

        // Another role in its own team: the shops' place that Bruno left.
        pannello->scegli(0);  // Anna
        quandoAperta([](QWidget* w) { return qobject_cast<TDialogoSposta*>(w) != nullptr; },
                     [](QWidget* w) {
                         w->findChild<QComboBox*>()->setCurrentIndex(0);  // "Squadra 1 (la sua)"
                         static_cast<QDialog*>(w)->accept();
                     });
        QTest::mouseClick(pulsante(&finestra, QStringLiteral("Sposta...")), Qt::LeftButton);
        QTRY_COMPARE(anna.ultimo("welcome")->value("roles").toArray().size(), 3);
        QCOMPARE(anna.squadra(), 1);

        pannello->scegli(2);  // <b>Carla</b>
        QString domanda;
        quandoAperta([](QWidget* w) { return w->windowTitle() == QStringLiteral("Rimuovi giocatore"); },
                     [&domanda](QWidget* w) {
                         auto* box = static_cast<QMessageBox*>(w);
                         if (box->textFormat() == Qt::PlainText) domanda = box->text();
                         QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
                     });
        QTest::mouseClick(pulsante(&finestra, QStringLiteral("Rimuovi")), Qt::LeftButton);
        QTRY_VERIFY(carla.ultimo("closed"));
        QCOMPARE(domanda, QStringLiteral("Togliere <b>Carla</b> dalla lezione? I suoi ruoli passano al consigliere."));
        QTRY_COMPARE(pannello->tabella().model()->rowCount(), 2);
        QCOMPARE(finestra.aula().lezione().vacanti(1), InsiemeRuoli{0b0001});
        QTRY_VERIFY(pannello->diario().toPlainText().contains(QStringLiteral("<b>Carla</b> lascia la lezione")));
    }

    // "Sposta" offers only the teams with a free place, and a new one.
    void spostaSoloDoveCePosto() {
        QTemporaryDir cartella;
        BancoLezione banco;
        TFinestraLezione& finestra = banco.apri(cartella.path(), impostazioniDiProva(2));
        const auto giocatori =
            entrano(finestra, {QStringLiteral("Anna"), QStringLiteral("Bruno"), QStringLiteral("Carla"),
                               QStringLiteral("Dario"), QStringLiteral("Elena")});
        QTRY_COMPARE(finestra.aula().lezione().squadre(), std::size_t{3});
        TDialogoSposta dialogo(finestra.aula().lezione(), 0);  // Anna, of the full team 1
        auto* squadra = dialogo.findChild<QComboBox*>();
        QStringList offerte;
        for (int i = 0; i < squadra->count(); ++i) offerte << squadra->itemText(i);
        QCOMPARE(offerte, (QStringList{QStringLiteral("Squadra 3"), QStringLiteral("Nuova squadra (4)")}));
        QCOMPARE(squadra->currentIndex(), 0);
        QCOMPARE(dialogo.destinazione(), (std::pair<std::size_t, std::size_t>{2, 1}));  // team 3's shops
        QVERIFY(doppioniDellaFinestra(&dialogo).isEmpty());
    }

    // The band over the lesson: red while saving fails, green once it works
    // again until it is closed, and nothing before a failure.
    void ilSalvataggioCheNonRiesce() {
        TAvvisoSalvataggio avviso;
        avviso.mostra(std::nullopt);
        QVERIFY(avviso.isHidden());
        avviso.mostra(std::string("disco pieno"));
        QVERIFY(!avviso.isHidden());
        QVERIFY(avviso.testo().startsWith(QStringLiteral("Il salvataggio della lezione non riesce (disco pieno)")));
        QVERIFY(pulsante(&avviso, QStringLiteral("Chiudi"))->isHidden());
        avviso.mostra(std::nullopt);
        QCOMPARE(avviso.testo(), QStringLiteral("Il salvataggio funziona di nuovo: gli ordini sono registrati."));
        QTest::mouseClick(pulsante(&avviso, QStringLiteral("Chiudi")), Qt::LeftButton);
        QVERIFY(avviso.isHidden());
    }

    // In pace "insieme" the teacher plays the day for every team; a role
    // without an order takes 0.
    void giornoDatoDalDocente() {
        QTemporaryDir cartella;
        BancoLezione banco;
        TFinestraLezione& finestra = banco.apri(cartella.path(), impostazioniDiProva(4, RitmoLezione::Insieme));
        QPushButton* giorno = pulsante(&finestra, QStringLiteral("Gioca il giorno"));
        QVERIFY(!giorno->isHidden());
        QVERIFY(!giorno->isEnabled());
        const auto giocatori = entrano(finestra, {QStringLiteral("Anna")});
        TGiocatoreFinto& anna = *giocatori[0];
        QTRY_VERIFY(anna.ultimo("state"));
        QTest::mouseClick(pulsante(&finestra, QStringLiteral("Inizia")), Qt::LeftButton);
        QTRY_VERIFY(giorno->isEnabled());
        anna.ordina(1, QStringLiteral("ordine_M"), QStringLiteral("40"));
        QTRY_COMPARE(anna.ultimo("state")->value("sent").toObject().value("ordine_M").toString(), QStringLiteral("40"));
        QTest::mouseClick(giorno, Qt::LeftButton);
        QTRY_COMPARE(anna.giorno(), 1);
        QCOMPARE(finestra.aula().lezione().squadra(0).ultimoOrdine(ruoli[0]), std::string("40"));
    }

    // At a glance: how long each day has waited and for whom, each player's
    // page and last order, and a line in the log when a page goes, its
    // player is absent, and comes back.
    void chiAspettaEChiManca() {
        QTemporaryDir cartella;
        BancoLezione banco;
        TFinestraLezione& finestra = banco.apri(cartella.path(), impostazioniDiProva(1));
        const auto giocatori = entrano(finestra, {QStringLiteral("Anna"), QStringLiteral("Bruno")});
        TGiocatoreFinto &anna = *giocatori[0], &bruno = *giocatori[1];
        QTest::mouseClick(pulsante(&finestra, QStringLiteral("Inizia")), Qt::LeftButton);
        anna.ordina(1, QStringLiteral("ordine_M"), QStringLiteral("12"));

        auto* squadre = finestra.findChild<QTableView*>(QStringLiteral("squadre"));
        const auto cella = [&](int riga, int colonna) {
            return squadre->model()->index(riga, colonna).data().toString();
        };
        QTRY_COMPARE(cella(0, TModelloSquadre::InAttesaDi), QStringLiteral("Anna (N1, N2, N3)"));
        QTRY_VERIFY(cella(0, TModelloSquadre::Attesa).startsWith(QStringLiteral("0:0")));
        const QString prima = cella(1, TModelloSquadre::Attesa);
        QTRY_VERIFY_WITH_TIMEOUT(cella(1, TModelloSquadre::Attesa) != prima, 5000);  // the clock goes on

        auto* pannello = finestra.findChild<TPannelloGiocatori*>();
        const auto pagina = [&](int riga) {
            return pannello->tabella().model()->index(riga, TModelloGiocatori::Collegamento).data().toString();
        };
        QTRY_COMPARE(pannello->tabella().model()->index(0, TModelloGiocatori::UltimoOrdine).data().toString(),
                     QStringLiteral("M: 12 per il giorno 1"));
        QCOMPARE(pagina(1), QStringLiteral("collegato"));
        const QString diario = QStringLiteral("Bruno ha chiuso la pagina");
        bruno.chiudi();
        QTRY_VERIFY(pannello->diario().toPlainText().contains(diario));
        QVERIFY(pagina(1).startsWith(QStringLiteral("senza pagina da ")));
        QTRY_VERIFY_WITH_TIMEOUT(pagina(1).startsWith(QStringLiteral("assente da ")), 40000);
        QTRY_VERIFY(pannello->diario().toPlainText().contains(
            QStringLiteral("Bruno è assente: i suoi ruoli li gioca il consigliere")));
        TGiocatoreFinto brunoDiNuovo;
        brunoDiNuovo.riprende(portaMostrata(finestra), bruno.token());
        QTRY_COMPARE(pagina(1), QStringLiteral("collegato"));
        QTRY_VERIFY(pannello->diario().toPlainText().contains(QStringLiteral("Bruno torna nella lezione")));
    }

    // Each key does what its letter says: one control a letter on every
    // tab; Alt+S moves the player chosen, Alt+R resumes a paused lesson
    // beside "Rimuovi"; Tab leaves a table in one press.
    void iTastiDellaLezione() {
        QTemporaryDir cartella;
        BancoLezione banco;
        TFinestraLezione& finestra = banco.apri(cartella.path(), impostazioniDiProva(2));
        const auto giocatori = entrano(finestra, {QStringLiteral("Anna"), QStringLiteral("Bruno")});
        auto* schede = finestra.findChild<QTabWidget*>(QStringLiteral("schedeLezione"));
        QTRY_VERIFY(QApplication::activeWindow() == &finestra);
        for (int i = 0; i < schede->count(); ++i) {
            schede->setCurrentIndex(i);
            QVERIFY2(doppioniDellaFinestra(&finestra).isEmpty(),
                     qPrintable(doppioniDellaFinestra(&finestra).join(QStringLiteral("; "))));
        }
        for (const char* nome : {"squadre", "giocatori", "classifica", "controConsigliere"}) {
            auto* tabella = finestra.findChild<QTableView*>(QLatin1String(nome));
            for (int i = 0; i < schede->count(); ++i) {
                if (schede->widget(i)->isAncestorOf(tabella)) schede->setCurrentIndex(i);
            }
            tabella->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), tabella);
            QTest::keyClick(tabella, Qt::Key_Tab);
            QVERIFY2(QApplication::focusWidget() != tabella, nome);
        }

        auto* pannello = finestra.findChild<TPannelloGiocatori*>();
        schede->setCurrentWidget(pannello);
        QTRY_COMPARE(pannello->tabella().model()->rowCount(), 2);
        pannello->scegli(1);
        bool sposta = false;
        quandoAperta([](QWidget* w) { return qobject_cast<TDialogoSposta*>(w) != nullptr; },
                     [&](QWidget* w) {
                         sposta = true;
                         static_cast<QDialog*>(w)->reject();
                     });
        QTest::keyClick(&finestra, Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(sposta);
        QCOMPARE(schede->currentWidget(), pannello);

        finestra.aula().comando({.tipo = TipoOperazioneLezione::Inizia});
        finestra.aula().comando({.tipo = TipoOperazioneLezione::Pausa});
        QTRY_VERIFY(pulsante(&finestra, QStringLiteral("Riprendi"))->isEnabled());
        QVERIFY(pulsante(&finestra, QStringLiteral("Rimuovi"))->isEnabled());
        finestra.activateWindow();  // the offscreen platform gives it back to no window after the dialog
        QTRY_COMPARE(QApplication::activeWindow(), &finestra);
        QTest::keyClick(&finestra, Qt::Key_R, Qt::AltModifier);
        QTRY_COMPARE(finestra.aula().lezione().fase(), FaseLezione::InCorso);
    }

    // After a crash, the lesson left open is offered before the run's
    // parameters: the students wait for it, the parameters do not.
    void laLezioneRimastaApertaPrimaDeiDati() {
        QTemporaryDir cartella;
        {
            BancoLezione ospite;  // gone without closing its window: as a crash leaves it
            ospite.apri(cartella.path(), impostazioniDiProva(2))
                .aula()
                .comando({.tipo = TipoOperazioneLezione::Inizia});
        }
        Banco b;
        QStringList ordine;
        quandoAperta([](QWidget* w) { return w->windowTitle() == QStringLiteral("Lezione rimasta aperta"); },
                     [&](QWidget* w) {
                         ordine << w->windowTitle();
                         for (QAbstractButton* p : static_cast<QMessageBox*>(w)->buttons()) {
                             if (p->text() == QStringLiteral("Più tardi")) QTest::mouseClick(p, Qt::LeftButton);
                         }
                     });
        quandoAperta(&b.dati(), [&](QWidget* d) {
            ordine << d->windowTitle();
            QTest::mouseClick(b.neiDati<QPushButton>("conferma"), Qt::LeftButton);
        });
        b.programma->avvia();
        QTRY_COMPARE(ordine, (QStringList{QStringLiteral("Lezione rimasta aperta"), b.dati().windowTitle()}));
    }

    // The program killed in the middle of a day; started again, it offers
    // the lesson, which resumes where it was, and the players come back.
    void lezioneRipresaDopoUnCrollo() {
        QTemporaryDir cartella;
        QProcess figlio;
        figlio.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        figlio.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--ospite-figlio"), cartella.path()});
        QVERIFY(figlio.waitForReadyRead(60000));
        const QStringList detto = QString::fromUtf8(figlio.readLine()).trimmed().split(QLatin1Char(' '));
        QCOMPARE(detto.size(), 2);
        const auto porta = static_cast<quint16>(detto[0].toUInt());
        TGiocatoreFinto anna, bruno;
        anna.entra(porta, detto[1], QStringLiteral("Anna"));
        bruno.entra(porta, detto[1], QStringLiteral("Bruno"));
        QTRY_VERIFY(anna.ultimo("welcome") && bruno.ultimo("welcome"));
        anna.giocaFinoAl(3);
        bruno.giocaFinoAl(3);
        QTRY_COMPARE_WITH_TIMEOUT(anna.giorno(), 3, 20000);
        anna.ordina(4, QStringLiteral("ordine_M"), QStringLiteral("9"));
        QTRY_COMPARE(anna.ultimo("state")->value("sent").toObject().value("ordine_M").toString(), QStringLiteral("9"));
        figlio.kill();  // SIGKILL
        QVERIFY(figlio.waitForFinished());
        QTRY_VERIFY(!anna.aperto());

        BancoLezione banco;
        rispondi(QStringLiteral("Lezione rimasta aperta"), QMessageBox::NoButton, QStringLiteral("Riprendi"));
        banco.regia.offriAllAvvio();
        QVERIFY(banco.regia.finestra());
        TFinestraLezione& finestra = *banco.regia.finestra();
        QCOMPARE(portaMostrata(finestra), porta);
        TGiocatoreFinto annaDiNuovo, brunoDiNuovo;
        annaDiNuovo.riprende(porta, anna.token());
        brunoDiNuovo.riprende(porta, bruno.token());
        QTRY_VERIFY(annaDiNuovo.ultimo("state") && brunoDiNuovo.ultimo("state"));
        QCOMPARE(annaDiNuovo.giorno(), 3);
        QCOMPARE(annaDiNuovo.ultimo("state")->value("sent").toObject().value("ordine_M").toString(),
                 QStringLiteral("9"));
        QTRY_COMPARE(finestra.findChild<TPannelloGiocatori*>()->tabella().model()->rowCount(), 2);

        // Ended normally this time: nothing is offered at the next start.
        finestra.aula().comando({.tipo = TipoOperazioneLezione::Termina});
        QVERIFY(banco.regia.puoChiudere());
        BancoLezione dopo;
        rispondi(QStringLiteral("Lezione rimasta aperta"), QMessageBox::NoButton, QStringLiteral("Più tardi"));
        dopo.regia.offriAllAvvio();
        QVERIFY(!dopo.regia.finestra());
        QCOMPARE(annullaSonde(), 1);  // the answer queued found no question, as it should
    }
};

}  // namespace sim

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--ospite-figlio") return sim::ospiteFiglio(argc, argv);
    QApplication app(argc, argv);
    sim::ProvaLezione prova;
    return QTest::qExec(&prova, argc, argv);
}

#include "LezioneTest.moc"
