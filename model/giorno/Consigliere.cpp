// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Consigliere.h"

#include "Collegamenti.h"
#include "Esteso.h"
#include "Numeri.h"

namespace sim {

namespace {

Esteso leggiEsteso(const TTesto& testo) { return esteso(LeggiImporto(testo)); }

/// The stock is at most `volte` times the safety stock.
bool scortaBassa(const TTesto& scorta, const TParametri& p, int volte) {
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

/// giorno >= durata x riduzione, on the counts: giorno's count times 10000
/// against the product of the other two, each product in extended precision.
bool periodoRidotto(const TStatoSimulazione& s, const TParametri& p) {
    const Esteso g = leggiEsteso(s.giorno);
    const Esteso d = leggiEsteso(p.durata);
    const Esteso f = leggiEsteso(p.riduzione);
    return g * Currency::scala >= d * f;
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

    for (const TCollegamento& n : collegamentiNegozi()) {
        if (scortaBassa(s.*n.destinazione, p, 1) && s.*n.inViaggio == "0" && inTempoPerNegozio(s, p)) {
            s.*n.ordine = s.Qm_N;
        }
    }
}

std::int32_t passateAutomatiche(const TStatoSimulazione& s, const TParametri& p) {
    const std::int32_t giorno = LeggiIntero(s.giorno);
    const std::int32_t durata = LeggiIntero(p.durata);
    if (durata < wrapAdd(giorno, 1)) return 0;
    return wrapSub(durata, giorno);
}

}  // namespace sim
