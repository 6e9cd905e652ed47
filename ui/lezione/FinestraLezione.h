// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's window of a lesson, made for a projector: where the
// students go and the code they type, large, with the address's QR code
// (over the teams' and the players' tabs, while students may join); the
// lesson's commands; the teams live (a table, with how long each day has
// waited and whom for, and every team's profit), the players and the log of
// who came and went, the debriefing, and the whole class's orders. Its type
// grows with the window; "Presentazione" (F11) shows one thing at a time,
// full screen. It prints the lesson's report, and hosts the lesson for as
// long as it is open: closed, the students lose their link until the lesson
// is resumed.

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
class TDebriefing;
class TGraficoProfitti;
class TInsegnaLezione;
class TModelloSquadre;
class TPannelloGiocatori;
class TPresentazioneLezione;
class TSchedaClasse;
struct TOperazioneLezione;
enum class VistaPresentazione;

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

    /// "Presentazione": full screen on the view; made at its first showing.
    TPresentazioneLezione& presenta(VistaPresentazione vista);
    /// The presentation, once it was shown.
    TPresentazioneLezione* presentazione() const { return presentazione_; }
    /// The team's window of "Andamento".
    TAndamentoSquadra& andamento() const { return *andamento_; }
    /// The text height of the window's tables and charts, in pixels: it grows with the window.
    int pixelTesto() const;

signals:
    /// The window closed: the lesson is no longer hosted.
    void chiusa();

protected:
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void creaMenu();
    QWidget* creaComandi();
    QWidget* creaSquadre();
    /// The type's size for the window's size.
    void scala();
    /// Brings the window up to date soon, once for many changes together.
    void aggiornaPresto();
    void aggiorna();
    void mostra();
    /// What changes by the second: how long the days have waited, and who is away.
    void mostraTempi();
    void aggiornaComandi();
    /// The presentation's view that the tab shown stands for.
    VistaPresentazione vistaDellaScheda() const;
    /// Runs a teacher's command; an error box says why it could not be done.
    bool esegui(const TOperazioneLezione& op);
    void sposta(std::size_t giocatore);
    void rimuovi(std::size_t giocatore);
    void termina();
    void esporta();
    void stampa();
    void esportaPdf();
    void apriSquadra(const QModelIndex& indice);

    std::unique_ptr<TAula> aula_;
    QString indirizzo_;
    TQuadroLezione quadro_;
    QTimer aggiornamento_;
    QTimer orologio_;  ///< every second, while the window is open
    TAvvisoSalvataggio* avviso_ = nullptr;
    TInsegnaLezione* insegna_ = nullptr;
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
    TSchedaClasse* classe_ = nullptr;
    TAndamentoSquadra* andamento_ = nullptr;
    TPresentazioneLezione* presentazione_ = nullptr;
};

}  // namespace sim
