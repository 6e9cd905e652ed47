// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Confronto.h"

#include <functional>
#include <optional>
#include <utility>

#include "Corsa.h"
#include "Errori.h"
#include "Indicatori.h"
#include "Operazione.h"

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

/// Which way a figure is better.
enum class Verso { PiuAlto, PiuBasso, SegueLeVendite };

/// A figure of both runs as they show, judged on its difference as it shows.
TRigaConfronto riga(std::string nome, Verso verso, std::string u, std::string c, std::string differenza) {
    TRigaConfronto r{std::move(nome), std::move(u), std::move(c), std::move(differenza), Paragone::NonGiudicato, ""};
    if (r.differenza == "-") return r;
    const bool zero = r.differenza.find_first_of("123456789") == std::string::npos;
    if (zero) {
        r.esito = Paragone::Uguale;
    } else if (verso == Verso::SegueLeVendite) {
        r.giudizio = "segue le vendite";
        return r;
    } else {
        r.esito = (r.differenza.front() == '+') == (verso == Verso::PiuAlto) ? Paragone::Meglio : Paragone::Peggio;
    }
    r.giudizio = r.esito == Paragone::Uguale ? "uguale" : r.esito == Paragone::Meglio ? "meglio" : "peggio";
    return r;
}

TRigaConfronto denaro(std::string nome, Verso verso, std::optional<Currency> u, std::optional<Currency> c) {
    const auto t = [](const std::optional<Currency>& x) { return x ? testoEuro(*x) : std::string("-"); };
    const std::optional<Currency> d = differenzaEsatta(u, c);
    return riga(std::move(nome), verso, t(u), t(c), d ? conSegno(testoEuro(*d)) : "-");
}

/// A figure of another kind; its difference is in `unitaDifferenza`
/// (percentage points for a percentage).
TRigaConfronto cifra(std::string nome, Verso verso, Cifra tipo, std::optional<double> u, std::optional<double> c,
                     const std::string& unita = "", const std::string& unitaDifferenza = "") {
    const auto t = [&](const std::optional<double>& x) { return x ? testoCifra(*x, tipo) + unita : "-"; };
    return riga(std::move(nome), verso, t(u), t(c),
                u && c ? conSegno(testoCifra(*u - *c, tipo)) + unitaDifferenza : "-");
}

/// What a difference in the amounts did to the profit, the run's less the
/// advisor's: each of the causes the sentence may name.
struct TCausa {
    const char* meglio;  ///< the cause, when it made the run earn more
    const char* peggio;  ///< when it made the run earn less
    std::function<Intero128(const TImporti&)> contributo;
};

Intero128 conteggio(const std::optional<Currency>& c) { return c->conteggio; }

const TCausa cause[] = {
    {"le vendite in più", "le vendite perse",
     [](const TImporti& i) { return conteggio(i.ricavi) - conteggio(i.acquisti); }},
    {"i costi di mantenimento più bassi", "i costi di mantenimento più alti",
     [](const TImporti& i) { return -conteggio(i.mantenimento); }},
    {"i costi degli ordini più bassi", "i costi degli ordini più alti",
     [](const TImporti& i) { return -conteggio(i.ordini); }},
};

/// The cause that did most towards a gap in profit of sign `verso`; none
/// when an amount is not known.
const TCausa* causaPrincipale(const TImporti& u, const TImporti& c, int verso) {
    for (const TImporti* i : {&u, &c}) {
        if (!i->ricavi || !i->acquisti || !i->ordini || !i->mantenimento) return nullptr;
    }
    const TCausa* migliore = nullptr;
    Intero128 massimo = 0;
    for (const TCausa& causa : cause) {
        const Intero128 contributo = (causa.contributo(u) - causa.contributo(c)) * verso;
        if (contributo > massimo) migliore = &causa, massimo = contributo;
    }
    return migliore;
}

/// Plays the advisor's run along the run's events: from the run's start,
/// every parameter it changed on its day, and on every day it played the
/// advisor's proposal and the daily step, with that day's draws; the run's
/// schedule, which the advisor's run starts with too, makes the same
/// changes on the same days. `opera` runs one operation on `sim`, the
/// advisor's run, taking its errors as the run does.
template <class Opera>
void giocaIlConsigliere(const TGiornale& corsa, TSimulazione& sim, Opera&& opera) {
    std::uint32_t semeDellaCorsa = corsa.inizio().sim.generatore.Seme;
    for (std::size_t i = 0; i < corsa.size(); ++i) {
        const TEvento& e = corsa[i];
        switch (e.tipo) {
            case TipoEvento::Testo:  // the parameters it changed; its orders are the advisor's own
                corsa.perOgniModifica(e, [&](const TModifica& m) {
                    if (voci()[m.voce].tipo == TipoVoce::Parametro) testoDi(sim, voci()[m.voce]) = m.testo;
                });
                break;
            case TipoEvento::Conferma:
            case TipoEvento::Nuova: opera(e.tipo); break;
            case TipoEvento::Giorno:
                if (e.esito == Esito::Terminata) break;
                opera(TipoEvento::Consiglio);
                {
                    // The day's demands: the run's draws, or, when its step stopped before
                    // them, its generator as it stood.
                    const std::uint32_t seme = e.estrazioni.avvenute ? e.estrazioni.semePrima : semeDellaCorsa;
                    sim.generatore.Seme = seme;
                    sim.generatore.orologio = [seme] { return seme; };
                    opera(TipoEvento::Giorno);
                }
                break;
            // Seme, Vista, Automatica, Consiglio, Cambio: the advisor's run has its own, the
            // schedule's changes before each of its days as the run's.
            default: break;
        }
        seguiSeme(corsa, e, semeDellaCorsa);
    }
}

}  // namespace

