// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lesson on the projector, one thing at a time, full screen and in
// large type: how to join (the address, the code, the QR code), the teams'
// table, every team's profit, the whole class's orders along the chain, and
// the chosen team's. The arrow keys, Page Up and Down and Space go from one
// view to the next, the digits straight to one; F11 or Escape close it.

#include <QWidget>
#include <cstddef>
#include <optional>

class QAbstractItemModel;
class QLabel;
class QStackedWidget;
class QTableView;

namespace sim {

class TGraficoClasse;
class TGraficoProfitti;
class TInsegnaLezione;
class TQuadroLezione;

enum class VistaPresentazione { Ingresso, Squadre, Profitti, Classe, Squadra };

class TPresentazioneLezione : public QWidget {
    Q_OBJECT

public:
    /// The teams' table shows `squadre` (a model of TModelloSquadre's columns).
    TPresentazioneLezione(const QString& indirizzo, const QString& codice, QAbstractItemModel& squadre,
                          QWidget* finestra);

    /// Shows the lesson as it stands; `squadra` is the team of the team's
    /// view, none for the first.
    void mostra(const TQuadroLezione& quadro, std::optional<std::size_t> squadra);
    /// Full screen, on the window's screen, on that view.
    void apri(VistaPresentazione vista);
    VistaPresentazione vista() const;
    /// What the view shown is, as its title says.
    QString titolo() const;

    TGraficoClasse& classe() const { return *classe_; }
    TGraficoProfitti& profitti() const { return *profitti_; }
    QTableView& squadre() const { return *squadre_; }
    TInsegnaLezione& insegna() const { return *insegna_; }

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void vai(int vista);
    void mostraTitolo();

    QLabel* titolo_;
    QStackedWidget* viste_;
    TInsegnaLezione* insegna_;
    QTableView* squadre_;
    TGraficoProfitti* profitti_;
    TGraficoClasse* classe_;
    TGraficoClasse* squadra_;
    QLabel* guida_;
};

}  // namespace sim
