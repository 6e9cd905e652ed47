// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's commands from standard input, one a line: inizia, pausa,
// riprendi, giorno, stato, giocatori, rimuovi NOME, sposta NOME SQUADRA,
// timer S, fine. Answers and refusals go to standard output, each line
// flushed at once; that saving fails, and that it works again, to standard
// error.

#include <QObject>
#include <QSocketNotifier>
#include <string>
#include <variant>

#include "Aula.h"

namespace sim {

class TTerminale : public QObject {
    Q_OBJECT

public:
    TTerminale(TAula& aula, QObject* genitore = nullptr);

    /// The teams as CSV: team, players, day, profit, waiting.
    static std::string stato(const TAula& aula);
    /// The players in the lesson as CSV: name, team, roles, presence, last order.
    static std::string giocatori(const TAula& aula);

signals:
    /// The lesson has ended and its files are written.
    void finita();

private:
    void leggi();
    void esegui(const std::string& riga);
    /// The operation a command with an argument asks for, or why it cannot be one.
    std::variant<TOperazioneLezione, std::string> conArgomento(const std::string& comando,
                                                               const std::string& argomento) const;
    void salvataggio();

    TAula& aula_;
    QSocketNotifier notifica_;
    std::string resto_;
};

}  // namespace sim
