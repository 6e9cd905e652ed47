// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's lesson window with the host on loopback and students played
// by WebSocket clients of the test: a whole lesson played, ended and
// exported; players moved and removed; the day given by the teacher; and the
// program killed in the middle of a lesson, started again, the lesson
// offered, resumed, and the players back at their places.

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
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <iostream>

#include "GiocatoreFinto.h"
#include "ui/lezione/AvvisoSalvataggio.h"
#include "Modale.h"
#include "app/FileEsercizio.h"
#include "aula/Aula.h"
#include "ui/Dialoghi.h"
#include "ui/Grafico.h"
#include "ui/lezione/Debriefing.h"
#include "ui/lezione/DialogoSposta.h"
#include "ui/lezione/FinestraLezione.h"
#include "ui/lezione/RegiaLezione.h"

namespace sim {

namespace {

using prova::TGiocatoreFinto;

/// The exercise of the tests' lessons: 30 days.
TImpostazioniLezione impostazioniDiProva(int dimensione, RitmoLezione ritmo = RitmoLezione::Libero) {
    TImpostazioniLezione i;
    i.esercizio = apriFileEsercizio(SIM_ESERCIZIO);
    i.dimensioneSquadra = dimensione;
    i.ritmo = ritmo;
    return i;
}

QPushButton* pulsante(QWidget* finestra, const QString& testo) {
    for (QPushButton* p : finestra->findChildren<QPushButton*>()) {
        if (p->text().remove(QLatin1Char('&')) == testo) return p;
    }
    return nullptr;
}

/// Queues a click on a button of the next message box so titled: a standard
/// one, or one with that text.
void rispondi(const QString& titolo, QMessageBox::StandardButton standard, const QString& testo = {}) {
    prova::quandoAperta([titolo](QWidget* w) { return w->windowTitle() == titolo; },
                        [standard, testo](QWidget* w) {
                            auto* box = static_cast<QMessageBox*>(w);
                            QAbstractButton* b = box->button(standard);
                            for (QAbstractButton* altro : box->buttons()) {
                                if (!testo.isEmpty() && altro->text() == testo) b = altro;
                            }
                            QTest::mouseClick(b, Qt::LeftButton);
                        });
}

/// The port in the address that the window shows.
quint16 portaMostrata(TFinestraLezione& finestra) {
    const QString indirizzo = finestra.findChild<QLabel*>(QStringLiteral("indirizzo"))->text();
    return static_cast<quint16>(QUrl(QStringLiteral("http://") + indirizzo).port());
}

QString codice(TFinestraLezione& finestra) {
    return QString::fromStdString(finestra.aula().lezione().impostazioni().codice);
}

/// A main window and the program's lessons over it.
struct BancoLezione {
    QWidget principale;
    TRegiaLezione regia{&principale, [] { return apriFileEsercizio(SIM_ESERCIZIO); }};
    prova::TGuardia guardia;  ///< last, so that it goes first

    TFinestraLezione& apri(const QString& cartella, const TImpostazioniLezione& impostazioni) {
        if (!regia.apri(cartella, impostazioni, QHostAddress(QHostAddress::LocalHost), 0)) qFatal("lesson not opened");
        return *regia.finestra();
    }
};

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
        prova::annullaSonde();
        prova::chiudiModali();
        impostazioni().clear();
    }

