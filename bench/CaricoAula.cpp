// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// carico_aula: load on the lesson host, simulated players in teams of four.
//
// Starts simulazione-aula on 127.0.0.1 with a scratch folder, the test
// exercise lengthened to --giorni days and a seat for every player,
// connects --giocatori players, each from an address of its own on loopback
// (--indirizzi uno: all from 127.0.0.1, for a host without caps per
// address), starts the lesson, and has every player order for its field as
// soon as its state asks for it (at most two frames in 200 ms, half the
// host's limit), until every team's run has ended. Reports, per team-day,
// the time from the team's last order sent to the moment every player of
// the team holds the next day's state (p50, p95, p99, max), the host's peak
// memory, its CPU time per team-day and the wall time. The players share
// one thread and one event loop, so that they take little of the machine
// that the host runs on.
//
// Exit status 1 on a protocol fault (an error, a lost socket, a day out of
// order, a host that fails), never on timing: the goals are reported only.

#include <sys/resource.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <numeric>
#include <stdexcept>
#include <variant>

#include "Carico.h"

namespace {

using sim::TOpzioniCarico;
using sim::TRisultatoCarico;

const char* const uso =
    "Uso: carico_aula --programma SIMULAZIONE-AULA [--giocatori N] [--giorni N] [--dove CARTELLA]\n"
    "                 [--indirizzi molti|uno]\n";
const char* const obiettivi = "obiettivi: p95 < 50 ms, p99 < 100 ms, memoria di picco < 300 MB";

bool intero(const QString& testo, int& valore) {
    bool ok = false;
    valore = testo.toInt(&ok);
    return ok;
}

bool provenienza(const QString& testo, sim::ProvenienzaCarico& valore) {
    valore = testo == "uno" ? sim::ProvenienzaCarico::Uno : sim::ProvenienzaCarico::Molti;
    return testo == "uno" || testo == "molti";
}

std::variant<TOpzioniCarico, QString> leggiOpzioni(const QStringList& argomenti) {
    TOpzioniCarico o;
    for (qsizetype i = 1; i < argomenti.size(); i += 2) {
        const QString& a = argomenti[i];
        if (i + 1 == argomenti.size()) return a + " vuole un valore";
        const QString& v = argomenti[i + 1];
        const bool ok = a == "--programma"   ? (o.programma = v, true)
                        : a == "--dove"      ? (o.dove = v, true)
                        : a == "--giocatori" ? intero(v, o.giocatori)
                        : a == "--giorni"    ? intero(v, o.giorni)
                        : a == "--indirizzi" ? provenienza(v, o.provenienza)
                                             : false;
        if (!ok) return "argomento non valido: " + a + " " + v;
    }
    if (o.programma.isEmpty()) return "manca --programma";
    return o;
}

/// Two sockets a player, one at each end; the host inherits the limit.
void alzaLimiteFile(int giocatori) {
    rlimit l{};
    if (::getrlimit(RLIMIT_NOFILE, &l) != 0) return;
    l.rlim_cur = std::max<rlim_t>(l.rlim_cur, std::min<rlim_t>(l.rlim_max, 4 * static_cast<rlim_t>(giocatori) + 256));
    ::setrlimit(RLIMIT_NOFILE, &l);
}

/// The type of the file system that holds the path.
QString fileSystem(const QString& percorso) {
    QFile mounts("/proc/self/mounts");
    QString migliore, tipo = "?";
    if (!mounts.open(QIODevice::ReadOnly)) return tipo;
    for (const QByteArray& riga : mounts.readAll().split('\n')) {
        const QList<QByteArray> campi = riga.split(' ');
        if (campi.size() < 3) continue;
        const QString punto = QString::fromUtf8(campi[1]);
        QString radice = punto;
        while (radice.endsWith('/')) radice.chop(1);
        if ((percorso == punto || percorso.startsWith(radice + '/')) && punto.size() > migliore.size())
            migliore = punto, tipo = QString::fromUtf8(campi[2]);
    }
    return tipo;
}

/// Nearest rank, of values sorted.
double percentile(const std::vector<double>& ordinati, double p) {
    const auto rango = static_cast<std::ptrdiff_t>(std::ceil(p / 100 * static_cast<double>(ordinati.size()))) - 1;
    return ordinati[static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, rango))];
}

