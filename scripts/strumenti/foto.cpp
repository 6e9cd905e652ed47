// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Takes pictures of the windows: the parameters window at start-up, the
// main window with the defaults confirmed, after a few played days and
// after a whole automatic run, the progress window's tabs after that run
// and what hovering one of its charts shows, the comparison with the
// advisor, the guide, "Informazioni" and the exercise's, the parameters
// window in view mode with the hidden mode on, the error box, the File menu,
// the box of "Salva esercizio", a class's results, the recovery window, the
// error box of a run file that is not one, the question before days not
// saved are lost, and the runs a crash left, as the next start offers them.
// Usage: foto FOLDER

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

#include "Modale.h"
#include "Scatti.h"
#include "app/FileCorsa.h"
#include "model/analisi/FormatoCorsa.h"
#include "ui/Programma.h"

using namespace sim;
using prova::quandoAperta;
using namespace scatti;

namespace {

void clicca(QWidget* padre, const char* nome) {
    QTest::mouseClick(padre->findChild<QPushButton*>(QLatin1String(nome)), Qt::LeftButton);
}

void scrivi(QWidget* padre, const char* nome, const char* testo) {
    auto* campo = padre->findChild<QLineEdit*>(QLatin1String(nome));
    campo->setFocus();
    campo->selectAll();
    QTest::keyClicks(campo, QLatin1String(testo));
}

/// Takes the picture of the next "save the days first?" box, unless
/// `nome` is null, and answers it.
void rispondi(const char* nome, const char* risposta) {
    quandoAperta([](QWidget* w) { return w->windowTitle() == QLatin1String("Giorni non salvati"); },
                 [=](QWidget* w) {
                     if (nome) salva(w, nome);
                     for (QAbstractButton* b : static_cast<QMessageBox*>(w)->buttons()) {
                         if (b->text() == QLatin1String(risposta)) b->click();
                     }
                 });
}

/// A run's copy as a program that crashed leaves it.
void scriviCopiaLasciata(const QString& cartella, const TCorsa& corsa) {
    QFile f(QDir(cartella).filePath(QStringLiteral("corsa-20261216-103000-0000000001-000001.simcorsa")));
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray::fromStdString(scriviCorsaAperta(corsa.giornale())));
}

/// A student's run of the exercise, `ordine` for every shop each `ogni`
/// days, saved in the folder as `nome`.
void consegna(const QString& cartella, const char* nome, const TEsercizio& esercizio, int giorni, const char* ordine,
              int ogni) {
    TCorsa corsa;
    TNessunaFinestra finestre;
    impostaEsercizio(corsa.sim, esercizio);
    corsa.nuova();
    corsa.conferma();
    for (int g = 0; g < giorni; ++g) {
        if (g % ogni == 0) corsa.sim.stato.ordine_N1 = corsa.sim.stato.ordine_N2 = corsa.sim.stato.ordine_N3 = ordine;
        corsa.passo(finestre);
    }
    salvaFileCorsa(QDir(cartella).filePath(QLatin1String(nome)).toStdString(), corsa.giornale());
}

