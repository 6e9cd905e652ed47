// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The end chart's series, gathered day by day from the states the page
// receives: for each role held, the order played that day and the demand it
// met (a shop's sales, the warehouse's the shops' orders). They are kept in
// the tab, so a reload goes on from where it was; days played while the
// page was away have no point, and the chart leaves a gap there.

import { negozi, ruoli } from './testi.js';

/** An order's or a quantity's text as a count, read as the main window reads one; null when it is none. */
export function leggiNumero(testo) {
  const t = String(testo ?? '').trim();
  if (/^\$[0-9a-f]+$/i.test(t)) return parseInt(t.slice(1), 16);
  if (/^0x[0-9a-f]+$/i.test(t)) return parseInt(t.slice(2), 16);
  if (/^[+-]?\d+$/.test(t)) return parseInt(t, 10);
  return null;
}

function domanda(ruolo, stato) {
  if (ruolo !== 'M') return leggiNumero(stato.quantities[`Ven_${ruolo}`]);
  const ordini = negozi.map((n) => leggiNumero(stato.last_orders[ruoli[n].campo]));
  return ordini.includes(null) ? null : ordini.reduce((a, b) => a + b, 0);
}

/** Adds the state's day to the series of the roles held; gives back whether it was new. */
export function raccogli(serie, stato, tenuti) {
  if (stato.day < 1) return false;
  let nuovo = false;
  for (const ruolo of tenuti) {
    const giorni = (serie[ruolo] ??= {});
    if (giorni[stato.day]) continue;
    giorni[stato.day] = [leggiNumero(stato.last_orders[ruoli[ruolo].campo]), domanda(ruolo, stato)];
    nuovo = true;
  }
  return nuovo;
}