    // Four teams of two play to the end, the teacher ends the lesson, looks
    // at the debriefing and exports it: every run verified, one exercise.
    void lezioneInteraEdEsportata() {
        QTemporaryDir cartella, esportazione;
        BancoLezione banco;
        TFinestraLezione& finestra = banco.apri(cartella.path(), impostazioniDiProva(2));
        std::vector<std::unique_ptr<TGiocatoreFinto>> giocatori;
        for (int i = 0; i < 8; ++i) {
            giocatori.push_back(std::make_unique<TGiocatoreFinto>());
            giocatori.back()->entra(portaMostrata(finestra), codice(finestra),
                                    QStringLiteral("Studente %1").arg(i + 1));
        }
        auto* squadre = finestra.findChild<QTableView*>(QStringLiteral("squadre"));
        QTRY_COMPARE_WITH_TIMEOUT(squadre->model()->rowCount(), 4, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(squadre->model()->index(3, 1).data().toString(),
                                  QStringLiteral("Studente 7, Studente 8"), 20000);

        for (auto& g : giocatori) g->giocaFinoAl(30);
        QTest::mouseClick(pulsante(&finestra, QStringLiteral("Inizia")), Qt::LeftButton);
        for (auto& g : giocatori) QTRY_VERIFY_WITH_TIMEOUT(g->ultimo("end") != nullptr, 120000);
        QTRY_COMPARE_WITH_TIMEOUT(squadre->model()->index(0, 2).data().toString(), QStringLiteral("30"), 20000);

        rispondi(QStringLiteral("Termina la lezione"), QMessageBox::Yes);
        QTest::mouseClick(pulsante(&finestra, QStringLiteral("Termina")), Qt::LeftButton);
        QTRY_COMPARE(finestra.aula().lezione().fase(), FaseLezione::Finita);
        auto* classifica = finestra.findChild<QTableWidget*>(QStringLiteral("classifica"));
        QTRY_VERIFY(classifica->isVisible());
        QCOMPARE(classifica->rowCount(), 4);
        QCOMPARE(classifica->item(0, 0)->text(), QStringLiteral("1"));
        auto* debriefing = finestra.findChild<TDebriefing*>();
        QVERIFY(debriefing->frusta().punti(QStringLiteral("Ordine del magazzino")).value_or(QList<QPointF>{}).size() >=
                30);
        QVERIFY(finestra.findChild<QTableWidget*>(QStringLiteral("controConsigliere"))->rowCount() > 0);

        prova::quandoAperta([](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; },
                            [&](QWidget* w) {
                                auto* nome = w->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                                nome->setText(esportazione.path());
                                QTest::keyClick(nome, Qt::Key_Return);
                            });
        rispondi(QStringLiteral("Esporta lezione"), QMessageBox::Ok);
        QTest::mouseClick(pulsante(&finestra, QStringLiteral("Esporta lezione...")), Qt::LeftButton);
        QTRY_VERIFY(QFileInfo::exists(QDir(esportazione.path()).filePath(QStringLiteral("risultati.csv"))));

        QProcess classe;
        classe.start(QStringLiteral(SIM_CONSOLE), {QStringLiteral("--classe"), esportazione.path()});
        QVERIFY(classe.waitForFinished(60000));
        const QStringList righe = QString::fromUtf8(classe.readAllStandardOutput()).trimmed().split(QLatin1Char('\n'));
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
        TGiocatoreFinto anna, bruno, carla;
        anna.entra(portaMostrata(finestra), codice(finestra), QStringLiteral("Anna"));
        QTRY_VERIFY(anna.ultimo("state"));
        bruno.entra(portaMostrata(finestra), codice(finestra), QStringLiteral("Bruno"));
        QTRY_VERIFY(bruno.ultimo("state"));
        carla.entra(portaMostrata(finestra), codice(finestra), QStringLiteral("<b>Carla</b>"));
        QTRY_COMPARE(carla.squadra(), 2);

        auto* giocatori = finestra.findChild<QTableWidget*>(QStringLiteral("giocatori"));
        QTRY_COMPARE(giocatori->rowCount(), 3);
        const auto scegli = [&](const QString& nome) {
            for (int r = 0; r < giocatori->rowCount(); ++r) {
                if (giocatori->item(r, 0)->text() == nome) giocatori->selectRow(r);
            }
        };
        scegli(QStringLiteral("Bruno"));
        prova::quandoAperta([](QWidget* w) { return qobject_cast<TDialogoSposta*>(w) != nullptr; },
                            [](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
        QTest::mouseClick(pulsante(&finestra, QStringLiteral("Sposta...")), Qt::LeftButton);
        // Team 2's free place: the shops'.
        QTRY_COMPARE(bruno.squadra(), 2);
        QCOMPARE(bruno.ultimo("welcome")->value("roles").toArray().size(), 3);
        QTRY_VERIFY(!finestra.aula().lezione().titolari(0)[1]);

        // Another role in its own team: the shops' place that Bruno left.
        scegli(QStringLiteral("Anna"));
        prova::quandoAperta([](QWidget* w) { return qobject_cast<TDialogoSposta*>(w) != nullptr; },
                            [](QWidget* w) {
                                w->findChild<QComboBox*>()->setCurrentIndex(0);  // "Squadra 1 (la sua)"
                                static_cast<QDialog*>(w)->accept();
                            });
        QTest::mouseClick(pulsante(&finestra, QStringLiteral("Sposta...")), Qt::LeftButton);
        QTRY_COMPARE(anna.ultimo("welcome")->value("roles").toArray().size(), 3);
        QCOMPARE(anna.squadra(), 1);

        scegli(QStringLiteral("<b>Carla</b>"));
        QString domanda;
        prova::quandoAperta([](QWidget* w) { return w->windowTitle() == QStringLiteral("Rimuovi giocatore"); },
                            [&domanda](QWidget* w) {
                                auto* box = static_cast<QMessageBox*>(w);
                                if (box->textFormat() == Qt::PlainText) domanda = box->text();
                                QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
                            });
        QTest::mouseClick(pulsante(&finestra, QStringLiteral("Rimuovi")), Qt::LeftButton);
        QTRY_VERIFY(carla.ultimo("closed"));
        QCOMPARE(domanda, QStringLiteral("Togliere <b>Carla</b> dalla lezione? I suoi ruoli passano al consigliere."));
        QTRY_COMPARE(giocatori->rowCount(), 2);
        QCOMPARE(finestra.aula().lezione().vacanti(1), InsiemeRuoli{0b0001});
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
        TGiocatoreFinto anna;
        anna.entra(portaMostrata(finestra), codice(finestra), QStringLiteral("Anna"));
        QTRY_VERIFY(anna.ultimo("state"));
        QTest::mouseClick(pulsante(&finestra, QStringLiteral("Inizia")), Qt::LeftButton);
        QTRY_VERIFY(giorno->isEnabled());
        anna.ordina(1, QStringLiteral("ordine_M"), QStringLiteral("40"));
        QTRY_COMPARE(anna.ultimo("state")->value("sent").toObject().value("ordine_M").toString(), QStringLiteral("40"));
        QTest::mouseClick(giorno, Qt::LeftButton);
        QTRY_COMPARE(anna.giorno(), 1);
        QCOMPARE(finestra.aula().lezione().squadra(0).ultimoOrdine(ruoli[0]), std::string("40"));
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
        QTRY_COMPARE(finestra.findChild<QTableWidget*>(QStringLiteral("giocatori"))->rowCount(), 2);

        // Ended normally this time: nothing is offered at the next start.
        finestra.aula().comando({.tipo = TipoOperazioneLezione::Termina});
        QVERIFY(banco.regia.puoChiudere());
        BancoLezione dopo;
        rispondi(QStringLiteral("Lezione rimasta aperta"), QMessageBox::NoButton, QStringLiteral("Più tardi"));
        dopo.regia.offriAllAvvio();
        QVERIFY(!dopo.regia.finestra());
        QCOMPARE(prova::annullaSonde(), 1);  // the answer queued found no question, as it should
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
