// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's commands from standard input, one a line: inizia, pausa,
// riprendi, giorno, stato, fine. Answers and refusals go to standard output.

#include <QObject>
#include <QSocketNotifier>
#include <string>

#include "Aula.h"

namespace sim {

class TTerminale : public QObject {
    Q_OBJECT

public:
    TTerminale(TAula& aula, QObject* genitore = nullptr);

    /// The teams as CSV: team, players, day, profit, waiting.
    static std::string stato(const TAula& aula);

signals:
    /// The lesson has ended and its files are written.
    void finita();

private:
    void leggi();
    void esegui(const std::string& riga);

    TAula& aula_;
    QSocketNotifier notifica_;
    std::string resto_;
};

}  // namespace sim
