// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TCarico: a whole lesson played against simulazione-aula over loopback, on
// one event loop. It starts the host with the test exercise lengthened to
// the days wanted and a seat for every player, joins the players fifty at a
// time, each from an address of its own on 127.0.0.0/8 (the host caps what
// one address may take), starts the lesson, waits for every team's run to
// end and ends the lesson. It measures the host (CPU time while the teams
// play, peak memory) and the players' delays.

#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QString>
#include <QUrl>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "GiocatoreCarico.h"
#include "SquadraCarico.h"

namespace sim {

/// Where the players connect from.
enum class ProvenienzaCarico : std::uint8_t {
    Molti,  ///< each from an address of its own, as a class's devices
    Uno,    ///< all from 127.0.0.1, as for a host without caps per address
};

struct TOpzioniCarico {
    QString programma;  ///< simulazione-aula
    int giocatori = 1000;
    int giorni = 200;
    QString dove;  ///< where the scratch folder goes; empty: the system's
    ProvenienzaCarico provenienza = ProvenienzaCarico::Molti;
};

struct TRisultatoCarico {
    std::vector<double> ritardi;  ///< seconds, one a team-day
    std::size_t squadre = 0;
    double entrata = 0;  ///< seconds the players took to join
    double gioco = 0;    ///< seconds from the start to the last team's end
    double cpu = 0;      ///< the host's CPU seconds meanwhile
    double picco = 0;    ///< the host's peak resident memory, MB
    long frenati = 0;    ///< frames that waited for the window
};

class TCarico {
public:
    /// The players that have an address each: 127.0.(i / 200 + 1).(i % 200 + 2) for player i.
    static constexpr int indirizziDiversi = 255 * 200;

    /// The lesson goes in `cartella`: the exercise and the host's folder.
    TCarico(const TOpzioniCarico& opzioni, const QDir& cartella);
    ~TCarico();
    TCarico(const TCarico&) = delete;
    TCarico& operator=(const TCarico&) = delete;

    /// Plays the lesson; throws std::runtime_error on a protocol fault (an
    /// error, a lost socket, a day out of order, a host that fails).
    TRisultatoCarico esegui();

    // What the players share.
    int giorni() const { return opzioni_.giorni; }
    bool chiusa() const { return chiusa_; }
    TSquadraCarico& squadra(int numero) { return squadre_[numero]; }
    std::vector<double>& ritardi() { return ritardi_; }
    void frenato() { ++frenati_; }
    void entrato() { conta(entrati_); }
    void finito() { conta(finiti_); }
    void chiuso() { conta(chiusi_); }
    /// The first fault ends the lesson.
    void guasto(const QString& perche);

private:
    /// Writes the exercise lengthened to the days wanted; its path.
    QString esercizio() const;
    void avviaAula();
    /// Whether the host takes --posti: one from before the cap on seats does not, and its usage says so.
    bool prendePosti() const;
    /// How the host ended.
    QString uscita() const;
    /// The URL of the lesson's WebSocket and the lesson's code.
    std::pair<QUrl, QString> primaRiga();
    void entrano(const QUrl& url, const QString& codice);
    void comanda(const char* riga);
    void conta(std::size_t& contatore);
    /// Runs the event loop until `fatto`; after `millisecondi`, if given, a
    /// fault that says `scaduto`.
    void aspetta(const std::function<bool()>& fatto, int millisecondi = 0, const QString& scaduto = {});

    TOpzioniCarico opzioni_;
    QDir cartella_;
    QEventLoop ciclo_;
    QProcess aula_;
    QString guasto_;
    bool chiusa_ = false;
    std::size_t entrati_ = 0;
    std::size_t finiti_ = 0;
    std::size_t chiusi_ = 0;
    long frenati_ = 0;
    std::map<int, TSquadraCarico> squadre_;
    std::vector<double> ritardi_;
    // Last: closing, their sockets still report to what is above.
    std::vector<std::unique_ptr<TGiocatoreCarico>> giocatori_;
};

}  // namespace sim
