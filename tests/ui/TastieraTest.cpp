// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program from the keyboard alone: the menus' keys pressed in every
// window, the progress window walked with Tab and driven by its keys, what
// a screen reader is told of each control, where the windows open, and the
// summary that opens at the run's end.

#include <QAccessible>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <initializer_list>

#include "Banco.h"
#include "Cartella.h"
#include "Mnemonici.h"
#include "ui/Collocazione.h"
#include "ui/Dialoghi.h"
#include "ui/DimensioniImmagine.h"
#include "ui/Presentazione.h"
#include "ui/Recupero.h"
#include "ui/lezione/NuovaLezione.h"

namespace sim {

namespace {

/// What a screen reader says a widget is.
QString nomeLetto(QWidget* w) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Name) : QString();
}

/// The export button of the action so named, in the progress window's toolbar.
QToolButton* pulsante(TAndamento& a, const char* azione) {
    for (auto* b : a.findChildren<QToolButton*>()) {
        if (b->defaultAction() && b->defaultAction()->objectName() == QLatin1String(azione)) return b;
    }
    return nullptr;
}

/// Answers the next modal window, whatever it is, and notes its title.
void quandoCEUnaFinestra(QString* titolo) {
    quandoAperta([](QWidget*) { return true; },
                 [titolo](QWidget* w) {
                     *titolo = w->windowTitle();
                     if (auto* box = qobject_cast<QMessageBox*>(w)) {
                         box->button(QMessageBox::Cancel) ? box->button(QMessageBox::Cancel)->click() : box->reject();
                     } else {
                         static_cast<QDialog*>(w)->reject();
                     }
                 });
}

}  // namespace

class TastieraTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(preparaAspetto());
    }

    // Each key of the menus, pressed in each window, does what its entry
    // does: the day taken back and given back, the guide, the progress
    // window, or the window that asks for a file or about the days not
    // saved.
    void iTastiDeiMenuInOgniFinestra_data() {
        QTest::addColumn<QString>("finestra");
        QTest::addColumn<QKeySequence>("tasti");
        QTest::addColumn<QString>("effetto");  ///< the day, or the title of the window that opens
        for (const char* f : {"principale", "andamento", "guida"}) {
            const auto riga = [&](const char* tasti, const char* effetto) {
                QTest::addRow("%s, %s", f, tasti) << f << QKeySequence(QLatin1String(tasti)) << effetto;
            };
            riga("Ctrl+Z", "giorno 1");
            riga("Ctrl+S", "Salva corsa con nome");
            riga("Ctrl+Shift+S", "Salva corsa con nome");
            riga("Ctrl+O", "Giorni non salvati");
            riga("Ctrl+Q", "Giorni non salvati");
            riga("Ctrl+G", "Andamento della simulazione");
            riga("F1", "Guida della simulazione");
        }
    }

    void iTastiDeiMenuInOgniFinestra() {
        QFETCH(QString, finestra);
        QFETCH(QKeySequence, tasti);
        QFETCH(QString, effetto);
        Banco b;
        b.avviaEConferma();
        b.giocaGiorni(2);
        QWidget* dove = &b.menu();
        if (finestra == QStringLiteral("andamento")) {
            dove = &b.programma->andamento;
            QTest::keyClick(&b.menu(), Qt::Key_G, Qt::ControlModifier);
        } else if (finestra == QStringLiteral("guida")) {
            dove = &b.programma->guida;
            QTest::keyClick(&b.menu(), Qt::Key_F1);
        }
        QTRY_COMPARE(QApplication::activeWindow(), dove);
        const bool giorno = effetto.startsWith(QStringLiteral("giorno"));
        const bool finestraPropria =
            effetto == b.programma->andamento.windowTitle() || effetto == b.programma->guida.windowTitle();
        QString aperta;
        if (!giorno && !finestraPropria) quandoCEUnaFinestra(&aperta);
        const QKeyCombination tasto = tasti[0];
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dove, tasto.key(),
                        tasto.keyboardModifiers());
        if (giorno) {
            QCOMPARE(QStringLiteral("giorno ") + b.testo("giorno"), effetto);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(b.testo("giorno"), QStringLiteral("2"));  // and given back
        } else if (finestraPropria) {
            QTRY_COMPARE(QApplication::activeWindow()->windowTitle(), effetto);
        } else {
            QTRY_COMPARE(aperta, effetto);
            QVERIFY(b.menu().isVisible());  // nothing was lost: every question was answered "Annulla"
        }
    }

    // In every window of the program, Alt and a letter stands for one
    // control among those shown together, and one entry within a menu: the
    // main window and its menus, the parameters, each tab of the progress
    // window, the guide, the summary and the dialogs.
    void ogniTastoPerUnSoloControllo() {
        Banco b;
        b.avviaEConferma();
        b.simulazione.parametri.durata = "2";
        b.giocaGiorni(2);
        QStringList doppi;
        const auto verifica = [&doppi](QWidget* finestra) {
            for (const QString& d : prova::doppioniDellaFinestra(finestra)) doppi << finestra->windowTitle() + ": " + d;
        };
        QTRY_VERIFY(b.programma->riepilogo.isVisible());
        for (QWidget* w : std::initializer_list<QWidget*>{&b.menu(), &b.programma->riepilogo}) verifica(w);
        const auto modale = [&](const QString& titolo, const std::function<void()>& apri) {
            bool vista = false;
            quandoAperta([titolo](QWidget* w) { return w->windowTitle() == titolo; },
                         [&](QWidget* w) {
                             verifica(w);
                             vista = true;
                             w->close();
                         });
            apri();
            QTRY_VERIFY2(vista, qPrintable(titolo));
        };
        modale(b.dati().windowTitle(), [&] { QTest::mouseClick(b.nelMenu<QPushButton>("VediDati"), Qt::LeftButton); });
        modale(QStringLiteral("Salva esercizio"),
               [&] { chiediPresentazione(&b.menu(), {}, EsercizioDaSalvare::DellaCorsa); });
        modale(QStringLiteral("Dimensioni dell'immagine"), [&] { chiediDimensioni(&b.menu(), QSize(800, 600)); });
        TFinestraRecupero recupero(
            &b.menu(), {}, [](const TCopiaRecupero&) { return true; }, QStringLiteral("Chiudi"));
        recupero.show();
        verifica(&recupero);
        TNuovaLezione lezione(&b.menu(), QDir::tempPath());
        lezione.show();
        verifica(&lezione);
        b.menu().activateWindow();  // the offscreen platform gives it back to no window after the dialogs
        QTRY_COMPARE(QApplication::activeWindow(), &b.menu());
        QTest::keyClick(&b.menu(), Qt::Key_F1);
        QTRY_VERIFY(b.programma->guida.isVisible());
        verifica(&b.programma->guida);
        TAndamento& a = b.programma->andamento;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
        QTRY_VERIFY(a.isVisible());
        for (int i = 0; i < a.findChild<QTabBar*>()->count(); ++i) {
            a.mostraScheda(i);
            verifica(&a);
        }
        QVERIFY2(doppi.isEmpty(), qPrintable(doppi.join(QStringLiteral("\n"))));
    }

    // The progress window with the keyboard alone: Tab reaches every
    // control, each named for a screen reader; Ctrl+Tab goes through the
    // tabs; an export from its button; undo, redo and the guide.
    void laFinestraDellAndamentoConLaTastiera() {
        impostazioni().remove(QStringLiteral("andamento"));  // on its first tab
        TCartellaProvvisoria cartella;
        Banco b;
        b.avviaEConferma();
        b.giocaGiorni(3);
        QTest::keyClick(&b.menu(), Qt::Key_G, Qt::ControlModifier);
        TAndamento& a = b.programma->andamento;
        QTRY_COMPARE(QApplication::activeWindow(), &a);
        if (!QApplication::focusWidget()) QTest::keyClick(&a, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == &a);

        const QList<QWidget*> giro = giroDelFuoco();
        QCOMPARE(QSet<QWidget*>(giro.begin(), giro.end()), controlliDaTab(&a));
        QCOMPARE(QSet<QWidget*>(giro.begin(), giro.end()).size(), giro.size());
        for (QWidget* w : giro) QVERIFY2(!nomeLetto(w).isEmpty(), w->metaObject()->className());
        QList<QWidget*> rovescio = giroDelFuoco(true);
        std::reverse(rovescio.begin() + 1, rovescio.end());
        QCOMPARE(rovescio, giro);
        const QList<QWidget*> attesi{pulsante(a, "esportaCsv"), pulsante(a, "esportaPng"), pulsante(a, "esportaSvg"),
                                     a.findChild<QTabBar*>(), a.findChild<QWidget*>(QStringLiteral("indicatori"))};
        for (QWidget* w : attesi) QVERIFY2(w && giro.contains(w), w ? qPrintable(nomeLetto(w)) : "missing");
        // Each plot of the chart shown takes the focus, for its day cursor.
        const auto delGrafico = [&](QWidget* w) { return a.graficoMostrato()->isAncestorOf(w); };
        QVERIFY(std::any_of(giro.begin(), giro.end(), delGrafico));

        const int schede = a.findChild<QTabBar*>()->count();
        QStringList viste;
        for (int i = 0; i < schede; ++i) {
            viste << a.findChild<QTabBar*>()->tabText(a.scheda());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        }
        QCOMPARE(viste.size(), schede);
        QCOMPARE(viste.removeDuplicates(), 0);
        QCOMPARE(a.scheda(), 0);  // round to the first
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(a.scheda(), schede - 1);

        // The ledger's export, from its button reached by Tab.
        while (QApplication::focusWidget() != pulsante(a, "esportaCsv"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QString file = QString::fromStdString(cartella.file("da tastiera.csv"));
        bool dialogo = false;
        quandoAperta([](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; },
                     [&](QWidget* w) {
                         dialogo = true;
                         scriviNelDialogo(w, file);
                     });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTRY_VERIFY(dialogo);
        QTRY_VERIFY(QFile::exists(file));

        QTRY_COMPARE(QApplication::activeWindow(), &a);
        auto* registro = a.findChild<QTableView*>(QStringLiteral("registro"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(b.testo("giorno"), QStringLiteral("2"));
        QCOMPARE(registro->model()->rowCount(), 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(b.testo("giorno"), QStringLiteral("3"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QTRY_COMPARE(QApplication::activeWindow(), &b.programma->guida);
    }

    // The windows of their own open within the screen, beside the main
    // window when there is room, and over as little of it as they can.
    void accantoAllaFinestraPrincipale_data() {
        QTest::addColumn<QRect>("principale");
        QTest::addColumn<QSize>("voluta");
        QTest::addColumn<int>("minima");  ///< the window's least width
        QTest::addColumn<bool>("sovrapposte");
        QTest::newRow("room on the right") << QRect(10, 10, 300, 200) << QSize(400, 300) << 0 << false;
        QTest::newRow("room on the left") << QRect(480, 40, 300, 200) << QSize(400, 300) << 0 << false;
        QTest::newRow("narrowed to stand beside") << QRect(100, 50, 600, 400) << QSize(500, 400) << 50 << false;
        QTest::newRow("no room for its least width") << QRect(100, 50, 600, 400) << QSize(500, 400) << 300 << true;
        QTest::newRow("larger than the screen") << QRect(0, 0, 200, 100) << QSize(5000, 5000) << 0 << false;
    }

    void accantoAllaFinestraPrincipale() {
        QFETCH(QRect, principale);
        QFETCH(QSize, voluta);
        QFETCH(int, minima);
        QFETCH(bool, sovrapposte);
        QWidget p;
        p.setGeometry(principale);
        QWidget f(&p, Qt::Window);
        f.setMinimumWidth(minima);
        collocaAccanto(&f, &p, voluta);
        const QRect schermo = p.screen()->availableGeometry();
        QVERIFY(schermo.contains(f.frameGeometry()));
        QCOMPARE(f.frameGeometry().intersects(p.frameGeometry()), sovrapposte);
        if (sovrapposte) {  // as narrow as it may be, against the edge on the side with more room
            QCOMPARE(f.width(), minima);
            const bool destra = schermo.right() - principale.right() >= principale.left() - schermo.left();
            QCOMPARE(destra ? f.frameGeometry().right() : f.frameGeometry().left(),
                     destra ? schermo.right() : schermo.left());
        } else {
            QCOMPARE(f.height(), std::min(voluta.height(), schermo.height() * 9 / 10));
        }
    }

    void laFinestraDellAndamentoSiApreAccanto() {
        impostazioni().remove(QStringLiteral("andamento"));  // never opened before
        Banco b;
        b.avviaEConferma();
        QTest::keyClick(&b.menu(), Qt::Key_G, Qt::ControlModifier);
        TAndamento& a = b.programma->andamento;
        QTRY_VERIFY(a.isVisible());
        // Within the screen as far as its least size lets it.
        const QRect schermo = a.screen()->availableGeometry();
        const QSize minima = a.minimumSizeHint();
        QVERIFY(a.frameGeometry().left() >= schermo.left() && a.frameGeometry().top() >= schermo.top());
        if (minima.width() <= schermo.width()) QVERIFY(a.frameGeometry().right() <= schermo.right());
        if (minima.height() <= schermo.height()) QVERIFY(a.frameGeometry().bottom() <= schermo.bottom());
        QVERIFY(a.frameGeometry().topLeft() != b.menu().frameGeometry().topLeft());
    }

    // At the run's last day a summary opens, without stopping anything: the
    // run's figures, then the advisor's beside them once compared.
    void allaFineDellaCorsaIlRiepilogo() {
        Banco b;
        b.avviaEConferma();
        b.simulazione.parametri.durata = "3";
        b.giocaGiorni(2);
        TRiepilogo& r = b.programma->riepilogo;
        QVERIFY(!r.isVisible());
        QAction* confronta = azione(&b.menu(), QStringLiteral("Confronta con il consigliere"));
        QVERIFY(!confronta->isEnabled());  // and it says why
        QCOMPARE(confronta->toolTip(), QStringLiteral("Disponibile a corsa finita: dal giorno 3."));
        b.giocaGiorni(1);
        QTRY_VERIFY(r.isVisible());
        QVERIFY(confronta->isEnabled());
        QCOMPARE(confronta->toolTip(), confronta->text().remove(QLatin1Char('&')));  // Qt's own: the entry's text
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(r.findChild<QLabel*>(QStringLiteral("titolo"))->text(),
                 QStringLiteral("La corsa è finita al giorno 3."));
        auto* tabella = r.findChild<QTableWidget*>(QStringLiteral("riepilogo"));
        QStringList nomi;
        for (int i = 0; i < tabella->rowCount(); ++i) nomi << tabella->item(i, 0)->text();
        for (const char* n : {"Profitto", "Livello di servizio", "Vendite perse (pezzi)", "Costo di acquisto"})
            QVERIFY2(nomi.contains(QLatin1String(n)), n);
        const auto numero = [](QString t) { return t.remove(QStringLiteral(" \u20AC")).replace(',', '.').toDouble(); };
        QCOMPARE(numero(tabella->item(0, 1)->text()), numero(b.testo("Profitto")));
        QVERIFY(tabella->isColumnHidden(2));

        b.giocaGiorni(1);  // the main window goes on; the summary follows
        QCOMPARE(b.testo("giorno"), QStringLiteral("4"));
        QCOMPARE(r.findChild<QLabel*>(QStringLiteral("titolo"))->text(),
                 QStringLiteral("La corsa è finita al giorno 4."));
        const auto premi = [&](const QString& testo) {
            for (auto* p : r.findChildren<QPushButton*>()) {
                if (p->text().remove(QLatin1Char('&')) == testo) return QTest::mouseClick(p, Qt::LeftButton);
            }
            QFAIL(qPrintable(testo));
        };
        premi(QStringLiteral("Confronta con il consigliere"));
        QTRY_VERIFY(!tabella->isColumnHidden(2));
        QVERIFY(!tabella->item(0, 2)->text().isEmpty());
        premi(QStringLiteral("Andamento"));
        QTRY_VERIFY(b.programma->andamento.isVisible());
        QVERIFY(r.isVisible());
    }
};

}  // namespace sim

QTEST_MAIN(sim::TastieraTest)
#include "TastieraTest.moc"
