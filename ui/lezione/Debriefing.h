// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The debriefing of a lesson: the teams ranked by profit, each beside the
// advisor playing the same demand; and for the team chosen, its orders along
// the chain (the customers' demand, the shops' orders, the warehouse's
// orders: the bullwhip to discuss), its figures against the advisor's, and
// what the bullwhip ratio measures.

#include <QWidget>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "app/lezione/QuadroLezione.h"

class QLabel;
class QTableWidget;

namespace sim {

class TAula;
class TGraficoClasse;

class TDebriefing : public QWidget {
    Q_OBJECT

public:
    explicit TDebriefing(QWidget* genitore = nullptr);

    /// Shows the lesson as it stands, the team chosen kept chosen.
    void mostra(const TAula& aula, const TQuadroLezione& quadro);

    /// The chart of the chosen team's orders along the chain.
    TGraficoClasse& frusta() const { return *frusta_; }
    /// The team of the row chosen, if any.
    std::optional<std::size_t> scelta() const;

signals:
    /// The team's chart is asked for full screen.
    void richiestaIngrandisci();
    /// Another team is chosen.
    void sceltaCambiata();

private:
    QWidget* creaSquadra();
    void mostraClassifica(const TQuadroLezione& quadro);
    void mostraSquadra(const TAula& aula, const TQuadroLezione& quadro, std::size_t squadra);
    /// The team against the advisor, computed again only when it played on.
    const TSintesiConfronto& sintesi(const TQuadroLezione& quadro, std::size_t squadra);

    QTableWidget* classifica_;
    TGraficoClasse* frusta_;
    QLabel* titolo_;
    QTableWidget* confronto_;
    const TAula* aula_ = nullptr;
    const TQuadroLezione* quadro_ = nullptr;
    std::vector<std::pair<std::size_t, TSintesiConfronto>> sintesi_;  ///< by team, with its journal's events then
    std::optional<std::pair<std::size_t, std::size_t>> mostrata_;  ///< the team shown, with its journal's events then
};

}  // namespace sim
