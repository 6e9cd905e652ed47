// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Corsa.h"

#include "Consigliere.h"
#include "Errori.h"
#include "Operazione.h"

namespace sim {

TCorsa::TCorsa() { giornale_.inizia(sim, confermaVisibile); }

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
    giornale_.registraImpostazioni(sim);
    Esito esito;
    try {
        esito = eseguiOperazione(tipo, sim, confermaVisibile, finestre);
    } catch (const ErroreSimulazione& e) {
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
    ripristino_.svuota();
    opera(TipoEvento::Nuova, nessunaFinestra);
}

void TCorsa::vista() { opera(TipoEvento::Vista, nessunaFinestra); }

bool TCorsa::passo(TLatoFinestre& finestre) { return opera(TipoEvento::Giorno, finestre) == Esito::Riuscito; }

void TCorsa::suggerimento() { opera(TipoEvento::Consiglio, nessunaFinestra); }

void TCorsa::automatica(TLatoFinestre& finestre) {
    opera(TipoEvento::Automatica, nessunaFinestra);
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
        if (e.tipo == TipoEvento::Giorno && e.esito != Esito::Terminata) return i;
    }
    return std::nullopt;
}

bool TCorsa::annullaUltimoGiorno() {
    const auto giorno = ultimoGiorno();
    if (!giorno) return false;
    // The days taken back after it so far stay counted, and this one with them.
    std::size_t annullati = 1;
    for (std::size_t i = *giorno; i < giornale_.size(); ++i) annullati += giornale_[i].tipo == TipoEvento::Annulla;
    // The run as it is, what was typed since its last operation included.
    TAnnullato annullato{giornale_, {sim, confermaVisibile}, *giorno};
    annullato.giornale.registraImpostazioni(annullato.corsa.sim);
    if (!ripetibile()) dimenticaAnnullati();
    TIstantanea prima = ripristino_.dopo(giornale_, *giorno);
    giornale_.tronca(*giorno);
    ripristino_.tronca(*giorno);
    adotta(std::move(prima));
    for (std::size_t i = 0; i < annullati; ++i) opera(TipoEvento::Annulla, nessunaFinestra);
    annullati_.push_back(std::move(annullato));
    fissaAnnullati();
    return true;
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
    TAnnullato annullato = std::move(annullati_.back());
    annullati_.pop_back();
    giornale_ = std::move(annullato.giornale);  // a journal of its own: its readers start over
    ripristino_.tronca(annullato.comune);
    adotta(std::move(annullato.corsa));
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
    sim.generatore.orologio = orologioDiSistema;
    confermaVisibile = istantanea.confermaVisibile;
    giornale_.riprendi(sim);
}

}  // namespace sim
