// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Carico.h"

#include <unistd.h>

#include <QFile>
#include <QTimer>
#include <algorithm>
#include <stdexcept>

namespace sim {

namespace {

constexpr std::size_t insieme = 50;  ///< players joining at once
constexpr int attesaAula = 60000;    ///< milliseconds the host may take to speak or to end

/// The exercise that the lesson lengthens, built into the program.
const char* const esercizioDiProva = ":/carico/prova.simesercizio";

struct TProcesso {
    double cpu = 0;    ///< seconds, user and system
    double picco = 0;  ///< peak resident memory, MB
};

// Throws when the file does not open, as happens with a /proc entry once its process is gone.
QByteArray leggi(const QString& percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(percorso.toStdString() + ": non si legge");
    return f.readAll();
}

TProcesso statoProcesso(qint64 pid) {
    TProcesso p;
    const QByteArray stat = leggi(QString("/proc/%1/stat").arg(pid));
    // After the command's name, which may hold anything: utime and stime are the 12th and 13th.
    const QList<QByteArray> campi = stat.mid(stat.lastIndexOf(')') + 1).simplified().split(' ');
    // Counted from 0 after the name, the two times are fields 11 and 12, in clock ticks: at 100
    // ticks a second, 230 + 20 ticks make 2.5 s.
    p.cpu = static_cast<double>(campi.value(11).toLongLong() + campi.value(12).toLongLong()) /
            static_cast<double>(::sysconf(_SC_CLK_TCK));
    for (const QByteArray& riga : leggi(QString("/proc/%1/status").arg(pid)).split('\n')) {
        // The kernel gives this figure in kB: "VmHWM: 20480 kB" becomes 20 MB. Without such a line
        // the peak stays 0.
        if (riga.startsWith("VmHWM:")) p.picco = riga.mid(6).simplified().split(' ').value(0).toDouble() / 1024;
    }
    return p;
}

double secondi(OrologioCarico::duration d) { return std::chrono::duration<double>(d).count(); }

/// Player `i`'s address: on 127.0.0.0/8, all of it loopback, 200 to a /24 from 127.0.1.2 on, so that
/// none is 127.0.0.1 nor ends in .0, .1 or .255.
QHostAddress indirizzoDi(std::size_t i, ProvenienzaCarico provenienza) {
    if (provenienza == ProvenienzaCarico::Uno) return QHostAddress(QHostAddress::LocalHost);
    return QHostAddress(static_cast<quint32>((127U << 24) | ((i / 200 + 1) << 8) | (i % 200 + 2)));
}

}  // namespace

// Reserves one delay per player per day, 6,000 for 200 players over 30 days, so that up to that
// number the vector does not reallocate during the run.
TCarico::TCarico(const TOpzioniCarico& opzioni, const QDir& cartella) : opzioni_(opzioni), cartella_(cartella) {
    ritardi_.reserve(static_cast<std::size_t>(opzioni.giocatori) * static_cast<std::size_t>(opzioni.giorni));
}

TCarico::~TCarico() {
    chiusa_ = true;  // what the sockets say from now on is no fault
    if (aula_.state() == QProcess::NotRunning) return;
    aula_.kill();
    aula_.waitForFinished();
}

// Runs the whole load once; the delays are moved into the result, so the object is not meant for a
// second run.
TRisultatoCarico TCarico::esegui() {
    avviaAula();
    const auto [url, codice] = primaRiga();
    for (int i = 0; i < opzioni_.giocatori; ++i)
        giocatori_.push_back(std::make_unique<TGiocatoreCarico>(static_cast<std::size_t>(i), *this));
    const auto inizio = OrologioCarico::now();
    entrano(url, codice);
    const auto entrati = OrologioCarico::now();
    // Taken after everyone has joined, so that the CPU difference covers the play alone. The peak,
    // instead, is the highest since the process began, joining included.
    const TProcesso prima = statoProcesso(aula_.processId());
    comanda("inizia\n");
    aspetta([this] { return finiti_ == giocatori_.size(); });
    const auto finiti = OrologioCarico::now();
    // Must come before "fine": /proc has these figures only while the host is alive.
    const TProcesso dopo = statoProcesso(aula_.processId());
    // Set before the command, or the host's expected exit would be reported as a fault by the
    // `finished` handler.
    chiusa_ = true;
    comanda("fine\n");
    aspetta([this] { return chiusi_ == giocatori_.size(); });
    aspetta([this] { return aula_.state() == QProcess::NotRunning; }, attesaAula, "simulazione-aula non esce");
    // With `chiusa_` set the handler no longer reports a bad exit, so it is checked here.
    if (aula_.exitStatus() != QProcess::NormalExit || aula_.exitCode() != 0)
        throw std::runtime_error(uscita().toStdString());
    return {std::move(ritardi_),
            squadre_.size(),
            secondi(entrati - inizio),
            secondi(finiti - entrati),
            dopo.cpu - prima.cpu,
            dopo.picco,
            frenati_};
}

// Keeps the first reason only, since later faults often follow from it. It does not throw, because
// it is called from Qt's handlers: it wakes the loop, and `aspetta` throws.
void TCarico::guasto(const QString& perche) {
    if (guasto_.isEmpty()) guasto_ = perche;
    ciclo_.quit();
}

QString TCarico::esercizio() const {
    QString testo = QString::fromUtf8(leggi(esercizioDiProva));
    // `replace` would silently change nothing if the text were missing, and the lesson would keep
    // its own length.
    if (!testo.contains(R"(Dati.durata="30")")) throw std::runtime_error(R"(esercizio: manca Dati.durata="30")");
    testo.replace(R"(Dati.durata="30")", QString(R"(Dati.durata="%1")").arg(opzioni_.giorni));
    const QString percorso = cartella_.filePath("carico.simesercizio");
    QFile f(percorso);
    // The flush brings out write errors still hidden by the buffer, before the host is given the
    // path.
    if (!f.open(QIODevice::WriteOnly) || f.write(testo.toUtf8()) < 0 || !f.flush())
        throw std::runtime_error(percorso.toStdString() + ": non si scrive");
    return percorso;
}

void TCarico::avviaAula() {
    QStringList argomenti{"--indirizzo", "127.0.0.1", "--porta", "0", "--squadra", "4"};
    if (prendePosti()) argomenti << "--posti" << QString::number(opzioni_.giocatori);
    aula_.setProgram(opzioni_.programma);
    aula_.setArguments(argomenti << "--cartella" << cartella_.filePath("lezione") << esercizio());
    aula_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(&aula_, &QProcess::readyReadStandardOutput, &ciclo_, &QEventLoop::quit);
    QObject::connect(&aula_, &QProcess::finished, &ciclo_, [this] {
        if (!chiusa_) guasto(uscita());
        ciclo_.quit();
    });
    QObject::connect(&aula_, &QProcess::errorOccurred, &ciclo_, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) guasto(opzioni_.programma + ": " + aula_.errorString());
    });
    aula_.start();
}

