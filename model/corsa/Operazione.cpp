// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Operazione.h"

#include "Conferma.h"
#include "Consigliere.h"
#include "Passo.h"

namespace sim {

Esito eseguiOperazione(TipoEvento tipo, TSimulazione& sim, bool& confermaVisibile, TLatoFinestre& finestre) {
    switch (tipo) {
        case TipoEvento::Conferma: sim::conferma(sim.parametri, sim.stato); break;
        case TipoEvento::Nuova:
            azzera(sim.parametri, sim.stato);
            sim.transito.azzeraBarre();
            confermaVisibile = true;
            break;
        case TipoEvento::Vista: confermaVisibile = false; break;
        case TipoEvento::Automatica: passateAutomatiche(sim.stato, sim.parametri); break;
        case TipoEvento::Consiglio: sim::suggerimento(sim.parametri, sim.stato); break;
        case TipoEvento::Giorno: return passoGiornaliero(sim, finestre) ? Esito::Riuscito : Esito::Terminata;
        case TipoEvento::Cambio: applicaCambi(sim); break;
        case TipoEvento::Annulla: break;  // done by taking the day's events away
        case TipoEvento::Testo:
        case TipoEvento::Seme: break;  // not operations: recorded as they are set
    }
    return Esito::Riuscito;
}

}  // namespace sim
