#include "Consigliere.h"

#include "Collegamenti.h"
#include "Esteso.h"
#include "Numeri.h"
#include "Passo.h"

namespace sim {

namespace {

__extension__ typedef __int128 Intero128;  // exact room for a product of two counts

Esteso leggiEsteso(const std::string& testo) { return esteso(LeggiImporto(testo)); }

/// The stock is at most `volte` times the safety stock.
bool scortaBassa(const std::string& scorta, const TParametri& p, int volte) {
    const Esteso posseduti = leggiEsteso(scorta);
    const Esteso sicurezza = leggiEsteso(p.ScortaSicurezza);
    return !(posseduti > volte * sicurezza);
}

/// An order placed now still arrives in time for the warehouse to serve it
/// to the shops: giorno <= durata - Viaggio_M - viaggio_N - viaggio_N / 2.
bool inTempoPerMagazzino(const TStatoSimulazione& s, const TParametri& p) {
    const Esteso g = leggiEsteso(s.giorno);
    const Esteso d = leggiEsteso(p.durata);
    const Esteso tM = leggiEsteso(s.Viaggio_M);
    const Esteso tN = leggiEsteso(s.viaggio_N);
    return !(g > ((d - tM) - tN) - tN / 2);
}

/// giorno <= durata - viaggio_N - 1 (one day is the count 10000).
bool inTempoPerNegozio(const TStatoSimulazione& s, const TParametri& p) {
    const Esteso g = leggiEsteso(s.giorno);
    const Esteso d = leggiEsteso(p.durata);
    const Esteso tN = leggiEsteso(s.viaggio_N);
    return !(g > (d - tN) - Currency::scala);
}

/// giorno >= durata x riduzione, compared exactly on the counts.
bool periodoRidotto(const TStatoSimulazione& s, const TParametri& p) {
    const Currency g = LeggiImporto(s.giorno);
    const Currency d = LeggiImporto(p.durata);
    const Currency f = LeggiImporto(p.riduzione);
    return Intero128{g.conteggio} * Currency::scala >= Intero128{d.conteggio} * f.conteggio;
}

}  // namespace

void suggerimento(const TParametri& p, TStatoSimulazione& s) {
    // The warehouse orders its economic order quantity...
    if (scortaBassa(s.Pos_M, p, 3) && s.inv_M == "0" && inTempoPerMagazzino(s, p)) s.ordine_M = s.Qm_M;

    // ...and near the end of the run only a few shop orders' worth.
    if (scortaBassa(s.Pos_M, p, 3) && s.inv_M == "0" && periodoRidotto(s, p) && inTempoPerMagazzino(s, p)) {
        const std::int32_t q = LeggiIntero(s.Qm_N);
        const std::int32_t m = LeggiIntero(p.moltiplicatore);
        s.ordine_M = TestoIntero(wrapMul(q, m));
    }

    for (const TCollegamento& l : linkNegozi) {
        if (scortaBassa(s.*l.destinazione, p, 1) && s.*l.inViaggio == "0" && inTempoPerNegozio(s, p)) {
            s.*l.ordine = s.Qm_N;
        }
    }
}

void corsaAutomatica(TSimulazione& sim, TLatoFinestre& finestre) {
    const std::int32_t giorno = LeggiIntero(sim.stato.giorno);
    const std::int32_t durata = LeggiIntero(sim.parametri.durata);
    if (durata < wrapAdd(giorno, 1)) return;
    const std::int32_t passate = wrapSub(durata, giorno);
    for (std::int32_t i = 0; i < passate; ++i) {
        suggerimento(sim.parametri, sim.stato);
        passoGiornaliero(sim, finestre);
        finestre.gestisciEventiInAttesa();
    }
}

}  // namespace sim
