// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A small chart of one role's orders against the demand they met, day by
// day, as inline SVG; the same numbers in a table for who cannot see it.

import { el, svg } from './dom.js';

const L = 360, A = 200, SINISTRA = 44, DESTRA = 12, SOPRA = 12, SOTTO = 32;

/** A round top for the scale: 1, 2 or 5 times a power of ten. */
function cima(massimo) {
  const p = 10 ** Math.floor(Math.log10(Math.max(massimo, 1)));
  return [1, 2, 5, 10].map((k) => k * p).find((v) => v >= massimo);
}

/** The line through the points, broken where a day has no number. */
function linea(punti, classe) {
  const tratti = [[]];
  for (const p of punti) {
    if (p) tratti[tratti.length - 1].push(p);
    else if (tratti[tratti.length - 1].length) tratti.push([]);
  }
  return tratti.filter((t) => t.length).map((t) => (t.length === 1
    ? svg('circle', { class: classe, cx: t[0][0], cy: t[0][1], r: 3 })
    : svg('polyline', { class: classe, points: t.map((p) => p.join(',')).join(' ') })));
}

function tabella(giorni, serie) {
  const riga = (g) => el('tr', {}, el('th', { scope: 'row', testo: g }),
    el('td', { testo: serie[g]?.[0] ?? '–' }), el('td', { testo: serie[g]?.[1] ?? '–' }));
  return el('details', {}, el('summary', { testo: 'I numeri, giorno per giorno' }),
    el('table', { class: 'numeri' },
      el('thead', {},
        el('tr', {}, ...['Giorno', 'Ordine', 'Domanda'].map((t) => el('th', { scope: 'col', testo: t })))),
      el('tbody', {}, ...giorni.map(riga))));
}

/** serie: {giorno: [ordine, domanda]}; ultimo: the last day played. */
export function grafico(id, titolo, serie, ultimo) {
  const giorni = Array.from({ length: ultimo }, (_, i) => i + 1);
  const valori = giorni.flatMap((g) => serie[g] ?? []).filter((v) => v !== null);
  const top = cima(Math.max(1, ...valori));
  const x = (g) => SINISTRA + (ultimo > 1 ? ((g - 1) * (L - SINISTRA - DESTRA)) / (ultimo - 1) : 0);
  const y = (v) => SOPRA + ((top - v) * (A - SOPRA - SOTTO)) / top;
  const punto = (g, i) => (serie[g]?.[i] ?? null) === null ? null : [x(g).toFixed(1), y(serie[g][i]).toFixed(1)];
  const griglia = [...new Set([0, Math.round(top / 2), top])].flatMap((v) => [
    svg('line', { class: 'griglia', x1: SINISTRA, x2: L - DESTRA, y1: y(v), y2: y(v) }),
    svg('text', { class: 'scala', x: SINISTRA - 6, y: y(v) + 4, 'text-anchor': 'end', testo: v }),
  ]);
  const etichetteGiorni = [...new Set([1, Math.ceil(ultimo / 2), ultimo])].map((g) =>
    svg('text', { class: 'scala', x: x(g), y: A - SOTTO + 18, 'text-anchor': 'middle', testo: g }));
  const min = valori.length ? Math.min(...valori) : 0;
  const descrizione = `Dal giorno 1 al giorno ${ultimo}; i valori vanno da ${min} a ${Math.max(0, ...valori)}.`;
  return el('figure', { class: 'grafico' },
    el('figcaption', { id: `${id}-titolo`, testo: titolo }),
    svg('svg', { viewBox: `0 0 ${L} ${A}`, role: 'img', 'aria-labelledby': `${id}-titolo ${id}-desc` },
      svg('desc', { id: `${id}-desc`, testo: descrizione }),
      ...griglia, ...etichetteGiorni,
      ...linea(giorni.map((g) => punto(g, 1)), 'domanda'),
      ...linea(giorni.map((g) => punto(g, 0)), 'ordine')),
    el('p', { class: 'legenda', 'aria-hidden': 'true' },
      el('span', { class: 'voce-ordine', testo: 'I tuoi ordini' }),
      el('span', { class: 'voce-domanda', testo: 'La domanda' })),
    tabella(giorni, serie));
}
