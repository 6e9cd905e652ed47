// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lesson's log for the teacher: a line, with its time, when a player
// joins, moves to another team, closes its page, is absent (the advisor
// plays its roles), comes back, or leaves the lesson. It tells what changed
// since it last looked; what the lesson was when it first looked, it takes
// as it is.

#include <QPlainTextEdit>
#include <cstddef>
#include <vector>

#include "aula/MotoreLezione.h"

namespace sim {

class TAula;

class TDiarioLezione : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TDiarioLezione(QWidget* genitore = nullptr);

    /// Writes a line for each change of the players since the last call.
    void osserva(const TAula& aula);

private:
    /// A player as last seen.
    struct TVisto {
        bool attivo = false;
        std::size_t squadra = 0;
        Presenza presenza = Presenza::Collegato;
    };

    void scrivi(const QString& riga);
    /// What became of the player since it was last seen; empty: nothing to tell.
    static QString novita(const QString& nome, const TVisto& prima, const TVisto& ora);

    std::vector<TVisto> visti_;
    bool primaVolta_ = true;
};

}  // namespace sim
