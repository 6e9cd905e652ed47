// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Sposta giocatore": the team and the free place a player is moved to,
// among the teams that have one; a new team is one of the choices.

#include <QDialog>
#include <cstddef>
#include <utility>

class QComboBox;

namespace sim {

class TLezione;

class TDialogoSposta : public QDialog {
    Q_OBJECT

public:
    TDialogoSposta(const TLezione& lezione, std::size_t giocatore, QWidget* genitore = nullptr);

    /// The team (past the last: a new one) and the place chosen.
    std::pair<std::size_t, std::size_t> destinazione() const;

private:
    /// Lists the free places of the team chosen.
    void mostraPosti();
    bool haPostoLibero(std::size_t squadra) const;

    const TLezione& lezione_;
    QComboBox* squadra_;
    QComboBox* posto_;
};

}  // namespace sim
