// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson on a school projector's screen, 1024 x 768, with students
// played by WebSocket clients: the window's type grows with it and every
// table fits it without a scroll bar, names cut and whole in their tooltip,
// a day that has waited a minute for its players standing out;
// the profit chart in colours that stay apart, each line named at its end;
// "Presentazione" one thing at a time, full screen; a team's "Andamento"
// that is the team's on every tab and fits the screen; the whole class's
// orders on shared axes, each shop's on demand; and the lesson's report,
// whose every page has a header and its number.

#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "Banco.h"
#include "BancoLezione.h"
#include "FoglioDiProva.h"
#include "model/analisi/Indicatori.h"
#include "ui/Dialoghi.h"
#include "ui/lezione/AndamentoSquadra.h"
#include "ui/lezione/GraficoClasse.h"
#include "ui/lezione/GraficoProfitti.h"
#include "ui/lezione/InsegnaLezione.h"
#include "ui/lezione/ModelloSquadre.h"
#include "ui/lezione/PresentazioneLezione.h"
#include "ui/lezione/SchedaClasse.h"
#include "ui/lezione/StampaLezione.h"
#include "ui/lezione/Tavolozza.h"

namespace sim {

namespace {

using namespace prova;

/// A lesson of teams of one, each student ordering its own quantity in every
/// field, played up to a day and left there.
struct LezioneGiocata {
    QTemporaryDir cartella;
    BancoLezione banco;
    TFinestraLezione* finestra = nullptr;
    std::vector<std::unique_ptr<TGiocatoreFinto>> giocatori;

    LezioneGiocata(const QStringList& nomi, const QStringList& ordini, int giorni) {
        finestra = &banco.apri(cartella.path(), impostazioniDiProva(1));
        giocatori = entrano(*finestra, nomi);
        for (std::size_t i = 0; i < giocatori.size(); ++i)
            giocatori[i]->giocaFinoAl(giorni, ordini[static_cast<qsizetype>(i)]);
        finestra->aula().comando({.tipo = TipoOperazioneLezione::Inizia});
        const bool arrivati = QTest::qWaitFor(
            [&] {
                for (const auto& g : giocatori) {
                    if (g->giorno() < giorni) return false;
                }
                return finestra->quadro().righe().size() == giocatori.size() &&
                       finestra->quadro().righe().back().giorno == giorni;
            },
            60000);
        if (!arrivati) QTest::qFail("the teams did not play their days", __FILE__, __LINE__);
    }

