// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TMenuGEN, the main window: every quantity of the run in a field of the
// same name, the four order fields, the buttons that drive the run and the
// transit display, laid out in a client area of 964 x 462 pixels, with a
// menu bar above it for the run's files and exercises, undo, the
// comparison with the advisor, the window of the run's progress and the
// help. It holds no state and runs no handler: it shows what it is given
// and tells, by its signals, what the user did.

#include <QMainWindow>
#include <functional>
#include <string>
#include <vector>

#include "Trasporto.h"
#include "model/giorno/Stato.h"
#include "model/giorno/Transito.h"

class QLineEdit;
class QMenu;
class QPushButton;

namespace sim {

class TEtichetta;

class TMenuGEN : public QMainWindow {
    Q_OBJECT

public:
    TMenuGEN();

    /// Shows the run's texts, bar positions and vehicle places.
    void aggiorna(const TStatoSimulazione& stato, const TTransito& transito);

    /// What the caption and the menus tell of the run.
    struct TStatoCorsa {
        QString nome;             ///< the run's file, or what stands for it; none: the caption alone
        bool modificata = false;  ///< changes not saved: "*" after the name
        bool annullabile = false;
        bool ripetibile = false;
        bool confrontabile = false;
        QString attesaConfronto;  ///< why it is not, when it is not
        bool automatica = false;  ///< an automatic run plays: nothing may replace or rewind the run
    };
    /// The caption names the run, with "*" while it has changes not saved;
    /// "Annulla ultimo giorno", "Ripeti giorno annullato" and "Confronta
    /// con il consigliere" are
    /// available or not, the latter saying why not; during an automatic run the entries that would
    /// replace or rewind the run, and their keys, are not.
    void mostraStatoCorsa(const TStatoCorsa& stato);

    /// A run file of "Corse recenti", and whether it is still there.
    struct TCorsaRecente {
        QString percorso;
        bool esiste = true;
    };
    /// Lists the run files last opened or saved, the latest first; those
    /// that are gone cannot be chosen.
    void mostraCorseRecenti(const std::vector<TCorsaRecente>& corse);

    /// Asked when the user closes the window: false keeps it open.
    std::function<bool()> puoChiudere;

    /// The client area, where every control of the window stands.
    QWidget* area() const { return area_; }

signals:
    /// The window was shown (each time; the activation step counts once).
    void mostrata();
    /// The user closed the window: the program ends.
    void chiusa();
    void premutoVediDati();
    void premutoNuova();
    void premutoCalcolo();
    void premutoSuggerimento();
    void premutoAutomatico();
    /// A character typed while "Giorno successivo" has the focus.
    void tastoSuCalcolo(char32_t carattere);
    /// The user changed the text of an order field.
    void testoDigitato(const sim::TCampoStato* campo, const QString& testo);
    // The menus.
    void richiestaApri();
    /// "Corse recenti" is about to open: it is to be listed afresh.
    void richiestaCorseRecenti();
    void richiestaApriRecente(const QString& percorso);
    void richiestaSvuotaRecenti();
    void richiestaSalva();
    void richiestaSalvaConNome();
    void richiestaRecupero();
    void richiestaApriEsercizio();
    void richiestaSalvaEsercizio();
    void richiestaEsercizio();
    /// "Risultati della classe...": a class's run files ranked, in a window.
    void richiestaRisultatiClasse();
    void richiestaEsportaRegistro();
    /// "Stampa...": the whole run on paper.
    void richiestaStampa();
    void richiestaAnnulla();
    void richiestaRipeti();
    void richiestaConfronto();
    void richiestaAndamento();
    void richiestaNuovaLezione();
    void richiestaRiprendiLezione();
    void richiestaGuida();
    void richiestaInformazioni();

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void creaImmagini();
    void creaEtichette();
    void creaTrasporti();
    void creaCaselle();
    void creaPulsanti();
    void collegaTesti();
    void creaMenu();

    /// A quantity and the control that shows it: an edit box or a label.
    struct Legame {
        CampoStato testo;
        QLineEdit* casella;
        TEtichetta* etichetta;
    };

    QWidget* area_;
    QAction* annulla_ = nullptr;
    QAction* ripeti_ = nullptr;
    QAction* confronta_ = nullptr;
    QMenu* recenti_ = nullptr;
    std::vector<QAction*> sostituiscono_;  ///< the entries that replace or rewind the run
    std::vector<Legame> legami_;
    std::vector<TTrasporto> trasporti_;
    QPushButton* calcolo_ = nullptr;
};

}  // namespace sim
