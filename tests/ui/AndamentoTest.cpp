// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Andamento della simulazione": opened beside the main window,
// kept up to date day by day, after an undo, "Nuova" and a run file; its
// charts, legend and hovering, its ledger table, copying and exports, and
// its place and tab remembered; the run beside the advisor's.

#include <QAction>
#include <QAreaSeries>
#include <QClipboard>
#include <QFileDialog>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLegendMarker>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QToolTip>
#include <QValueAxis>
#include <QWindow>
#include <QXmlStreamReader>
#include <QtTest>
#include <filesystem>

#include "Banco.h"
#include "Cartella.h"
#include "model/analisi/Confronto.h"
#include "model/analisi/Indicatori.h"
#include "ui/Andamento.h"
#include "ui/GraficiAndamento.h"
#include "ui/TabellaRegistro.h"

namespace sim {

namespace {

/// Opens the progress window from its menu; returns once it is the active window.
TAndamento& apri(Banco& b) {
    // Goes through the menu's action instead of calling show(), so the command's own wiring is
    // tested too.
    azione(&b.menu(), QStringLiteral("Andamento"))->trigger();
    TAndamento& a = b.programma->andamento;
    // Waits for activation as well as visibility, because keys and shortcuts sent later depend on
    // which window is active. On a timeout qFail records the failure but does not leave the
    // function: the reference is returned all the same and the test goes on to its next check.
    if (!QTest::qWaitFor([&] { return a.isVisible() && QApplication::activeWindow() == &a; }))
        QTest::qFail("the window did not open", __FILE__, __LINE__);
    return a;
}

// Looks the chart up by its object name, such as "scorte" or "denaro". A name that matches nothing
// gives a null pointer, which the callers use without checking.
TGrafico* grafico(Banco& b, const char* nome) {
    return b.programma->andamento.findChild<TGrafico*>(QLatin1String(nome));
}

/// The series in the legends of every plot of a chart.
QList<QAbstractSeries*> serieDi(const TGrafico* g) {
    // Series come plot by plot, each plot's in the order they were added. tuttiIPunti compares two
    // windows list by list, so this order has to be the same in both.
    QList<QAbstractSeries*> serie;
    for (const TPiano* p : g->piani()) serie << p->chart()->series();
    return serie;
}
// The overload for a single plot lets the template punti() below work on a TPiano as well as on a
// whole TGrafico.
QList<QAbstractSeries*> serieDi(const TPiano* p) { return p->chart()->series(); }

/// The points of a chart's series by its name in the legend; an area's
/// upper edge. None when the chart has no such series.
template <class Grafico>
std::optional<QList<QPointF>> punti(Grafico* g, const QString& nome) {
    // Asks the chart for the points and, separately, the plots for a series of that name. The two
    // answers must agree, so each lookup in the tests also checks that what is drawn and what is
    // listed match.
    const auto p = g->punti(nome);
    const QList<QAbstractSeries*> voci = serieDi(g);
    const bool inLegenda = std::any_of(voci.begin(), voci.end(), [&](QAbstractSeries* s) { return s->name() == nome; });
    if (p.has_value() != inLegenda)
        QTest::qFail("a series drawn but not in the legend, or the other way round", __FILE__, __LINE__);
    return p;
}

/// Calls a function on each event of one type that the objects it watches receive.
class TFiltroEventi : public QObject {
public:
    // The filter does nothing until it is installed on an object with installEventFilter; one
    // filter may watch several objects, and the function is then called for all of them alike.
    TFiltroEventi(QEvent::Type tipo, std::function<void(QEvent*)> azione) : tipo_(tipo), azione_(std::move(azione)) {}

protected:
    // Runs before the watched object handles the event, and returns false so that the event still
    // reaches it: the filter observes without changing what happens.
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == tipo_) azione_(evento);
        return false;
    }

private:
    QEvent::Type tipo_;
    // The event passed in belongs to Qt and is valid only during the call, so the function must
    // copy out what it wants to keep.
    std::function<void(QEvent*)> azione_;
};

TTabellaRegistro* tabella(Banco& b) { return b.programma->andamento.findChild<TTabellaRegistro*>("registro"); }

// Builds a new ledger from the run's journal at every call, so the expected values do not come
// from the window under test. It is returned by value: keep it in a variable for as long as
// references into giorni() are in use.
TRegistro registroDi(Banco& b) {
    TRegistro r;
    r.aggiorna(b.corsa.giornale());
    return r;
}

/// The warehouse's stock as the chart draws it, its tab shown, and as the
/// ledger has it.
QList<QPointF> scorteDisegnate(Banco& b) {
    // Charts are compared with their tab shown, because a hidden one may not have caught up yet.
    // The call leaves tab 0 in front, so a test that needs another tab has to show it again
    // afterwards.
    b.programma->andamento.mostraScheda(0);
    return *punti(grafico(b, "scorte"), "Scorta magazzino");
}
QList<QPointF> scorteDelRegistro(Banco& b) {
    QList<QPointF> p;
    // Held in a named variable because the loop walks a sequence that belongs to it; looping
    // straight over registroDi(b).giorni() could destroy the ledger before the first step.
    const TRegistro r = registroDi(b);
    // One point a day, the day's number across and the warehouse's stock up. The stock is
    // dereferenced unchecked, so this is for runs in which every day has one.
    for (const TGiornoRegistro& g : r.giorni()) p.append(QPointF(g.giorno, *g.siti[0].scorta));
    return p;
}

/// Every point of every chart, each tab shown in turn and `mostra` called
/// then, an area's lower edge included.
QList<QList<QPointF>> tuttiIPunti(
    TAndamento& a, const std::function<void()>& mostra = [] {}) {
    QList<QList<QPointF>> punti;
    // The tab in front is put back at the end, so comparing the windows does not disturb the test
    // that asked for it.
    const int prima = a.scheda();
    // Tabs 0 to 3 hold the charts; tab 4 is the ledger table and has no points to collect.
    for (int scheda = 0; scheda < 4; ++scheda) {
        a.mostraScheda(scheda);
        // Called after the tab is shown and before the points are read, so a window that has no
        // data yet can be given it with this chart in front.
        mostra();
        TGrafico* g = a.graficoMostrato();
        for (QAbstractSeries* s : serieDi(g)) {
            // The lookup goes by name, so two series of one chart must not share a name, or the
            // first would be read twice. An area adds two lists, its upper edge and then its lower
            // one.
            punti << *g->punti(s->name());
            if (qobject_cast<QAreaSeries*>(s)) punti << *g->punti(s->name(), true);
        }
    }
    a.mostraScheda(prima);
    return punti;
}

/// Each chart, once its tab is shown, shows what a new window shown the
/// whole ledger at once shows.
bool comeDaCapo(Banco& b) {
    // The lambda below refers to this ledger each time a tab is shown, so it has to live until
    // both windows have been read.
    const TRegistro r = registroDi(b);
    // A second window without a parent that has seen none of the run's history. Any point left
    // over from an undone day, or missed while a tab was hidden, makes the two sets of lists
    // differ.
    TAndamento daCapo(nullptr);
    return tuttiIPunti(b.programma->andamento) ==
           tuttiIPunti(daCapo, [&] { daCapo.mostra(b.corsa.giornale(), r.giorni(), {}); });
}

