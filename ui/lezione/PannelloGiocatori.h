// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The players of a lesson as the teacher sees them: name, team, roles, how
// its page stands and its last order; a player chosen can be moved to
// another place or removed (its roles go to the advisor). Under them, the
// lesson's log: who joined, left, is absent or came back.

#include <QWidget>
#include <cstddef>
#include <optional>

class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace sim {

class TAula;
class TDiarioLezione;
class TModelloGiocatori;

class TPannelloGiocatori : public QWidget {
    Q_OBJECT

public:
    explicit TPannelloGiocatori(QWidget* genitore = nullptr);

    /// Shows the players of the lesson hosted, the one chosen kept chosen,
    /// and writes in the log what changed since.
    void mostra(const TAula& aula);

    QTableView& tabella() const { return *tabella_; }
    TDiarioLezione& diario() const { return *diario_; }
    /// Chooses the player, by its place in the lesson's list.
    void scegli(std::size_t giocatore);

signals:
    void richiestaSposta(std::size_t giocatore);
    void richiestaRimuovi(std::size_t giocatore);

private:
    /// The player of the row chosen, if any.
    std::optional<std::size_t> scelto() const;
    void aggiornaPulsanti();

    TModelloGiocatori* modello_;
    QSortFilterProxyModel* ordine_;
    QTableView* tabella_;
    QPushButton* sposta_;
    QPushButton* rimuovi_;
    TDiarioLezione* diario_;
};

}  // namespace sim
