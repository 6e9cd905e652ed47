// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The windowed program, driven the way a user drives it: clicks and keys on
// the main window and on the modal parameters window (offscreen platform).

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>

#include "Banco.h"
#include "Modale.h"
#include "ui/Controlli.h"
#include "ui/Immagine.h"
#include "ui/Programma.h"

namespace sim {

using prova::quandoAperta;

namespace {

/// Calls a function on each event of one type that the objects it watches receive.
class TFiltroEventi : public QObject {
public:
    // The filter does not attach itself: the caller installs it on each object to watch. Whatever
    // the action captures by reference has to outlive the filter.
    TFiltroEventi(QEvent::Type tipo, std::function<void()> azione) : tipo_(tipo), azione_(std::move(azione)) {}

protected:
    // Returning false passes the event on to the watched object, so counting paints does not stop
    // the painting.
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == tipo_) azione_();
        return false;
    }

private:
    QEvent::Type tipo_;
    std::function<void()> azione_;
};

}  // namespace

class ProgrammaTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this slot first, and a failure here keeps the test slots from running, so a
    // missing font gives one clear message instead of many failed comparisons.
    void initTestCase() { QVERIFY2(preparaAspetto(), "the Tahoma-compatible font (fonts-wine) is missing"); }

    void allAvvioSiApronoIDatiInModoConferma() {
        Banco b;
        bool aperta = false;
        // -1 is no day the window shows here, so the comparison with 0 further down also fails if
        // the action never got as far as reading the day.
        int giornoDurante = -1;
        quandoAperta(&b.dati(), [&](QWidget* d) {
            aperta = true;
            QCOMPARE(d->windowTitle(), QStringLiteral("Dati della simulazione"));
            QVERIFY(b.neiDati<QPushButton>("conferma")->isVisible());
            QCOMPARE(QApplication::focusWidget(), b.neiDati("durata"));
            QCOMPARE(b.neiDati<QComboBox>("TipoVendite")->currentText(), QStringLiteral("fisse"));
            QCOMPARE(b.neiDati<QLineEdit>("C_scorte_M")->text(), QStringLiteral("0,21"));
            // The main window takes no input meanwhile: a click as the
            // window system delivers it.
            auto* calcolo = b.nelMenu<QPushButton>("calcolo");
            // A click sent to a QWindow takes window coordinates, so the button's centre is mapped
            // into the main window first.
            const QPoint centro = calcolo->mapTo(&b.menu(), calcolo->rect().center());
            // The target is the QWindow and not the button: QTest hands a widget its click
            // directly, which would bypass the modal block that is being tested.
            QTest::mouseClick(b.menu().windowHandle(), Qt::LeftButton, {}, centro);
            giornoDurante = b.testo("giorno").toInt();
            QTest::mouseClick(b.neiDati<QPushButton>("conferma"), Qt::LeftButton);
        });
        b.programma->avvia();
        // The window does not open inside avvia() but from a step queued by the showing, so the
        // test has to let events run until the action has been called.
        QTRY_VERIFY(aperta);
        QTRY_VERIFY(!b.dati().isVisible());
        QCOMPARE(giornoDurante, 0);
        QCOMPARE(b.menu().windowTitle(), QStringLiteral("Simulazione Morvana - realizzato da ing. Quarvello"));
        QCOMPARE(b.testo("Qm_M"), QStringLiteral("218"));
        QCOMPARE(b.testo("Qm_N"), QStringLiteral("14"));
        QCOMPARE(b.testo("Pos_M"), QStringLiteral("120"));
        QCOMPARE(b.testo("Ven_F"), QStringLiteral("180"));
        QTRY_COMPARE(QApplication::focusWidget(), b.nelMenu("inv_N1"));
    }

    // The expected texts are those in place before any confirmation: Pos_M is 100 and Ven_F is 0,
    // where a confirmed start gives 120 and 180. The quantities still to be worked out show as
    // rows of # signs.
    void chiudereIDatiNonConfermaNulla() {
        Banco b;
        b.avviaEAgisci([](QWidget* d) { d->close(); });
        QCOMPARE(b.testo("Pos_M"), QStringLiteral("100"));
        QCOMPARE(b.testo("Ven_F"), QStringLiteral("0"));
        QCOMPARE(b.testo("Qm_M"), QStringLiteral("####"));
        QCOMPARE(b.testo("Profitto"), QStringLiteral("#####,##"));
        b.giocaGiorni(1);  // a run can be played from these texts
        QCOMPARE(b.testo("giorno"), QStringLiteral("1"));
    }

    void escNonChiudeIDati_data() {
        QTest::addColumn<bool>("vista");
        QTest::newRow("conferma") << false;
        QTest::newRow("vista") << true;
    }

    void escNonChiudeIDati() {
        QFETCH(bool, vista);
        Banco b;
        bool apertaDopoEsc = false;
        // The visibility is noted before close(), so the result tells what Esc did. The explicit
        // close then ends the modal window, and with it the wait of the code that opened it.
        const auto premiEsc = [&](QWidget* d) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            apertaDopoEsc = d->isVisible();
            d->close();
        };
        if (vista) {
            b.avviaEConferma();
            quandoAperta(&b.dati(), premiEsc);
            QTest::mouseClick(b.nelMenu<QPushButton>("VediDati"), Qt::LeftButton);
        } else {
            b.avviaEAgisci(premiEsc);
        }
        // The flag starts false, so this also fails when the window never opened and the key was
        // never pressed.
        QVERIFY(apertaDopoEsc);
    }

    void lAttivazioneAvvieneUnaVoltaSola() {
        Banco b;
        b.avviaEConferma();
        int aperture = 0;
        // Connected after the first confirmation, so that closing is not counted. The signal
        // catches a window that opened and closed again, while the isVisible() check at the end
        // catches one that is still open.
        QObject::connect(&b.dati(), &QDialog::finished, [&] { ++aperture; });
        b.menu().hide();
        b.menu().show();
        b.menu().activateWindow();
        // Queued after the activation step that the showing queued: once it
        // has run, that step has had its chance to open the window.
        bool passato = false;
        QTimer::singleShot(0, &b.menu(), [&] { passato = true; });
        QTRY_VERIFY(passato);
        QCOMPARE(aperture, 0);
        QVERIFY(!b.dati().isVisible());
    }

    // The same window opens in two modes, told apart by whether "conferma" is visible. Both edits
    // are made in view mode: venditemax takes effect with the next day played, while Viaggio_M
    // stays at 14 in the main window until Nuova is confirmed and then becomes 9.
    void vediDatiSenzaConfermaNuovaConConferma() {
        Banco b;
        b.avviaEConferma();
        QString modoVista, modoNuova;
        // Registered before the click, since the click returns after the window has closed:
        // modoVista is compared straight after it.
        quandoAperta(&b.dati(), [&](QWidget* d) {
            modoVista = b.neiDati<QPushButton>("conferma")->isVisible() ? "conferma" : "vista";
            b.scrivi(b.neiDati<QLineEdit>("venditemax"), QStringLiteral("0"));  // applies from the next step
            b.scrivi(b.neiDati<QLineEdit>("Viaggio_M"), QStringLiteral("9"));   // applies only through Nuova
            d->close();
        });
        QTest::mouseClick(b.nelMenu<QPushButton>("VediDati"), Qt::LeftButton);
        QCOMPARE(modoVista, QStringLiteral("vista"));
        QCOMPARE(b.testo("Viaggio_M"), QStringLiteral("14"));
        b.giocaGiorni(1);
        // With venditemax at 0 the day sells nothing at N3. The default parameters give 4 after
        // one day, as the test with an order shows.
        QCOMPARE(b.testo("Ven_N3"), QStringLiteral("0"));

        quandoAperta(&b.dati(), [&](QWidget*) {
            modoNuova = b.neiDati<QPushButton>("conferma")->isVisible() ? "conferma" : "vista";
            QCOMPARE(b.testo("giorno"), QStringLiteral("0"));  // reset before the window opens
            QTest::mouseClick(b.neiDati<QPushButton>("conferma"), Qt::LeftButton);
        });
        // The day just played makes Nuova ask about saving. The answer must be waiting before the
        // click, or the question would stay open with nobody to dismiss it.
        quandoSiChiedeDiSalvare(QStringLiteral("Non salvare"));  // the days played are not kept
        QTest::mouseClick(b.nelMenu<QPushButton>("Nuova"), Qt::LeftButton);
        QCOMPARE(modoNuova, QStringLiteral("conferma"));
        QCOMPARE(b.testo("Viaggio_M"), QStringLiteral("9"));
        QCOMPARE(b.testo("Qm_M"), QStringLiteral("0"));  // no demand, no order quantity
    }

    void unaGiornataConUnOrdine() {
        Banco b;
        b.avviaEConferma();
        b.scrivi(b.nelMenu<QLineEdit>("ordine_N1"), QStringLiteral("14"));
        b.giocaGiorni(1);
        QCOMPARE(b.testo("giorno"), QStringLiteral("1"));
        // The confirmed start leaves 120 in Pos_M and the order from N1 takes 14 of them: 120 - 14
        // = 106.
        QCOMPARE(b.testo("Pos_M"), QStringLiteral("106"));
        QCOMPARE(b.testo("inv_N1"), QStringLiteral("14"));
        QCOMPARE(b.testo("gg_N1"), QStringLiteral("4"));
        QCOMPARE(b.testo("Ord_N1"), QStringLiteral("2,5"));
        // The order box goes back to 0 once the day has taken the order, so the same order is not
        // placed again the next day.
        QCOMPARE(b.testo("ordine_N1"), QStringLiteral("0"));
        QCOMPARE(b.testo("Ven_N3"), QStringLiteral("4"));
        QCOMPARE(b.testo("Profitto"), QStringLiteral("109,87"));
    }

    // Enter has to act on the button that has the focus and on nothing else. In a text box it must
    // neither confirm nor close the window.
    void invioPremeIlPulsanteConIlFuoco() {
        Banco b;
        quandoAperta(&b.dati(), [&](QWidget*) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // on "durata": nothing
            QVERIFY(b.dati().isVisible());
            b.tabFinoAConferma();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
            if (b.dati().isVisible()) b.dati().close();  // Enter did not press it: the check below fails
        });
        b.programma->avvia();
        QTRY_COMPARE(b.testo("Qm_M"), QStringLiteral("218"));
        auto* calcolo = b.nelMenu<QPushButton>("calcolo");
        // The key is sent with the focus set on "calcolo", as it would be after tabbing to it, and
        // one Return plays exactly one day.
        calcolo->setFocus();
        QTest::keyClick(calcolo, Qt::Key_Return);
        QCOMPARE(b.testo("giorno"), QStringLiteral("1"));
        // By Qt's rules Enter pressed in a dialog's text box goes to a default or autoDefault
        // button, and buttons in a QDialog are autoDefault unless told otherwise. A new button in
        // either window must switch both off, or it fails here.
        for (auto* p : b.menu().findChildren<QPushButton*>() + b.dati().findChildren<QPushButton*>()) {
            QVERIFY2(!p->isDefault() && !p->autoDefault(), qPrintable(p->objectName()));
        }
    }

    void barreEVeicoliDuranteUnaConsegna() {
        Banco b;
        b.avviaEConferma();
        auto* barra = b.nelMenu<QProgressBar>("barra_N2");
        auto* muletto = b.nelMenu<TImmagine>("Veicolo_N2");
        auto* camion = b.nelMenu<TImmagine>("Veicolo_M");
        b.scrivi(b.nelMenu<QLineEdit>("ordine_N2"), QStringLiteral("10"));
        b.scrivi(b.nelMenu<QLineEdit>("ordine_M"), QStringLiteral("100"));
        // The forklift's left edge follows its bar in steps of 52 pixels from 503: bar 2 gives 503
        // + 2 * 52 = 607 and bar 5 gives 763. On the fifth day the bar is back at 0 and so is the
        // forklift, at 503.
        const int barre[] = {2, 3, 4, 5, 0}, bordi[] = {607, 659, 711, 763, 503};
        for (int giorno = 0; giorno < 5; ++giorno) {
            b.giocaGiorni(1);
            QCOMPARE(barra->value(), barre[giorno]);
            QCOMPARE(muletto->x(), bordi[giorno]);
            QCOMPARE(muletto->y(), 79);
        }
        // The truck follows the same pattern with its own origin and step: bar at 6 after five
        // days, left edge at 8 + 21 * 6 = 134.
        QCOMPARE(camion->x(), 8 + 21 * 6);
        QCOMPARE(b.nelMenu<QProgressBar>("Barra_M")->value(), 6);

        // The parameters are closed without confirming, so what changes in the main window comes
        // from the reset that Nuova makes before opening them.
        quandoAperta(&b.dati(), [&](QWidget* d) { d->close(); });
        quandoSiChiedeDiSalvare(QStringLiteral("Non salvare"));  // the days played are not kept
        QTest::mouseClick(b.nelMenu<QPushButton>("Nuova"), Qt::LeftButton);
        QCOMPARE(b.nelMenu<QProgressBar>("Barra_M")->value(), 0);  // bars empty at once...
        QCOMPARE(camion->x(), 8 + 21 * 6);                         // ...vehicles move at the next step
    }

    // A day paints nothing while its click is handled: the bars and the
    // vehicles are painted with the window's next painting, and what it
    // leaves on the screen is the whole window painted afresh.
    void unGiornoSiDipingeDopoIlClic() {
        Banco b;
        b.avviaEConferma();
        b.scrivi(b.nelMenu<QLineEdit>("ordine_N2"), QStringLiteral("10"));
        b.scrivi(b.nelMenu<QLineEdit>("ordine_M"), QStringLiteral("100"));
        QWindow* finestra = b.menu().windowHandle();
        // The picture is taken from the screen and not with QWidget::grab(), which would render
        // the widgets anew and hide a control left with stale pixels.
        const auto sulloSchermo = [&] { return finestra->screen()->grabWindow(finestra->winId()).toImage(); };
        int dipinte = 0;
        // Declared after the bench and the counter, so it is destroyed before both. Qt drops a
        // destroyed filter from the objects it was installed on.
        TFiltroEventi contaPitture(QEvent::Paint, [&] { ++dipinte; });
        for (const char* nome : {"barra_N2", "Barra_M", "Veicolo_N2", "Veicolo_M"}) {
            b.nelMenu(nome)->installEventFilter(&contaPitture);
        }
        for (int giorno = 0; giorno < 3; ++giorno) {
            // Cleared on each round, so paints left over from the start or from the previous day
            // are not charged to this click.
            dipinte = 0;
            b.giocaGiorni(1);
            QCOMPARE(dipinte, 0);
            // Waiting lets the event loop deliver the paint that the day asked for. One paint on
            // one of the four watched controls is enough.
            QTRY_VERIFY(dipinte > 0);
        }
        const QImage dopoIGiorni = sulloSchermo();
        // repaint() paints at once, without waiting for the event loop, so the next grab already
        // shows the fresh painting. A difference between the two pictures means that a day left
        // something undrawn.
        b.menu().area()->repaint();  // the client area and every control on it painted afresh
        QCOMPARE(sulloSchermo(), dopoIGiorni);
    }

    void scatole_data() {
        QTest::addColumn<QString>("giorno");
        QTest::addColumn<QString>("ordine");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("icona");
        QTest::addColumn<QString>("giornoDopo");
        // The day is counted even though the order cannot be read: it goes from 0 to 1 after the
        // error box.
        QTest::newRow("ordine non valido")
            << "0"
            << "1,5"
            << "''1,5'' is not a valid integer value." << int(QMessageBox::Critical) << "1";
        // Day 200 is the end of the run, so the click brings up the notice and the day stays at
        // 200.
        QTest::newRow("corsa finita") << "200"
                                      << "3"
                                      << "Simulazione Terminata" << int(QMessageBox::NoIcon) << "200";
    }

    void scatole() {
        QFETCH(QString, giorno);
        QFETCH(QString, ordine);
        QFETCH(QString, testo);
        QFETCH(int, icona);
        QFETCH(QString, giornoDopo);
        Banco b;
        b.avviaEConferma();
        // Writing the day into the state puts the run at its end without playing 200 days first.
        b.simulazione.stato.giorno = giorno.toStdString();
        b.scrivi(b.nelMenu<QLineEdit>("ordine_N1"), ordine);
        QString visto, titolo;
        // QMessageBox::NoIcon is 0, so a start at 0 would pass for a seen box in the second row.
        // -1 matches neither row.
        int iconaVista = -1, pulsanti = 0;
        // The message box does not exist yet when the action is registered, so it is recognised by
        // its type and not by a pointer as the parameters window is.
        quandoAperta([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
                     [&](QWidget* w) {
                         auto* box = static_cast<QMessageBox*>(w);
                         visto = box->text();
                         titolo = box->windowTitle();
                         iconaVista = box->icon();
                         pulsanti = box->buttons().size();
                         QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                     });
        b.giocaGiorni(1);
        QCOMPARE(visto, testo);
        QCOMPARE(titolo, QStringLiteral("Simulazione"));
        QCOMPARE(iconaVista, icona);
        QCOMPARE(pulsanti, 1);
        QCOMPARE(b.testo("giorno"), giornoDopo);
        QCOMPARE(b.testo("ordine_N1"), ordine);  // not read, or read and failed: the order stays
        b.scrivi(b.nelMenu<QLineEdit>("ordine_N1"), QStringLiteral("2"));
        // Day 7 also brings the finished run back below its end, so both rows can play one more
        // day and reach 8.
        b.simulazione.stato.giorno = "7";
        b.giocaGiorni(1);  // the program goes on
        QCOMPARE(b.testo("giorno"), QStringLiteral("8"));
    }

    // The parameters window reopens with the focus where it was left. Confirming from the keyboard
    // leaves it on "conferma", Nuova then starts there, and VediDati has to fall back to "durata".
    void ilFuocoDeiDatiTornaDovEra() {
        Banco b;
        quandoAperta(&b.dati(), [&](QWidget*) {
            b.tabFinoAConferma();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);  // confirms from the keyboard
        });
        b.programma->avvia();
        QTRY_COMPARE(b.testo("Qm_M"), QStringLiteral("218"));
        QWidget* fuocoNuova = nullptr;
        quandoAperta(&b.dati(), [&](QWidget* d) {
            fuocoNuova = QApplication::focusWidget();
            d->close();
        });
        QTest::mouseClick(b.nelMenu<QPushButton>("Nuova"), Qt::LeftButton);
        QCOMPARE(fuocoNuova, b.neiDati("conferma"));
        QWidget* fuocoVista = nullptr;
        quandoAperta(&b.dati(), [&](QWidget* d) {
            fuocoVista = QApplication::focusWidget();
            d->close();
        });
        QTest::mouseClick(b.nelMenu<QPushButton>("VediDati"), Qt::LeftButton);
        QCOMPARE(fuocoVista, b.neiDati("durata"));  // the button is hidden in view mode
    }

    // "m" on the confirm button switches the indicator on. With it on, "s" on "calcolo" fills in
    // an order and "a" plays the run to its end. Other keys, and the same letters typed in a text
    // box, do none of this.
    void iTastiDelModoNascosto() {
        Banco b;
        bool indicatore = false;
        quandoAperta(&b.dati(), [&](QWidget*) {
            b.tabFinoAConferma();
            QCOMPARE(QApplication::focusWidget(), b.neiDati("conferma"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
            QVERIFY(!b.neiDati<QFrame>("Suggerimento_IMG")->isVisible());
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("m"));
            indicatore = b.neiDati<QFrame>("Suggerimento_IMG")->isVisible();
            QVERIFY(b.dati().isVisible());  // the key confirms nothing
            QTest::mouseClick(b.neiDati<QPushButton>("conferma"), Qt::LeftButton);
        });
        b.programma->avvia();
        QTRY_COMPARE(b.testo("Qm_M"), QStringLiteral("218"));
        QVERIFY(indicatore);

        auto* calcolo = b.nelMenu<QPushButton>("calcolo");
        b.scrivi(b.nelMenu<QLineEdit>("ordine_N3"), QStringLiteral("s"));  // keys elsewhere do nothing
        QCOMPARE(b.testo("ordine_N3"), QStringLiteral("s"));
        b.scrivi(b.nelMenu<QLineEdit>("ordine_N3"), QStringLiteral("0"));
        // With 18 in Pos_N2 the key "s" writes 14 into ordine_N2. The day stays at 0, since the
        // key prepares the order without playing it.
        b.simulazione.stato.Pos_N2 = "18";
        calcolo->setFocus();
        QTest::keyClick(calcolo, Qt::Key_S);
        QCOMPARE(b.testo("ordine_N2"), QStringLiteral("14"));
        QCOMPARE(b.testo("giorno"), QStringLiteral("0"));
        // Shift is held to show that a capital A works like the small one used in the other tests.
        QTest::keyClick(calcolo, Qt::Key_A, Qt::ShiftModifier);
        QCOMPARE(b.testo("giorno"), QStringLiteral("200"));

        quandoAperta(&b.dati(), [&](QWidget*) {
            QVERIFY(!b.neiDati<QFrame>("Suggerimento_IMG")->isVisibleTo(&b.dati()));  // Nuova switched it off
            QTest::mouseClick(b.neiDati<QPushButton>("conferma"), Qt::LeftButton);
        });
        quandoSiChiedeDiSalvare(QStringLiteral("Non salvare"));  // the days played are not kept
        QTest::mouseClick(b.nelMenu<QPushButton>("Nuova"), Qt::LeftButton);
        calcolo->setFocus();
        // The indicator is off after Nuova, so the same key no longer starts a run and the day
        // stays at 0.
        QTest::keyClick(calcolo, Qt::Key_A);
        QCOMPARE(b.testo("giorno"), QStringLiteral("0"));
    }

    void nuovaDuranteLaCorsaAutomatica() {
        Banco b;
        b.avviaEConferma();
        // Switches the mode on directly, without typing "m" in the parameters window.
        b.dati().mostraIndicatore(true);
        bool apertaDurante = false;
        // Queued now, handled at the run's first pending events: "Nuova"
        // runs nested in the run, and the run goes on with the new one.
        QTimer::singleShot(0, &b.menu(), [&] {
            quandoAperta(&b.dati(), [&](QWidget*) {
                apertaDurante = b.testo("giorno") == QStringLiteral("0");
                QTest::mouseClick(b.neiDati<QPushButton>("conferma"), Qt::LeftButton);
            });
            quandoSiChiedeDiSalvare(QStringLiteral("Non salvare"));  // the days played are not kept
            QTest::mouseClick(b.nelMenu<QPushButton>("Nuova"), Qt::LeftButton);
        });
        auto* calcolo = b.nelMenu<QPushButton>("calcolo");
        calcolo->setFocus();
        QTest::keyClick(calcolo, Qt::Key_A);
        QVERIFY(apertaDurante);
        // One day was played before Nuova reset the count, and the run's remaining days went to
        // the new simulation: 1 + 199 = 200 days in all.
        QCOMPARE(b.testo("giorno"), QStringLiteral("199"));
    }

    void chiudereDuranteLaCorsaLaFerma() {
        Banco b;
        b.avviaEConferma();
        b.dati().mostraIndicatore(true);
        // The long duration makes the result telling: a run that went on after the closing would
        // leave the day far beyond 1.
        b.simulazione.parametri.durata = "150";
        QTimer::singleShot(0, &b.menu(), [&] {  // at the run's first pending events
            quandoSiChiedeDiSalvare(QStringLiteral("Non salvare"));
            b.menu().close();
        });
        auto* calcolo = b.nelMenu<QPushButton>("calcolo");
        calcolo->setFocus();
        QTest::keyClick(calcolo, Qt::Key_A);
        QVERIFY(!b.menu().isVisible());
        // The closing is handled after the first day, and no second day follows it. The day is
        // read from the state because the window is already hidden.
        QCOMPARE(b.simulazione.stato.giorno.str(), std::string("1"));
    }

    void gliImportiSiVedonoDallaPrimaCifra() {
        Banco b;
        b.avviaNelModoNascosto();
        auto* calcolo = b.nelMenu<QPushButton>("calcolo");
        calcolo->setFocus();
        QTest::keyClick(calcolo, Qt::Key_A);
        QCOMPARE(b.testo("giorno"), QStringLiteral("200"));
        QVERIFY(b.testo("Mant_TN").size() > 8);  // wider than its box
        const auto caselle = b.menu().area()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
        // The exact count keeps the loops below from passing on an empty or partial list. It has
        // to change when a text box is added to or removed from the main window.
        QCOMPARE(caselle.size(), 41);
        for (auto* casella : caselle) {
            // A QLineEdit scrolls to keep its cursor in view, and setText() leaves the cursor at
            // the end. Without a move back to 0, an amount wider than its box would show its last
            // digits and hide the first.
            QVERIFY2(casella->cursorPosition() == 0, qPrintable(casella->objectName()));
        }
        // What does not fit is there whole on hovering; what fits has no tooltip.
        QCOMPARE(b.nelMenu<QLineEdit>("Mant_TN")->toolTip(), b.testo("Mant_TN"));
        for (auto* casella : caselle) {
            if (casella->text().size() <= 4) QVERIFY2(casella->toolTip().isEmpty(), qPrintable(casella->objectName()));
        }
    }

    void ilModoDellaDomandaRestaComeScritto_data() {
        QTest::addColumn<QString>("scritto");
        QTest::newRow("maiuscola") << "Casuali";
        QTest::newRow("tutto maiuscolo") << "CASUALI";
        QTest::newRow("iniziale") << "cas";
        QTest::newRow("esatto") << "casuali";
    }

    void ilModoDellaDomandaRestaComeScritto() {
        QFETCH(QString, scritto);
        Banco b;
        QString dopo;
        b.avviaEAgisci([&](QWidget* d) {
            auto* tipo = b.neiDati<QComboBox>("TipoVendite");
            tipo->setFocus();
            tipo->lineEdit()->selectAll();
            QTest::keyClicks(tipo->lineEdit(), scritto);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // leaves the box
            dopo = tipo->currentText();
            d->close();
        });
        QCOMPARE(dopo, scritto);
        QCOMPARE(testoQt(b.simulazione.parametri.TipoVendite), scritto);
    }

    void intestazioniConIlCarattereDellaFinestra() {
        Banco b;
        for (const char* nome : {"Label1", "Label2", "Label3"}) {
            QVERIFY2(!b.neiDati<QLabel>(nome)->font().bold(), nome);
            QCOMPARE(b.neiDati<QLabel>(nome)->font().pixelSize(), 11);
        }
    }

    // A QLineEdit cuts its text at 32767 characters unless its limit is raised. The three lengths
    // used here, 40000, 50000 and 60000, are all above that, so a box left at the default fails.
    void testiSenzaLimiteDiLunghezza() {
        Banco b;
        b.avviaEConferma();
        const QString lungo(40000, QLatin1Char('7'));
        auto* ordine = b.nelMenu<QLineEdit>("ordine_N1");
        ordine->setFocus();
        ordine->selectAll();
        ordine->insert(lungo);  // as a paste
        QCOMPARE(b.simulazione.stato.ordine_N1.str().size(), std::size_t{40000});
        // These two go the other way, from the state and the parameters to the boxes, while the
        // order above went from its box to the state.
        b.simulazione.stato.Ric_N2 = std::string(50000, '9');
        b.simulazione.parametri.durata = std::string(60000, '1');
        quandoAperta(&b.dati(), [&](QWidget* d) {
            QCOMPARE(b.neiDati<QLineEdit>("durata")->text().size(), 60000);
            d->close();
        });
        QTest::mouseClick(b.nelMenu<QPushButton>("VediDati"), Qt::LeftButton);
        QCOMPARE(b.testo("Ric_N2").size(), 50000);
        // The order is still whole after the main window has been refreshed with the other long
        // text.
        QCOMPARE(b.testo("ordine_N1"), lungo);
    }

    // Tab visits every control that takes the focus once, from the one the
    // window starts on and back to it; Shift+Tab the same way backwards.
    void ilFuocoFaIlGiroDiOgniControllo_data() {
        QTest::addColumn<bool>("parametri");
        QTest::addColumn<QString>("primo");
        QTest::newRow("MenuGEN") << false << "inv_N1";
        QTest::newRow("Dati") << true << "durata";
    }

    void ilFuocoFaIlGiroDiOgniControllo() {
        QFETCH(bool, parametri);
        QFETCH(QString, primo);
        Banco b;
        QList<QWidget*> avanti, indietro;
        QSet<QWidget*> controlli;
        QString partenza;
        // Run while the window is open and active, since the tour moves the real focus. The
        // starting control is noted before the first Tab.
        const auto percorri = [&](QWidget* finestra) {
            partenza = QApplication::focusWidget()->objectName();
            controlli = controlliDaTab(finestra);
            avanti = giroDelFuoco();
            indietro = giroDelFuoco(true);
        };
        if (parametri) {
            quandoAperta(&b.dati(), [&](QWidget* d) {
                percorri(d);
                d->close();
            });
            b.programma->avvia();
            QTRY_VERIFY(!avanti.isEmpty());
        } else {
            b.avviaEConferma();
            QTRY_COMPARE(QApplication::focusWidget(), b.nelMenu("inv_N1"));
            percorri(&b.menu());
        }
        QCOMPARE(partenza, primo);
        // As sets, the two match when the tour misses no control and strays onto none outside the
        // expected ones. The order and the repeats are checked separately below.
        QCOMPARE(QSet<QWidget*>(avanti.begin(), avanti.end()), controlli);
        QCOMPARE(avanti.size(), controlli.size());  // each once
        // Both tours begin with the starting control, so that one stays in place and the rest is
        // reversed: forwards A B C D, backwards A D C B, which becomes A B C D.
        std::reverse(indietro.begin() + 1, indietro.end());
        QCOMPARE(indietro, avanti);
        for (const char* ordine : {"ordine_M", "ordine_N1", "ordine_N2", "ordine_N3", "conferma", "calcolo"}) {
            QWidget* w = (parametri ? b.dati().findChild<QWidget*>(QLatin1String(ordine)) : b.nelMenu(ordine));
            if (w && w->isVisible()) QVERIFY2(controlli.contains(w), ordine);
        }
    }
};

}  // namespace sim

// Supplies a main() that creates the QApplication and runs the slots. The class is declared in a
// .cpp file, so its moc output has to be included here, after the declaration.
QTEST_MAIN(sim::ProgrammaTest)
#include "ProgrammaTest.moc"
