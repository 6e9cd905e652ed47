// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The handlers of the two windows, shared by the windowed program and the
// console. Each is an error boundary: whatever it throws is reported in the
// error box (a model error's message with a full stop added) and the
// program goes on; no exception leaves a handler.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/analisi/Confronto.h"
#include "model/analisi/Csv.h"
#include "model/analisi/Esercizio.h"
#include "model/analisi/Registro.h"
#include "model/corsa/Corsa.h"
#include "model/corsa/Cursore.h"
#include "model/giorno/LatoFinestre.h"

namespace sim {

class TGestori {
public:
    TGestori(TCorsa& corsa, TLatoFinestre& finestre) : corsa_(corsa), finestre_(finestre) {}

    /// To be called whenever the main window is shown or becomes active:
    /// runs FormActivate the first time only, never again (not on return
    /// from a modal window nor from another program). With a run or an
    /// exercise file named when the program started, it opens that file
    /// instead, and runs FormActivate only when the file cannot be opened.
    /// Without one, `offriRecupero` first offers the runs left by a program
    /// that did not end normally, and tells whether one was opened instead.
    void attivazione(const std::string& fileDaAprire = {}, const std::function<bool()>& offriRecupero = {});
    void FormActivate();

    // Parameters window
    void confermaClick();
    void confermaKeyPress(char32_t carattere);
    /// The user typed into a parameter's field: its text is the parameter.
    void parametroDigitato(CampoParametro campo, std::string testo);

    // Main window
    void NuovaClick();
    void VediDatiClick();
    void calcoloClick();
    void calcoloKeyPress(char32_t carattere);
    void suggerimentoClick();
    void AutomaticoClick();
    /// The user typed into an order field: its text is the order.
    void testoDigitato(CampoStato campo, std::string testo);

    // Run files and undo. Each returns false when it showed an error. While
    // an automatic run plays, each of them, and apriEsercizio, stops it after
    // the day in progress and is done then.
    /// Replaces the run by the one in the file, or changes nothing.
    bool apriCorsa(const std::string& percorso);
    bool salvaCorsa(const std::string& percorso);
    /// Opens a recovery copy: the run comes back without a file of its own.
    bool recuperaCorsa(const std::string& percorso);
    /// "Annulla ultimo giorno".
    bool annullaGiorno();
    /// "Ripeti giorno annullato": the run as it was before the last day
    /// taken back, while nothing else happened since.
    bool ripetiGiorno();

    // Exercises.
    /// The exercise the run was confirmed with, with the presentation of the
    /// exercise last opened or saved when it is that one; none before a
    /// confirmation.
    std::optional<TEsercizio> esercizioDellaCorsa() const;
    /// The parameters, the generator's state and the schedule as they are
    /// now, with the presentation of the exercise last opened or saved.
    TEsercizio esercizioAttuale() const {
        return {corsa_.sim.parametri, corsa_.sim.generatore.Seme, presentazione_, corsa_.sim.calendario};
    }
    /// The exercise of the run at hand: the run's, whose demands it met from
    /// its first day, or, before a confirmation, the one it would start on
    /// (esercizioAttuale).
    TEsercizio esercizioInUso() const { return esercizioDellaCorsa().value_or(esercizioAttuale()); }
    /// Writes the exercise of the run at hand (esercizioInUso), presented as
    /// given and with the changes given: not the generator as the days played
    /// left it.
    bool salvaEsercizio(const std::string& percorso, const TPresentazione& presentazione,
                        const TCalendario& calendario);
    /// The same with the changes of the exercise at hand.
    bool salvaEsercizio(const std::string& percorso, const TPresentazione& presentazione) {
        return salvaEsercizio(percorso, presentazione, esercizioInUso().calendario);
    }
    /// The presentation of an exercise just opened, once, for the student to
    /// read, its instructions followed by the changes announced in them;
    /// none when it says nothing or was already taken.
    std::optional<TPresentazione> presentazioneDaMostrare();
    /// Sets the exercise's parameters, generator state and schedule, then
    /// starts a new run from them as "Nuova" does: the parameters window
    /// opens in confirm mode for the student to see them and confirm.
    /// Changes nothing and returns false when the file cannot be read.
    bool apriEsercizio(const std::string& percorso);
    /// The same for an exercise at hand.
    void iniziaEsercizio(const TEsercizio& esercizio);
    /// What the last day played with the schedule's changes tells the
    /// student, once, for a change announced on its day; none otherwise.
    std::optional<std::string> annuncioDaMostrare() { return std::exchange(annuncio_, std::nullopt); }

