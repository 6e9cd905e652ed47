// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The players of a lesson as the teacher sees them: name, team, roles and
// whether the page is connected; a player chosen can be moved to another
// place or removed (its roles go to the advisor).

#include <QWidget>
#include <cstddef>
#include <optional>

class QPushButton;
class QTableWidget;

namespace sim {

class TAula;

class TPannelloGiocatori : public QWidget {
    Q_OBJECT

public:
    explicit TPannelloGiocatori(QWidget* genitore = nullptr);

    /// Shows the players of the lesson hosted, the one chosen kept chosen.
    void mostra(const TAula& aula);

signals:
    void richiestaSposta(std::size_t giocatore);
    void richiestaRimuovi(std::size_t giocatore);

private:
    /// The player of the row chosen, if any.
    std::optional<std::size_t> scelto() const;
    void aggiornaPulsanti();

    QTableWidget* tabella_;
    QPushButton* sposta_;
    QPushButton* rimuovi_;
};

}  // namespace sim