// Rows count as the table currently shows them, so after a sort row 0 is the first one on the
// screen and not the first day.
QString cella(QTableView* t, int riga, int colonna) { return t->model()->index(riga, colonna).data().toString(); }

// The same index serves for the ledger's list of columns and for the table's model, which have
// their columns in the same order. A title that is not found gives -1, which is no valid index for
// either.
int colonnaDi(const char* titolo) {
    const auto& c = colonneRegistro();
    for (std::size_t i = 0; i < c.size(); ++i) {
        if (c[i].titolo == titolo) return static_cast<int>(i);
    }
    return -1;
}

// Reads an amount as the table writes it: "1.234,50" gives 1234.5. A text that is not a number
// gives 0.
double numero(QString testo) { return QLocale(QLocale::Italian).toDouble(testo); }

// A file that cannot be opened gives the same empty array as an empty file; the comparison made by
// the caller is what then fails.
QByteArray contenuto(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// Queues typing a width and a height into the next dialog that asks a
/// picture's size, and Return.
void quandoSiChiedonoLeDimensioni(QSize dimensioni) {
    // Queue this before the command that opens the dialog, since a modal dialog keeps that call
    // from returning. The size is captured by copy because this function has ended by the time the
    // dialog appears.
    quandoAperta([](QWidget* w) { return w->objectName() == QStringLiteral("dimensioniImmagine"); },
                 [=](QWidget* w) {
                     for (const auto& [nome, valore] :
                          {std::pair{"larghezza", dimensioni.width()}, std::pair{"altezza", dimensioni.height()}}) {
                         auto* casella = w->findChild<QSpinBox*>(QLatin1String(nome));
                         // Focus and selection come first so that the digits replace the proposed
                         // number; typed without them, they would be added to it.
                         casella->setFocus();
                         casella->selectAll();
                         QTest::keyClicks(casella, QString::number(valore));
                     }
                     // Return goes to the box that has the focus, the last one filled in, as it
                     // would from a keyboard.
                     QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                 });
}

// These two texts are matched exactly, both when picking an entry in the dialog's list and when
// checking what it offers, so they have to change together with the program's own.
const QString csvItaliano = QStringLiteral("CSV per fogli di calcolo in italiano (*.csv)");
const QString csvInternazionale = QStringLiteral("CSV internazionale, virgola e punto (*.csv)");

/// Queues, for the next file dialog: noting the types of file it offers and
/// the one it proposes, choosing `tipo` from its list as a user does with
/// the keys, then typing `percorso`.
void quandoCEUnDialogoCsv(QStringList* offerti, QString* proposto, const QString& tipo, const QString& percorso) {
    // The two pointers are written only when the dialog opens, so the variables behind them must
    // still exist then; the path and the type are copied.
    quandoAperta([](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; },
                 [=](QWidget* w) {
                     // Noted before any key is pressed, because the keys below change which filter
                     // is selected.
                     auto* dialogo = static_cast<QFileDialog*>(w);
                     *offerti = dialogo->nameFilters();
                     *proposto = dialogo->selectedNameFilter();
                     // The object name Qt gives the list of types in its own file dialog. A dialog
                     // drawn by the system has no such child, so these tests need Qt's.
                     auto* tipi = dialogo->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                     // Home starts from the first entry whatever was proposed, then Down moves one
                     // entry at a time until the wanted text is current. The count bounds the
                     // loop, so a type that is not offered ends it instead of hanging the test.
                     QTest::keyClick(tipi, Qt::Key_Home);
                     for (int i = 0; i < tipi->count() && tipi->currentText() != tipo; ++i)
                         QTest::keyClick(tipi, Qt::Key_Down);
                     scriviNelDialogo(dialogo, percorso);
                 });
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the test of the same name. Each test builds its own Banco, so runs are not
// shared, but the saved settings are: the tab, the export folder and the CSV format chosen in one
// test are still there for the next.
class AndamentoTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Makes QStandardPaths answer with test locations in place of the user's own folders. It
        // has to come before anything asks for a path.
        QStandardPaths::setTestModeEnabled(true);
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("simulazione"));
        // Forgets what an earlier execution of these tests left behind. Without this the first CSV
        // dialog might not propose the Italian format, and the window might open on another tab.
        s.remove(QStringLiteral("andamento"));
        s.remove(QStringLiteral("cartellaEsportazioni"));
        s.remove(QStringLiteral("formatoRegistro"));
        // A failure here, in initTestCase, makes Qt Test skip all the tests that follow.
        QVERIFY(preparaAspetto());
    }

    void siApreSenzaBloccareLaFinestraPrincipale_data() {
        // The name and the type must match the QFETCH in the test; a mismatch is only found when
        // the test runs.
        QTest::addColumn<bool>("conITasti");
        QTest::newRow("Visualizza > Andamento") << false;
        QTest::newRow("Ctrl+G") << true;
    }

    void siApreSenzaBloccareLaFinestraPrincipale() {
        QFETCH(bool, conITasti);
        Banco b;
        b.avviaEConferma();
        b.giocaGiorni(2);  // played while the window was closed
        // Does not use apri(), which only knows the menu: here the way of opening is the thing
        // being tested.
        if (conITasti) {
            QTest::keyClick(&b.menu(), Qt::Key_G, Qt::ControlModifier);
        } else {
            azione(&b.menu(), QStringLiteral("Andamento"))->trigger();
        }
        TAndamento& a = b.programma->andamento;
        QTRY_VERIFY(a.isVisible());
        QCOMPARE(a.windowTitle(), QStringLiteral("Andamento della simulazione"));
        // Checks the window itself and also that no other modal window is up, since either would
        // keep clicks from the main window.
        QVERIFY(!a.isModal() && QApplication::activeModalWidget() == nullptr);
        // Both days were played before the window was first shown, so its rows must come from the
        // run's journal and not from days it saw go by.
        QCOMPARE(tabella(b)->model()->rowCount(), 2);
        b.giocaGiorni(1);  // the main window still takes clicks
        QCOMPARE(b.testo("giorno"), QStringLiteral("3"));
        QCOMPARE(tabella(b)->model()->rowCount(), 3);
        QCOMPARE(scorteDisegnate(b), scorteDelRegistro(b));
    }

    void siAggiornaDuranteLaCorsaAutomatica() {
        Banco b;
        b.avviaEConferma();
        b.dati().mostraIndicatore(true);
        b.simulazione.parametri.durata = "40";
        apri(b);
        TGrafico* scorte = grafico(b, "scorte");
        // Read at each of the run's pending events.
        QList<qsizetype> visti;
        // A timer in the same event loop as the run: it can fire only if the automatic run lets
        // events through between one day and the next.
        QTimer spia;
        QObject::connect(&spia, &QTimer::timeout, [&] {
            const qsizetype quanti = scorte->punti(QStringLiteral("Scorta magazzino"))->size();
            // A count is noted only when it differs from the last one, so the list holds the
            // chart's successive lengths and not the number of times the timer fired.
            if (visti.isEmpty() || visti.back() != quanti) visti << quanti;
        });
        // An interval of 0 fires each time the event loop has dealt with what was pending, often
        // enough to catch nearly every day.
        spia.start(0);
        auto* calcolo = b.nelMenu<QPushButton>("calcolo");
        calcolo->setFocus();
        // The key press returns only once the whole run is over, so the spy can be stopped and day
        // 40 checked straight away without waiting.
        QTest::keyClick(calcolo, Qt::Key_A);
        spia.stop();
        QCOMPARE(b.testo("giorno"), QStringLiteral("40"));
        // A chart filled only at the end would show one or two lengths here. Thirty leaves room
        // for a few days that go by between two firings.
        QVERIFY2(visti.size() >= 30, qPrintable(QString::number(visti.size())));  // nearly every day
        // Together with the last value of 40, this says the chart only ever grew: at no moment of
        // the run did it lose days already drawn.
        QVERIFY(std::is_sorted(visti.begin(), visti.end()));
        QCOMPARE(visti.back(), 40);
        QCOMPARE(tabella(b)->model()->rowCount(), 40);
        QCOMPARE(scorteDisegnate(b), scorteDelRegistro(b));
        QVERIFY(comeDaCapo(b));  // day by day as all at once
    }

    void siRifaDopoAnnullaNuovaEUnFileDiCorsa() {
        TCartellaProvvisoria cartella;
        const QString file = QString::fromStdString(cartella.file("tre.simcorsa"));
        Banco b;
        b.avviaEConferma();
        b.scrivi(b.nelMenu<QLineEdit>("ordine_N1"), QStringLiteral("14"));
        TAndamento& a = apri(b);
        b.giocaGiorni(3);
        // Saved before the undo, so the file holds three days, whatever is done to the run
        // afterwards.
        QVERIFY(b.programma->salvaCorsa(file));
        QCOMPARE(tabella(b)->model()->rowCount(), 3);

        b.menu().activateWindow();  // as a click on it does
        // Shortcuts act in the active window. Opening the progress window took the activation
        // away, so Ctrl+Z has to wait until the main window has it back.
        QTRY_VERIFY(QApplication::activeWindow() == &b.menu());
        QTest::keyClick(&b.menu(), Qt::Key_Z, Qt::ControlModifier);  // one day fewer
        QCOMPARE(tabella(b)->model()->rowCount(), 2);
        QCOMPARE(scorteDisegnate(b).size(), 2);
        // The third day again, so the chart has to take up from two points and not from the three
        // it had drawn before.
        b.giocaGiorni(1);
        QCOMPARE(scorteDisegnate(b), scorteDelRegistro(b));
        QVERIFY(comeDaCapo(b));

        // Both answers are queued before the click, because "Nuova" opens its windows one after
        // the other and does not return in between: first the question about saving, then the data
        // window to confirm.
        quandoSiChiedeDiSalvare(QStringLiteral("Non salvare"));
        quandoAperta(&b.dati(),
                     [&](QWidget*) { QTest::mouseClick(b.neiDati<QPushButton>("conferma"), Qt::LeftButton); });
        QTest::mouseClick(b.nelMenu<QPushButton>("Nuova"), Qt::LeftButton);
        QCOMPARE(tabella(b)->model()->rowCount(), 0);
        // With no days the series is still there and is merely empty; scorteDisegnate relies on
        // that when it dereferences the points.
        QCOMPARE(scorteDisegnate(b).size(), 0);
        // Four days, one more than the file holds, so opening it must both remove a day and
        // replace the others. Over the whole test the table goes 3, 2, 3, 0, 4, 3.
        b.giocaGiorni(4);
        QVERIFY(comeDaCapo(b));
        QVERIFY(b.programma->apriCorsa(file));  // three days again, another run
        QCOMPARE(tabella(b)->model()->rowCount(), 3);
        QCOMPARE(scorteDisegnate(b), scorteDelRegistro(b));
        QVERIFY(comeDaCapo(b));
        const auto indicatori = righeIndicatori(calcolaIndicatori(registroDi(b).giorni()));
        auto* pannello = a.findChild<QTableWidget*>(QStringLiteral("indicatori"));
        // The row counts are compared first, so the loop can index the expected list by the
        // panel's rows.
        QCOMPARE(pannello->rowCount(), static_cast<int>(indicatori.size()));
        for (int r = 0; r < pannello->rowCount(); ++r) {
            QCOMPARE(pannello->item(r, 1)->text(),
                     QString::fromStdString(indicatori[static_cast<std::size_t>(r)].valore));
        }
    }

    // A day taken back and played again otherwise while another tab is
    // shown: as many days as before, and the chart shows the new one.
    void unGiornoRigiocatoSiVedeSullAltraScheda() {
        Banco b;
        b.avviaEConferma();
        TAndamento& a = apri(b);
        b.giocaGiorni(3);
        const QList<QPointF> prima = scorteDisegnate(b);
        // The ledger is put in front, so the chart of the stocks is hidden while the day is undone
        // and played again.
        a.mostraScheda(4);
        b.menu().activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == &b.menu());
        QTest::keyClick(&b.menu(), Qt::Key_Z, Qt::ControlModifier);
        // Without a different order the replayed day could come out as before, and a chart still
        // showing the old day would pass.
        b.scrivi(b.nelMenu<QLineEdit>("ordine_N1"), QStringLiteral("14"));
        b.giocaGiorni(1);
        QCOMPARE(scorteDisegnate(b), scorteDelRegistro(b));
        QCOMPARE(scorteDisegnate(b).size(), prima.size());
        // Makes sure the test has something to detect: the third day really did change.
        QVERIFY(scorteDisegnate(b) != prima);
        QVERIFY(comeDaCapo(b));
    }

    void ilRegistroSiOrdinaPerNumero() {
        Banco b;
        b.avviaEConferma();
        b.scrivi(b.nelMenu<QLineEdit>("ordine_N2"), QStringLiteral("15"));
        // Twelve days, so that the day numbers have one and two digits and sorting them as text
        // would give another order than sorting them as numbers.
        b.giocaGiorni(12);
        TAndamento& a = apri(b);
        a.mostraScheda(4);
        QTableView* t = tabella(b);
        QCOMPARE(t->model()->rowCount(), 12);
        QCOMPARE(t->model()->columnCount(), static_cast<int>(colonneRegistro().size()));
        QCOMPARE(cella(t, 0, 0), QStringLiteral("1"));
        // Clicks in the middle of a heading. The position is taken in the header's viewport, which
        // moves with the horizontal scroll, so the column must be in view for the click to land on
        // it.
        const auto clicSullIntestazione = [t](int colonna) {
            QHeaderView* h = t->horizontalHeader();
            QTest::mouseClick(
                h->viewport(), Qt::LeftButton, {},
                QPoint(h->sectionViewportPosition(colonna) + h->sectionSize(colonna) / 2, h->height() / 2));
        };
        // The table starts sorted by day, ascending, so a first click on that same heading
        // reverses it.
        clicSullIntestazione(0);  // the other way round: 12, 11, 10, 9, not 9, 8, ..., 12, 11, 10, 1
        QCOMPARE(t->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        QCOMPARE((QStringList{cella(t, 0, 0), cella(t, 1, 0), cella(t, 2, 0), cella(t, 3, 0)}),
                 (QStringList{"12", "11", "10", "9"}));

        const int profitto = colonnaDi("Profitto cumulato");
        // Brings the column into view before its heading is clicked; it may lie beyond the right
        // edge.
        t->scrollTo(t->model()->index(0, profitto));
        clicSullIntestazione(profitto);
        QCOMPARE(t->horizontalHeader()->sortIndicatorSection(), profitto);
        QList<double> valori;
        QStringList testi;
        for (int r = 0; r < 12; ++r) {
            testi << cella(t, r, profitto);
            valori << numero(testi.back());
        }
        // Either direction is accepted for a first click on a new column. Descending values are
        // turned round so that one check for ascending order serves both.
        if (t->horizontalHeader()->sortIndicatorOrder() == Qt::DescendingOrder)
            std::reverse(valori.begin(), valori.end());
        QVERIFY2(std::is_sorted(valori.begin(), valori.end()), qPrintable(testi.join(' ')));
        // Guards the check above: when all the amounts have the same length, sorting as text can
        // give the same order as sorting by value. The first and the last must differ in length,
        // as "9,00" and "10,00" do.
        QVERIFY2(testi.first().size() != testi.last().size(), "a run whose amounts differ in their digits");
    }

    // Scrolled either way, the ledger still shows each row's day beside it;
    // the error's heading says what the column holds.
    void ilGiornoRestaInVista() {
        Banco b;
        b.avviaEConferma();
        b.giocaGiorni(60);
        TAndamento& a = apri(b);
        a.mostraScheda(4);
        QTableView* t = tabella(b);
        // A second view, child of the table, that keeps the day column in place while the table
        // scrolls under it.
        auto* giorni = t->findChild<QTableView*>(QStringLiteral("registroGiorni"));
        const int ultima = t->model()->columnCount() - 1;
        // The opposite corner, last day and last column, so that the table has to scroll both
        // ways.
        t->scrollTo(t->model()->index(59, ultima));
        QTRY_VERIFY(t->horizontalScrollBar()->value() > 0 && t->verticalScrollBar()->value() > 0);
        QVERIFY(giorni->isVisible());
        // Just inside the table's frame however far it is scrolled, and as wide as the column it
        // covers, with all its other columns hidden.
        QCOMPARE(giorni->geometry().left(), t->frameWidth());
        QCOMPARE(giorni->width(), t->columnWidth(0));
        for (int c = 1; c <= ultima; ++c) QVERIFY(giorni->isColumnHidden(c));
        // For a row near the top, one in the middle and the last, the day shown must be the row's
        // own (row 30 shows "31") and sit at the same height as that row in the table. Two views
        // scrolled by different amounts would fail on the height.
        const auto controlla = [&] {
            for (const int r : {0, 30, 59}) {
                const QModelIndex delGiorno = giorni->model()->index(r, 0);
                QCOMPARE(delGiorno.data().toString(), QString::number(r + 1));
                QCOMPARE(giorni->visualRect(delGiorno).top(), t->visualRect(t->model()->index(r, ultima)).top());
            }
        };
        controlla();
        // Column 1, the first that is not covered by the fixed one, in the top row.
        t->scrollTo(t->model()->index(0, 1));
        QTRY_COMPARE(t->verticalScrollBar()->value(), 0);
        controlla();

        b.menu().activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == &b.menu());
        QTest::keyClick(&b.menu(), Qt::Key_Z, Qt::ControlModifier);  // the table starts over
        QCOMPARE(t->model()->rowCount(), 59);
        // Checked again because the undo refills the table: the fixed view must still show only
        // the days and not get its other columns back.
        for (int c = 1; c <= ultima; ++c) QVERIFY(giorni->isColumnHidden(c));

        const QString errore = t->model()->headerData(colonnaDi("Errore"), Qt::Horizontal, Qt::ToolTipRole).toString();
        QVERIFY2(errore.contains(QStringLiteral("fermato il giorno")), qPrintable(errore));
    }

    void ctrlCCopiaLaSelezionePerUnFoglioDiCalcolo() {
        Banco b;
        b.avviaEConferma();
        b.giocaGiorni(2);
        // Not a number, so the day stops with an error, and the message carries a tab and
        // quotation marks into the ledger: the characters that need care in tab-separated text.
        b.simulazione.stato.ordine_N1 = "a\t\"b\"";  // the day stops with an error that quotes it
        QString errore;
        // Queued before the day is played, since the message box holds up the run until it is
        // closed.
        quandoCEUnMessaggio(&errore);
        b.giocaGiorni(1);
        QVERIFY(!errore.isEmpty());
        TAndamento& a = apri(b);
        a.mostraScheda(4);
        QTableView* t = tabella(b);
        // Adds one cell to the selection without clearing it, so cells that are not next to each
        // other can be selected together.
        const auto scegli = [t](int riga, int colonna) {
            t->selectionModel()->select(t->model()->index(riga, colonna), QItemSelectionModel::Select);
        };
        t->clearSelection();
        for (int riga : {0, 1}) {
            for (int colonna : {0, 2}) scegli(riga, colonna);  // column 1 left out
        }
        scegli(2, 1);
        scegli(2, colonnaDi("Errore"));
        t->setFocus();
        QTest::keyClick(t, Qt::Key_C, Qt::ControlModifier);
        const TRegistro r = registroDi(b);
        // Takes the expected text from the ledger's column definitions and not from the table. The
        // day is an index from 0, so 2 is the day that stopped.
        const auto testo = [&](std::size_t giorno, int colonna) {
            return QString::fromStdString(
                colonneRegistro()[static_cast<std::size_t>(colonna)].testoMostrato(r.giorni()[giorno]));
        };
        // A field holding a tab or a quotation mark is enclosed in quotation marks and those
        // inside it are doubled, so that a"b becomes "a""b" and the spreadsheet does not split it
        // at the tab.
        const QString erroreTsv = "\"" + testo(2, colonnaDi("Errore")).replace("\"", "\"\"") + "\"";
        // Makes sure the message really quotes the odd order; otherwise the quoting rule would go
        // untested.
        QVERIFY(erroreTsv.contains("a\t\"\"b\"\""));
        // Four columns have a selected cell in some row: 0, 1, 2 and the error. Each line has all
        // four fields, so three tabs, and a cell not selected in its row is left empty. That keeps
        // the columns aligned when pasted: the first two lines lack column 1 and the error, the
        // third lacks columns 0 and 2.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringList({testo(0, 0) + "\t\t" + testo(0, 2) + "\t\n",  //
                                                                    testo(1, 0) + "\t\t" + testo(1, 2) + "\t\n",  //
                                                                    "\t" + testo(2, 1) + "\t\t" + erroreTsv + "\n"})
                                                           .join(QString()));
    }

    void unClicSullaLegendaNascondeEMostraLaSerie() {
        Banco b;
        b.avviaEConferma();
        b.giocaGiorni(3);
        TAndamento& a = apri(b);
        a.mostraScheda(0);
        // Qualified because the variable being declared already hides the function of the same
        // name.
        TGrafico* grafico = sim::grafico(b, "scorte");
        QTRY_VERIFY(grafico->isVisible());
        TPiano* g = grafico->piani()[0];
        const QString nome = QStringLiteral("In viaggio verso il magazzino");
        QGraphicsTextItem* etichetta = nullptr;
        // The legend's labels are text items in the plot's scene, so the label is found by the
        // text it shows, and its centre gives the place to click.
        for (QGraphicsItem* i : g->scene()->items()) {
            auto* t = dynamic_cast<QGraphicsTextItem*>(i);
            if (t && t->toPlainText() == nome) etichetta = t;
        }
        QVERIFY(etichetta);
        const QPoint dove = g->mapFromScene(etichetta->sceneBoundingRect().center());
        // Taken by position, with the name compared next, so a change in the order of the series
        // fails there and not in the checks on visibility.
        QAbstractSeries* s = g->chart()->series()[1];
        QCOMPARE(s->name(), nome);
        QLegendMarker* voce = g->chart()->legend()->markers(s).constFirst();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, dove);
        QVERIFY(!s->isVisible());
        // Qt Charts hides a series' marker together with the series, so the chart has to show it
        // again; otherwise there would be nothing left to click to bring the series back.
        QVERIFY(voce->isVisible());
        QVERIFY(voce->labelBrush().color().alpha() < 255);  // dimmed
        QVERIFY(!g->testoGiorno(2).contains(nome));
        // The same point as before: the entry must not have moved while its series was hidden.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, dove);
        QVERIFY(s->isVisible());
        QCOMPARE(voce->labelBrush().color().alpha(), 255);
        QVERIFY(g->testoGiorno(2).contains(nome));
    }

    void unGiornoSiDipingeSoloDoveSonoIPunti_data() {
        // One tab for each way of drawing, as the area a new day touches is worked out differently
        // for a line, a marker and a filled area.
        QTest::addColumn<int>("scheda");
        QTest::newRow("lines") << 0;
        QTest::newRow("markers") << 1;
        QTest::newRow("areas") << 3;
    }

    // A day whose points fit the axes, the plot area staying where it was,
    // repaints only where they are drawn; any day leaves on the screen the
    // window painted afresh.
    void unGiornoSiDipingeSoloDoveSonoIPunti() {
        QFETCH(int, scheda);
        Banco b;
        b.avviaEConferma();
        b.scrivi(b.nelMenu<QLineEdit>("ordine_N1"), QStringLiteral("14"));
        TAndamento& a = apri(b);
        a.mostraScheda(scheda);
        // Played before the spies are connected, so the axes have already grown and some of the
        // next ten days can fit in them unchanged.
        b.giocaGiorni(22);  // a run under way
        TGrafico* g = a.graficoMostrato();
        // Set by any change of an axis range, of its tick interval or of the plot area. Such a day
        // moves everything in the plot, so it is excused from the check on the painted width.
        bool scalaCambiata = false;
        for (TPiano* p : g->piani()) {
            for (QAbstractAxis* asse : p->chart()->axes()) {
                auto* valori = static_cast<QValueAxis*>(asse);
                QObject::connect(valori, &QValueAxis::rangeChanged, g, [&] { scalaCambiata = true; });
                QObject::connect(valori, &QValueAxis::tickIntervalChanged, g, [&] { scalaCambiata = true; });
            }
            QObject::connect(p->chart(), &QChart::plotAreaChanged, g, [&] { scalaCambiata = true; });
        }
        QRegion dipinta;
        int pitture = 0;
        // Adds up the regions Qt asks to be repainted, whatever number of paint events a day is
        // split into, and counts the events so that finito can tell when they stop.
        TFiltroEventi spia(QEvent::Paint, [&](QEvent* e) {
            dipinta += static_cast<QPaintEvent*>(e)->region();
            ++pitture;
        });
        // A graphics view paints on its viewport, so the paint events arrive there and not at the
        // TPiano itself.
        for (TPiano* p : g->piani()) p->viewport()->installEventFilter(&spia);
        QWindow* finestra = a.windowHandle();
        // Reads back what the screen shows. Rendering the widget into an image would paint it
        // again and hide any leftovers of a partial repaint.
        const auto sulloSchermo = [&] { return finestra->screen()->grabWindow(finestra->winId()).toImage(); };
        // What a day asked for, its layout and paintings, done: two rounds
        // of events in a row paint nothing.
        const auto finito = [&] {
            // A round that paints sets the count of quiet rounds back to 0, so the loop ends only
            // after two rounds in a row without painting.
            for (int quiete = 0; quiete < 2;) {
                const int prima = pitture;
                QApplication::processEvents();
                quiete = pitture == prima ? quiete + 1 : 0;
            }
        };
        int stretti = 0;
        for (int giorno = 0; giorno < 10; ++giorno) {
            // Lets the previous round's full repaint finish before the region is cleared, or it
            // would count against this day.
            finito();
            dipinta = QRegion();
            scalaCambiata = false;
            b.giocaGiorni(1);
            QTRY_VERIFY(!dipinta.isEmpty());
            finito();
            // On a day that leaves the scale alone, the rectangle around everything painted must
            // be narrower than a tenth of the chart. A full repaint would be about as wide as the
            // chart.
            if (!scalaCambiata) {
                QVERIFY2(dipinta.boundingRect().width() < g->width() / 10,
                         qPrintable(QString::number(dipinta.boundingRect().width())));
                ++stretti;
            }
            const QImage dopoIlGiorno = sulloSchermo();
            // Paints each plot in full at once. If the image then differs, the day's partial
            // repaint had left something stale or missing.
            for (TPiano* p : g->piani()) p->viewport()->repaint();
            QCOMPARE(sulloSchermo(), dopoIlGiorno);
        }
        // Without at least one such day the width check would never have run, and the test would
        // pass having shown nothing.
        QVERIFY(stretti > 0);
    }

    void leScritteDeiGraficiSonoIntere() {
        Banco b;
        b.avviaEConferma();
        TAndamento& a = apri(b);
        // Keeps the ledger in front while the days are played, so that each chart is laid out for
        // thirty days in one go when its tab is shown.
        a.mostraScheda(4);
        b.giocaGiorni(30);  // the charts made at once when their tab is shown, their axes from 0..1 to the thousands
        for (int scheda = 0; scheda < 4; ++scheda) {
            a.mostraScheda(scheda);
            TGrafico* g = a.graficoMostrato();
            QTRY_VERIFY(g->isVisible());
            for (TPiano* p : g->piani()) {
                QStringList scritte;
                for (QGraphicsItem* i : p->scene()->items()) {
                    // Hidden text items are passed over, since only what can be read on the chart
                    // matters here.
                    if (auto* t = dynamic_cast<QGraphicsTextItem*>(i); t && t->isVisible()) scritte << t->toPlainText();
                }
                QVERIFY(scritte.contains(QStringLiteral("Giorno")));
                // The last day must be labelled on the axis, so the scale really has reached the
                // end of the run.
                QVERIFY(scritte.contains(QStringLiteral("30")));
                for (const QString& s : scritte)
                    QVERIFY2(!s.endsWith(QLatin1String("...")), qPrintable(s));  // cut short
            }
        }
    }

    void passandoSulGraficoSiVedonoIValoriDelGiorno() {
        Banco b;
        b.avviaEConferma();
        TAndamento& a = apri(b);
        a.mostraScheda(3);
        b.giocaGiorni(3);
        TGrafico* g = grafico(b, "denaro");
        QTRY_VERIFY(g->isVisible());
        TPiano* piano = g->piani()[0];
        // giorno2 refers into this ledger, so the ledger has to stay alive to the end of the test.
        // Days start at 1 and indexes at 0: day 2 is at index 1.
        const TRegistro r = registroDi(b);
        const TGiornoRegistro& giorno2 = r.giorni()[1];
        // Currency counts ten-thousandths of a euro, so a count of 1234500 is 123.45 and is
        // written "123,45".
        const auto euro = [](Currency c) { return QLocale(QLocale::Italian).toString(c.conteggio / 1e4, 'f', 2); };
        const QString testo = g->testoGiorno(2);
        QVERIFY2(testo.startsWith(QStringLiteral("Giorno 2\n")), qPrintable(testo));
        // The amount has to be followed by the end of its line or of the whole text, as the profit
        // may be the last line.
        QVERIFY2(testo.contains(QStringLiteral("Profitto cumulato: %1 \u20AC\n").arg(euro(*giorno2.profitto))) ||
                     testo.endsWith(QStringLiteral("Profitto cumulato: %1 \u20AC").arg(euro(*giorno2.profitto))),
                 qPrintable(testo));
        // Revenue is shown as the total so far with the day's own part in brackets. With counts of
        // 100000 on day 1 and 50000 on day 2 the text reads "15,00 € (5,00 € nel giorno)".
        QVERIFY2(testo.contains(QStringLiteral("Ricavi: %1 \u20AC (%2 \u20AC nel giorno)")
                                    .arg(euro(Currency{r.giorni()[0].ricavi->conteggio + giorno2.ricavi->conteggio}),
                                         euro(*giorno2.ricavi))),
                 qPrintable(testo));
        QVERIFY2(testo.contains(
                     QStringLiteral("Costo mantenimento: %1 \u20AC (%2 \u20AC nel giorno)")
                         .arg(euro(Currency{r.giorni()[0].mantenimento->conteggio + giorno2.mantenimento->conteggio}),
                              euro(*giorno2.mantenimento))),
                 qPrintable(testo));
        // The point is also the Italian thousands separator, and it too is refused here, so a
        // longer run with amounts in the thousands could fail this check.
        QVERIFY(testo.contains(QLatin1Char(',')) && !testo.contains(QLatin1Char('.')));
        // Day 9 was never played: no values means an empty text, not a heading alone.
        QVERIFY(g->testoGiorno(9).isEmpty());

        QAbstractSeries* profitto = piano->chart()->series().constLast();
        // The profit is the last series of the plot. Its value is converted to euros, the unit of
        // the axis, and then to a position in the chart.
        const QPointF punto = piano->chart()->mapToPosition(QPointF(2, giorno2.profitto->conteggio / 1e4), profitto);
        // As the window system delivers it: a move with no button held.
        const QPoint nellaVista = piano->mapFromScene(piano->chart()->mapToScene(punto));
        // Sent to the window and not to the viewport widget, so Qt itself finds the widget under
        // the pointer. This is why the point is converted from chart to scene, to viewport and
        // then to window.
        QTest::mouseMove(a.windowHandle(), piano->viewport()->mapTo(&a, nellaVista));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), testo);
    }

    void unInsiemeInPiuTieneIlSuoRegistro() {
        // A second run to compare with, its own set of series on the same chart.
        const auto gioca = [](TCorsa& corsa, int giorni, const char* ordine) {
            TNessunaFinestra finestre;
            corsa.sim.generatore.Seme = 3;
            corsa.conferma();
            corsa.sim.stato.ordine_M = ordine;
            for (int i = 0; i < giorni; ++i) corsa.passo(finestre);
        };
        TCorsa nostra, altra;
        gioca(nostra, 5, "0");
        gioca(altra, 30, "900");
        TRegistro nostro, altro;
        nostro.aggiorna(nostra.giornale());
        altro.aggiorna(altra.giornale());
        TPiano g(graficoScorte().piani[0]);
        // The number returned identifies the new set and is what mostra() needs to fill it; 0 is
        // the set the plot was built with.
        const std::size_t secondo =
            g.aggiungiInsieme({{QStringLiteral("Scorta magazzino, l'altra corsa"),
                                TSerie::Tipo::Linea,
                                {Qt::gray},
                                [](const TGiornoRegistro& d) -> std::optional<double> { return d.siti[0].scorta; }}});
        g.mostra(0, nostra.giornale(), nostro.giorni());
        g.mostra(secondo, altra.giornale(), altro.giorni());
        // Shows the first set a second time, after the second one was filled. Its points must not
        // be doubled, and the axes must not shrink to its five days.
        g.mostra(0, nostra.giornale(), nostro.giorni());  // nothing new
        QCOMPARE(punti(&g, "Scorta magazzino")->size(), 5);
        QCOMPARE(punti(&g, "Scorta magazzino, l'altra corsa")->size(), 30);
        auto* x = qobject_cast<QValueAxis*>(g.chart()->axes(Qt::Horizontal).constFirst());
        auto* y = qobject_cast<QValueAxis*>(g.chart()->axes(Qt::Vertical).constFirst());
        // The axes have to cover both sets: the 30 days and the stock of 900 or more come from the
        // second run alone.
        QVERIFY(x->max() >= 30);
        QVERIFY(y->max() >= 900);
        QVERIFY(g.testoGiorno(20).contains(QStringLiteral("l'altra corsa")));
        // The colon tells the two names apart, as the second begins with the first. The first run
        // ends at day 5, so it has no line on day 20.
        QVERIFY(!g.testoGiorno(20).contains(QStringLiteral("Scorta magazzino:")));
    }

    void scaleTonde_data() {
        QTest::addColumn<double>("minimo");
        QTest::addColumn<double>("massimo");
        QTest::addColumn<int>("tacche");
        QTest::addColumn<double>("passoMinimo");
        QTest::addColumn<double>("da");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("passo");
        QTest::addColumn<int>("decimali");
        // The first four columns go in, the others are expected back. With nothing to show, the
        // scale still needs some height, so it runs from 0 to 1.
        QTest::newRow("nothing yet") << 0.0 << 0.0 << 6 << 1.0 << 0.0 << 1.0 << 1.0 << 0;
        // Up to 218 with about 6 ticks: steps of 50, and the top rounded up to the next multiple,
        // 250.
        QTest::newRow("a warehouse") << 0.0 << 218.0 << 6 << 1.0 << 0.0 << 250.0 << 50.0 << 0;
        QTest::newRow("200 days") << 0.0 << 200.0 << 10 << 1.0 << 0.0 << 200.0 << 20.0 << 0;
        // Dividing 3 by 6 would give half a piece; the smallest step of 1 prevents it, and 3 is
        // already a multiple.
        QTest::newRow("few pieces") << 0.0 << 3.0 << 6 << 1.0 << 0.0 << 3.0 << 1.0 << 0;
        QTest::newRow("cents") << 0.0 << 0.3 << 6 << 0.01 << 0.0 << 0.3 << 0.05 << 2;
        // Both ends are rounded outwards to multiples of the step: -37 goes down to -50 and 120 up
        // to 150, so 0 is still on a tick.
        QTest::newRow("a loss") << -37.0 << 120.0 << 6 << 1.0 << -50.0 << 150.0 << 50.0 << 0;
        // The step of 0.5 decides the decimals, one here, although steps as small as 0.01 would be
        // allowed.
        QTest::newRow("a tenth") << 0.0 << 2.6 << 6 << 0.01 << 0.0 << 3.0 << 0.5 << 1;
    }

    void scaleTonde() {
        QFETCH(double, minimo);
        QFETCH(double, massimo);
        QFETCH(int, tacche);
        QFETCH(double, passoMinimo);
        const TScala s = scalaTonda(minimo, massimo, tacche, passoMinimo);
        // QTEST compares with the column of that name in the current row, so each call needs the
        // same type as its column.
        QTEST(s.minimo, "da");
        QTEST(s.massimo, "a");
        QTEST(s.passo, "passo");
        QTEST(s.decimali, "decimali");
    }

    void esportazioni_data() {
        QTest::addColumn<QString>("voce");  ///< of the progress window, or of the main window's menu
        QTest::addColumn<int>("scheda");
        QTest::addColumn<QString>("scritto");  ///< typed into the dialog
        QTest::addColumn<QString>("file");
        // Typed without an extension, it must be written with one; the next row types the
        // extension itself and must not get it twice.
        QTest::newRow("menu, CSV") << "Esporta registro..." << 0 << "registro"
                                   << "registro.csv";
        QTest::newRow("window, CSV") << "Esporta registro CSV..." << 4 << "dalla finestra.csv"
                                     << "dalla finestra.csv";
        QTest::newRow("PNG") << "Esporta grafico PNG..." << 3 << "denaro"
                             << "denaro.png";
        QTest::newRow("SVG") << "Esporta grafico SVG..." << 1 << "domanda"
                             << "domanda.svg";
    }

    void esportazioni() {
        QFETCH(QString, voce);
        QFETCH(int, scheda);
        QFETCH(QString, scritto);
        QFETCH(QString, file);
        TCartellaProvvisoria cartella;
        const QString dove = QString::fromStdString(cartella.percorso());
        Banco b;
        b.avviaEConferma();
        b.giocaGiorni(4);
        TAndamento& a = apri(b);
        a.mostraScheda(scheda);
        // The command is looked for in the progress window first and then in the main one, so each
        // row's text must name it exactly as its own menu does.
        QAction* comando = sim::azione(&a, voce);
        if (!comando) comando = sim::azione(&b.menu(), voce);
        QVERIFY(comando && comando->isEnabled());
        const QSize chieste(1600, 900);
        const bool png = file.endsWith(".png");
        // A picture asks for its size and then for its file, so the two answers are queued in that
        // order, and before the command that opens the dialogs.
        if (png) quandoSiChiedonoLeDimensioni(chieste);
        quandoCEUnDialogo(dove + "/" + scritto);
        comando->trigger();
        const QString percorso = dove + "/" + file;
        QTRY_VERIFY(QFile::exists(percorso));
        const QByteArray dati = contenuto(percorso);
        if (file.endsWith(".csv")) {
            QCOMPARE(dati.toStdString(), registroCsv(registroDi(b).giorni()));
        } else if (file.endsWith(".png")) {
            QImage immagine;
            QVERIFY(immagine.loadFromData(dati, "PNG"));
            QCOMPARE(immagine.size(), chieste);
            // The chart takes the requested size only while the picture is drawn; had it kept it,
            // the window would now be laid out for 1600 by 900.
            QVERIFY(a.graficoMostrato()->dimensioniPiani() != chieste);  // laid out for the picture, then back
        } else {
            QXmlStreamReader xml(dati);
            QStringList testi;
            // Reads to the end of the document, so the check for errors below covers the whole
            // file and not just the part holding the texts.
            while (!xml.atEnd()) {
                if (xml.readNext() == QXmlStreamReader::Characters) testi << xml.text().toString().trimmed();
            }
            QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
            QVERIFY(testi.contains(QStringLiteral("Domanda e vendite dei negozi, cumulate")));
            for (const char* t : {"Giorno", "Pezzi persi nel giorno", "Domanda negozio 1", "4"})
                QVERIFY2(testi.contains(QLatin1String(t)), t);  // texts, not pictures of them
        }
        // Also catches a temporary file or a second copy with another extension left in the
        // folder.
        QCOMPARE(QDir(dove).entryList(QDir::Files), QStringList{file});  // nothing else left behind

        QString proposta;  // the next export starts in the same folder
        // Opens the dialog a second time only to read the folder it starts in, then cancels it, so
        // nothing more is written.
        quandoAperta([](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; },
                     [&](QWidget* w) {
                         proposta = static_cast<QFileDialog*>(w)->directory().absolutePath();
                         static_cast<QDialog*>(w)->reject();
                     });
        if (png) quandoSiChiedonoLeDimensioni(chieste);
        comando->trigger();
        QCOMPARE(proposta, QDir(dove).absolutePath());
    }

    // Both formats are offered; the one chosen is written, and proposed the
    // next time, from either window.
    void ilFormatoDelRegistroSiSceglieESiRicorda() {
        TCartellaProvvisoria cartella;
        const QString dove = QString::fromStdString(cartella.percorso());
        Banco b;
        b.avviaEConferma();
        b.giocaGiorni(4);
        TAndamento& a = apri(b);
        a.mostraScheda(4);
        const struct {
            QWidget* finestra;
            const char* voce;
            QString tipo;
            FormatoCsv formato;
            const char* file;
        } esportazioni[] = {
            {&a, "Esporta registro CSV...", csvInternazionale, FormatoCsv::Internazionale, "en.csv"},
            {&b.menu(), "Esporta registro...", csvItaliano, FormatoCsv::Italiano, "it.csv"},
        };
        // Holds only while the stored format is still unset: initTestCase removes it, and no test
        // before this one may choose the international format.
        QString atteso = csvItaliano;  // the first time
        for (const auto& e : esportazioni) {
            QStringList offerti;
            QString proposto;
            const QString percorso = dove + "/" + e.file;
            quandoCEUnDialogoCsv(&offerti, &proposto, e.tipo, percorso);
            azione(e.finestra, e.voce)->trigger();
            QTRY_VERIFY(QFile::exists(percorso));
            QCOMPARE(offerti, (QStringList{csvItaliano, csvInternazionale}));
            QCOMPARE(proposto, atteso);
            QCOMPARE(contenuto(percorso).toStdString(), registroCsv(registroDi(b).giorni(), e.formato));
            // What was chosen in one window is expected in the other. The progress window proposes
            // Italian and is given international; the main window must then propose international.
            atteso = e.tipo;
        }
    }

    void iGraficiNonSiEsportanoDalRegistro() {
        Banco b;
        b.avviaEConferma();
        TAndamento& a = apri(b);
        a.mostraScheda(4);
        QVERIFY(!azione(&a, QStringLiteral("Esporta grafico PNG..."))->isEnabled());
        QVERIFY(!azione(&a, QStringLiteral("Esporta grafico SVG..."))->isEnabled());
        QVERIFY(azione(&a, QStringLiteral("Esporta registro CSV..."))->isEnabled());
        const TCartellaProvvisoria cartella;
        const QString nome = QString::fromStdString(cartella.file("mai.png"));
        // The disabled menu entries are not the only barrier: called directly with the ledger in
        // front, the export returns false and creates no file.
        QVERIFY(!b.programma->esportaGrafico(nome, FormatoImmagine::Png));
        QVERIFY(!QFile::exists(nome));
        a.mostraScheda(2);
        QVERIFY(azione(&a, QStringLiteral("Esporta grafico PNG..."))->isEnabled());
    }

    void unEsportazioneInUnaCartellaCheNonCeDaLErrore_data() {
        QTest::addColumn<QString>("nome");
        QTest::newRow("CSV") << "registro.csv";
        QTest::newRow("PNG") << "grafico.png";
        QTest::newRow("SVG") << "grafico.svg";
    }

    void unEsportazioneInUnaCartellaCheNonCeDaLErrore() {
        QFETCH(QString, nome);
        TCartellaProvvisoria cartella;
        // The folder itself is missing, not just the file, so the export cannot create its file
        // there.
        const QString percorso = QString::fromStdString(cartella.file("non-esiste")) + "/" + nome;
        Banco b;
        b.avviaEConferma();
        b.giocaGiorni(2);
        TAndamento& a = apri(b);
        a.mostraScheda(0);
        QString messaggio;
        QWidget* sopra = nullptr;
        // Queued first because the error box is modal: the export below does not return until its
        // button is clicked.
        quandoAperta([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
                     [&](QWidget* w) {
                         auto* box = static_cast<QMessageBox*>(w);
                         messaggio = box->text();
                         sopra = box->parentWidget();
                         QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                     });
        const bool riuscita = nome.endsWith(".csv")
                                  ? b.programma->esportaRegistro(percorso)
                                  : b.programma->esportaGrafico(
                                        percorso, nome.endsWith(".png") ? FormatoImmagine::Png : FormatoImmagine::Svg);
        QVERIFY(!riuscita);
        QCOMPARE(messaggio,
                 QStringLiteral("Impossibile salvare \"%1\": il file o la cartella non esiste.").arg(percorso));
        QCOMPARE(sopra, &a);  // over the window the export was asked from
        // The failed export must not create the missing folder, nor leave a partial file behind.
        QVERIFY(std::filesystem::is_empty(cartella.percorso()));
        QCOMPARE(b.testo("giorno"), QStringLiteral("2"));
    }

    void postoDimensioniESchedaTornanoComErano() {
        {
            // In a scope of its own, so the first program is completely gone before the second
            // starts and the saved settings are the only link between them.
            Banco a;
            a.avviaEConferma();
            TAndamento& finestra = apri(a);
            finestra.resize(950, 520);
            finestra.mostraScheda(2);
            // Closing the main window must close this one too, and still store its size and tab.
            a.menu().close();  // the program ends with the window open
            QVERIFY(!finestra.isVisible());
        }
        Banco b;
        b.avviaEConferma();
        TAndamento& finestra = apri(b);
        QCOMPARE(finestra.size(), QSize(950, 520));
        QCOMPARE(finestra.scheda(), 2);
    }

    void ilConfrontoConIlConsigliereAFineCorsa() {
        Banco b;
        // Six days, set before the run is confirmed, so the end of the run is near at hand.
        b.simulazione.parametri.durata = "6";
        b.avviaEConferma();
        b.scrivi(b.nelMenu<QLineEdit>("ordine_N1"), QStringLiteral("30"));  // not as the advisor orders
        QAction* confronto = azione(&b.menu(), QStringLiteral("Confronta con il consigliere"));
        b.giocaGiorni(5);
        // After five days out of six the run is not over, so there is nothing to compare yet; the
        // sixth enables the command.
        QVERIFY(!confronto->isEnabled());
        b.giocaGiorni(1);
        QVERIFY(confronto->isEnabled());
        confronto->trigger();
        TAndamento& a = b.programma->andamento;
        QTRY_VERIFY(a.isVisible());
        auto* tabella = a.findChild<QTableWidget*>(QStringLiteral("confronto"));
        QVERIFY(tabella->isVisible());  // its tab shown

        // Works out the advisor's run again from the same journal, so the table is checked against
        // figures that were not read from the window.
        const std::vector<TGiornoRegistro> consigliere = registroDelConsigliere(b.corsa.giornale());
        const std::vector<TRigaConfronto> attese = confronta(registroDi(b).giorni(), consigliere);
        QCOMPARE(tabella->rowCount(), static_cast<int>(attese.size()));
        for (int r = 0; r < tabella->rowCount(); ++r) {
            const TRigaConfronto& e = attese[static_cast<std::size_t>(r)];
            QStringList riga;
            for (int c = 0; c < 5; ++c) riga << tabella->item(r, c)->text();
            QCOMPARE(riga, (QStringList{QString::fromStdString(e.nome), QString::fromStdString(e.utente),
                                        QString::fromStdString(e.consigliere), QString::fromStdString(e.differenza),
                                        QString::fromStdString(e.giudizio)}));
            // A judgement in colour as well as in words; none without one.
            const QBrush colore = tabella->item(r, 4)->foreground();
            QCOMPARE(colore.style() != Qt::NoBrush, e.esito == Paragone::Meglio || e.esito == Paragone::Peggio);
        }
        // Had the two runs been equal, the table could match even with its columns swapped, so at
        // least the first figure has to differ.
        QVERIFY(attese.front().differenza != "0,00 \u20AC");  // two runs that differ
        QCOMPARE(a.findChild<QLabel*>(QStringLiteral("fraseConfronto"))->text(),
                 QString::fromStdString(
                     fraseConfronto(importiDelRegistro(registroDi(b).giorni()), importiDelRegistro(consigliere))));
        // Each figure beside its name, not across the tab.
        QVERIFY(tabella->width() < a.findChild<QWidget*>(QStringLiteral("schedaConfronto"))->width());

        QList<QPointF> scorte;
        for (const TGiornoRegistro& g : consigliere) scorte.append(QPointF(g.giorno, *g.siti[0].scorta));
        a.mostraScheda(0);
        QCOMPARE(*punti(grafico(b, "scorte"), QStringLiteral("Scorta magazzino (consigliere)")), scorte);
        QCOMPARE(*punti(grafico(b, "scorte"), QStringLiteral("Scorta magazzino")), scorteDelRegistro(b));
        a.mostraScheda(3);
        // One point for each of the six days, the length of the user's own run.
        QCOMPARE(punti(grafico(b, "denaro"), QStringLiteral("Profitto cumulato del consigliere"))->size(), 6);

        // One day undone, the run is not over: the comparison goes, from the
        // table and from each chart once shown.
        b.menu().activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == &b.menu());
        QTest::keyClick(&b.menu(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!confronto->isEnabled());
        // The four charts and the ledger: the sixth tab, the comparison's, is gone.
        QCOMPARE(a.findChild<QTabWidget*>(QStringLiteral("schede"))->count(), 5);
        // This chart was in front during the undo, so its extra series must already be gone
        // without showing the tab again. The chart of the stocks was hidden, so it is checked only
        // after its tab is shown.
        QVERIFY(!punti(grafico(b, "denaro"), QStringLiteral("Profitto cumulato del consigliere")));
        a.mostraScheda(0);
        QVERIFY(!punti(grafico(b, "scorte"), QStringLiteral("Scorta magazzino (consigliere)")));
        // The chart is back to its own six series, with none of the advisor's left behind.
        QCOMPARE(serieDi(grafico(b, "scorte")).size(), 6);
    }
};

}  // namespace sim

// Provides main(), which creates the QApplication and runs the class's slots. As the class with
// Q_OBJECT is declared in a .cpp, its moc output has to be included after it.
QTEST_MAIN(sim::AndamentoTest)
#include "AndamentoTest.moc"