void controllaFile(const QDir& cartella, std::size_t squadre) {
    const QDir lezione(cartella.filePath("lezione"));
    const auto corse = static_cast<std::size_t>(lezione.entryList({"*.simcorsa"}, QDir::Files).size());
    if (corse != squadre || !lezione.exists("risultati.csv"))
        throw std::runtime_error("salvate " + std::to_string(corse) + " corse di " + std::to_string(squadre) +
                                 " squadre, o manca risultati.csv");
}

void rapporto(const TOpzioniCarico& o, const QDir& cartella, TRisultatoCarico r) {
    const auto giorniSquadra = r.squadre * static_cast<std::size_t>(o.giorni);
    std::printf("giocatori %d (%s), squadre %zu, giorni %d, cartella su %s\n", o.giocatori,
                o.provenienza == sim::ProvenienzaCarico::Uno ? "tutti da 127.0.0.1" : "un indirizzo ciascuno",
                r.squadre, o.giorni, qPrintable(fileSystem(QFileInfo(cartella.path()).canonicalFilePath())));
    if (r.ritardi.size() != giorniSquadra)
        throw std::runtime_error("misurati " + std::to_string(r.ritardi.size()) + " giorni di squadra su " +
                                 std::to_string(giorniSquadra));
    std::vector<double>& ms = r.ritardi;
    for (double& x : ms) x *= 1000;
    std::sort(ms.begin(), ms.end());
    std::printf("ritardo per giorno di squadra, ms: p50 %.1f  p95 %.1f  p99 %.1f  max %.1f  (media %.1f)\n",
                percentile(ms, 50), percentile(ms, 95), percentile(ms, 99), ms.back(),
                std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size()));
    std::printf("memoria di picco dell'aula: %.1f MB\n", r.picco);
    const auto n = static_cast<double>(giorniSquadra);
    std::printf("CPU dell'aula: %.2f s, %.0f us per giorno di squadra\n", r.cpu, 1e6 * r.cpu / n);
    std::printf("tempo: entrata %.1f s, gioco %.1f s; %.0f giorni di squadra al secondo; invii frenati %ld\n",
                r.entrata, r.gioco, n / r.gioco, r.frenati);
    std::printf("%s\n", obiettivi);
}

int esegui(const TOpzioniCarico& o) {
    alzaLimiteFile(o.giocatori);
    const QString dove = o.dove.isEmpty() ? QDir::tempPath() : o.dove;
    QTemporaryDir scratch(QDir(dove).filePath("carico-aula-XXXXXX"));
    if (!scratch.isValid()) throw std::runtime_error(dove.toStdString() + ": " + scratch.errorString().toStdString());
    const QDir cartella(scratch.path());
    TRisultatoCarico r;
    {
        sim::TCarico carico(o, cartella);
        r = carico.esegui();
    }
    controllaFile(cartella, r.squadre);
    rapporto(o, cartella, std::move(r));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const auto opzioni = leggiOpzioni(app.arguments());
    if (const QString* errore = std::get_if<QString>(&opzioni)) {
        std::cerr << "carico_aula: " << errore->toStdString() << "\n" << uso;
        return 2;
    }
    const TOpzioniCarico& o = std::get<TOpzioniCarico>(opzioni);
    if (o.giocatori < 1 || o.giorni < 1) {
        std::cerr << "--giocatori e --giorni: almeno 1\n";
        return 1;
    }
    if (o.provenienza == sim::ProvenienzaCarico::Molti && o.giocatori > sim::TCarico::indirizziDiversi) {
        std::cerr << "--giocatori: al più " << sim::TCarico::indirizziDiversi << " da indirizzi diversi\n";
        return 1;
    }
    try {
        return esegui(o);
    } catch (const std::exception& e) {
        std::cout << std::flush;
        std::cerr << "carico_aula: " << e.what() << "\n";
        return 1;
    }
}
