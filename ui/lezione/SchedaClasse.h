// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lesson window's tab of the whole class's debriefing: every team's
// orders along the chain on shared axes, the shops' own lines on demand, and
// what the bullwhip ratio measures.

#include <QWidget>

class QCheckBox;

namespace sim {

class TGraficoClasse;
class TQuadroLezione;

class TSchedaClasse : public QWidget {
    Q_OBJECT

public:
    explicit TSchedaClasse(QWidget* genitore = nullptr);

    void mostra(const TQuadroLezione& quadro);
    TGraficoClasse& grafico() const { return *grafico_; }
    /// "Negozi uno per uno": each shop's orders instead of their sum.
    QCheckBox& negozi() const { return *negozi_; }

signals:
    /// The chart is asked for full screen.
    void richiestaIngrandisci();

private:
    TGraficoClasse* grafico_;
    QCheckBox* negozi_;
};

}  // namespace sim
