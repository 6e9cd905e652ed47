// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs that last, in the windows: the menu bar over an untouched client
// area, saving and opening runs, the caption, undo, the file dialogs, the
// recovery copies, a run file named on the command line, and the help.

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include "Banco.h"
#include "Cartella.h"
#include "app/Informazioni.h"
#include "ui/Dialoghi.h"
#include "ui/Recupero.h"

namespace sim {

namespace {

// The caption of a run without unsaved days or a file of its own. The tests add what comes before
// it: "prova.simcorsa - " for a run with a file, and a star after the name, as in "prova.simcorsa*
// - ", once days are played that the file does not hold.
const QString titolo = QStringLiteral("Simulazione Morvana - realizzato da ing. Quarvello");

/// Every edit box's text, in both windows, by name.
QStringList testi(Banco& b) {
    // Gives one "name=text" entry per control, so that two whole window states compare with a
    // single QCOMPARE and a failure shows which field differs. From the main window it takes just
    // the direct children of the area, which leaves out edit boxes nested inside other controls;
    // from the parameters window it takes edit boxes at any depth, but no labels. The order is
    // that of findChildren, so lists are comparable between two programs that build their windows
    // alike.
    QStringList t;
    for (auto* c : b.menu().area()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
        t << c->objectName() + "=" + c->text();
    for (auto* c : b.dati().findChildren<QLineEdit*>()) t << c->objectName() + "=" + c->text();
    for (auto* l : b.menu().area()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        t << l->objectName() + "=" + l->text();
    return t;
}

}  // namespace

class CorseTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests, and a failure here stops them all. Test mode makes
    // QStandardPaths answer with separate test folders, so it is set before any program is created
    // and can ask for a path.
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(preparaAspetto());
    }

    void laBarraDeiMenuLasciaLAreaComEra() {
        Banco b;
        b.avviaEConferma();
        QCOMPARE(b.menu().area()->size(), QSize(964, 462));
        QVERIFY(b.menu().menuBar()->isVisible());
        // The area's top left corner, in window coordinates, lies exactly one menu bar height
        // down: the bar adds to the window's height instead of covering or shrinking the area,
        // whose size is checked above.
        QCOMPARE(b.menu().area()->mapTo(&b.menu(), QPoint(0, 0)).y(), b.menu().menuBar()->height());
        QCOMPARE(b.nelMenu("calcolo")->pos(), QPoint(204, 345));
        QCOMPARE(b.menu().windowTitle(), titolo);
    }

