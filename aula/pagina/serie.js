// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The end chart's series, gathered day by day from the states the page
// receives: for each role held, the order played that day and the demand it
// met (a shop's sales, the warehouse's the shops' orders). They are kept in
// the tab, so a reload goes on from where it was; days played while the
// page was away have no point, and the chart leaves a gap there.

import { leggiIntero } from './intero.js';
import { negozi, ruoli } from './testi.js';

/** The count an order played, as the host read it; a host before `played` leaves none. */
function giocato(stato, campo) {
  return stato.played?.[campo] ?? null;
}

function domanda(ruolo, stato) {
  if (ruolo !== 'M') return leggiIntero(stato.quantities[`Ven_${ruolo}`]);
  const ordini = negozi.map((n) => giocato(stato, ruoli[n].campo));
  return ordini.includes(null) ? null : ordini.reduce((a, b) => a + b, 0);
}

/** Adds the state's day to the series of the roles held; gives back whether it was new. */
export function raccogli(serie, stato, tenuti) {
  if (stato.day < 1) return false;
  let nuovo = false;
  for (const ruolo of tenuti) {
    const giorni = (serie[ruolo] ??= {});
    if (giorni[stato.day]) continue;
    giorni[stato.day] = [giocato(stato, ruoli[ruolo].campo), domanda(ruolo, stato)];
    nuovo = true;
  }
  return nuovo;
}
