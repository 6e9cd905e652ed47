// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A team's run in the window "Andamento della simulazione", live: every
// chart, the ledger and the indicators are the team's, on whichever tab, and
// follow its days as they are played. It opens within the screen, beside
// the lesson's window as far as the screen allows. Its exports are left
// out: the lesson's export writes the team's run file, which the program
// opens with all of them; its pages print with the lesson's header.

#include <QObject>
#include <cstddef>
#include <optional>

#include "ui/Andamento.h"

namespace sim {

class TAula;
class TQuadroLezione;

class TAndamentoSquadra : public QObject {
    Q_OBJECT

public:
    explicit TAndamentoSquadra(QWidget* sopra);

    /// Opens the window on the team's run.
    void apri(const TAula& aula, const TQuadroLezione& quadro, std::size_t squadra);
    /// Shows the days played since, while the window is open.
    void aggiorna(const TAula& aula, const TQuadroLezione& quadro);

    TAndamento& finestra() { return finestra_; }
    /// The team shown; none before one is opened.
    std::optional<std::size_t> squadra() const { return squadra_; }

private:
    void mostra();

    QWidget* sopra_;
    TAndamento finestra_;
    const TAula* aula_ = nullptr;
    const TQuadroLezione* quadro_ = nullptr;
    std::optional<std::size_t> squadra_;
};

}  // namespace sim