    // Qt's own dialogs speak Italian as the program does.
    void QtParlaItaliano() {
        // Comes before the widgets below are built, because Qt looks up the standard button texts
        // as it creates them; a translator installed later would not be seen by these checks.
        QVERIFY(traduciQt());
        QDialogButtonBox pulsanti(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
        QCOMPARE(pulsanti.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annulla"));
        QFileDialog dialogo(nullptr, QStringLiteral("Salva corsa"));
        // A native dialog belongs to the platform and takes its labels from there; Qt's own one is
        // needed to see Qt's translation.
        dialogo.setOption(QFileDialog::DontUseNativeDialog);
        QCOMPARE(dialogo.labelText(QFileDialog::Reject), QStringLiteral("Annulla"));
    }

    // The run files last opened or saved, the latest first, in File > Corse
    // recenti, from one session to the next; one that is gone cannot be chosen.
    void leCorseRecenti() {
        // The list outlives the program in the settings, so entries left by an earlier execution
        // would break the exact comparisons below.
        impostazioni().remove(QStringLiteral("corseRecenti"));
        TCartellaProvvisoria cartella;
        const QString uno = QString::fromStdString(cartella.file("uno.simcorsa"));
        const QString due = QString::fromStdString(cartella.file("due.simcorsa"));
        // Reads the submenu as text. The menu is never really opened here, so aboutToShow is
        // emitted by hand to stand for that moment. The "&" of the keys is dropped and " (-)"
        // marks an entry that cannot be chosen; the "" in the expected lists is an action with no
        // text.
        const auto voci = [](Banco& b) {
            QMenu* recenti = azione(&b.menu(), QStringLiteral("Corse recenti"))->menu();
            emit recenti->aboutToShow();
            QStringList v;
            for (QAction* a : recenti->actions())
                v << a->text().remove(QLatin1Char('&')) + (a->isEnabled() ? "" : " (-)");
            return v;
        };
        {
            Banco b;
            b.avviaEConferma();
            QCOMPARE(voci(b), (QStringList{"", "Svuota elenco (-)"}));
            b.giocaGiorni(1);
            QVERIFY(b.programma->salvaCorsa(uno));
            b.giocaGiorni(1);
            QVERIFY(b.programma->salvaCorsa(due));
            // Saving "uno" again must move it to the front, not list it twice: the saves go uno,
            // due, uno and the list reads uno, due.
            QVERIFY(b.programma->salvaCorsa(uno));
            QCOMPARE(voci(b), (QStringList{"1 uno.simcorsa", "2 due.simcorsa", "", "Svuota elenco"}));
        }
        // The first program was destroyed at the end of the block, so what this one lists can come
        // only from what was kept between sessions.
        Banco b;
        b.avviaEConferma();
        QVERIFY(QFile::remove(uno));
        QCOMPARE(voci(b), (QStringList{"1 uno.simcorsa (-)", "2 due.simcorsa", "", "Svuota elenco"}));
        // The entry is looked up by its text, number included, so this relies on the list as the
        // call to voci just above left it. "due" was saved after two days, hence the day 2 below,
        // and opening it moves it to the first place.
        azione(&b.menu(), QStringLiteral("2 due.simcorsa"))->trigger();
        QCOMPARE(b.testo("giorno"), QStringLiteral("2"));
        QCOMPARE(b.menu().windowTitle(), QStringLiteral("due.simcorsa - ") + titolo);
        QCOMPARE(voci(b), (QStringList{"1 due.simcorsa", "2 uno.simcorsa (-)", "", "Svuota elenco"}));
        azione(&b.menu(), QStringLiteral("Svuota elenco"))->trigger();
        QCOMPARE(voci(b), (QStringList{"", "Svuota elenco (-)"}));
    }

    // Compares the windows before saving and after reopening in a second program, with a run that
    // has more to lose than its day number: orders changed between days, a parameter changed after
    // day 2, and an order typed but not yet played.
    void salvataERiapertaNelleFinestre() {
        TCartellaProvvisoria cartella;
        const QString file = QString::fromStdString(cartella.file("prova.simcorsa"));
        Banco a;
        a.avviaEConferma();
        a.scrivi(a.nelMenu<QLineEdit>("ordine_N1"), QStringLiteral("14"));
        a.giocaGiorni(2);
        quandoAperta(&a.dati(), [&](QWidget* d) {
            a.scrivi(a.neiDati<QLineEdit>("venditemax"), QStringLiteral("6"));
            d->close();
        });
        QTest::mouseClick(a.nelMenu<QPushButton>("VediDati"), Qt::LeftButton);
        a.scrivi(a.nelMenu<QLineEdit>("ordine_M"), QStringLiteral("99"));
        a.giocaGiorni(3);
        // No day is played after this, so the text is still pending when the run is saved. The
        // leading zero shows whether the field comes back as typed: a number would return as "7".
        a.scrivi(a.nelMenu<QLineEdit>("ordine_N3"), QStringLiteral("07"));
        QVERIFY(a.programma->salvaCorsa(file));
        QCOMPARE(a.menu().windowTitle(), QStringLiteral("prova.simcorsa - ") + titolo);
        // Taken from the first program, which stays open beside the second; the comparison below
        // is between two live sets of windows.
        const QStringList salvati = testi(a);

        Banco b;
        b.programma->avvia(file);  // as from the command line: no parameters window
        QTRY_COMPARE(b.testo("giorno"), QStringLiteral("5"));
        QVERIFY(!b.dati().isVisible());
        QCOMPARE(testi(b), salvati);
        QCOMPARE(b.menu().windowTitle(), QStringLiteral("prova.simcorsa - ") + titolo);
        // One day beyond the file's five is enough to bring the star into the caption.
        b.giocaGiorni(1);
        QCOMPARE(b.menu().windowTitle(), QStringLiteral("prova.simcorsa* - ") + titolo);
    }

    void unFileGuastoMostraLErroreENonCambiaNulla() {
        TCartellaProvvisoria cartella;
        const std::string file = cartella.file("guasto.simcorsa");
        // The first line ends with a newline and the second stops without one, as in a file cut
        // short, which is why the expected message names "riga 2".
        scriviContenuto(file, "simulazione-corsa 1\ninizio conferma=1 giorno=\"0\"");
        Banco b;
        b.avviaEConferma();
        b.giocaGiorni(2);
        // Two days are played first, so that a failed opening that reset or half replaced the run
        // would show up as a difference from this list.
        const QStringList prima = testi(b);
        QString messaggio;
        // Queued first because apriCorsa shows the error in a message box and gives its result
        // only after that is closed.
        quandoCEUnMessaggio(&messaggio);
        QVERIFY(!b.programma->apriCorsa(QString::fromStdString(file)));
        QCOMPARE(messaggio,
                 QStringLiteral("Impossibile aprire \"%1\": riga 2: la riga non finisce: il file è troncato.")
                     .arg(QString::fromStdString(file)));
        QCOMPARE(testi(b), prima);
        QCOMPARE(b.menu().windowTitle(), QStringLiteral("Senza nome* - ") + titolo);
    }

    void ctrlZAnnullaLUltimoGiorno() {
        Banco b;
        b.avviaEConferma();
        // The entry follows whether there is a day to take back: disabled at day 0, enabled after
        // the one day played, disabled again once it is undone.
        QVERIFY(!azione(&b.menu(), QStringLiteral("Annulla ultimo giorno"))->isEnabled());
        b.scrivi(b.nelMenu<QLineEdit>("ordine_N1"), QStringLiteral("14"));
        b.giocaGiorni(1);
        QVERIFY(azione(&b.menu(), QStringLiteral("Annulla ultimo giorno"))->isEnabled());
        // Takes the focus away from the order's edit box, where Ctrl+Z means undoing the typed
        // text rather than the day.
        b.nelMenu("calcolo")->setFocus();
        QTest::keyClick(&b.menu(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(b.testo("giorno"), QStringLiteral("0"));
        QCOMPARE(b.testo("ordine_N1"), QStringLiteral("14"));  // what was typed for that day
        QCOMPARE(b.testo("Pos_M"), QStringLiteral("120"));
        QVERIFY(!azione(&b.menu(), QStringLiteral("Annulla ultimo giorno"))->isEnabled());
    }

    void salvaConNomeDalDialogoRicordaLaCartella() {
        TCartellaProvvisoria cartella;
        const QString dove = QString::fromStdString(cartella.percorso());
        Banco b;
        b.avviaEConferma();
        b.giocaGiorni(1);
        quandoCEUnDialogo(dove + QStringLiteral("/mia"));  // a whole path, without the extension
        QTest::keyClick(&b.menu(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(QFile::exists(dove + QStringLiteral("/mia.simcorsa")));  // the extension added
        QCOMPARE(b.menu().windowTitle(), QStringLiteral("mia.simcorsa - ") + titolo);
        // Shortcuts of a window work while it is active, so the test waits for the focus to return
        // from the closed dialog before it sends Ctrl+O.
        QTRY_VERIFY(QApplication::activeWindow() == &b.menu());
        QString cartellaProposta;
        quandoAperta([](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; },
                     [&](QWidget* w) {
                         // Notes the folder on show and then cancels, so the run stays as it is.
                         // Both sides of the comparison below go through absolutePath, which keeps
                         // differences in how the path is written from counting.
                         cartellaProposta = static_cast<QFileDialog*>(w)->directory().absolutePath();
                         static_cast<QDialog*>(w)->reject();
                     });
        QTest::keyClick(&b.menu(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(cartellaProposta, QDir(dove).absolutePath());
    }

    void recuperaLaCorsaDiPrima() {
        TCartellaProvvisoria cartella;
        const QString copie = QString::fromStdString(cartella.file("recupero"));
        QStringList prima;
        {
            // The inner block destroys this program with three days played and no save, which
            // leaves its recovery copy in the folder for the next one to find.
            Banco a(copie);
            a.avviaEConferma();
            a.scrivi(a.nelMenu<QLineEdit>("ordine_N2"), QStringLiteral("9"));
            a.giocaGiorni(3);
            prima = testi(a);
        }  // closed without saving
        // The next start offers it at once, before the parameters window.
        Banco b(copie);
        // Starts at a value that no table can have, so the wait below tells a window that never
        // opened (-1) from one with an empty list (0).
        int righe = -1;
        quandoAperta([](QWidget* w) { return qobject_cast<TFinestraRecupero*>(w) != nullptr; },
                     [&](QWidget* w) {
                         auto* tabella = w->findChild<QTableWidget*>(QStringLiteral("corse"));
                         righe = tabella->rowCount();
                         // Column 1 holds the days played. A QCOMPARE that fails inside a handler
                         // leaves just the handler, before accept; the test itself goes on, so the
                         // row count is stored first and checked outside.
                         QCOMPARE(tabella->item(0, 1)->text(), QStringLiteral("3"));
                         static_cast<QDialog*>(w)->accept();
                     });
        b.programma->avvia();
        QTRY_COMPARE(righe, 1);
        QTRY_COMPARE(testi(b), prima);
        QVERIFY(!b.dati().isVisible());
        QCOMPARE(b.menu().windowTitle(), QStringLiteral("Senza nome* - ") + titolo);  // no file of its own yet
        // The copy is now this program's own: none is left to offer.
        QCOMPARE(QDir(copie).entryList(QDir::Files).size(), 1);
        QVERIFY(copieDiRecupero(copie.toStdString()).empty());
    }

    void ilRecuperoSiPuoRimandareOScartare() {
        TCartellaProvvisoria cartella;
        const QString copie = QString::fromStdString(cartella.file("recupero"));
        {
            Banco a(copie);
            a.avviaEConferma();
            a.giocaGiorni(2);
        }
        Banco b(copie);
        // Queued before avviaEConferma, which queues its own handler for the parameters window: at
        // this start the recovery offer comes first and the parameters after it. Refusing the
        // offer must leave the copy in place, as the count of 1 below checks.
        quandoAperta([](QWidget* w) { return qobject_cast<TFinestraRecupero*>(w) != nullptr; },
                     [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });  // "Più tardi"
        b.avviaEConferma();
        QCOMPARE(copieDiRecupero(copie.toStdString()).size(), 1u);
        // From the menu's list, discarded after a question.
        quandoAperta([](QWidget* w) { return qobject_cast<TFinestraRecupero*>(w) != nullptr; },
                     [](QWidget* w) {
                         // The question opens from inside the click on "Scarta...", so its answer
                         // has to be queued here, within the outer handler and ahead of that
                         // click.
                         quandoAperta([](QWidget* d) { return d->windowTitle() == QStringLiteral("Scarta corsa"); },
                                      [](QWidget* d) {
                                          auto* box = static_cast<QMessageBox*>(d);
                                          QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
                                      });
                         for (QPushButton* p : w->findChildren<QPushButton*>()) {
                             if (p->text() == QStringLiteral("Scarta...")) QTest::mouseClick(p, Qt::LeftButton);
                         }
                     });
        azione(&b.menu(), QStringLiteral("Recupera corsa..."))->trigger();
        QTRY_VERIFY(copieDiRecupero(copie.toStdString()).empty());
        QCOMPARE(QDir(copie).entryList(QDir::Files).size(), 0);
    }

    // "Nuova" and closing the program ask first when days are not saved:
    // "Annulla" keeps everything, "Salva" asks for a name, then goes on.
    void primaDiPerdereIGiorniSiChiede() {
        TCartellaProvvisoria cartella;
        Banco b;
        b.avviaEConferma();
        b.giocaGiorni(3);
        QCOMPARE(b.menu().windowTitle(), QStringLiteral("Senza nome* - ") + titolo);
        QString domanda;
        quandoSiChiedeDiSalvare(QStringLiteral("Annulla"), &domanda);
        QTest::mouseClick(b.nelMenu<QPushButton>("Nuova"), Qt::LeftButton);
        QCOMPARE(domanda, QStringLiteral("La corsa «Senza nome» ha giorni giocati che non sono salvati."));
        QCOMPARE(b.testo("giorno"), QStringLiteral("3"));
        QVERIFY(!b.dati().isVisible());

        // With "Annulla" the window refuses the close event, and QWidget::close reports that by
        // returning false.
        quandoSiChiedeDiSalvare(QStringLiteral("Annulla"));
        QVERIFY(!b.menu().close());
        QVERIFY(b.menu().isVisible());

        // Three windows follow from one click, and their answers are queued in the order they
        // appear: the question, the file dialog since the run has no name yet, then the parameters
        // of the new run. "tre" is typed without an extension and becomes "tre.simcorsa".
        quandoSiChiedeDiSalvare(QStringLiteral("Salva"));
        quandoCEUnDialogo(QString::fromStdString(cartella.file("tre")));
        quandoAperta(&b.dati(),
                     [&](QWidget*) { QTest::mouseClick(b.neiDati<QPushButton>("conferma"), Qt::LeftButton); });
        QTest::mouseClick(b.nelMenu<QPushButton>("Nuova"), Qt::LeftButton);
        QTRY_COMPARE(b.testo("giorno"), QStringLiteral("0"));
        QVERIFY(QFile::exists(QString::fromStdString(cartella.file("tre.simcorsa"))));
        QCOMPARE(b.menu().windowTitle(), titolo);  // a new run: no file until it is saved
    }

    // While the automatic run plays, nothing that would replace or rewind
    // the run can be asked for, by the menu or by its keys.
    void durantelaCorsaAutomaticaNienteLaSostituisce() {
        Banco b;
        b.avviaNelModoNascosto();
        b.giocaGiorni(1);
        const char* voci[] = {"Apri corsa...", "Recupera corsa...", "Apri esercizio...", "Annulla ultimo giorno"};
        QStringList abilitate;
        QString giornoDopoCtrlZ;
        // The key below starts the automatic run and returns only when it is over, so looking at
        // the menu halfway needs a timer: with a delay of 0 it fires as soon as the run lets
        // pending events through. The results are kept in locals and checked after the run, where
        // a failed check ends the test.
        QTimer::singleShot(0, &b.menu(), [&] {  // at the run's first pending events
            for (const char* v : voci) {
                if (azione(&b.menu(), QLatin1String(v))->isEnabled()) abilitate << QLatin1String(v);
            }
            QTest::keyClick(&b.menu(), Qt::Key_Z, Qt::ControlModifier);
            giornoDopoCtrlZ = b.testo("giorno");
        });
        auto* calcolo = b.nelMenu<QPushButton>("calcolo");
        calcolo->setFocus();
        QTest::keyClick(calcolo, Qt::Key_A);
        QCOMPARE(abilitate, QStringList());
        // One day was played by hand and the run had added one when the timer fired. Had Ctrl+Z
        // worked, the day read just after it would be lower than 2.
        QCOMPARE(giornoDopoCtrlZ, QStringLiteral("2"));
        QCOMPARE(b.testo("giorno"), QStringLiteral("200"));
        // The entries are blocked only during the run, so they must be available again after it;
        // the second argument names the entry in a failure.
        for (const char* v : voci) QVERIFY2(azione(&b.menu(), QLatin1String(v))->isEnabled(), v);
    }

    void laGuidaConF1() {
        Banco b;
        b.avviaEConferma();
        QTest::keyClick(&b.menu(), Qt::Key_F1);
        TGuida& guida = b.programma->guida;
        QTRY_VERIFY(guida.isVisible());
        const QString testo = guida.testo()->toPlainText();
        QVERIFY(testo.startsWith(QStringLiteral("Guida della simulazione")));
        for (const char* parte :
             {"Giorno successivo", "Ordine medio Magazzino", "Confronta con il consigliere", "effetto frusta"})
            QVERIFY2(testo.contains(QLatin1String(parte)), parte);
        // Every key the menus show is in the guide as the menus write it.
        for (const QAction* a : b.menu().menuBar()->findChildren<QAction*>()) {
            // Compared in the platform's own notation, the one menus display. Entries without a
            // key give an empty text and are skipped; a new shortcut in the menus makes this fail
            // until the guide mentions it.
            const QString tasti = a->shortcut().toString(QKeySequence::NativeText);
            if (!tasti.isEmpty()) QVERIFY2(testo.contains(tasti), qPrintable(tasti));
        }
        // The index's links lead within the guide.
        QScrollBar* barra = guida.testo()->verticalScrollBar();
        QCOMPARE(barra->value(), 0);
        // An address with only a fragment stays in the current document and scrolls to that
        // anchor. The bar, at 0 before, must move, and the text must still begin with the guide's
        // title, so no other page was loaded.
        guida.testo()->setSource(QUrl(QStringLiteral("#tasti")));
        QTRY_VERIFY(barra->value() > 0);
        QVERIFY(guida.testo()->toPlainText().startsWith(QStringLiteral("Guida della simulazione")));

        // From the keyboard: back through the link, a search, Escape.
        QTRY_VERIFY(QApplication::activeWindow() == &guida);
        // Alt+Left goes back in the browser's history, to the position before the link, so the bar
        // returns to 0.
        QTest::keyClick(guida.testo(), Qt::Key_Left, Qt::AltModifier);
        QTRY_COMPARE(barra->value(), 0);
        QTest::keyClick(guida.testo(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), guida.ricerca());
        QTest::keyClicks(guida.ricerca(), QStringLiteral("modo nascosto"));
        QTest::keyClick(guida.ricerca(), Qt::Key_Return);
        // A search leaves the found words selected in the text, which is how the test sees the
        // match; cerca returns false when there is none.
        QCOMPARE(guida.testo()->textCursor().selectedText(), QStringLiteral("modo nascosto"));
        QVERIFY(!guida.cerca(QStringLiteral("parola che non c'è")));
        QTest::keyClick(guida.ricerca(), Qt::Key_Escape);
        QTRY_VERIFY(!guida.isVisible());
        // Within the screen, even a small one.
        QVERIFY(guida.frameGeometry().height() <= guida.screen()->availableGeometry().height());
    }

    void informazioniConVersioneLicenzaECartella() {
        TCartellaProvvisoria cartella;
        const QString copie = QString::fromStdString(cartella.file("recupero"));
        // Given a recovery folder, unlike most of the tests here, because the information box is
        // expected to show its path.
        Banco b(copie);
        b.avviaEConferma();
        QString testo;
        quandoCEUnMessaggio(&testo);
        azione(&b.menu(), QStringLiteral("Informazioni"))->trigger();
        // The newline is part of the expected text, so the first line must end right after the
        // version, with nothing added to it.
        QVERIFY(testo.startsWith(QStringLiteral("Simulazione ") + QLatin1String(versioneProgramma.data()) + '\n'));
        QVERIFY(testo.contains(QStringLiteral("GPL-3.0-or-later")));
        QVERIFY(testo.contains(QStringLiteral("Copie di recupero: ") + copie));
    }

    void unFileGuastoDallaRigaDiComandoPoiIDati() {
        Banco b;
        QString messaggio;
        quandoCEUnMessaggio(&messaggio);
        bool datiAperti = false;
        // A file that cannot be opened does not end the start: after the error is dismissed the
        // program goes on to the parameters window, as it would with no file. The flag proves that
        // the window opened, and closing it lets the start finish.
        quandoAperta(&b.dati(), [&](QWidget* d) {
            datiAperti = true;
            d->close();
        });
        b.programma->avvia(QStringLiteral("/non/esiste.simcorsa"));
        QTRY_VERIFY(datiAperti);
        QCOMPARE(messaggio,
                 QStringLiteral("Impossibile aprire \"/non/esiste.simcorsa\": il file o la cartella non esiste."));
    }
};

}  // namespace sim

// Provides main with a QApplication, which widgets need, and runs the private slots in the order
// they are declared. The .moc file is included because the class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_MAIN(sim::CorseTest)
#include "CorseTest.moc"