    QTabWidget* schede() const { return finestra->findChild<QTabWidget*>(QStringLiteral("schedeLezione")); }
};

/// A quantity of a team's day, as a chart of "Andamento" draws it.
struct TSerieAttesa {
    int scheda;
    const char* nome;
    std::function<std::optional<double>(const TGiornoRegistro&)> valore;
    bool cumulata = false;
};

const std::vector<TSerieAttesa>& serieAttese() {
    static const std::vector<TSerieAttesa> serie{
        {0, "Scorta magazzino", [](const TGiornoRegistro& g) { return std::optional<double>(*g.siti[0].scorta); }},
        {1, "Domanda negozio 1", [](const TGiornoRegistro& g) { return std::optional<double>(*g.siti[1].domanda); },
         true},
        {2, "Ordine del magazzino",
         [](const TGiornoRegistro& g) { return std::optional<double>(*g.siti[0].ordinati); }},
        {3, "Profitto cumulato", [](const TGiornoRegistro& g) { return std::optional<double>(inEuro(*g.profitto)); }},
    };
    return serie;
}

/// The points a series should have for the days of a ledger.
QList<QPointF> puntiAttesi(const TSerieAttesa& s, const std::vector<TGiornoRegistro>& giorni) {
    QList<QPointF> punti;
    double somma = 0;
    for (const TGiornoRegistro& g : giorni) {
        const double v = *s.valore(g);
        somma = s.cumulata ? somma + v : v;
        punti << QPointF(g.giorno, somma);
    }
    return punti;
}

/// The lesson window's visible tables, none wider than its view.
void tabelleDentro(TFinestraLezione& finestra) {
    for (QTableView* t : finestra.findChildren<QTableView*>()) {
        if (!t->isVisible() || t->window() != &finestra) continue;
        t->doItemsLayout();  // its columns sized to what they hold now, as its next layout does
        int larghezza = 0;
        for (int c = 0; c < t->horizontalHeader()->count(); ++c) {
            if (!t->isColumnHidden(c)) larghezza += t->columnWidth(c);
        }
        QVERIFY2(
            larghezza <= t->viewport()->width(),
            qPrintable(QStringLiteral("%1: %2 > %3").arg(t->objectName()).arg(larghezza).arg(t->viewport()->width())));
        QVERIFY(!t->horizontalScrollBar()->isVisible());
    }
}

/// Opens the team's window from its row, as a teacher does with the keyboard.
TAndamento& apriSquadra(TFinestraLezione& finestra, int riga) {
    auto* squadre = finestra.findChild<QTableView*>(QStringLiteral("squadre"));
    squadre->setFocus();
    squadre->setCurrentIndex(squadre->model()->index(riga, 0));
    QTest::keyClick(squadre, Qt::Key_Return);
    return finestra.andamento().finestra();
}

}  // namespace

class ProvaProiettore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        impostazioni().clear();
        QVERIFY(preparaAspetto());
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1024, 768));
    }

    void cleanup() {
        annullaSonde();
        chiudiModali();
    }

    // A team's window shows that team on every tab, live, and fits the
    // screen: two teams opened in turn, every chart against its ledger.
    void laFinestraDellaSquadraESuaSuOgniScheda() {
        LezioneGiocata l({QStringLiteral("Anna"), QStringLiteral("Bruno")}, {QStringLiteral("6"), QStringLiteral("11")},
                         8);
        const QRect schermo = l.finestra->screen()->availableGeometry();
        for (int squadra : {0, 1}) {
            TAndamento& a = apriSquadra(*l.finestra, squadra);
            QTRY_VERIFY(a.isVisible());
            QCOMPARE(l.finestra->andamento().squadra(), std::optional<std::size_t>(squadra));
            QVERIFY2(schermo.contains(a.frameGeometry()),
                     qPrintable(QStringLiteral("%1x%2").arg(a.width()).arg(a.height())));
            QVERIFY(a.width() <= schermo.width() * 9 / 10 && a.height() <= schermo.height() * 9 / 10);
            const std::vector<TGiornoRegistro>& giorni = l.finestra->quadro().giorni(static_cast<std::size_t>(squadra));
            for (const TSerieAttesa& s : serieAttese()) {
                a.mostraScheda(s.scheda);
                QTRY_VERIFY(a.graficoMostrato() && a.graficoMostrato()->isVisible());
                QCOMPARE(a.graficoMostrato()->punti(QLatin1String(s.nome)).value_or(QList<QPointF>{}),
                         puntiAttesi(s, giorni));
            }
            a.mostraScheda(4);
            QTRY_COMPARE(a.findChild<QTableView*>(QStringLiteral("registro"))->model()->rowCount(),
                         static_cast<int>(giorni.size()));
        }
        // The teams ordered apart, so that each window's figures are its own.
        QVERIFY(l.finestra->quadro().giorni(0).back().siti[0].ordinati !=
                l.finestra->quadro().giorni(1).back().siti[0].ordinati);
        // Live: the day played next shows in the chart on the tab shown.
        TAndamento& a = l.finestra->andamento().finestra();
        a.mostraScheda(2);
        l.giocatori[1]->giocaFinoAl(9, QStringLiteral("11"));
        QTRY_COMPARE_WITH_TIMEOUT(
            a.graficoMostrato()->punti(QStringLiteral("Ordine del magazzino")).value_or(QList<QPointF>{}).size(), 9,
            20000);
    }

    // The window's type grows with it, from a projector's 16 pixels; at
    // each size every table fits without a horizontal scroll bar, and a name
    // cut by its column is whole in its tooltip.
    void leTabelleStannoNellaFinestra_data() {
        QTest::addColumn<QSize>("dimensioni");
        QTest::addColumn<int>("pixel");
        QTest::newRow("projector") << QSize(1024, 768) << 16;
        QTest::newRow("laptop") << QSize(1280, 800) << 16;
        QTest::newRow("full HD") << QSize(1920, 1080) << 22;
    }
    void leTabelleStannoNellaFinestra() {
        QFETCH(QSize, dimensioni);
        QFETCH(int, pixel);
        QStringList nomi, ordini;
        for (int i = 0; i < 6; ++i) {
            nomi << QStringLiteral("Maria Antonietta Bianchi Rossi Verdi %1").arg(i + 1);
            ordini << QString::number(3 * i);
        }
        LezioneGiocata l(nomi, ordini, 3);
        TFinestraLezione& f = *l.finestra;
        QVERIFY(f.pixelTesto() >= 14);  // as it opens, at nine tenths of the screen
        f.resize(dimensioni);
        QCOMPARE(f.pixelTesto(), pixel);
        QCOMPARE(QFontInfo(f.findChild<TGraficoProfitti*>()->font()).pixelSize(), pixel);
        QVERIFY(f.findChild<TInsegnaLezione*>()->pixelIndirizzo() >= 2 * pixel);
        for (int i = 0; i < l.schede()->count(); ++i) {
            l.schede()->setCurrentIndex(i);
            QApplication::processEvents();
            tabelleDentro(f);
        }
        auto* squadre = f.findChild<QTableView*>(QStringLiteral("squadre"));
        const QModelIndex nome = squadre->model()->index(0, TModelloSquadre::Giocatori);
        QCOMPARE(nome.data(Qt::ToolTipRole).toString(), nomi[0]);
        if (dimensioni.width() == 1024)  // cut on the projector: the tooltip is what tells it whole
            QVERIFY(squadre->fontMetrics().horizontalAdvance(nomi[0]) >
                    squadre->columnWidth(TModelloSquadre::Giocatori));
    }

    // A day that has waited a minute for its players stands out, in colour
    // and with a mark; a day that waits for nobody, or not long, does not.
    void lAttesaInRilievo_data() {
        QTest::addColumn<qint64>("secondi");
        QTest::addColumn<bool>("giocatori");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("rilievo");
        QTest::newRow("not a minute yet") << qint64{59} << true << QStringLiteral("0:59") << false;
        QTest::newRow("a minute") << qint64{60} << true << QStringLiteral("1:00 !") << true;
        QTest::newRow("waiting for the teacher") << qint64{600} << false << QStringLiteral("10:00") << false;
        QTest::newRow("not waiting") << qint64{-1} << true << QStringLiteral("-") << false;
    }
    void lAttesaInRilievo() {
        QFETCH(qint64, secondi);
        QFETCH(bool, giocatori);
        QFETCH(QString, testo);
        QFETCH(bool, rilievo);
        TModelloSquadre modello;
        TRigaSquadra riga;
        riga.attesa = "Anna (M)";
        riga.attendeGiocatori = giocatori;
        modello.mostra({riga});
        modello.mostraAttese({secondi});
        QCOMPARE(modello.index(0, TModelloSquadre::Attesa).data().toString(), testo);
        for (int c : {TModelloSquadre::Attesa, TModelloSquadre::InAttesaDi})
            QCOMPARE(modello.index(0, c).data(Qt::BackgroundRole).isValid(), rilievo);
        QVERIFY(!modello.index(0, TModelloSquadre::Profitto).data(Qt::BackgroundRole).isValid());
    }

    // Every team's profit in a colour of its own, none the palette's yellow,
    // each line named at its end in the window's type.
    void iProfittiInColoriDistintiENominati() {
        QStringList nomi, ordini;
        for (int i = 0; i < 6; ++i) {
            nomi << QStringLiteral("Studente %1").arg(i + 1);
            ordini << QString::number(4 * i);
        }
        LezioneGiocata l(nomi, ordini, 4);
        auto* grafico = l.finestra->findChild<TGraficoProfitti*>();
        QTRY_VERIFY(grafico->linea(5) && grafico->linea(5)->punti.size() == 4);
        QSet<QRgb> colori;
        for (std::size_t s = 0; s < 6; ++s) {
            const QColor c = grafico->linea(s)->colore;
            QVERIFY(std::find(tavolozza::squadre.begin(), tavolozza::squadre.end(), c) != tavolozza::squadre.end());
            QVERIFY(c != QColor(0xF0E442));
            colori << c.rgb();
        }
        QCOMPARE(colori.size(), 6);
        QVERIFY(QFontInfo(grafico->font()).pixelSize() >= 14);
        TFoglioDiProva foglio;
        const std::vector<QStringList> pagine = foglio.stampa(
            {QStringLiteral("Prova"), {}},
            pagineFisse({[&](QPainter& p, const QRectF& r) { grafico->disegna(p, r, grafico->font()); }}));
        const QString testi = testoDellaPagina(pagine.front());
        for (int s = 1; s <= 6; ++s) {
            QVERIFY2(testi.contains(QStringLiteral("Squadra %1").arg(s)) ||
                         testi.contains(QRegularExpression(QStringLiteral("Squadre [0-9, ]*\\b%1\\b").arg(s))),
                     qPrintable(testi));
        }
    }

    // F11 shows one thing at a time full screen, in large type; the arrows
    // go through every view, Escape closes it; a chart's "Schermo intero"
    // opens it on that chart.
    void laPresentazioneUnaCosaAllaVolta() {
        LezioneGiocata l({QStringLiteral("Anna"), QStringLiteral("Bruno")}, {QStringLiteral("5"), QStringLiteral("9")},
                         3);
        QTRY_COMPARE(QApplication::activeWindow(), l.finestra);
        QTest::keyClick(l.finestra, Qt::Key_F11);
        TPresentazioneLezione* p = l.finestra->presentazione();
        QVERIFY(p);
        QTRY_VERIFY(p->isVisible() && p->isFullScreen());
        QCOMPARE(p->geometry().size(), QSize(1024, 768));
        QCOMPARE(p->vista(), VistaPresentazione::Squadre);
        QTRY_COMPARE(QApplication::activeWindow(), p);
        QStringList titoli;
        for (int i = 0; i < 5; ++i) {
            titoli << p->titolo();
            QTest::keyClick(p, Qt::Key_Right);
        }
        QCOMPARE(QSet<QString>(titoli.begin(), titoli.end()).size(), 5);
        QCOMPARE(p->vista(), VistaPresentazione::Squadre);  // round to where it began
        QVERIFY(QFontInfo(p->squadre().font()).pixelSize() >= 27);
        QVERIFY(p->insegna().pixelCodice() >= 80);
        QTest::keyClick(p, Qt::Key_Escape);
        QTRY_VERIFY(!p->isVisible());

        l.schede()->setCurrentWidget(l.finestra->findChild<TSchedaClasse*>());
        QTest::mouseClick(pulsante(l.finestra->findChild<TSchedaClasse*>(), QStringLiteral("Schermo intero")),
                          Qt::LeftButton);
        QTRY_VERIFY(p->isVisible());
        QCOMPARE(p->vista(), VistaPresentazione::Classe);
        QCOMPARE(p->classe().linee(1)->size(), std::size_t{3});
        p->close();
    }

    // The whole class's orders along the chain, a plot per team on shared
    // axes, each shop's orders on demand, the bullwhip ratio explained; and
    // the lesson's report: a cover and a page per team, each page with its
    // header and number.
    void ilDebriefingDellaClasseEIlResoconto() {
        LezioneGiocata l({QStringLiteral("Anna"), QStringLiteral("Bruno"), QStringLiteral("Carla")},
                         {QStringLiteral("2"), QStringLiteral("7"), QStringLiteral("15")}, 6);
        auto* scheda = l.finestra->findChild<TSchedaClasse*>();
        l.schede()->setCurrentWidget(scheda);
        TGraficoClasse& classe = scheda->grafico();
        QTRY_VERIFY(classe.linee(2) && classe.linee(2)->front().punti.size() == 6);
        double massimo = 0;
        for (std::size_t s = 0; s < 3; ++s) {
            const std::vector<TGiornoRegistro>& giorni = l.finestra->quadro().giorni(s);
            const std::vector<TLinea>& linee = *classe.linee(s);
            QCOMPARE(linee.size(), std::size_t{3});
            QCOMPARE(linee.back().nome, QStringLiteral("Ordine del magazzino"));
            for (std::size_t d = 0; d < giorni.size(); ++d) {
                const TSitoGiorno* siti = giorni[d].siti.data();
                QCOMPARE(linee.front().punti[static_cast<qsizetype>(d)].y(),
                         double(*siti[1].domanda + *siti[2].domanda + *siti[3].domanda));
                QCOMPARE(linee.back().punti[static_cast<qsizetype>(d)].y(), double(*siti[0].ordinati));
            }
            for (const TLinea& linea : linee) {
                for (const QPointF& punto : linea.punti) massimo = std::max(massimo, punto.y());
            }
        }
        QVERIFY(classe.assi().massimo >= massimo);  // one scale for every team
        QVERIFY(classe.assi().giorni >= 6);
        scheda->negozi().click();
        QCOMPARE(classe.linee(0)->size(), std::size_t{5});
        QCOMPARE((*classe.linee(0))[1].nome, QStringLiteral("Ordine del negozio 1"));
        QCOMPARE((*classe.linee(0))[1].punti.back().y(),
                 double(*l.finestra->quadro().giorni(0).back().siti[1].ordinati));
        bool spiegato = false;
        for (QLabel* e : scheda->findChildren<QLabel*>())
            spiegato = spiegato || e->text().contains(QStringLiteral("varianza"));
        QVERIFY(spiegato);
        QVERIFY(l.finestra->findChild<QTableView*>(QStringLiteral("squadre"))
                    ->model()
                    ->headerData(TModelloSquadre::Frusta, Qt::Horizontal, Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("È 0 quando")));

        const TLezione& lezione = l.finestra->aula().lezione();
        TFoglioDiProva foglio;
        const std::vector<QStringList> pagine =
            foglio.stampa(intestazioneLezione(lezione), resocontoLezione(lezione, l.finestra->quadro()));
        QCOMPARE(pagine.size(), std::size_t{4});
        const QString codice = QString::fromStdString(lezione.impostazioni().codice);
        for (std::size_t i = 0; i < pagine.size(); ++i) {
            const QString testo = testoDellaPagina(pagine[i]);
            QVERIFY2(testo.contains(QStringLiteral("Lezione %1 · Esercizio ES-").arg(codice)), qPrintable(testo));
            QVERIFY(testo.contains(testoNumeroPagina(static_cast<int>(i) + 1, 4)));
        }
        QVERIFY(testoDellaPagina(pagine[0]).contains(QStringLiteral("Classifica")));
        for (const QString& nome : {QStringLiteral("Anna"), QStringLiteral("Bruno"), QStringLiteral("Carla")}) {
            QVERIFY(testoDellaPagina(pagine[0]).contains(nome));
            QCOMPARE(std::count_if(pagine.begin() + 1, pagine.end(),
                                   [&](const QStringList& p) { return testoDellaPagina(p).contains(nome); }),
                     1);
        }

        // From the menu: the preview of those pages, and a PDF file.
        int viste = 0;
        quandoAperta([](QWidget* w) { return qobject_cast<QPrintPreviewDialog*>(w) != nullptr; },
                     [&](QWidget* w) {
                         viste = w->findChild<QPrintPreviewWidget*>()->pageCount();
                         static_cast<QDialog*>(w)->reject();
                     });
        azione(l.finestra, QStringLiteral("Stampa lezione..."))->trigger();
        QCOMPARE(viste, 4);
        const QString pdf = l.cartella.filePath(QStringLiteral("resoconto.pdf"));
        quandoCEUnDialogo(pdf);
        QString detto;
        quandoCEUnMessaggio(&detto);
        azione(l.finestra, QStringLiteral("Esporta PDF..."))->trigger();
        QTRY_VERIFY(detto.contains(QStringLiteral("resoconto.pdf")));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(4) == "%PDF");
    }
};

}  // namespace sim

QTEST_MAIN(sim::ProvaProiettore)
#include "ProiettoreTest.moc"
