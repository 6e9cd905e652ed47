// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The end: the team's final figures as the host wrote them, its rank among
// the teams, and for each role held the chart of the player's orders
// against the demand they met.

import { el } from './dom.js';
import { grafico } from './grafico.js';
import { ruoli } from './testi.js';

function voce(titolo, ...valore) {
  return [el('dt', { testo: titolo }), el('dd', {}, ...valore)];
}

/** fine: {messaggio (the host's end), ruoli, durata}; serie: the gathered series by role. */
export function mostraFine(fine, serie) {
  const { messaggio: m, ruoli: tenuti, durata } = fine;
  const q = (nome) => el('span', { class: 'num', 'data-q': nome, testo: m.quantities[nome] ?? '–' });
  document.getElementById('posizione').textContent =
    `La tua squadra è ${m.rank}ª su ${m.teams} ${m.teams === 1 ? 'squadra' : 'squadre'}.`;
  document.getElementById('cifre').replaceChildren(
    ...voce('Giorni giocati', `${m.day} di ${durata}`),
    ...voce('Profitto della squadra', q('Profitto'), ' €'),
    ...voce('Ricavi dei negozi', q('Ric_TN')),
    ...voce('Acquisti dei negozi', q('Acq_TN')),
    ...voce('Costi di ordine dei negozi', q('Ord_TN')),
    ...voce('Costi di ordine del magazzino', q('Ord_M')),
    ...voce('Costi di mantenimento dei negozi', q('Mant_TN')),
    ...voce('Costi di mantenimento del magazzino', q('Mant_M')));
  document.getElementById('grafici').replaceChildren(...tenuti.map((r) =>
    grafico(`grafico-${r}`, `${ruoli[r].nome}: i tuoi ordini e la domanda`, serie[r] ?? {}, m.day)));
}
