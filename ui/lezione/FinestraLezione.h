// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's window of a lesson, made for a projector: where the
// students go and the code they type, large, with the address's QR code;
// the lesson's commands; the teams live (a table and every team's profit),
// the players, and the debriefing. It hosts the lesson for as long as it is
// open: closed, the students lose their link until the lesson is resumed.

#include <QMainWindow>
#include <QTimer>
#include <memory>

#include "app/lezione/QuadroLezione.h"

class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTabWidget;
class QTableView;

namespace sim {

class TAndamentoSquadra;
class TAvvisoSalvataggio;
class TAula;
class TCodiceQR;
class TDebriefing;
class TGraficoProfitti;
class TModelloSquadre;
class TPannelloGiocatori;
struct TOperazioneLezione;

class TFinestraLezione : public QMainWindow {
    Q_OBJECT

public:
    /// Hosts the lesson of `aula`, which the students reach at `indirizzo`.
    TFinestraLezione(std::unique_ptr<TAula> aula, const QString& indirizzo, QWidget* genitore = nullptr);
    ~TFinestraLezione() override;

    TAula& aula() { return *aula_; }
    const TQuadroLezione& quadro() const { return quadro_; }

    /// Asks, while the lesson is not over, whether to leave it; true when
    /// the window may close.
    bool puoChiudere();

signals:
    /// The window closed: the lesson is no longer hosted.
    void chiusa();

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    QWidget* creaInsegna(const QString& indirizzo);
    QWidget* creaComandi();
    QWidget* creaSquadre();
    /// Brings the window up to date soon, once for many changes together.
    void aggiornaPresto();
    void aggiorna();
    void mostra();
    void aggiornaComandi();
    /// Runs a teacher's command; an error box says why it could not be done.
    bool esegui(const TOperazioneLezione& op);
    void sposta(std::size_t giocatore);
    void rimuovi(std::size_t giocatore);
    void termina();
    void esporta();
    void apriSquadra(const QModelIndex& indice);

    std::unique_ptr<TAula> aula_;
    TQuadroLezione quadro_;
    QTimer aggiornamento_;
    TAvvisoSalvataggio* avviso_ = nullptr;
    QWidget* insegna_ = nullptr;
    QLabel* fase_ = nullptr;
    QPushButton* inizia_ = nullptr;
    QPushButton* pausa_ = nullptr;
    QPushButton* riprendi_ = nullptr;
    QPushButton* giorno_ = nullptr;
    QPushButton* termina_ = nullptr;
    QPushButton* esporta_ = nullptr;
    QTabWidget* schede_ = nullptr;
    TModelloSquadre* modello_ = nullptr;
    QSortFilterProxyModel* ordine_ = nullptr;
    QTableView* squadre_ = nullptr;
    TGraficoProfitti* profitti_ = nullptr;
    TPannelloGiocatori* giocatori_ = nullptr;
    TDebriefing* debriefing_ = nullptr;
    TAndamentoSquadra* andamento_ = nullptr;
};

}  // namespace sim
