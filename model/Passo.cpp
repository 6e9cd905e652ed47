#include "Passo.h"

#include "Collegamenti.h"
#include "Esteso.h"
#include "Numeri.h"

namespace sim {

namespace {

using Campo = std::string TStatoSimulazione::*;

/// What a shop has besides its link: the day's demand, revenues, purchases.
struct TNegozio {
    Campo domanda, ricavi, acquisti;
};

constexpr std::array<TNegozio, 3> negozi{{
    {&TStatoSimulazione::Ven_N1, &TStatoSimulazione::Ric_N1, &TStatoSimulazione::Acq_N1},
    {&TStatoSimulazione::Ven_N2, &TStatoSimulazione::Ric_N2, &TStatoSimulazione::Acq_N2},
    {&TStatoSimulazione::Ven_N3, &TStatoSimulazione::Ric_N3, &TStatoSimulazione::Acq_N3},
}};

// --- calendar, deliveries and orders -------------------------------------

/// Counts a shipment down; at 0 its pieces join the destination stock.
void arrivo(TStatoSimulazione& s, const TCollegamento& l) {
    const std::int32_t giorni = LeggiIntero(s.*l.giorni);
    if (giorni <= 0) return;
    s.*l.giorni = TestoIntero(giorni - 1);
    if (giorni != 1) return;
    const std::int32_t scorta = LeggiIntero(s.*l.destinazione);
    const std::int32_t arrivati = LeggiIntero(s.*l.inViaggio);
    s.*l.destinazione = TestoIntero(wrapAdd(scorta, arrivati));
    s.*l.inViaggio = "0";
}

/// A shipment leaves: countdown T - 1, and one ordering cost is charged.
void partenza(TStatoSimulazione& s, const TCollegamento& l, const std::string& costoOrdine) {
    s.*l.giorni = TestoIntero(wrapSub(LeggiIntero(s.*l.viaggio), 1));
    const Currency costi = LeggiImporto(s.*l.costoOrdini);
    const Currency costo = LeggiImporto(costoOrdine);
    s.*l.costoOrdini = TestoImporto(somma(costi, costo));
}

/// A shop's order, served from the warehouse stock as far as it goes. The
/// order field is cleared last, so a failed read leaves it to be done again.
void ordineNegozio(TStatoSimulazione& s, const TParametri& p, const TCollegamento& l) {
    const std::int32_t ordine = LeggiIntero(s.*l.ordine);
    if (ordine <= 0) return;
    const std::int32_t resto = wrapSub(LeggiIntero(s.Pos_M), ordine);
    s.Pos_M = TestoIntero(resto);
    if (resto > 0) {
        s.*l.inViaggio = s.*l.ordine;  // the typed text travels as it is
        partenza(s, l, p.C_ordine_N);
    } else {
        const std::int32_t spediti = wrapAdd(ordine, resto);  // the whole stock
        s.Pos_M = "0";
        s.*l.inViaggio = TestoIntero(spediti);
        if (spediti == 0) {
            s.*l.giorni = "0";
        } else {
            partenza(s, l, p.C_ordine_N);
        }
    }
    s.*l.ordine = "0";
}

/// The factory supplies every positive order in full.
void ordineMagazzino(TStatoSimulazione& s, const TParametri& p) {
    const std::int32_t ordine = LeggiIntero(s.ordine_M);
    if (ordine <= 0) return;
    s.Ven_F = TestoIntero(wrapAdd(LeggiIntero(s.Ven_F), ordine));
    s.inv_M = s.ordine_M;
    partenza(s, linkMagazzino, p.C_ordine_M);
    s.ordine_M = "0";
}

// --- demand, sales and accounting ----------------------------------------

void domanda(TSimulazione& sim) {
    if (sim.parametri.TipoVendite == "casuali") sim.generatore.Semina();
    for (const TNegozio& n : negozi) {
        const std::int32_t ampiezza = wrapAdd(LeggiIntero(sim.parametri.venditemax), 1);
        sim.stato.*n.domanda = TestoIntero(sim.generatore.Estrai(ampiezza));
    }
}

/// Sells the smaller of demand and stock; returns the pieces sold.
std::int32_t vendita(std::string& scorta, const std::string& domanda) {
    const std::int32_t posseduti = LeggiIntero(scorta);
    const std::int32_t richiesti = LeggiIntero(domanda);
    const std::int32_t resto = wrapSub(posseduti, richiesti);
    if (resto > 0) {
        scorta = TestoIntero(resto);
        return richiesti;
    }
    scorta = "0";
    return wrapAdd(richiesti, resto);
}

/// totale := totale + pezzi x prezzo, reading the total first.
void accumula(std::string& totale, std::int32_t pezzi, const std::string& prezzo) {
    const Currency finora = LeggiImporto(totale);
    const Currency unitario = LeggiImporto(prezzo);
    totale = TestoImporto(somma(finora, prodotto(unitario, pezzi)));
}

/// Stores the exact sum of the amounts, read in the order given.
template <class... Testi>
void totale(std::string& destinazione, const Testi&... addendi) {
    Currency t;
    ((t = somma(t, LeggiImporto(addendi))), ...);
    destinazione = TestoImporto(t);
}

/// Mant_X := Mant_X + held x rate x value / year, rounded once at the end:
/// the previous amount enters before the rounding.
void mantenimento(TStatoSimulazione& s, const TCollegamento& l, const std::string& tasso, const std::string& valore,
                  const std::string& anno) {
    const Currency finora = LeggiImporto(s.*l.mantenimento);
    const Currency t = LeggiImporto(tasso);
    const Currency v = LeggiImporto(valore);
    const std::int32_t inViaggio = LeggiIntero(s.*l.inViaggio);
    const std::int32_t posseduti = wrapAdd(inViaggio, LeggiIntero(s.*l.destinazione));
    const std::int32_t giorniAnno = LeggiIntero(anno);
    Esteso x = (static_cast<Esteso>(posseduti) * esteso(t)) * esteso(v);
    x = dividi(x, giorniAnno);
    x = x + esteso(finora) * Currency::scala;
    x = x / Currency::scala;
    s.*l.mantenimento = TestoImporto(importoArrotondato(x));
}

void contabilita(TStatoSimulazione& s, const TParametri& p, const std::array<std::int32_t, 3>& venduti) {
    for (std::size_t i = 0; i < 3; ++i) accumula(s.*negozi[i].ricavi, venduti[i], p.R_pezzo);
    totale(s.Ric_TN, s.Ric_N1, s.Ric_N2, s.Ric_N3);
    for (std::size_t i = 0; i < 3; ++i) accumula(s.*negozi[i].acquisti, venduti[i], p.C_pezzo_N);
    totale(s.Acq_TN, s.Acq_N1, s.Acq_N2, s.Acq_N3);
    totale(s.Ord_TN, s.Ord_M, s.Ord_N1, s.Ord_N2, s.Ord_N3);

    for (const TCollegamento& l : linkNegozi) mantenimento(s, l, p.C_scorte_N, p.C_pezzo_N, p.anno);
    mantenimento(s, linkMagazzino, p.C_scorte_M, p.C_pezzo_M, p.anno);
    totale(s.Mant_TN, s.Mant_N1, s.Mant_N2, s.Mant_N3, s.Mant_M);

    const Currency ricavi = LeggiImporto(s.Ric_TN);
    const Currency acquisti = LeggiImporto(s.Acq_TN);
    const Currency ordini = LeggiImporto(s.Ord_TN);
    const Currency mantenimenti = LeggiImporto(s.Mant_TN);
    s.Profitto = TestoProfitto(differenza(differenza(differenza(ricavi, acquisti), ordini), mantenimenti));
}

}  // namespace

void passoGiornaliero(TSimulazione& sim, TLatoFinestre& finestre) {
    TStatoSimulazione& s = sim.stato;
    const TParametri& p = sim.parametri;

    const std::int32_t giorno = LeggiIntero(s.giorno);
    if (giorno >= ultimoGiorno) {
        finestre.mostraMessaggio("Simulazione Terminata");
        return;
    }
    s.giorno = TestoIntero(giorno + 1);

    for (const TCollegamento& l : linkNegozi) arrivo(s, l);
    arrivo(s, linkMagazzino);
    for (const TCollegamento& l : linkNegozi) ordineNegozio(s, p, l);
    ordineMagazzino(s, p);

    domanda(sim);
    std::array<std::int32_t, 3> venduti{};
    for (std::size_t i = 0; i < 3; ++i) venduti[i] = vendita(s.*linkNegozi[i].destinazione, s.*negozi[i].domanda);
    std::int32_t scorteNegozi = 0;
    for (const TCollegamento& l : linkNegozi) scorteNegozi = wrapAdd(scorteNegozi, LeggiIntero(s.*l.destinazione));
    s.Pos_TN = TestoIntero(scorteNegozi);
    s.Ven_TN = TestoIntero(wrapAdd(wrapAdd(venduti[0], venduti[1]), venduti[2]));
    contabilita(s, p, venduti);

    aggiornaTransito(s, sim.transito);
}

}  // namespace sim