bool TCarico::prendePosti() const {
    QProcess uso;
    uso.start(opzioni_.programma, {"--help"});
    uso.waitForFinished(attesaAula);
    return uso.readAllStandardOutput().contains("--posti");
}

QString TCarico::uscita() const {
    if (aula_.exitStatus() != QProcess::NormalExit) return "simulazione-aula è stato interrotto";
    return QString("simulazione-aula è uscito con %1").arg(aula_.exitCode());
}

// Expects four words, "aula", the address, "codice" and the code, and throws on anything else.
std::pair<QUrl, QString> TCarico::primaRiga() {
    aspetta([this] { return aula_.canReadLine(); }, attesaAula, "simulazione-aula non scrive il suo indirizzo");
    const QString riga = QString::fromUtf8(aula_.readLine());
    const QStringList parole = riga.simplified().split(' ');
    if (parole.size() != 4 || parole[0] != "aula" || parole[2] != "codice")
        throw std::runtime_error("prima riga inattesa: " + riga.toStdString());
    // Drops a final slash, then takes what follows the last colon: an address ending in ":4000/"
    // gives "4000".
    const QString porta = parole[1].chopped(parole[1].endsWith('/') ? 1 : 0).section(':', -1);
    return {QUrl("ws://127.0.0.1:" + porta + "/aula"), parole[3]};
}

void TCarico::entrano(const QUrl& url, const QString& codice) {
    for (std::size_t primo = 0; primo < giocatori_.size(); primo += insieme) {
        const std::size_t ultimo = std::min(giocatori_.size(), primo + insieme);
        for (std::size_t i = primo; i < ultimo; ++i)
            giocatori_[i]->entra(url, codice, indirizzoDi(i, opzioni_.provenienza));
        aspetta([this, ultimo] { return entrati_ == ultimo; });
    }
}

void TCarico::comanda(const char* riga) { aula_.write(riga); }

// Leaving the loop makes `aspetta` look at its condition again; a counter raised without this
// could go unnoticed.
void TCarico::conta(std::size_t& contatore) {
    ++contatore;
    ciclo_.quit();
}

// Runs the event loop until `fatto` holds or a fault is recorded. The condition is tested before
// each round, so what happened before the call is not missed; every `quit` only prompts a new
// test.
void TCarico::aspetta(const std::function<bool()>& fatto, int millisecondi, const QString& scaduto) {
    QTimer scadenza;
    scadenza.setSingleShot(true);
    QObject::connect(&scadenza, &QTimer::timeout, &ciclo_, [this, &scaduto] { guasto(scaduto); });
    // With zero or less the timer never starts, and the wait has no limit.
    if (millisecondi > 0) scadenza.start(millisecondi);
    while (guasto_.isEmpty() && !fatto()) ciclo_.exec();
    // A fault wins even if the condition has come true meanwhile.
    if (!guasto_.isEmpty()) throw std::runtime_error(guasto_.toStdString());
}

}  // namespace sim
