// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Registro.h"

#include <algorithm>
#include <utility>

#include "Collegamenti.h"
#include "Csv.h"
#include "Formati.h"

namespace sim {

namespace {

/// A played day: what the step did, what the sites booked since `prima`,
/// and the run as it left it. A day whose text is not a count (the step
/// stopped at once on it) is counted on from the day before.
TGiornoRegistro riga(const TGiornale& g, const TEvento& e, const TImportiSiti& prima, const TSimulazione& dopo,
                     std::int32_t giornoPrima) {
    TGiornoRegistro r;
    // If the day before was 7 and the text is not a count, this row becomes day 8.
    r.giorno = interoSeValido(dopo.stato.giorno).value_or(wrapAdd(giornoPrima, 1));
    for (std::size_t i = 0; i < collegamenti.size(); ++i) {
        const TCollegamento& l = collegamenti[i];
        const TMovimenti& m = dopo.resoconto.*l.movimenti;
        TSitoGiorno& s = r.siti[i];
        // A negative order is recorded as 0, no order; an amount that was never set stays unset,
        // which tells a day stopped before ordering from a day without orders.
        if (m.ordinati) s.ordinati = std::max(*m.ordinati, 0);
        s.arrivati = m.arrivati;
        s.scorta = interoSeValido(dopo.stato.*l.destinazione);
        s.inViaggio = interoSeValido(dopo.stato.*l.inViaggio);
        if (l.domanda == nullptr) continue;  // the warehouse sells nothing
        // Relies on the warehouse being the first of collegamenti: it has been skipped by now, so
        // i is at least 1 and the subtraction cannot wrap.
        const std::size_t negozio = i - 1;
        // Only the demands drawn on this day count. With quante at 1, the first shop gets its
        // demand and the other two stay unset.
        if (dopo.estrazioni.quante > negozio) s.domanda = dopo.estrazioni.domande[negozio];
        s.venduti = m.venduti;
        // Set exactly when demand and sales are both known; calcolaIndicatori reads it on that
        // condition without testing it again.
        if (s.domanda && s.venduti) s.perse = wrapSub(*s.domanda, *s.venduti);
    }
    if (e.esito != Esito::Riuscito) r.errore = g.messaggio(e);
    const TImportiSiti oggi(dopo.stato);
    // The day's amounts are differences between two readings of the sites, so what was booked
    // before an error is still counted. The cumulative profit below comes from today's reading
    // alone.
    const TImporti prenotati = oggi.prenotatiDa(prima);
    r.ricavi = prenotati.ricavi;
    r.acquisti = prenotati.acquisti;
    r.ordini = prenotati.ordini;
    r.mantenimento = prenotati.mantenimento;
    // Unset as soon as one of the four amounts is unknown, although the known ones are still shown
    // in their own columns.
    r.profittoGiorno = profittoDi(prenotati);
    r.profitto = oggi.profitto();
    return r;
}

/// A text column's value: none, its text stands for it.
std::optional<std::int64_t> nessunNumero(const TGiornoRegistro&) { return std::nullopt; }

std::vector<TColonnaRegistro> elencaColonne(CambiDelRegistro cambi) {
    using T = TColonnaRegistro::Tipo;
    std::vector<TColonnaRegistro> c;
    c.push_back({"Giorno", T::Giorno, [](const TGiornoRegistro& g) { return std::optional<std::int64_t>(g.giorno); },
                 "Il giorno della corsa."});
    if (cambi == CambiDelRegistro::Con) {
        c.push_back({"Cambio", T::Testo, nessunNumero,
                     "Ciò che il calendario dell'esercizio ha cambiato prima del giorno, come se fosse stato "
                     "scritto nei dati: vuoto nei giorni senza cambi.",
                     &TGiornoRegistro::cambio});
    }
    struct CampoSito {
        const char* titolo;
        std::optional<std::int32_t> TSitoGiorno::*campo;
        bool soloNegozi;
        const char* spiegazione;
    };
    const CampoSito campi[] = {
        {"Ordine", &TSitoGiorno::ordinati, false, "Pezzi ordinati nel giorno (0: nessun ordine)."},
        {"Arrivi", &TSitoGiorno::arrivati, false, "Pezzi arrivati nel giorno."},
        {"Domanda", &TSitoGiorno::domanda, true, "Pezzi chiesti dai clienti nel giorno."},
        {"Venduti", &TSitoGiorno::venduti, true, "Pezzi venduti nel giorno."},
        {"Persi", &TSitoGiorno::perse, true, "Pezzi chiesti nel giorno e non venduti perché mancavano."},
        {"Scorta", &TSitoGiorno::scorta, false, "Pezzi in deposito a fine giorno."},
        {"In viaggio", &TSitoGiorno::inViaggio, false, "Pezzi in viaggio verso il sito a fine giorno."},
    };
    for (const CampoSito& campo : campi) {
        for (std::size_t i = 0; i < collegamenti.size(); ++i) {
            if (campo.soloNegozi && collegamenti[i].domanda == nullptr) continue;
            c.push_back({std::string(campo.titolo) + " " + std::string(collegamenti[i].nomeSito), T::Conteggio,
                         [i, membro = campo.campo](const TGiornoRegistro& g) -> std::optional<std::int64_t> {
                             const auto v = g.siti[i].*membro;
                             if (!v) return std::nullopt;
                             return *v;
                         },
                         campo.spiegazione});
        }
    }
    struct CampoImporto {
        const char* titolo;
        std::optional<Currency> TGiornoRegistro::*campo;
        const char* spiegazione;
    };
    const CampoImporto importi[] = {
        {"Ricavi", &TGiornoRegistro::ricavi, "Euro incassati dai negozi nel giorno."},
        {"Costo acquisto", &TGiornoRegistro::acquisti, "Euro spesi nel giorno per i pezzi venduti dai negozi."},
        {"Costo ordini", &TGiornoRegistro::ordini, "Euro spesi nel giorno per gli ordini."},
        {"Costo mantenimento", &TGiornoRegistro::mantenimento,
         "Euro spesi nel giorno per tenere le scorte, in deposito e in viaggio."},
        {"Profitto del giorno", &TGiornoRegistro::profittoGiorno, "Ricavi meno costi del giorno, in euro."},
        {"Profitto cumulato", &TGiornoRegistro::profitto, "Ricavi meno costi dal primo giorno, in euro."},
    };
    for (const CampoImporto& campo : importi) {
        c.push_back({campo.titolo, T::Importo,
                     [membro = campo.campo](const TGiornoRegistro& g) -> std::optional<std::int64_t> {
                         const auto v = g.*membro;
                         if (!v) return std::nullopt;
                         return v->conteggio;
                     },
                     campo.spiegazione});
    }
    c.push_back({"Errore", T::Testo, nessunNumero,
                 "Vuoto nei giorni andati a buon fine. Altrimenti il messaggio dell'errore che ha fermato il giorno "
                 "a metà (un campo che non è un numero, un conto impossibile): il giorno conta solo quello che era "
                 "già stato fatto prima dell'errore.",
                 &TGiornoRegistro::errore});
    return c;
}

}  // namespace

TImporti importiDelRegistro(const std::vector<TGiornoRegistro>& giorni) {
    TSommaImporti somma;
    for (const TGiornoRegistro& g : giorni) somma.aggiungi({g.ricavi, g.acquisti, g.ordini, g.mantenimento});
    return somma.totali();
}

namespace {

/// A day played: it has a row.
bool giocato(const TEvento& e) { return e.tipo == TipoEvento::Giorno && e.esito != Esito::Terminata; }

}  // namespace

std::optional<std::size_t> TRegistro::aggiorna(const TGiornale& giornale) {
    const TCursoreGiornale::TNovita novita = cursore_.avanza(giornale);
    if (!ripetizione_ || novita.daCapo) {
        ripetizione_ = std::make_unique<TRipetizione>(giornale, verifica_);
        giorni_.clear();
        cambio_.clear();
        ++edizione_;
        // A whole run read at once takes the room of its rows once, not twice.
        std::size_t righe = 0;
        for (std::size_t i = 0; i < giornale.size(); ++i) righe += giocato(giornale[i]);
        giorni_.reserve(righe);
    }
    for (std::size_t i = novita.da; i < giornale.size(); ++i) {
        const TEvento& e = giornale[i];
        const std::optional<TImportiSiti> prima =
            giocato(e) ? std::optional<TImportiSiti>(ripetizione_->stato().sim.stato) : std::nullopt;
        if (e.tipo == TipoEvento::Cambio) cambio_ = cambiInArrivo();
        if (!ripetizione_->gioca(i)) return i;
        if (!prima) continue;
        const std::int32_t giornoPrima = giorni_.empty() ? 0 : giorni_.back().giorno;
        giorni_.push_back(riga(giornale, e, *prima, ripetizione_->stato().sim, giornoPrima));
        giorni_.back().cambio = std::exchange(cambio_, {});
    }
    return std::nullopt;
}

std::string TRegistro::cambiInArrivo() const {
    std::string t;
    for (const TCambio& c : sim::cambiInArrivo(ripetizione_->stato().sim)) t += (t.empty() ? "" : "; ") + c.breve();
    return t;
}

std::string TColonnaRegistro::testo(const TGiornoRegistro& g) const {
    if (tipo == Tipo::Testo) return g.*testuale;
    const auto n = numero(g);
    if (!n) return {};
    return tipo == Tipo::Importo ? TestoImporto(Currency{*n}) : TestoIntero(static_cast<std::int32_t>(*n));
}

std::string TColonnaRegistro::testoMostrato(const TGiornoRegistro& g) const {
    // The day is a label rather than a quantity, so it keeps its plain integer form instead of
    // going through testoCifra.
    if (tipo == Tipo::Testo || tipo == Tipo::Giorno) return testo(g);
    const auto n = numero(g);
    if (!n) return {};
    return tipo == Tipo::Importo ? testoDenaro(Currency{*n}) : testoCifra(static_cast<double>(*n), Cifra::Pezzi);
}

const std::vector<TColonnaRegistro>& colonneRegistro(CambiDelRegistro cambi) {
    static const std::vector<TColonnaRegistro> senza = elencaColonne(CambiDelRegistro::Senza);
    static const std::vector<TColonnaRegistro> con = elencaColonne(CambiDelRegistro::Con);
    return cambi == CambiDelRegistro::Con ? con : senza;
}

CambiDelRegistro cambiDelRegistro(const TGiornale& giornale) {
    return giornale.inizio().sim.calendario.vuoto() ? CambiDelRegistro::Senza : CambiDelRegistro::Con;
}

std::string registroCsv(const std::vector<TGiornoRegistro>& giorni, FormatoCsv formato, CambiDelRegistro cambi) {
    const auto& colonne = colonneRegistro(cambi);
    std::string out;
    std::vector<TCellaCsv> celle;
    for (const TColonnaRegistro& c : colonne) celle.push_back({TCellaCsv::Tipo::Testo, c.titolo});
    rigaCsv(out, celle, formato);
    for (std::size_t c = 0; c < colonne.size(); ++c) {
        celle[c].tipo =
            colonne[c].tipo == TColonnaRegistro::Tipo::Testo ? TCellaCsv::Tipo::Testo : TCellaCsv::Tipo::Numero;
    }
    std::vector<std::string> testi(colonne.size());
    for (const TGiornoRegistro& g : giorni) {
        for (std::size_t c = 0; c < colonne.size(); ++c) {
            testi[c] = colonne[c].testo(g);
            celle[c].valore = testi[c];
        }
        rigaCsv(out, celle, formato);
    }
    return out;
}

}  // namespace sim
