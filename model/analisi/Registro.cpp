// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Registro.h"

#include <algorithm>
#include <utility>

#include "Collegamenti.h"
#include "Csv.h"

namespace sim {

namespace {

/// A played day: what the step did, what the sites booked since `prima`,
/// and the run as it left it. A day whose text is not a count (the step
/// stopped at once on it) is counted on from the day before.
TGiornoRegistro riga(const TGiornale& g, const TEvento& e, const TImportiSiti& prima, const TSimulazione& dopo,
                     std::int32_t giornoPrima) {
    TGiornoRegistro r;
    r.giorno = interoSeValido(dopo.stato.giorno).value_or(wrapAdd(giornoPrima, 1));
    for (std::size_t i = 0; i < collegamenti.size(); ++i) {
        const TCollegamento& l = collegamenti[i];
        const TMovimenti& m = dopo.resoconto.*l.movimenti;
        TSitoGiorno& s = r.siti[i];
        if (m.ordinati) s.ordinati = std::max(*m.ordinati, 0);
        s.arrivati = m.arrivati;
        s.scorta = interoSeValido(dopo.stato.*l.destinazione);
        s.inViaggio = interoSeValido(dopo.stato.*l.inViaggio);
        if (l.domanda == nullptr) continue;  // the warehouse sells nothing
        const std::size_t negozio = i - 1;
        if (dopo.estrazioni.quante > negozio) s.domanda = dopo.estrazioni.domande[negozio];
        s.venduti = m.venduti;
        if (s.domanda && s.venduti) s.perse = wrapSub(*s.domanda, *s.venduti);
    }
    if (e.esito != Esito::Riuscito) r.errore = g.messaggio(e);
    const TImportiSiti oggi(dopo.stato);
    const TImporti prenotati = oggi.prenotatiDa(prima);
    r.ricavi = prenotati.ricavi;
    r.acquisti = prenotati.acquisti;
    r.ordini = prenotati.ordini;
    r.mantenimento = prenotati.mantenimento;
    r.profittoGiorno = profittoDi(prenotati);
    r.profitto = oggi.profitto();
    return r;
}

std::vector<TColonnaRegistro> elencaColonne() {
    using T = TColonnaRegistro::Tipo;
    std::vector<TColonnaRegistro> c;
    c.push_back(
        {"Giorno", T::Conteggio, [](const TGiornoRegistro& g) { return std::optional<std::int64_t>(g.giorno); }});
    struct CampoSito {
        const char* titolo;
        std::optional<std::int32_t> TSitoGiorno::*campo;
        bool soloNegozi;
    };
    const CampoSito campi[] = {
        {"Ordine", &TSitoGiorno::ordinati, false},      {"Arrivi", &TSitoGiorno::arrivati, false},
        {"Domanda", &TSitoGiorno::domanda, true},       {"Venduti", &TSitoGiorno::venduti, true},
        {"Persi", &TSitoGiorno::perse, true},           {"Scorta", &TSitoGiorno::scorta, false},
        {"In viaggio", &TSitoGiorno::inViaggio, false},
    };
    for (const CampoSito& campo : campi) {
        for (std::size_t i = 0; i < collegamenti.size(); ++i) {
            if (campo.soloNegozi && collegamenti[i].domanda == nullptr) continue;
            c.push_back({std::string(campo.titolo) + " " + std::string(collegamenti[i].nomeSito), T::Conteggio,
                         [i, membro = campo.campo](const TGiornoRegistro& g) -> std::optional<std::int64_t> {
                             const auto v = g.siti[i].*membro;
                             if (!v) return std::nullopt;
                             return *v;
                         }});
        }
    }
    struct CampoImporto {
        const char* titolo;
        std::optional<Currency> TGiornoRegistro::*campo;
    };
    const CampoImporto importi[] = {
        {"Ricavi", &TGiornoRegistro::ricavi},
        {"Costo acquisto", &TGiornoRegistro::acquisti},
        {"Costo ordini", &TGiornoRegistro::ordini},
        {"Costo mantenimento", &TGiornoRegistro::mantenimento},
        {"Profitto del giorno", &TGiornoRegistro::profittoGiorno},
        {"Profitto cumulato", &TGiornoRegistro::profitto},
    };
    for (const CampoImporto& campo : importi) {
        c.push_back(
            {campo.titolo, T::Importo, [membro = campo.campo](const TGiornoRegistro& g) -> std::optional<std::int64_t> {
                 const auto v = g.*membro;
                 if (!v) return std::nullopt;
                 return v->conteggio;
             }});
    }
    c.push_back({"Errore", T::Testo, [](const TGiornoRegistro&) { return std::optional<std::int64_t>(); }});
    return c;
}

}  // namespace

TImporti importiDelRegistro(const std::vector<TGiornoRegistro>& giorni) {
    using Campo = std::optional<Currency> TGiornoRegistro::*;
    constexpr std::pair<Campo, std::optional<Currency> TImporti::*> importi[] = {
        {&TGiornoRegistro::ricavi, &TImporti::ricavi},
        {&TGiornoRegistro::acquisti, &TImporti::acquisti},
        {&TGiornoRegistro::ordini, &TImporti::ordini},
        {&TGiornoRegistro::mantenimento, &TImporti::mantenimento},
    };
    TImporti totali;
    for (const auto& [delGiorno, totale] : importi) {
        ImportoEsatto somma;
        bool noto = true;
        for (const TGiornoRegistro& g : giorni) {
            if (g.*delGiorno) somma = somma + *(g.*delGiorno);
            noto = noto && (g.*delGiorno).has_value();
        }
        if (noto) totali.*totale = importoSeMemorizzabile(somma);
    }
    return totali;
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
        if (!ripetizione_->gioca(i)) return i;
        if (!prima) continue;
        const std::int32_t giornoPrima = giorni_.empty() ? 0 : giorni_.back().giorno;
        giorni_.push_back(riga(giornale, e, *prima, ripetizione_->stato().sim, giornoPrima));
    }
    return std::nullopt;
}

std::string TColonnaRegistro::testo(const TGiornoRegistro& g) const {
    if (tipo == Tipo::Testo) return g.errore;
    const auto n = numero(g);
    if (!n) return {};
    return tipo == Tipo::Conteggio ? TestoIntero(static_cast<std::int32_t>(*n)) : TestoImporto(Currency{*n});
}

const std::vector<TColonnaRegistro>& colonneRegistro() {
    static const std::vector<TColonnaRegistro> colonne = elencaColonne();
    return colonne;
}

std::string registroCsv(const std::vector<TGiornoRegistro>& giorni, FormatoCsv formato) {
    const auto& colonne = colonneRegistro();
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
