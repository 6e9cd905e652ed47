// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Conferma.h"

#include <cmath>

#include "Esteso.h"
#include "Numeri.h"

namespace sim {

namespace {

void copiaValoriIniziali(const TParametri& p, TStatoSimulazione& s) {
    s.Viaggio_M = p.Viaggio_M;
    s.viaggio_N = p.viaggio_N;
    s.Pos_M = p.Pos_M;
    s.Pos_N1 = p.Pos_N1;
    s.Pos_N2 = p.Pos_N2;
    s.Pos_N3 = p.Pos_N3;
}

/// The initial stocks count as supplied by the factory.
Currency scorteIniziali(const TParametri& p) {
    const Currency m = LeggiImporto(p.Pos_M);
    const Currency n1 = LeggiImporto(p.Pos_N1);
    const Currency n2 = LeggiImporto(p.Pos_N2);
    const Currency n3 = LeggiImporto(p.Pos_N3);
    return importoDaMemorizzare(ImportoEsatto(m) + n1 + n2 + n3);
}

/// Half the demand ceiling, in pieces, rounded once to a double.
double mezzaDomanda(Currency venditemax) { return static_cast<double>(esteso(venditemax) / 2 / Currency::scala); }

struct CostiSede {
    Currency ordine, scorte, pezzo, anno;
};

CostiSede leggiCosti(const TTesto& ordine, const TTesto& scorte, const TTesto& pezzo, const TTesto& anno) {
    CostiSede c;
    c.ordine = LeggiImporto(ordine);
    c.scorte = LeggiImporto(scorte);
    c.pezzo = LeggiImporto(pezzo);
    c.anno = LeggiImporto(anno);
    return c;
}

/// Square-root order quantity on the counts: r = (2 co x demand) /
/// (cs x cp / a) is already in pieces squared. Truncated, never rounded.
Currency quantitaEconomica(const CostiSede& c, Esteso domanda) {
    const Esteso n = (2 * esteso(c.ordine)) * domanda;
    const Esteso h = dividi(esteso(c.scorte) * esteso(c.pezzo), esteso(c.anno));
    const Esteso q = std::trunc(radice(dividi(n, h)));
    return importoArrotondato(q * Currency::scala);
}

}  // namespace

void conferma(const TParametri& p, TStatoSimulazione& s) {
    copiaValoriIniziali(p, s);
    s.Ven_F = TestoImporto(scorteIniziali(p));
    const double e = mezzaDomanda(LeggiImporto(p.venditemax));

    const CostiSede magazzino = leggiCosti(p.C_ordine_M, p.C_scorte_M, p.C_pezzo_M, p.anno);
    s.Qm_M = TestoImporto(quantitaEconomica(magazzino, static_cast<Esteso>(e) * 3));  // three shops

    const CostiSede negozio = leggiCosti(p.C_ordine_N, p.C_scorte_N, p.C_pezzo_N, p.anno);
    s.Qm_N = TestoImporto(quantitaEconomica(negozio, e));
}

void azzera(const TParametri& p, TStatoSimulazione& s) {
    for (const TCampoStato& c : campiStato) {
        if (c.testo != &TStatoSimulazione::Qm_M && c.testo != &TStatoSimulazione::Qm_N) s.*c.testo = "0";
    }
    copiaValoriIniziali(p, s);
}

}  // namespace sim
