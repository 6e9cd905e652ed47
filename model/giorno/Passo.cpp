// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Passo.h"

#include "Collegamenti.h"
#include "Esteso.h"
#include "Numeri.h"

namespace sim {

namespace {

// --- calendar, deliveries and orders -------------------------------------

/// Counts a shipment down; at 0 its pieces join the destination stock.
void arrivo(TStatoSimulazione& s, const TCollegamento& l, TMovimenti& m) {
    const std::int32_t giorni = LeggiIntero(s.*l.giorni);
    if (giorni > 0) s.*l.giorni = TestoIntero(giorni - 1);
    if (giorni != 1) {
        m.arrivati = 0;
        return;
    }
    const std::int32_t scorta = LeggiIntero(s.*l.destinazione);
    const std::int32_t arrivati = LeggiIntero(s.*l.inViaggio);
    s.*l.destinazione = TestoIntero(wrapAdd(scorta, arrivati));
    s.*l.inViaggio = "0";
    m.arrivati = arrivati;
}

/// A shipment leaves: countdown T - 1, and one ordering cost is charged.
void partenza(TStatoSimulazione& s, const TParametri& p, const TCollegamento& l) {
    s.*l.giorni = TestoIntero(wrapSub(LeggiIntero(s.*l.viaggio), 1));
    const Currency costi = LeggiImporto(s.*l.costoOrdini);
    const Currency costo = LeggiImporto(p.*l.costoOrdine);
    s.*l.costoOrdini = TestoImporto(importoDaMemorizzare(ImportoEsatto(costi) + costo));
}

/// A shop's order, served from the warehouse stock as far as it goes. The
/// order field is cleared last, so a failed read leaves it to be done again.
void ordineNegozio(TStatoSimulazione& s, const TParametri& p, const TCollegamento& l, TMovimenti& m) {
    const std::int32_t ordine = LeggiIntero(s.*l.ordine);
    m.ordinati = ordine;
    if (ordine <= 0) return;
    const std::int32_t resto = wrapSub(LeggiIntero(s.Pos_M), ordine);
    s.Pos_M = TestoIntero(resto);
    if (resto > 0) {
        s.*l.inViaggio = s.*l.ordine;  // the typed text travels as it is
        partenza(s, p, l);
    } else {
        const std::int32_t spediti = wrapAdd(ordine, resto);  // the whole stock
        s.Pos_M = "0";
        s.*l.inViaggio = TestoIntero(spediti);
        if (spediti == 0) {
            s.*l.giorni = "0";
        } else {
            partenza(s, p, l);
        }
    }
    s.*l.ordine = "0";
}

/// The factory supplies every positive order in full.
void ordineMagazzino(TStatoSimulazione& s, const TParametri& p, TMovimenti& m) {
    const TCollegamento& l = collegamentoMagazzino();
    const std::int32_t ordine = LeggiIntero(s.*l.ordine);
    m.ordinati = ordine;
    if (ordine <= 0) return;
    s.Ven_F = TestoIntero(wrapAdd(LeggiIntero(s.Ven_F), ordine));
    s.*l.inViaggio = s.*l.ordine;
    partenza(s, p, l);
    s.*l.ordine = "0";
}

// --- demand, sales and accounting ----------------------------------------

void domanda(TSimulazione& sim) {
    if (sim.parametri.TipoVendite == "casuali") sim.generatore.Semina();
    TEstrazioni& e = sim.estrazioni;
    e.avvenute = true;
    e.semePrima = sim.generatore.Seme;
    for (const TCollegamento& n : collegamentiNegozi()) {
        const std::int32_t ampiezza = wrapAdd(LeggiIntero(sim.parametri.venditemax), 1);
        e.domande[e.quante++] = sim.generatore.Estrai(ampiezza);
        sim.stato.*n.domanda = TestoIntero(e.domande[e.quante - 1]);
    }
}

/// Pieces sold by each shop on the day, shop 1 first.
using Venduti = std::array<std::int32_t, 3>;

/// Sells the smaller of demand and stock; returns the pieces sold.
std::int32_t vendita(TStatoSimulazione& s, const TCollegamento& n, TMovimenti& m) {
    const std::int32_t posseduti = LeggiIntero(s.*n.destinazione);
    const std::int32_t richiesti = LeggiIntero(s.*n.domanda);
    const std::int32_t resto = wrapSub(posseduti, richiesti);
    s.*n.destinazione = resto > 0 ? TestoIntero(resto) : std::string("0");
    m.venduti = resto > 0 ? richiesti : wrapAdd(richiesti, resto);
    return *m.venduti;
}

/// totale := totale + pezzi x prezzo, reading the total first.
void accumula(TTesto& totale, std::int32_t pezzi, const TTesto& prezzo) {
    const Currency finora = LeggiImporto(totale);
    const Currency unitario = LeggiImporto(prezzo);
    totale = TestoImporto(importoDaMemorizzare(finora + ImportoEsatto(unitario) * pezzi));
}

/// The exact sum of the amounts, read in the order given.
template <class... Testi>
ImportoEsatto somma(const Testi&... addendi) {
    ImportoEsatto t;
    ((t = t + LeggiImporto(addendi)), ...);
    return t;
}

/// Mant_X := Mant_X + held x rate x value / year, rounded once at the end:
/// the previous amount enters before the rounding.
void mantenimento(TStatoSimulazione& s, const TParametri& p, const TCollegamento& l) {
    const Currency finora = LeggiImporto(s.*l.mantenimento);
    const Currency t = LeggiImporto(p.*l.tassoScorte);
    const Currency v = LeggiImporto(p.*l.costoPezzo);
    const std::int32_t inViaggio = LeggiIntero(s.*l.inViaggio);
    const std::int32_t posseduti = wrapAdd(inViaggio, LeggiIntero(s.*l.destinazione));
    const std::int32_t giorniAnno = LeggiIntero(p.anno);
    Esteso x = (static_cast<Esteso>(posseduti) * esteso(t)) * esteso(v);
    x = dividi(x, giorniAnno);
    x = x + esteso(finora) * Currency::scala;
    x = x / Currency::scala;
    s.*l.mantenimento = TestoImporto(importoArrotondato(x));
}

void contabilita(TStatoSimulazione& s, const TParametri& p, const Venduti& venduti) {
    const auto negozi = collegamentiNegozi();
    for (std::size_t i = 0; i < negozi.size(); ++i) accumula(s.*negozi[i].ricavi, venduti[i], p.R_pezzo);
    s.Ric_TN = TestoImporto(importoDaMemorizzare(somma(s.Ric_N1, s.Ric_N2, s.Ric_N3)));
    for (std::size_t i = 0; i < negozi.size(); ++i) accumula(s.*negozi[i].acquisti, venduti[i], p.C_pezzo_N);
    s.Acq_TN = TestoImporto(importoDaMemorizzare(somma(s.Acq_N1, s.Acq_N2, s.Acq_N3)));
    s.Ord_TN = TestoImporto(importoDaMemorizzare(somma(s.Ord_M, s.Ord_N1, s.Ord_N2, s.Ord_N3)));

    for (const TCollegamento& n : negozi) mantenimento(s, p, n);
    mantenimento(s, p, collegamentoMagazzino());
    s.Mant_TN = TestoImporto(importoDaMemorizzare(somma(s.Mant_N1, s.Mant_N2, s.Mant_N3, s.Mant_M)));

    const Currency ricavi = LeggiImporto(s.Ric_TN);
    const Currency acquisti = LeggiImporto(s.Acq_TN);
    const Currency ordini = LeggiImporto(s.Ord_TN);
    const Currency mantenimenti = LeggiImporto(s.Mant_TN);
    s.Profitto = TestoProfitto(importoDaMemorizzare(ImportoEsatto(ricavi) - acquisti - ordini - mantenimenti));
}

}  // namespace

bool passoGiornaliero(TSimulazione& sim, TLatoFinestre& finestre) {
    TStatoSimulazione& s = sim.stato;
    const TParametri& p = sim.parametri;
    sim.estrazioni = {};
    TResocontoGiorno& r = sim.resoconto;
    r = {};

    const std::int32_t giorno = LeggiIntero(s.giorno);
    if (giorno >= ultimoGiorno) {
        finestre.mostraMessaggio("Simulazione Terminata");
        return false;
    }
    s.giorno = TestoIntero(giorno + 1);

    for (const TCollegamento& n : collegamentiNegozi()) arrivo(s, n, r.*n.movimenti);
    arrivo(s, collegamentoMagazzino(), r.magazzino);
    for (const TCollegamento& n : collegamentiNegozi()) ordineNegozio(s, p, n, r.*n.movimenti);
    ordineMagazzino(s, p, r.magazzino);

    domanda(sim);
    Venduti venduti{};
    std::int32_t scorteNegozi = 0;
    for (std::size_t i = 0; i < venduti.size(); ++i) {
        const TCollegamento& n = collegamentiNegozi()[i];
        venduti[i] = vendita(s, n, r.*n.movimenti);
    }
    for (const TCollegamento& n : collegamentiNegozi())
        scorteNegozi = wrapAdd(scorteNegozi, LeggiIntero(s.*n.destinazione));
    s.Pos_TN = TestoIntero(scorteNegozi);
    s.Ven_TN = TestoIntero(wrapAdd(wrapAdd(venduti[0], venduti[1]), venduti[2]));
    contabilita(s, p, venduti);

    aggiornaTransito(s, sim.transito);
    return true;
}

}  // namespace sim
