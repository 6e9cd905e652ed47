// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Corsa.h"

#include "Consigliere.h"
#include "Errori.h"
#include "Operazione.h"
#include "Ritorno.h"

namespace sim {

// Runs each operation on the model and keeps journal, restore points and run in step. Operations
// go through opera: pending settings are recorded first, then the operation runs, its outcome is
// recorded and a restore point is marked. Taking a day back rebuilds the run before it and stacks
// the whole previous run, journal included, which ripetiGiorno pops while nothing else has
// changed.
TCorsa::TCorsa() { giornale_.inizia(sim, confermaVisibile); }

// A simulation error passes through, already recorded by operaERegistra; a full journal instead
// makes the run be rebuilt from the recorded events before the exception goes on.
Esito TCorsa::opera(TipoEvento tipo, TLatoFinestre& finestre) {
    try {
        return operaERegistra(tipo, finestre);
    } catch (const ErroreGiornalePieno&) {
        // What could not be recorded did not happen: the run goes back to
        // what its journal holds.
        adotta(ripristino_.dopo(giornale_, giornale_.size()));
        throw;
    }
}

Esito TCorsa::operaERegistra(TipoEvento tipo, TLatoFinestre& finestre) {
    // Must come before the operation, so that a replay meets the typed values before the event
    // that uses them.
    giornale_.registraImpostazioni(sim);
    Esito esito;
    try {
        esito = eseguiOperazione(tipo, sim, confermaVisibile, finestre);
    } catch (const ErroreSimulazione& e) {
        // A failed operation is an event too: what it changed in sim before stopping is not rolled
        // back.
        giornale_.registraOperazione(tipo, Esito::Errore, e.messaggio(), sim);
        ripristino_.segna(giornale_, sim, confermaVisibile);
        throw;
    }
    giornale_.registraOperazione(tipo, esito, {}, sim);
    ripristino_.segna(giornale_, sim, confermaVisibile);
    return esito;
}

namespace {

/// For the operations that show nothing.
TNessunaFinestra nessunaFinestra;

}  // namespace

void TCorsa::conferma() { opera(TipoEvento::Conferma, nessunaFinestra); }

void TCorsa::nuova() {
    dimenticaAnnullati();
    giornale_.registraImpostazioni(sim);
    giornale_.inizia(sim, confermaVisibile);
    // The old points refer to events of the previous journal, so they must go before opera marks
    // the first new one.
    ripristino_.svuota();
    opera(TipoEvento::Nuova, nessunaFinestra);
}

void TCorsa::vista() { opera(TipoEvento::Vista, nessunaFinestra); }

bool TCorsa::passo(TLatoFinestre& finestre) {
    // A journal may end with the day's changes made and not its step (a
    // recovery copy cut there, a step the journal could not take): they
    // stand, and are not made twice.
    const auto giaFatti = [this] {
        return giornale_.size() > 0 && giornale_[giornale_.size() - 1].tipo == TipoEvento::Cambio;
    };
    if (!cambiInArrivo(sim).empty() && !giaFatti()) opera(TipoEvento::Cambio, nessunaFinestra);
    return opera(TipoEvento::Giorno, finestre) == Esito::Riuscito;
}

void TCorsa::impostaCalendario(TCalendario calendario) {
    dimenticaAnnullati();
    ripristino_.svuota();  // its copies have the schedule they were made with
    sim.calendario = calendario;
    giornale_.impostaCalendario(std::move(calendario));
}

void TCorsa::suggerimento() { opera(TipoEvento::Consiglio, nessunaFinestra); }

void TCorsa::automatica(TLatoFinestre& finestre) {
    opera(TipoEvento::Automatica, nessunaFinestra);
    // Counted once, before the loop; with 3 passes the journal gets one Automatica, then three
    // pairs of Consiglio and Giorno. A day refused by the limit does not stop the loop.
    const std::int32_t passate = passateAutomatiche(sim.stato, sim.parametri);
    for (std::int32_t i = 0; i < passate; ++i) {
        suggerimento();
        passo(finestre);
        finestre.gestisciEventiInAttesa();
        if (finestre.chiusuraRichiesta()) return;
    }
}

std::optional<std::size_t> TCorsa::ultimoGiorno() const {
    for (std::size_t i = giornale_.size(); i-- > 0;) {
        const TEvento& e = giornale_[i];
        if (e.tipo != TipoEvento::Giorno || e.esito == Esito::Terminata) continue;
        return i > 0 && giornale_[i - 1].tipo == TipoEvento::Cambio ? i - 1 : i;
    }
    return std::nullopt;
}

bool TCorsa::annullaUltimoGiorno() {
    const auto giorno = ultimoGiorno();
    if (!giorno) return false;
    const bool inFila = ripetibile();  // nothing happened since the last day taken back
    // What was typed since the last operation goes, and comes back, with the day.
    giornale_.registraImpostazioni(sim);
    // The days taken back after it so far stay counted, and this one with them.
    std::size_t annullati = 1;
    for (std::size_t i = *giorno; i < giornale_.size(); ++i) annullati += giornale_[i].tipo == TipoEvento::Annulla;
    if (!inFila) dimenticaAnnullati();
    TAnnullato annullato{giornale_.coda(*giorno), *giorno};
    riportaA(*giorno);
    giornale_.tronca(*giorno);
    ripristino_.tronca(*giorno);
    giornale_.riprendi(sim);
    for (std::size_t i = 0; i < annullati; ++i) opera(TipoEvento::Annulla, nessunaFinestra);
    annullati_.push_back(std::move(annullato));
    fissaAnnullati();
    return true;
}

void TCorsa::riportaA(std::size_t n) {
    // The run's copies are an interval apart; one read from a file has none
    // until a replay makes them: the walk back goes no further than a copy
    // would be, and when a value's last change is further still, the run is
    // replayed from the nearest copy, which makes those missing.
    constexpr std::size_t passo = 2 * TPuntiDiRipristino::intervallo;
    TFondo fondo = ripristino_.copiaFino(giornale_, n);
    if (n - fondo.eventi > passo) fondo = {n - passo, nullptr};
    if (!torna(giornale_, n, fondo, sim, confermaVisibile)) adotta(ripristino_.dopo(giornale_, n));
}

void TCorsa::fissaAnnullati() {
    eventiFermi_ = giornale_.size();
    semeFermo_ = sim.generatore.Seme;
}

bool TCorsa::ripetibile() const {
    if (annullati_.empty() || giornale_.size() != eventiFermi_ || sim.generatore.Seme != semeFermo_) return false;
    return !giornale_.scrittoDaRegistrare(sim);  // a text typed since
}

bool TCorsa::ripetiGiorno() {
    if (!ripetibile()) return false;
    const TAnnullato& annullato = annullati_.back();
    giornale_.tronca(annullato.comune);  // its readers start over
    ripristino_.tronca(annullato.comune);
    try {
        giornale_.riattacca(annullato.coda);
    } catch (...) {
        adotta(ripristino_.dopo(giornale_, giornale_.size()));  // the run its journal holds
        throw;
    }
    avanza(giornale_, annullato.comune, sim, confermaVisibile);
    giornale_.riprendi(sim);
    annullati_.pop_back();
    fissaAnnullati();
    return true;
}

void TCorsa::sostituisci(TGiornale giornale, TIstantanea fine) {
    dimenticaAnnullati();
    giornale_ = std::move(giornale);
    ripristino_.svuota();
    adotta(std::move(fine));
}

void TCorsa::adotta(TIstantanea istantanea) {
    sim = std::move(istantanea.sim);
    // The adopted run always gets the system clock, whatever clock its snapshot carried.
    sim.generatore.orologio = orologioDiSistema;
    confermaVisibile = istantanea.confermaVisibile;
    giornale_.riprendi(sim);
}

}  // namespace sim
