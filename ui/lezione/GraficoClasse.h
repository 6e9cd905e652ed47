// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every team's orders along the chain, a small plot per team on axes they
// all share: the customers' demand, the shops' orders (summed, or each
// shop's) and the warehouse's orders, so that a class sees at a glance whose
// orders swing wider than the demand they answer, each plot marking the
// days its exercise changed something. It may show one team
// alone, as large as it is, on axes fitted to that team. Its texts are in
// the widget's type, so that it grows with the window.

#include <cstddef>
#include <optional>
#include <vector>

#include "DisegnoLinee.h"
#include "GraficoLezione.h"
#include "LineeLezione.h"

namespace sim {

class TQuadroLezione;

class TGraficoClasse : public TGraficoLezione {
    Q_OBJECT

public:
    explicit TGraficoClasse(QWidget* genitore = nullptr);

    /// Shows the teams as they stand; `quadro` is read again when the
    /// shops' lines are asked for, and must outlive the chart.
    void mostra(const TQuadroLezione& quadro);
    void mostraNegozi(LineeNegozi negozi);
    /// One team alone; none: every team.
    void mostraSquadra(std::optional<std::size_t> squadra);
    std::optional<std::size_t> squadraMostrata() const { return sola_; }

    /// The lines of a team's plot; none before the team is shown.
    const std::vector<TLinea>* linee(std::size_t squadra) const;
    /// The days a team's plot marks; none before the team is shown.
    const std::vector<TSegnoGiorno>* segni(std::size_t squadra) const;
    /// The axes of the plots shown: shared by every team's, or the one team's own.
    TAssiLinee assi() const;
    void disegna(QPainter& pittore, const QRectF& dove, const QFont& carattere) const override;

private:
    /// The team's lines read again from its ledger.
    void leggi(std::size_t squadra);
    /// The teams whose plots are drawn.
    std::vector<std::size_t> mostrate() const;
    QString titolo(std::size_t squadra) const;

    const TQuadroLezione* quadro_ = nullptr;
    std::vector<std::vector<TLinea>> linee_;        ///< by team
    std::vector<std::vector<TSegnoGiorno>> segni_;  ///< by team
    std::vector<std::size_t> visti_;                ///< by team: the ledger's days read
    LineeNegozi negozi_ = LineeNegozi::Somma;
    std::optional<std::size_t> sola_;
};

}  // namespace sim