    /// The run has ended: it reached day Dati.durata or 200.
    bool corsaFinita() const;
    /// The day the run ends on: Dati.durata when it is a number, at most 200.
    std::int32_t giornoFinale() const;
    /// "Confronta con il consigliere" is available: the run has ended, or
    /// the hidden mode is on.
    bool confrontoDisponibile() const;
    /// Why "Confronta con il consigliere" is not available yet, said to the
    /// user; empty when it is.
    std::string attesaConfronto() const;
    /// "Confronta con il consigliere": compares the run with the advisor's
    /// on the same demands, and keeps comparing while the run goes on and
    /// the comparison stays available. False when it is not available or
    /// showed an error.
    bool confronta();
    /// The comparison asked for in this run, brought up to date with it;
    /// none when none was asked for or it is no longer available.
    const TConfronto* confronto();

    /// The run's day ledger, brought up to date with its journal.
    const TRegistro& registro();
    /// "Esporta registro...": the ledger as CSV in the format chosen,
    /// written whole or not at all.
    bool esportaRegistro(const std::string& percorso, FormatoCsv formato);
    /// Writes what was exported elsewhere (a chart's picture), whole or not
    /// at all.
    bool esporta(const std::string& percorso, std::string_view contenuto);

    /// The run file last opened or saved; empty before, and for a run begun
    /// since ("Nuova", an exercise, a recovered run).
    const std::string& fileCorsa() const { return fileCorsa_; }
    /// The run changed since it was last opened or saved.
    bool modificata() const;
    /// The run has played days that are not saved: what a recovery copy
    /// keeps, and what is asked about before it is replaced.
    bool lavoroNonSalvato() const { return modificata() && corsa_.annullabile(); }
    /// An automatic run plays.
    bool automaticaInCorso() const { return automatiche_ > 0; }

    /// The letter that, typed on "conferma dati", switches the hidden mode on.
    static constexpr char32_t letteraModoNascosto = U'M';

private:
    template <class Operazione>
    bool gestisci(Operazione&& operazione);
    /// Does `azione` now, or, while an automatic run plays, stops the run
    /// and does it once the run has ended.
    bool quandoLibero(std::function<bool()> azione);
    /// Replaces the run by the one in the file: a run file of the user's,
    /// or a recovery copy, which has no file of its own and may end cut short.
    bool adottaFile(const std::string& percorso, bool recupero);
    bool adottaEsercizio(const std::string& percorso);
    /// A new run, as "Nuova" starts one, on the schedule the run has.
    void ricomincia();
    /// The run as it stands is the one in `percorso`.
    void segnaSalvata(const std::string& percorso);

    TCorsa& corsa_;
    TLatoFinestre& finestre_;
    bool attivato_ = false;
    int automatiche_ = 0;             ///< automatic runs in play, one inside another
    bool interrompi_ = false;         ///< they stop after the day in progress
    std::function<bool()> rinviata_;  ///< what waits for their end
    std::string fileCorsa_;
    TRegistro registro_;
    TConfrontoCorsa confronto_;
    TCursoreGiornale salvata_;             ///< the run as last opened or saved
    TPresentazione presentazione_;         ///< of the exercise last opened or saved
    std::string improntaPresentata_;       ///< the fingerprint of that exercise
    bool presentazioneNuova_ = false;      ///< opened and not yet shown
    std::optional<std::string> annuncio_;  ///< of the last day's changes, not yet shown
};

}  // namespace sim
