// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// simulazione-aula: hosts a lesson without windows, for a lab server, a
// teacher who prefers a terminal, and the tests.

#include <QCoreApplication>
#include <QTimer>
#include <exception>
#include <iostream>

#include "Aula.h"
#include "Indirizzo.h"
#include "Opzioni.h"
#include "Terminale.h"
#include "app/FileEsercizio.h"
#include "app/lezione/ArchivioLezione.h"

namespace {

sim::TImpostazioniLezione impostazioni(const sim::TOpzioniAula& o) {
    sim::TImpostazioniLezione i;
    i.esercizio = sim::apriFileEsercizio(o.esercizio.toStdString());
    i.dimensioneSquadra = o.dimensioneSquadra;
    i.vista = o.vista;
    i.ritmo = o.ritmo;
    i.timer = o.timer;
    i.posti = o.posti;
    return i;
}

int esegui(QCoreApplication& app, const sim::TOpzioniAula& o) {
    sim::TAula aula(o.cartella, impostazioni(o), {.connessioni = o.connessioniPerIndirizzo});
    if (aula.lezione().fase() == sim::FaseLezione::Finita) {
        sim::salvaLezione(aula.lezione(), o.cartella.toStdString());  // ended before: written again
        return 0;
    }
    const quint16 porta = aula.ascolta(o.indirizzo, o.porta);
    if (porta == 0) {
        std::cerr << "simulazione-aula: impossibile ascoltare sulla porta " << o.porta << "\n";
        return 1;
    }
    std::cout << "aula " << sim::indirizzoDellAula(o.indirizzo, porta).toStdString() << " codice "
              << aula.lezione().impostazioni().codice << std::endl;
    sim::TTerminale terminale(aula);
    QObject::connect(&terminale, &sim::TTerminale::finita, &app, [&app] {
        // The closing frames go out before the program ends.
        QTimer::singleShot(200, &app, &QCoreApplication::quit);
    });
    return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList argomenti = app.arguments();
    // Counts only as the sole argument; next to others it is left to leggiOpzioniAula, which does
    // not know it as an option.
    if (argomenti.size() == 2 && argomenti[1] == "--version") {
        std::cout << "simulazione-aula " SIM_VERSIONE "\n";
        return 0;
    }
    if (argomenti.size() == 2 && argomenti[1] == "--help") {
        std::cout << sim::usoAula;
        return 0;
    }
    const auto opzioni = sim::leggiOpzioniAula(app.arguments());
    // get_if gives null when the variant holds the options, so this branch runs only on an error.
    if (const QString* errore = std::get_if<QString>(&opzioni)) {
        std::cerr << "simulazione-aula: " << errore->toStdString() << "\n" << sim::usoAula;
        return 2;
    }
    // The settings, the exercise file and the lesson are all built inside esegui, so an exception
    // from them ends as a message here.
    try {
        return esegui(app, std::get<sim::TOpzioniAula>(opzioni));
    } catch (const std::exception& e) {
        std::cerr << "simulazione-aula: " << e.what() << "\n";
        return 1;
    }
}
