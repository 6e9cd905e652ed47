// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Confronto.h"

#include <functional>
#include <optional>

#include "Corsa.h"
#include "Errori.h"
#include "Indicatori.h"

namespace sim {

namespace {

/// Runs an operation of the advisor's run; its errors end only that
/// operation, as in the run.
template <class Operazione>
void prova(Operazione&& operazione) {
    try {
        operazione();
    } catch (const ErroreSimulazione&) {
    }
}

/// The generator's state that the run's recorded changes give it.
void seguiSeme(const TGiornale& g, const TEvento& e, std::uint32_t& seme) {
    g.perOgniModifica(e, [&seme](const TModifica& m) {
        if (voci()[m.voce].tipo == TipoVoce::Seme) seme = m.numero;
    });
}

/// The running profit at the last day, in euro.
std::optional<double> profitto(const std::vector<TGiornoRegistro>& giorni) {
    if (giorni.empty() || !giorni.back().profitto) return std::nullopt;
    return inEuro(*giorni.back().profitto);
}

/// A figure of both runs: how each shows, and their difference.
TRigaConfronto riga(std::string nome, const std::optional<double>& u, const std::optional<double>& c,
                    const std::function<std::string(double)>& testo) {
    const auto t = [&](const std::optional<double>& x) { return x ? testo(*x) : std::string("-"); };
    return {std::move(nome), t(u), t(c), u && c ? testo(*u - *c) : "-"};
}

std::string pezzi(double x) { return testoDecimale(x, 0); }
std::string rapporto(double x) { return testoDecimale(x, 2); }

}  // namespace

TCorsa corsaDelConsigliere(const TGiornale& corsa) {
    TCorsa consigliere;
    TGiornale soloInizio;
    TIstantanea inizio = corsa.inizio();
    soloInizio.inizia(inizio.sim, inizio.confermaVisibile);
    consigliere.sostituisci(std::move(soloInizio), std::move(inizio));
    TNessunaFinestra finestre;
    std::uint32_t semeDellaCorsa = corsa.inizio().sim.generatore.Seme;
    for (std::size_t i = 0; i < corsa.size(); ++i) {
        const TEvento& e = corsa[i];
        switch (e.tipo) {
            case TipoEvento::Testo:  // the parameters it changed; its orders are the advisor's own
                corsa.perOgniModifica(e, [&](const TModifica& m) {
                    if (voci()[m.voce].tipo == TipoVoce::Parametro) testoDi(consigliere.sim, voci()[m.voce]) = m.testo;
                });
                break;
            case TipoEvento::Conferma: prova([&] { consigliere.conferma(); }); break;
            case TipoEvento::Nuova: consigliere.nuova(); break;
            case TipoEvento::Giorno:
                if (e.esito == Esito::Terminata) break;
                prova([&] { consigliere.suggerimento(); });
                {
                    // The day's demands: the run's draws, or, when its step stopped before
                    // them, its generator as it stood.
                    const std::uint32_t seme = e.estrazioni.avvenute ? e.estrazioni.semePrima : semeDellaCorsa;
                    consigliere.sim.generatore.Seme = seme;
                    consigliere.sim.generatore.orologio = [seme] { return seme; };
                    prova([&] { consigliere.passo(finestre); });
                }
                break;
            default: break;  // Seme, Vista, Automatica, Consiglio: the advisor's run has its own
        }
        seguiSeme(corsa, e, semeDellaCorsa);
    }
    return consigliere;
}

std::vector<TGiornoRegistro> registroDelConsigliere(const TGiornale& corsa) {
    const TCorsa consigliere = corsaDelConsigliere(corsa);
    TRegistro registro;
    registro.aggiorna(consigliere.giornale());
    return registro.giorni();
}

std::vector<TRigaConfronto> confronta(const std::vector<TGiornoRegistro>& utente,
                                      const std::vector<TGiornoRegistro>& consigliere) {
    const TIndicatori iu = calcolaIndicatori(utente), ic = calcolaIndicatori(consigliere);
    return {
        riga("Profitto", profitto(utente), profitto(consigliere), testoEuro),
        riga("Livello di servizio", iu.livelloServizioTotale, ic.livelloServizioTotale, testoPercento),
        riga("Vendite perse (pezzi)", static_cast<double>(iu.venditePerseTotali),
             static_cast<double>(ic.venditePerseTotali), pezzi),
        riga("Costo di acquisto", iu.costoAcquisti, ic.costoAcquisti, testoEuro),
        riga("Costo degli ordini", iu.costoOrdini, ic.costoOrdini, testoEuro),
        riga("Costo di mantenimento", iu.costoMantenimento, ic.costoMantenimento, testoEuro),
        riga("Effetto frusta del magazzino", iu.effettoFrusta, ic.effettoFrusta, rapporto),
    };
}

void TConfrontoCorsa::confronta(const TGiornale& giornale, TRegistro& registro) {
    giornale_ = giornale.identita();
    cursore_.avanza(giornale);
    calcola(giornale, registro);
}

const TConfronto* TConfrontoCorsa::aggiorna(const TGiornale& giornale, TRegistro& registro, bool disponibile) {
    if (!confronto_) return nullptr;
    if (giornale.identita() != giornale_ || !disponibile) {
        confronto_.reset();  // another run, or one that is not over any more
        return nullptr;
    }
    if (!cursore_.fermo(giornale)) {
        // The cursor moves first, so that a call made meanwhile finds the run
        // as compared and keeps the comparison as it stands.
        cursore_.avanza(giornale);
        calcola(giornale, registro);
    }
    return &*confronto_;
}

void TConfrontoCorsa::calcola(const TGiornale& giornale, TRegistro& registro) {
    try {
        registro.aggiorna(giornale);
        TConfronto c;
        c.consigliere = registroDelConsigliere(giornale);
        c.righe = sim::confronta(registro.giorni(), c.consigliere);
        c.edizione = ++edizioni_;
        confronto_ = std::move(c);
    } catch (...) {
        confronto_.reset();
        throw;
    }
}

}  // namespace sim
