// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windowed program put together: the main window, then the parameters
// window, the window of the run's progress (RegiaAndamento.h) and the guide,
// on one run. This
// is the one place where what the user does in the windows meets the
// handlers, where the windows are refreshed, and where the run's recovery
// copy is kept up to date.

#include <QString>
#include <optional>

#include "Andamento.h"
#include "Dati_sim.h"
#include "FinestreQt.h"
#include "Guida.h"
#include "MenuGE.h"
#include "RegiaAndamento.h"
#include "Riepilogo.h"
#include "RisultatiClasse.h"
#include "app/Gestori.h"
#include "app/Recupero.h"
#include "model/corsa/Corsa.h"
#include "ui/lezione/RegiaLezione.h"

namespace sim {

/// Loads the Tahoma-compatible font and sets the look both windows share.
/// Returns false when the font could not be loaded (a wider one stands in).
bool preparaAspetto();

/// The folder of the recovery copies: in the user's data folder.
QString cartellaRecuperoPredefinita();

class TProgramma {
public:
    /// `cartellaRecupero` keeps the recovery copies; none when empty.
    TProgramma(TCorsa& corsa, const QString& titolo, const QString& cartellaRecupero = {});

    /// Shows the main window centred on the screen; its first showing runs
    /// the activation step, which opens the parameters window, or opens
    /// `fileDaAprire` when one is given.
    void avvia(const QString& fileDaAprire = {});

    // What the menus do once a file is chosen.
    bool apriCorsa(const QString& percorso);
    bool salvaCorsa(const QString& percorso);
    bool recuperaCorsa(const QString& percorso);
    bool apriEsercizio(const QString& percorso);
    bool salvaEsercizio(const QString& percorso, const TPresentazione& presentazione = {},
                        const TCalendario& calendario = {});
    bool esportaRegistro(const QString& percorso, FormatoCsv formato = FormatoCsv::Italiano) {
        return regiaAndamento_.esportaRegistro(percorso, formato);
    }
    /// The chart shown in the progress window, a PNG picture of `dimensioni`
    /// (none: as on the screen); false when there is none.
    bool esportaGrafico(const QString& percorso, FormatoImmagine formato, QSize dimensioni = {}) {
        return regiaAndamento_.esportaGrafico(percorso, formato, dimensioni);
    }

    TMenuGEN menu;
    TDati dati;
    TAndamento andamento;
    TGuida guida;
    TRiepilogo riepilogo;
    /// "Risultati della classe".
    TRisultatiClasse classe;
    /// The lessons hosted from the menu "Aula".
    TRegiaLezione lezioni;

private:
    /// Shows the model's texts in both windows, the run's file and undo in
    /// the main window, the run's progress while its window is open, and
    /// brings the recovery copy up to date.
    void aggiorna();
    /// The recovery copy follows the run while it has days not saved.
    void aggiornaRecupero(bool daTenere);
    /// The run's file name, or "Senza nome".
    QString nomeCorsa() const;
    /// Before the run is replaced or the program closes: asks, when the run
    /// has days not saved, whether to save them. True when it may go on:
    /// nothing to save, saved, or not to be saved.
    bool lavoroAlSicuro();
    /// The runs left by a program that did not end normally, to recover or
    /// discard; at start-up only when there are some. True when one was
    /// recovered.
    bool offriRecupero(bool allAvvio);
    /// Runs a handler, then shows what it changed.
    template <class Gestore>
    void gestisci(Gestore&& gestore);
    /// Runs a handler that plays days; a change announced on the day just
    /// played is told, and when they end the run, the summary opens after
    /// whatever the handler showed.
    template <class Gestore>
    void gioca(Gestore&& gestore);
    /// The summary of the run's end, open or brought up to date.
    void mostraRiepilogo();
    /// Runs a handler on a file; when it succeeds, remembers the file's
    /// folder under `chiave`, if one is given.
    template <class Gestore>
    bool suFile(const QString& percorso, const QString& chiave, Gestore&& gestore);
    void collegaMenu();
    void collegaMenuFile();
    void collegaDati();
    void collegaRiepilogo();
    void collegaAiuto();
    void collegaAula();

    void scegliEApri();
    /// Puts the run file first in "Corse recenti" when `riuscito`; returns it.
    bool ricordaSeRiuscito(const QString& percorso, bool riuscito);
    void mostraCorseRecenti();
    /// Saves the run in its file, or asks for one; false when it was not saved.
    bool salva();
    bool scegliESalva();
    void scegliEApriEsercizio();
    void scegliESalvaEsercizio();
    void mostraInformazioni();
    /// "Informazioni sull'esercizio": the exercise at hand and its fingerprint.
    void mostraEsercizio();
    /// An information box over the main window, its text shown as it is.
    void mostraTesto(const QString& titolo, const std::string& testo, const QPixmap& icona = {});
    /// The title and instructions of an exercise just opened, if it has
    /// any: before the parameters window opens for them to be confirmed.
    void mostraPresentazione();
    /// What the exercise's changes of the day just played tell the student, if anything.
    void mostraAnnuncio();

    TCorsa& corsa_;
    QString titolo_;
    TFinestreQt finestre_;
    TGestori gestori_;
    TRegiaAndamento regiaAndamento_;
    QString cartellaRecupero_;
    std::optional<TRecupero> recupero_;
    QString fileDaAprire_;
};

}  // namespace sim