/// A class's hand-ins: runs of one exercise, one of them twice, one short,
/// one of another exercise, one edited by hand and a file that is no run.
void consegne(const QString& cartella) {
    TEsercizio esercizio;
    esercizio.parametri.durata = "30";
    esercizio.seme = 4242;
    consegna(cartella, "Bianchi.simcorsa", esercizio, 30, "9", 4);
    consegna(cartella, "Esposito.simcorsa", esercizio, 30, "14", 5);
    consegna(cartella, "Rossi.simcorsa", esercizio, 30, "20", 3);
    consegna(cartella, "Rossi (copia).simcorsa", esercizio, 30, "20", 3);
    consegna(cartella, "Verdi.simcorsa", esercizio, 21, "12", 2);
    consegna(cartella, "Gallo.simcorsa", esercizio, 30, "6", 2);
    QFile gallo(QDir(cartella).filePath(QStringLiteral("Gallo.simcorsa")));
    gallo.open(QIODevice::ReadWrite);
    QByteArray testo = gallo.readAll();
    testo.insert(testo.indexOf("Profitto=\"", testo.indexOf("giorno=\"12\"")) + 10, '1');
    gallo.seek(0);
    gallo.write(testo);
    gallo.close();
    TEsercizio altro = esercizio;
    altro.seme = 7;
    consegna(cartella, "Neri.simcorsa", altro, 30, "9", 4);
    QFile diario(QDir(cartella).filePath(QStringLiteral("compiti.simcorsa")));
    diario.open(QIODevice::WriteOnly);
    diario.write("Caro diario,\n");
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication applicazione(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: foto FOLDER\n");
        return 2;
    }
    cartella = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(cartella);
    preparaAspetto();

    TCorsa corsa;
    TSimulazione& simulazione = corsa.sim;
    simulazione.generatore.Seme = 7;
    QTemporaryDir copie;
    TProgramma p(corsa, QStringLiteral("Simulazione"), copie.path());

    bool confermata = false;
    quandoAperta(&p.dati, [&](QWidget* dati) {
        salva(dati, "dati-avvio");
        for (int i = 0; i < 11; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M);  // the hidden mode
        clicca(dati, "conferma");
        confermata = true;
    });
    p.avvia();
    if (!attendi([&] { return confermata && !p.dati.isVisible() && p.menu.isActiveWindow(); })) return 1;
    salva(&p.menu, "menu-confermato");

    scrivi(&p.menu, "ordine_M", "218");
    scrivi(&p.menu, "ordine_N1", "14");
    scrivi(&p.menu, "ordine_N3", "10");
    for (int giorno = 0; giorno < 3; ++giorno) clicca(&p.menu, "calcolo");
    scrivi(&p.menu, "ordine_N2", "12");
    clicca(&p.menu, "calcolo");
    salva(&p.menu, "menu-giorno-4");

    quandoAperta(&p.dati, [&](QWidget* dati) {
        salva(dati, "dati-vista");
        dati->close();
    });
    clicca(&p.menu, "VediDati");

    scrivi(&p.menu, "ordine_N1", "1,5");
    quandoAperta([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
                 [](QWidget* box) {
                     salva(box, "errore");
                     box->close();
                 });
    clicca(&p.menu, "calcolo");

    // A whole run with the advisor's orders: large amounts, from the first
    // digit. "Nuova" asks first about the days not saved.
    scrivi(&p.menu, "ordine_N1", "0");
    quandoAperta(&p.dati, [](QWidget* dati) { clicca(dati, "conferma"); });
    rispondi("domanda-salvare", "Non salvare");
    clicca(&p.menu, "Nuova");
    p.dati.mostraIndicatore(true);
    // The progress window open all along: each chart, the indicators and
    // the ledger after the whole run, and what hovering a day shows.
    attiva(&p.menu, "&Andamento");
    p.andamento.resize(1280, 800);  // a laptop's screen
    auto* calcolo = p.menu.findChild<QPushButton*>(QStringLiteral("calcolo"));
    calcolo->setFocus();
    QTest::keyClick(calcolo, Qt::Key_A);
    salva(&p.menu, "menu-giorno-200");
    const char* schede[] = {"andamento-scorte", "andamento-domanda", "andamento-ordini", "andamento-denaro",
                            "andamento-registro"};
    for (int i = 0; i < 5; ++i) {
        p.andamento.mostraScheda(i);
        salva(&p.andamento, schede[i]);
    }
    // A month only, a day marked as the keys mark it.
    p.andamento.mostraScheda(0);
    TGrafico* scorte = p.andamento.graficoMostrato();
    scorte->mostraGiorni(TGiorni{50, 80});
    scorte->segnaGiorno(65);
    salva(&p.andamento, "andamento-giorni");
    scorte->segnaGiorno(std::nullopt);
    scorte->mostraGiorni(std::nullopt);
    p.andamento.mostraScheda(3);
    TPiano* denaro = p.andamento.graficoMostrato()->piani()[0];
    const QRectF area = denaro->chart()->plotArea();
    const QPoint centro = denaro->mapFromScene(denaro->chart()->mapToScene(area.center()));
    QTest::mouseMove(p.andamento.windowHandle(), denaro->viewport()->mapTo(&p.andamento, centro));
    QWidget* suggerimento = nullptr;
    attendi([&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->inherits("QTipLabel") && w->isVisible()) suggerimento = w;
        }
        return suggerimento != nullptr;
    });
    if (suggerimento) salva(suggerimento, "andamento-suggerimento");
    QTest::mouseMove(p.andamento.windowHandle(), QPoint(1, 1));
    attendi([&] { return !suggerimento || !suggerimento->isVisible(); });

    p.andamento.close();

    // A student's run of 200 days, with orders of their own, beside the
    // advisor's: the figures, the stocks and the money.
    quandoAperta(&p.dati, [](QWidget* dati) { clicca(dati, "conferma"); });
    rispondi(nullptr, "Non salvare");
    clicca(&p.menu, "Nuova");
    for (int giorno = 0; giorno < 200; ++giorno) {
        scrivi(&p.menu, "ordine_M", giorno % 30 == 0 ? "300" : "0");
        for (const char* negozio : {"ordine_N1", "ordine_N2", "ordine_N3"})
            scrivi(&p.menu, negozio, giorno % 7 == 0 ? "25" : "0");
        clicca(&p.menu, "calcolo");
    }
    attiva(&p.menu, "&Confronta con il consigliere");
    salva(&p.andamento, "confronto-tabella");
    p.andamento.mostraScheda(0);
    salva(&p.andamento, "confronto-scorte");
    p.andamento.mostraScheda(3);
    salva(&p.andamento, "confronto-denaro");
    // The ledger scrolled to its last columns: the day's column stays.
    p.andamento.mostraScheda(4);
    auto* registro = p.andamento.findChild<QTableView*>(QStringLiteral("registro"));
    registro->scrollTo(
        registro->model()->index(registro->model()->rowCount() - 1, registro->model()->columnCount() - 1));
    salva(&p.andamento, "registro-a-destra");
    p.andamento.close();

    // The help: the guide, and what the program is.
    attiva(&p.menu, "&Guida");
    attendi([&] { return p.guida.isVisible(); });
    salva(&p.guida, "guida");
    p.guida.close();
    quandoAperta([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
                 [](QWidget* box) {
                     salva(box, "informazioni");
                     box->close();
                 });
    attiva(&p.menu, "&Informazioni");
    quandoAperta([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
                 [](QWidget* box) {
                     salva(box, "informazioni-esercizio");
                     box->close();
                 });
    attiva(&p.menu, "Informazioni sull'eserci&zio...");

    // What "Salva esercizio" says it saves.
    quandoAperta([](QWidget* w) { return w->objectName() == QLatin1String("presentazione"); },
                 [](QWidget* finestra) {
                     salva(finestra, "salva-esercizio");
                     static_cast<QDialog*>(finestra)->reject();
                 });
    attiva(&p.menu, "Salva esercizi&o...");

    // A class's results: the table, sorted by profit, and a row's state in words.
    QTemporaryDir classe;
    consegne(classe.path());
    p.classe.show();
    p.classe.resize(1280, 640);
    p.classe.mostra(classe.path());
    p.classe.tabella()->selectRow(4);
    salva(&p.classe, "risultati-classe");
    p.classe.tabella()->sortByColumn(4, Qt::DescendingOrder);
    p.classe.tabella()->selectRow(6);
    salva(&p.classe, "risultati-classe-profitto");
    p.classe.resize(1024, 700);
    salva(&p.classe, "risultati-classe-1024");
    p.classe.close();

    // The run files: the File menu, the recent runs, a file that is not one.
    QMenu* file = p.menu.menuBar()->findChildren<QMenu*>().constFirst();
    file->popup(p.menu.mapToGlobal(QPoint(0, p.menu.menuBar()->height())));
    attendi([&] { return file->isVisible(); });
    salva(file, "menu-file");
    file->hide();
    quandoAperta([](QWidget* w) { return w->objectName() == QLatin1String("Recupero"); },
                 [](QWidget* finestra) {
                     salva(finestra, "recupera-corsa");
                     static_cast<QDialog*>(finestra)->reject();
                 });
    attiva(&p.menu, "&Recupera corsa...");
    const QString diario = QDir(copie.path()).filePath(QStringLiteral("diario.simcorsa"));
    QFile f(diario);
    f.open(QIODevice::WriteOnly);
    f.write("Caro diario,\n");
    f.close();
    quandoAperta([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
                 [](QWidget* box) {
                     salva(box, "errore-file");
                     box->close();
                 });
    p.apriCorsa(diario);

    // The next start after a crash: the run left is offered before the
    // parameters window.
    scriviCopiaLasciata(copie.path(), corsa);
    TCorsa dopo;
    TProgramma riavvio(dopo, QStringLiteral("Simulazione"), copie.path());
    bool offerta = false;
    quandoAperta([](QWidget* w) { return w->objectName() == QLatin1String("Recupero"); },
                 [&](QWidget* finestra) {
                     salva(finestra, "recupero-all-avvio");
                     static_cast<QDialog*>(finestra)->reject();
                     offerta = true;
                 });
    quandoAperta(&riavvio.dati, [](QWidget* dati) { dati->close(); });
    riavvio.avvia();
    return attendi([&] { return offerta; }) ? 0 : 1;
}
