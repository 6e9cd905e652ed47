// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Gestori.h"

#include <algorithm>
#include <exception>
#include <span>
#include <string>
#include <utility>

#include "File.h"
#include "FileCorsa.h"
#include "FileEsercizio.h"
#include "FinestreInterrompibili.h"
#include "model/analisi/Esame.h"
#include "model/giorno/Errori.h"
#include "model/giorno/Numeri.h"
#include "model/giorno/Passo.h"

namespace sim {

namespace {

// Carries the user's actions from the windows to the run in corsa_ and shows what goes wrong.
// Operations that may throw go through gestisci, which turns an exception into an error box and a
// false. Those that replace or undo the run also pass through quandoLibero: while an automatic run
// plays they are put aside, and AutomaticoClick does the last one put aside when the outermost run
// ends. The run's journal is the common reference: the saved mark, the ledger and the comparison
// are each measured against it.
char32_t maiuscola(char32_t c) { return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c; }

}  // namespace

// The result lets callers such as salvaEsercizio skip what must follow only a success.
template <class Operazione>
bool TGestori::gestisci(Operazione&& operazione) {
    try {
        operazione();
        return true;
    } catch (const ErroreSimulazione& e) {
        finestre_.mostraErrore(e.messaggio() + ".");  // the text may hold any byte, NUL included
    } catch (const std::exception& e) {
        finestre_.mostraErrore(std::string(e.what()) + ".");
    } catch (...) {
        finestre_.mostraErrore("Errore imprevisto.");
    }
    return false;
}

void TGestori::attivazione(const std::string& fileDaAprire, const std::function<bool()>& offriRecupero) {
    if (attivato_) return;
    // Set before anything opens, so that an activation arriving while a window or an error box is
    // up returns at once.
    attivato_ = true;
    if (fileDaAprire.empty()) {
        if (offriRecupero && offriRecupero()) return;
        return FormActivate();
    }
    const bool aperto = sembraUnEsercizio(fileDaAprire) ? apriEsercizio(fileDaAprire) : apriCorsa(fileDaAprire);
    if (!aperto) FormActivate();
}

void TGestori::FormActivate() {
    // Number texts always use "," as the decimal separator (Numeri.h), so
    // the decimal defaults of the parameters read back whatever the locale.
    gestisci([&] { finestre_.apriDati(ModoDati::Conferma); });
}

void TGestori::confermaClick() {
    gestisci([&] {
        // When conferma throws, the closing is skipped and the parameters window stays open with
        // what was typed.
        corsa_.conferma();
        finestre_.chiudiDati();
    });
}

void TGestori::confermaKeyPress(char32_t carattere) {
    gestisci([&] {
        if (maiuscola(carattere) == letteraModoNascosto) finestre_.impostaModoNascosto(true);
    });
}

void TGestori::NuovaClick() {
    // A run of the user's own: an exercise's changes come only with it.
    corsa_.sim.calendario = {};
    ricomincia();
}

void TGestori::ricomincia() {
    gestisci([&] {
        fileCorsa_.clear();  // a new run has no file until it is saved
        corsa_.nuova();
        finestre_.impostaModoNascosto(false);
        finestre_.apriDati(ModoDati::Conferma);
    });
}

void TGestori::VediDatiClick() {
    gestisci([&] {
        corsa_.vista();
        finestre_.apriDati(ModoDati::Vista);
    });
}

void TGestori::calcoloClick() {
    const std::span<const TCambio> cambi = cambiInArrivo(corsa_.sim);
    const std::string annuncio = cambi.empty() ? "" : annuncioDelGiorno(corsa_.sim.calendario, cambi.front().giorno);
    gestisci([&] { corsa_.passo(finestre_); });
    if (!annuncio.empty()) annuncio_ = annuncio;
}

void TGestori::testoDigitato(CampoStato campo, std::string testo) { corsa_.sim.stato.*campo = std::move(testo); }

void TGestori::parametroDigitato(CampoParametro campo, std::string testo) {
    corsa_.sim.parametri.*campo = std::move(testo);
}

void TGestori::calcoloKeyPress(char32_t carattere) {
    if (!finestre_.modoNascosto()) return;
    switch (maiuscola(carattere)) {
        case U'A': AutomaticoClick(); break;  // each an error boundary of its own
        case U'S': suggerimentoClick(); break;
        default: break;
    }
}

void TGestori::suggerimentoClick() {
    gestisci([&] { corsa_.suggerimento(); });
}

void TGestori::AutomaticoClick() {
    // The wrapper holds a reference to interrompi_, so a request made while the run plays is seen
    // by the run already started.
    TFinestreInterrompibili finestre(finestre_, interrompi_);
    // A count, since one automatic run can start inside another: the inner one takes it from 1 to
    // 2 and, ending, back to 1, where it returns; the outer one reaches 0 and goes on to the
    // cleanup. Clearing interrompi_ any earlier would let the outer run continue.
    ++automatiche_;
    gestisci([&] { corsa_.automatica(finestre); });
    if (--automatiche_ > 0) return;
    interrompi_ = false;
    // Emptied before the call, so that an action which itself leads to an automatic run is not
    // done a second time.
    if (const std::function<bool()> azione = std::exchange(rinviata_, nullptr)) azione();
}

bool TGestori::quandoLibero(std::function<bool()> azione) {
    if (!automaticaInCorso()) return azione();
    rinviata_ = std::move(azione);  // the latest request wins
    interrompi_ = true;
    // True here means accepted, not done: a later failure is seen only in the error box.
    return true;
}

bool TGestori::apriCorsa(const std::string& percorso) {
    // The path is captured by copy because the action may run after the caller's string is gone.
    return quandoLibero([this, percorso] { return adottaFile(percorso, false); });
}

bool TGestori::salvaCorsa(const std::string& percorso) {
    return gestisci([&] {
        // Comes first because the file and the saved mark both take the journal as it then stands.
        // A failed write throws before segnaSalvata, so the run still counts as modified.
        corsa_.registraImpostazioni();
        salvaFileCorsa(percorso, corsa_.giornale());
        segnaSalvata(percorso);
    });
}

bool TGestori::recuperaCorsa(const std::string& percorso) {
    return quandoLibero([this, percorso] { return adottaFile(percorso, true); });
}

bool TGestori::adottaFile(const std::string& percorso, bool recupero) {
    return gestisci([&] {
        // Read and checked whole into a local before sostituisci, so a bad file leaves the current
        // run alone.
        TCorsaLetta letta = apriFileCorsa(percorso, recupero);
        corsa_.sostituisci(std::move(letta.giornale), std::move(letta.fine));
        if (recupero) {
            // The saved mark is not moved either: a recovered run is not recorded as saved.
            fileCorsa_.clear();
        } else {
            segnaSalvata(percorso);
        }
    });
}

bool TGestori::annullaGiorno() {
    return quandoLibero([this] { return gestisci([&] { corsa_.annullaUltimoGiorno(); }); });
}

bool TGestori::ripetiGiorno() {
    return quandoLibero([this] { return gestisci([&] { corsa_.ripetiGiorno(); }); });
}

const TRegistro& TGestori::registro() {
    registro_.aggiorna(corsa_.giornale());
    return registro_;
}

bool TGestori::esportaRegistro(const std::string& percorso, FormatoCsv formato) {
    return gestisci([&] {
        scriviFileAtomico(percorso, registroCsv(registro().giorni(), formato, cambiDelRegistro(corsa_.giornale())));
    });
}

bool TGestori::esporta(const std::string& percorso, std::string_view contenuto) {
    return gestisci([&] { scriviFileAtomico(percorso, contenuto); });
}

void TGestori::segnaSalvata(const std::string& percorso) {
    fileCorsa_ = percorso;
    salvata_.avanza(corsa_.giornale());
}

bool TGestori::modificata() const { return !salvata_.fermo(corsa_.giornale()); }

std::optional<TEsercizio> TGestori::esercizioDellaCorsa() const {
    std::optional<TEsercizio> esercizio = esamina(corsa_.giornale()).esercizio;
    // Without the match, a run confirmed with other data would carry the text of an unrelated
    // exercise.
    if (esercizio && impronta(*esercizio) == improntaPresentata_) esercizio->presentazione = presentazione_;
    return esercizio;
}

bool TGestori::salvaEsercizio(const std::string& percorso, const TPresentazione& presentazione,
                              const TCalendario& calendario) {
    TEsercizio esercizio = esercizioInUso();
    esercizio.presentazione = presentazione;
    esercizio.calendario = calendario;
    if (!gestisci([&] { salvaFileEsercizio(percorso, esercizio); })) return false;
    presentazione_ = presentazione;
    improntaPresentata_ = impronta(esercizio);
    return true;
}

std::optional<TPresentazione> TGestori::presentazioneDaMostrare() {
    if (!std::exchange(presentazioneNuova_, false)) return std::nullopt;
    TPresentazione p = presentazione_;
    p.istruzioni = istruzioniDaLeggere(p.istruzioni, corsa_.sim.calendario);
    return p;
}

bool TGestori::apriEsercizio(const std::string& percorso) {
    return quandoLibero([this, percorso] { return adottaEsercizio(percorso); });
}

bool TGestori::adottaEsercizio(const std::string& percorso) {
    TEsercizio esercizio;
    if (!gestisci([&] { esercizio = apriFileEsercizio(percorso); })) return false;
    iniziaEsercizio(esercizio);
    return true;
}

void TGestori::iniziaEsercizio(const TEsercizio& esercizio) {
    impostaEsercizio(corsa_.sim, esercizio);
    presentazione_ = esercizio.presentazione;
    improntaPresentata_ = impronta(esercizio);
    presentazioneNuova_ = !presentazione_.vuota() || !cambiAnnunciati(esercizio.calendario).empty();
    ricomincia();
}

bool TGestori::confrontoDisponibile() const { return finestre_.modoNascosto() || corsaFinita(); }

bool TGestori::corsaFinita() const {
    // A day that is not a number gives no value, and the run counts as not finished.
    const auto giorno = interoSeValido(corsa_.sim.stato.giorno);
    return giorno && *giorno >= giornoFinale();
}

std::int32_t TGestori::giornoFinale() const {
    // The run's length, when it is a number, or the last day there is.
    const auto durata = interoSeValido(corsa_.sim.parametri.durata);
    // A duration of 30 gives 30; one beyond ultimoGiorno, or a text that is not a number, gives
    // ultimoGiorno.
    return durata ? std::min(*durata, ultimoGiorno) : ultimoGiorno;
}

std::string TGestori::attesaConfronto() const {
    if (confrontoDisponibile()) return {};
    return "Disponibile a corsa finita: dal giorno " + std::to_string(giornoFinale()) + ".";
}

bool TGestori::confronta() {
    if (!confrontoDisponibile()) return false;
    return gestisci([&] { confronto_.confronta(corsa_.giornale(), registro_); });
}

const TConfronto* TGestori::confronto() {
    const TConfronto* c = nullptr;
    const bool disponibile = confrontoDisponibile();
    // If the update throws, c stays null and the caller sees no comparison.
    gestisci([&] { c = confronto_.aggiorna(corsa_.giornale(), registro_, disponibile); });
    return c;
}

}  // namespace sim
