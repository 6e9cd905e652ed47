// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The end: the team's rank among the teams (provisional while others still
// play), what the run came to in a sentence, the chain's totals as the host
// wrote them, each named for what it sums, and for each role held the chart
// of the player's orders against the demand they met.

import { el } from './dom.js';
import { riassunto, testoPosizione } from './esito.js';
import { grafico } from './grafico.js';
import { inEuro, profittoInEuro } from './soldi.js';
import { ruoli } from './testi.js';

const CIFRE = [
  ['Ricavi dei negozi', 'Ric_TN'],
  ['Acquisti dei negozi (la merce venduta)', 'Acq_TN'],
  ['Costi di ordine della catena (magazzino e negozi)', 'Ord_TN'],
  ['Costi di mantenimento della catena (magazzino e negozi)', 'Mant_TN'],
];

function voce(titolo, ...valore) {
  return [el('dt', { testo: titolo }), el('dd', {}, ...valore)];
}

/** fine: {messaggio (the host's end), ruoli, durata}; serie: the gathered series by role. */
export function mostraFine(fine, serie) {
  const { messaggio: m, ruoli: tenuti, durata } = fine;
  const testo = (nome, scrivi) => (m.quantities[nome] === undefined ? '–' : scrivi(m.quantities[nome]));
  const q = (nome, scrivi = inEuro) => el('span', { class: 'num', 'data-q': nome, testo: testo(nome, scrivi) });
  document.getElementById('posizione').textContent = testoPosizione(m);
  document.getElementById('riassunto').textContent = riassunto(m.quantities);
  document.getElementById('cifre').replaceChildren(
    ...voce('Giorni giocati', `${m.day} di ${durata}`),
    ...voce('Profitto della squadra', q('Profitto', profittoInEuro)),
    ...CIFRE.flatMap(([titolo, nome]) => voce(titolo, q(nome))));
  document.getElementById('grafici').replaceChildren(...tenuti.map((r) =>
    grafico(`grafico-${r}`, `${ruoli[r].nome}: i tuoi ordini e la domanda`, serie[r] ?? {}, m.day)));
}
