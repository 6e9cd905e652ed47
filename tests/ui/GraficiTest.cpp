// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The charts of the window "Andamento della simulazione" as a user reads
// them: the shops' stocks on a plot of their own, the value axis fitted to
// what is shown, a range of days chosen by dragging and every day again,
// the day cursor on the keys, the summaries for a screen reader, figures
// with their thousands grouped, a band seen under the line that covers it,
// and the pictures, drawings and printed pages of a chart.

#include <QAbstractSeries>
#include <QAccessible>
#include <QLabel>
#include <QLegendMarker>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QValueAxis>
#include <QtTest>

#include "Banco.h"
#include "Cartella.h"
#include "ui/Andamento.h"
#include "ui/GraficiAndamento.h"
#include "ui/Stampa.h"
#include "ui/StampaTabella.h"

namespace sim {

namespace {

/// A run of `giorni` days with the progress window open on a tab.
struct Prova {
    // Owns the program under test. The pointers below only borrow from it, so they hold as long as
    // this struct lives and must not be deleted.
    Banco b;
    TAndamento* a = nullptr;
    // Null when the tab shows no chart, as the wait in the constructor allows for. It is read
    // once, so it does not follow a later change of tab.
    TGrafico* g = nullptr;

    // The days are played before the window opens, so the charts first appear with data already
    // there. The tab has to be chosen before the chart is asked for, since the answer depends on
    // the tab shown.
    Prova(int scheda, int giorni) {
        b.avviaEConferma();
        b.giocaGiorni(giorni);
        azione(&b.menu(), QStringLiteral("Andamento"))->trigger();
        a = &b.programma->andamento;
        a->mostraScheda(scheda);
        g = a->graficoMostrato();
        // Key presses and focus need an active window, so being visible is not enough. On a
        // timeout qFail records the failure, but it does not leave the calling test as a QVERIFY
        // there would.
        if (!QTest::qWaitFor([&] { return (!g || g->isVisible()) && a->isActiveWindow(); }))
            QTest::qFail("the window did not open", __FILE__, __LINE__);
    }
};

/// The greatest value of the visible series of a plot on the days shown.
double massimoMostrato(const TPiano& p) {
    const QValueAxis* x = static_cast<QValueAxis*>(p.chart()->axes(Qt::Horizontal).constFirst());
    // Starting from 0 means that a plot with no visible series, or with negative values only,
    // gives 0.
    double massimo = 0;
    for (QAbstractSeries* s : p.chart()->series()) {
        if (!s->isVisible()) continue;
        const QList<QPointF> punti = *p.punti(s->name());
        for (const QPointF& v : punti) {
            // Both ends of the range count: with days 10 to 20 shown, the points of day 10 and of
            // day 20 are included and that of day 21 is not.
            if (v.x() >= x->min() && v.x() <= x->max()) massimo = std::max(massimo, v.y());
        }
    }
    return massimo;
}

/// The value axis shows all that is shown, with at most a step to spare.
bool assiAderenti(const TPiano& p) {
    const QValueAxis& y = p.asseValori();
    const double m = massimoMostrato(p);
    // The first condition rejects a curve cut off at the top, the second a needlessly tall axis.
    // With a greatest value of 100 and ticks every 20, a maximum from 100 to 122.5 passes.
    return y.max() >= m && y.max() - m <= y.tickInterval() + m / 40;
}

// The axis belongs to the chart and is returned by reference, so its limits are those of the
// moment they are read, and change after a zoom.
const QValueAxis& asseGiorni(const TPiano& p) {
    return *static_cast<QValueAxis*>(p.chart()->axes(Qt::Horizontal).constFirst());
}

/// A place in a plot's view: at a day, halfway up the plot area.
QPoint alGiorno(const TPiano& p, double giorno) {
    const QRectF area = p.chart()->plotArea();
    const QValueAxis& x = asseGiorni(p);
    // Linear in the range now shown: on an axis from 10 to 20, day 15 falls halfway across the
    // plot area. The same day gives another place after a zoom, so positions must be computed
    // afresh, not kept.
    const QPointF punto(area.left() + (giorno - x.min()) / (x.max() - x.min()) * area.width(), area.center().y());
    // The plot area is in chart coordinates, while mouse events want those of the viewport, hence
    // the passage through the scene. The result is rounded to whole pixels.
    return p.mapFromScene(p.chart()->mapToScene(punto));
}

/// A click on a legend entry, as a user does.
void clicSullaVoce(TPiano& p, const QString& nome) {
    for (QAbstractSeries* s : p.chart()->series()) {
        if (s->name() != nome) continue;
        // The marker's signal is emitted directly, so the test does not depend on where the legend
        // is laid out. Clicking the same entry again brings the series back.
        QLegendMarker* voce = p.chart()->legend()->markers(s).constFirst();
        emit voce->clicked();
        return;
    }
    QTest::qFail("no such legend entry", __FILE__, __LINE__);
}

/// What a screen reader reads of a plot.
QString letto(TPiano& p, QAccessible::Text testo) { return QAccessible::queryAccessibleInterface(&p)->text(testo); }

QString valori(const TGrafico* g) { return g->findChild<QLabel*>(QStringLiteral("valori"))->text(); }

}  // namespace

class GraficiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Set before any settings or windows are opened, so that paths taken from QStandardPaths
        // are the test ones.
        QStandardPaths::setTestModeEnabled(true);
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("simulazione"));
        // Removes the whole group, so what an earlier run saved about this window cannot change
        // the starting state. A failure in this function keeps the other tests from running.
        s.remove(QStringLiteral("andamento"));
        QVERIFY(preparaAspetto());
    }

    // The shops' stocks on a scale of their own, under the warehouse's.
    void leScorteDeiNegoziHannoIlLoroPiano() {
        Prova p(0, 30);
        QCOMPARE(p.g->piani().size(), std::size_t{2});
        TPiano& negozi = *p.g->piani()[1];
        // `punti` gives null for a series the plot does not have, which is how these two lines
        // tell which plot holds what.
        QVERIFY(negozi.punti(QStringLiteral("Scorta negozio 1")));
        QVERIFY(!negozi.punti(QStringLiteral("Scorta magazzino")));
        QVERIFY(assiAderenti(negozi));
        QVERIFY(negozi.asseValori().max() < p.g->piani()[0]->asseValori().max());
        // The two plot areas over the same days, at the same place.
        const QChart& sopra = *p.g->piani()[0]->chart();
        // The layout may settle only after some turns of the event loop, so the check is retried.
        // Less than a pixel of difference is accepted.
        QTRY_VERIFY(std::abs(sopra.plotArea().left() - negozi.chart()->plotArea().left()) < 1);
        QTRY_VERIFY(std::abs(sopra.plotArea().right() - negozi.chart()->plotArea().right()) < 1);
    }

    void nascondereUnaSerieRiscalaLAsse() {
        Prova p(0, 30);
        TPiano& magazzino = *p.g->piani()[0];
        const double prima = magazzino.asseValori().max();
        QVERIFY(assiAderenti(magazzino));
        // The series with the greatest values hidden: the axis shrinks to the others.
        QString piuAlta;
        // Below any stock, so that even a series of zeros would be picked and the name would not
        // stay empty.
        double massimo = -1;
        for (QAbstractSeries* s : magazzino.chart()->series()) {
            const QList<QPointF> punti = *magazzino.punti(s->name());
            for (const QPointF& v : punti) {
                // Value and name change together. With a strict comparison, the first series keeps
                // its place on a tie.
                if (v.y() > massimo) std::tie(massimo, piuAlta) = std::tuple(v.y(), s->name());
            }
        }
        clicSullaVoce(magazzino, piuAlta);
        QVERIFY(assiAderenti(magazzino));
        // Strictly lower: fitting the axis is not enough if it stayed where it was. The summary
        // must drop the hidden series too, and the second click must restore the very same
        // maximum.
        QVERIFY2(magazzino.asseValori().max() < prima, qPrintable(piuAlta));
        QVERIFY(!magazzino.riassunto().contains(piuAlta));
        clicSullaVoce(magazzino, piuAlta);
        QCOMPARE(magazzino.asseValori().max(), prima);
    }

    void unTrascinamentoMostraQueiGiorniEscTuttiIGiorni_data() {
        QTest::addColumn<QString>("ritorno");
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("double click") << "doppio clic";
        // The row's value is matched by none of the comparisons in the test, so it takes the last
        // branch, the button.
        QTest::newRow("button") << "Tutti i giorni";
    }

    void unTrascinamentoMostraQueiGiorniEscTuttiIGiorni() {
        QFETCH(QString, ritorno);
        Prova p(0, 40);
        TPiano& sopra = *p.g->piani()[0];
        TPiano& sotto = *p.g->piani()[1];
        const double fine = asseGiorni(sotto).max();
        const double altezzaPrima = sotto.asseValori().max();
        auto* tutti = p.g->findChild<QPushButton*>(QStringLiteral("tuttiIGiorni"));
        QVERIFY(!tutti->isEnabled());
        // The drag is made in the upper plot only, and the loop after it checks that both follow.
        // The places are worked out while the axis still shows all the days, because the range
        // changes on release.
        QTest::mousePress(sopra.viewport(), Qt::LeftButton, {}, alGiorno(sopra, 10));
        QTest::mouseMove(sopra.viewport(), alGiorno(sopra, 15));
        QTest::mouseRelease(sopra.viewport(), Qt::LeftButton, {}, alGiorno(sopra, 20));
        for (const TPiano* piano : p.g->piani()) {
            // The mouse places are rounded to pixels, so limits of exactly 10 and 20 also show
            // that the drag snaps to whole days.
            QCOMPARE(asseGiorni(*piano).min(), 10.0);
            QCOMPARE(asseGiorni(*piano).max(), 20.0);
            QVERIFY(assiAderenti(*piano));
        }
        // Not strictly lower, because the greatest stock may itself fall between days 10 and 20.
        QVERIFY(sotto.asseValori().max() <= altezzaPrima);
        QVERIFY(sotto.riassunto().contains(QStringLiteral("mostrati da 10 a 20")));
        QVERIFY(tutti->isEnabled());
        p.b.giocaGiorni(1);  // a day after the range leaves it as it is
        QCOMPARE(asseGiorni(sotto).max(), 20.0);
        if (ritorno == QStringLiteral("Escape")) {
            // Escape goes to the lower plot, though the drag was in the upper one: either can give
            // back all the days.
            sotto.setFocus();
            QTest::keyClick(&sotto, Qt::Key_Escape);
        } else if (ritorno == QStringLiteral("doppio clic")) {
            QTest::mouseDClick(sotto.viewport(), Qt::LeftButton, {}, alGiorno(sotto, 15));
        } else {
            QTest::mouseClick(tutti, Qt::LeftButton);
        }
        // One more day was played while zoomed, so the full range must have grown: if it ended at
        // 40 before, it must now reach at least 41.
        for (const TPiano* piano : p.g->piani()) QVERIFY(asseGiorni(*piano).max() >= fine + 1);
        QVERIFY(!tutti->isEnabled());
        QVERIFY(assiAderenti(sotto));
    }

    // The arrow keys move a day cursor in every plot; the line under the
    // plots tells the day's values.
    void iTastiSpostanoIlGiornoSegnato() {
        Prova p(0, 30);
        TPiano& sotto = *p.g->piani()[1];
        sotto.setFocus();
        QTest::keyClick(&sotto, Qt::Key_End);
        // The key went to the lower plot and the cursor is read from the upper one, so this checks
        // that they share it.
        QCOMPARE(p.g->piani()[0]->giornoSegnato(), std::optional<int>(30));
        QVERIFY2(valori(p.g).startsWith(QStringLiteral("Giorno 30; Scorta magazzino: ")), qPrintable(valori(p.g)));
        QVERIFY(valori(p.g).contains(QStringLiteral("Scorta negozio 3: ")));
        QTest::keyClick(&sotto, Qt::Key_Left);
        QTest::keyClick(&sotto, Qt::Key_PageUp);
        // From day 30, Left goes to 29 and Page Up goes back ten more, to 19.
        QCOMPARE(sotto.giornoSegnato(), std::optional<int>(19));
        // `testoGiorno` puts its items on separate lines, while the label shows them on one,
        // joined by semicolons.
        QCOMPARE(valori(p.g), p.g->testoGiorno(19).replace(QLatin1Char('\n'), QStringLiteral("; ")));
        QTest::keyClick(&sotto, Qt::Key_Home);
        QCOMPARE(sotto.giornoSegnato(), std::optional<int>(1));
        QTest::keyClick(&sotto, Qt::Key_Escape);
        QCOMPARE(sotto.giornoSegnato(), std::nullopt);
        QVERIFY(!valori(p.g).startsWith(QStringLiteral("Giorno")));
    }

    void iRiassuntiPerChiNonVedeIlGrafico() {
        Prova p(3, 30);
        TPiano& denaro = *p.g->piani()[0];
        // A second ledger, built from the run's journal, gives the expected figure without asking
        // the chart for it.
        const TRegistro r = [&] {
            TRegistro r;
            r.aggiorna(p.b.corsa.giornale());
            return r;
        }();
        QCOMPARE(letto(denaro, QAccessible::Name), QStringLiteral("Ricavi, costi e profitto dal primo giorno"));
        QCOMPARE(QAccessible::queryAccessibleInterface(&denaro)->role(), QAccessible::Chart);
        double ricavi = 0;
        // The plot is cumulative, so its last value is the sum over all the days; a day without
        // revenue adds 0. Dividing by 10,000 gives euros: a count of 12,345,000 is 1,234.50.
        for (const TGiornoRegistro& g : r.giorni()) ricavi += g.ricavi ? g.ricavi->conteggio / 1e4 : 0;
        const QString descrizione = letto(denaro, QAccessible::Description);
        QVERIFY2(
            descrizione.startsWith(QStringLiteral("Ricavi, costi e profitto dal primo giorno, giorni da 1 a 30. ")),
            qPrintable(descrizione));
        QVERIFY2(
            descrizione.contains(QStringLiteral("Ricavi: ultimo %1, minimo ").arg(testoQuantita(ricavi, Unita::Euro))),
            qPrintable(descrizione));
        // The sum must reach 1,000, or there would be no thousands to group. The pattern then
        // accepts "1.234,50 €" but not "1234,50 €".
        QVERIFY2(ricavi >= 1000 &&
                     descrizione.contains(QRegularExpression(QStringLiteral("ultimo \\d+\\.\\d{3},\\d\\d \u20AC"))),
                 qPrintable(descrizione));
        p.b.giocaGiorni(1);
        QVERIFY(letto(denaro, QAccessible::Description).contains(QStringLiteral("giorni da 1 a 31")));
        // A plot that was given no days, made from the description of the shops' chart: its text
        // must say so rather than give a range or values.
        TPiano vuoto(graficoScorte().piani[1]);
        QCOMPARE(letto(vuoto, QAccessible::Description),
                 QStringLiteral("Scorte dei negozi a fine giorno: nessun giorno ancora."));
    }

    void iNumeriHannoIPuntiDelleMigliaia_data() {
        QTest::addColumn<double>("valore");
        QTest::addColumn<bool>("euro");
        QTest::addColumn<QString>("testo");
        QTest::newRow("pieces") << 1234.0 << false << "1.234";
        QTest::newRow("few pieces") << 40.0 << false << "40";
        QTest::newRow("euros") << 150000.0 << true << "150.000,00 \u20AC";
        QTest::newRow("a loss") << -2500.5 << true << "-2.500,50 \u20AC";
        // It rounds to zero, and the text must not keep the minus sign.
        QTest::newRow("less than a cent") << -0.001 << true << "0,00 \u20AC";
    }

    void iNumeriHannoIPuntiDelleMigliaia() {
        QFETCH(double, valore);
        QFETCH(bool, euro);
        QTEST(testoQuantita(valore, euro ? Unita::Euro : Unita::Pezzi), "testo");
    }

    void leEtichetteDegliAssiRaggruppanoLeMigliaia() {
        Prova p(3, 30);
        QStringList scritte;
        for (QGraphicsItem* i : p.g->piani()[0]->scene()->items()) {
            // The scene also holds items that are not text, which the cast skips. Hidden labels
            // are left out because a user does not read them.
            if (auto* t = dynamic_cast<QGraphicsTextItem*>(i); t && t->isVisible()) scritte << t->toPlainText();
        }
        // Anchored at both ends, so a whole label such as "1.000" or "150.000" must match; "1000"
        // does not.
        QVERIFY2(!scritte.filter(QRegularExpression(QStringLiteral("^\\d{1,3}\\.\\d{3}$"))).isEmpty(),
                 qPrintable(scritte.join(' ')));
    }

    // Sales equal to demand: the band of the sales still shows beside the
    // demand's line over it.
    void unaSerieSottoUnAltraSiVede() {
        // No days are played yet, so that the orders written below are in place from the first
        // one.
        Prova p(1, 0);
        for (const char* campo : {"ordine_N1", "ordine_N2", "ordine_N3"})
            p.b.scrivi(p.b.nelMenu<QLineEdit>(campo), QStringLiteral("40"));
        p.b.giocaGiorni(15);
        TPiano& cumulate = *p.g->piani()[0];
        const auto venduti = *cumulate.punti(QStringLiteral("Venduti negozio 1"));
        // The premise of the test: if the two lines differed, the band would show anyway and the
        // pixel count would prove nothing.
        QCOMPARE(venduti, *cumulate.punti(QStringLiteral("Domanda negozio 1")));  // the same line
        // Hides the other shops' sales and demand, so that their bands and lines neither cover
        // shop 1 nor add to the count.
        for (const QString& nome : {QStringLiteral("Domanda negozio 2"), QStringLiteral("Domanda negozio 3"),
                                    QStringLiteral("Venduti negozio 2"), QStringLiteral("Venduti negozio 3")})
            clicSullaVoce(cumulate, nome);
        const QImage quadro = cumulate.grab().toImage();
        const QRgb fascia = chiaro(QColor(0x0072B2)).rgb();
        // Two levels of difference per channel are allowed, for small rounding in the drawing.
        const auto vicino = [](int a, int b) { return std::abs(a - b) <= 2; };
        int pixel = 0;
        for (int y = 0; y < quadro.height(); ++y) {
            for (int x = 0; x < quadro.width(); ++x) {
                const QRgb c = quadro.pixel(x, y);
                pixel += vicino(qRed(c), qRed(fascia)) && vicino(qGreen(c), qGreen(fascia)) &&
                         vicino(qBlue(c), qBlue(fascia));
            }
        }
        // A real band covers far more than a hundred pixels, while a few blended at the edge of a
        // line could match by chance.
        QVERIFY2(pixel > 100, qPrintable(QString::number(pixel)));
    }

    void unPngDelleDimensioniChieste_data() {
        QTest::addColumn<int>("scheda");
        QTest::newRow("two plots") << 0;
        QTest::newRow("one plot") << 3;
    }

    void unPngDelleDimensioniChieste() {
        QFETCH(int, scheda);
        Prova p(scheda, 10);
        const QSize sulloSchermo = p.g->dimensioniPiani();
        const QImage grande = QImage::fromData(p.g->immagine(FormatoImmagine::Png, QSize(2400, 1350)), "PNG");
        QCOMPARE(grande.size(), QSize(2400, 1350));
        // Drawing at another size must leave the plots on the screen as they were.
        QCOMPARE(p.g->dimensioniPiani(), sulloSchermo);
        // Laid out again, not magnified: the bottom right corner is white
        // (a legend's margin), and so is the top left.
        QCOMPARE(grande.pixelColor(2399, 1349), QColor(Qt::white));
        // With no size given, the picture takes that of the plots on the screen.
        const QImage normale = QImage::fromData(p.g->immagine(FormatoImmagine::Png), "PNG");
        QCOMPARE(normale.size(), sulloSchermo);
    }

    void unSvgHaTitoloEUnaFamigliaGenerica() {
        Prova p(0, 10);
        const QString svg = QString::fromUtf8(p.g->immagine(FormatoImmagine::Svg));
        QVERIFY(svg.contains(QStringLiteral("<title>%1</title>").arg(p.g->titolo())));
        QVERIFY(p.g->titolo().contains(QStringLiteral("Scorte dei negozi")));
        QVERIFY(!svg.contains(QStringLiteral("Generated with Qt")));
        const QRegularExpression famiglia(QStringLiteral("font-family=\"([^\"]*)\""));
        int famiglie = 0;
        for (const QRegularExpressionMatch& m : famiglia.globalMatch(svg)) {
            // A generic family at the end of the list lets a viewer without the named font fall
            // back to a similar one.
            QVERIFY2(m.captured(1).endsWith(QStringLiteral(", sans-serif")), qPrintable(m.captured(1)));
            ++famiglie;
        }
        // Without this, a drawing with no font family at all would pass the loop unchecked.
        QVERIFY(famiglie > 0);
    }

    void stampaInUnPdf() {
        Prova p(1, 10);
        TCartellaProvvisoria cartella;
        const QString file = QString::fromStdString(cartella.file("grafico.pdf"));
        QPrinter stampante(QPrinter::HighResolution);
        stampante.setOutputFormat(QPrinter::PdfFormat);
        stampante.setOutputFileName(file);
        QVERIFY(stampa(stampante, {QStringLiteral("Corsa"), {}},
                       pagineFisse({[&](QPainter& pittore, const QRectF& pagina) { p.g->disegna(pittore, pagina); }})));
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray dati = pdf.readAll();
        QVERIFY(dati.size() > 1000);
        QVERIFY(dati.startsWith("%PDF"));
    }

    // What "Stampa..." prints follows the tab: a chart with the indicators
    // on a page of their own, or the ledger on as many pages as it takes.
    void stampaMostraLAnteprima_data() {
        QTest::addColumn<int>("scheda");
        QTest::addColumn<int>("giorni");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<int>("pagine");
        QTest::newRow("grafico") << 3 << 5 << QStringLiteral("Ricavi, costi e profitto dal primo giorno") << 2;
        // This tab may have no chart, which is why the test works through the window and does not
        // touch `g`.
        QTest::newRow("registro") << 4 << 120 << QStringLiteral("Registro") << 3;
    }
    void stampaMostraLAnteprima() {
        QFETCH(int, scheda);
        QFETCH(int, giorni);
        QFETCH(QString, titolo);
        QFETCH(int, pagine);
        Prova p(scheda, giorni);
        QAction* comando = azione(p.a, QStringLiteral("Stampa..."));
        QVERIFY(comando && comando->isEnabled());
        QString titoloVisto;
        int pagineViste = 0;
        // Registered before the command is triggered, because the preview holds the control until
        // it is closed. The callback copies what it needs and rejects the dialog, which lets
        // `trigger` return; the checks come after.
        quandoAperta([](QWidget* w) { return qobject_cast<QPrintPreviewDialog*>(w) != nullptr; },
                     [&](QWidget* w) {
                         titoloVisto = w->windowTitle();
                         pagineViste = w->findChild<QPrintPreviewWidget*>()->pageCount();
                         static_cast<QDialog*>(w)->reject();
                     });
        comando->trigger();
        QCOMPARE(titoloVisto, QStringLiteral("Anteprima di stampa - ") + titolo);
        // At least this many, since the exact count depends on the paper and the fonts.
        QVERIFY2(pagineViste >= pagine, qPrintable(QString::number(pagineViste)));
    }

    void unaTabellaSullaCarta() {
        QStandardItemModel modello(1, 2);
        modello.setHorizontalHeaderLabels({QStringLiteral("Nome"), QStringLiteral("Importo")});
        // The text looks like markup on purpose: it must come out escaped, ampersand included, so
        // that "&amp;" is printed as those five characters.
        modello.setItem(0, 0, new QStandardItem(QStringLiteral("<b>&amp;")));
        auto* importo = new QStandardItem(QStringLiteral("1.017,51"));
        // The right alignment must become an attribute of the cell; the first cell, with none set,
        // must have no attribute.
        importo->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        modello.setItem(0, 1, importo);
        const QString html = htmlDiTabella(modello, QStringLiteral("Titolo & co."), QStringLiteral("Premessa"));
        QVERIFY(html.contains(QStringLiteral("<h3>Titolo &amp; co.</h3><p>Premessa</p>")));
        QVERIFY(html.contains(QStringLiteral("<th>Nome</th><th>Importo</th>")));
        QVERIFY(html.contains(QStringLiteral("<td>&lt;b&gt;&amp;amp;</td><td align=\"right\">1.017,51</td>")));
    }
};

}  // namespace sim

// Supplies `main` with the application object that the widgets need. The include after it brings
// in the meta-object code, needed here because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(sim::GraficiTest)
#include "GraficiTest.moc"