TCorsa corsaDelConsigliere(const TGiornale& corsa) {
    TCorsa consigliere;
    TGiornale soloInizio;
    TIstantanea inizio = corsa.inizio();
    soloInizio.inizia(inizio.sim, inizio.confermaVisibile);
    consigliere.sostituisci(std::move(soloInizio), std::move(inizio));
    TNessunaFinestra finestre;
    giocaIlConsigliere(corsa, consigliere.sim, [&](TipoEvento tipo) {
        switch (tipo) {
            case TipoEvento::Nuova: consigliere.nuova(); break;
            case TipoEvento::Conferma: prova([&] { consigliere.conferma(); }); break;
            case TipoEvento::Consiglio: prova([&] { consigliere.suggerimento(); }); break;
            default: prova([&] { consigliere.passo(finestre); }); break;
        }
    });
    return consigliere;
}

std::vector<TGiornoRegistro> registroDelConsigliere(const TGiornale& corsa) {
    const TCorsa consigliere = corsaDelConsigliere(corsa);
    TRegistro registro;
    registro.aggiorna(consigliere.giornale());
    return std::move(registro).giorni();
}

std::optional<Currency> profittoDelConsigliere(const TGiornale& corsa) {
    TIstantanea consigliere = corsa.inizio();
    TNessunaFinestra finestre;
    TSommaImporti importi;
    giocaIlConsigliere(corsa, consigliere.sim, [&](TipoEvento tipo) {
        const TImportiSiti prima(consigliere.sim.stato);
        if (tipo == TipoEvento::Giorno) applicaCambi(consigliere.sim);  // as a run's step comes after them
        prova([&] { eseguiOperazione(tipo, consigliere.sim, consigliere.confermaVisibile, finestre); });
        if (tipo == TipoEvento::Giorno) importi.aggiungi(TImportiSiti(consigliere.sim.stato).prenotatiDa(prima));
    });
    return profittoDi(importi.totali());
}

std::vector<TRigaConfronto> confronta(const std::vector<TGiornoRegistro>& utente,
                                      const std::vector<TGiornoRegistro>& consigliere) {
    const TIndicatori iu = calcolaIndicatori(utente), ic = calcolaIndicatori(consigliere);
    const TImporti u = importiDelRegistro(utente), c = importiDelRegistro(consigliere);
    using enum Verso;
    return {
        denaro("Profitto", PiuAlto, profittoDi(u), profittoDi(c)),
        denaro("Ricavi", PiuAlto, u.ricavi, c.ricavi),
        cifra("Livello di servizio", PiuAlto, Cifra::Quota, iu.livelloServizioTotale, ic.livelloServizioTotale, " %",
              " p.p."),
        cifra("Vendite perse (pezzi)", PiuBasso, Cifra::Pezzi, static_cast<double>(iu.venditePerseTotali),
              static_cast<double>(ic.venditePerseTotali)),
        denaro("Costo di acquisto", SegueLeVendite, u.acquisti, c.acquisti),
        denaro("Costo degli ordini", PiuBasso, u.ordini, c.ordini),
        denaro("Costo di mantenimento", PiuBasso, u.mantenimento, c.mantenimento),
        cifra("Effetto frusta del magazzino", PiuBasso, Cifra::Rapporto, iu.effettoFrusta, ic.effettoFrusta),
    };
}

std::string fraseConfronto(const TImporti& utente, const TImporti& consigliere) {
    const std::optional<Currency> d = differenzaEsatta(profittoDi(utente), profittoDi(consigliere));
    if (!d) return "Il profitto di una delle due corse non è noto: non si può dire chi ha guadagnato di più.";
    if (testoDenaro(*d).find_first_of("123456789") == std::string::npos) return "Hai guadagnato quanto il consigliere.";
    const int verso = d->conteggio > 0 ? 1 : -1;
    std::string quanto = testoEuro(*d);
    if (verso < 0) quanto.erase(0, 1);  // its "-"
    std::string frase = verso > 0 ? "Hai guadagnato " + quanto + " più del consigliere"
                                  : "Il consigliere ha guadagnato " + quanto + " più di te";
    if (const TCausa* causa = causaPrincipale(utente, consigliere, verso)) {
        frase += std::string(", soprattutto per ") + (verso > 0 ? causa->meglio : causa->peggio);
    }
    return frase + ".";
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
        c.frase = fraseConfronto(importiDelRegistro(registro.giorni()), importiDelRegistro(c.consigliere));
        c.edizione = ++edizioni_;
        confronto_ = std::move(c);
    } catch (...) {
        confronto_.reset();
        throw;
    }
}

}  // namespace sim
