// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The site's board. Built once when the player's roles and view are known,
// then each state only rewrites the texts that changed: every number shown
// is the host's text, as the main window shows it, never worked out here.
// View 'own' lays each site held out as the main window shows it: what is
// coming and in how many days above, the stock in the middle, demand,
// orders and costs below. View 'all' is the main window's whole picture,
// compact: factory, warehouse and the shops' table with its totals.

import { el, scrivi } from './dom.js';
import { negozi, ruoli } from './testi.js';

/** A quantity's text, filled in by each state. */
const q = (nome, classe = 'num') => el('span', { class: classe, 'data-q': nome });
/** An order of the last day played. */
const o = (campo) => el('span', { class: 'num', 'data-o': campo });

function voce(titolo, ...valore) {
  return [el('dt', { testo: titolo }), el('dd', {}, ...valore)];
}

function arrivo(da, inViaggio, giorni) {
  return el('p', { class: 'arrivo' },
    el('span', { class: 'freccia', 'aria-hidden': 'true', testo: '→' }),
    `In viaggio ${da}: `, q(inViaggio), ' pezzi, ancora ', q(giorni), ' giorni');
}

function scorta(nome) {
  return el('p', { class: 'scorta' }, el('span', { testo: 'Scorta' }), q(nome, 'num grande'),
    el('span', { testo: 'pezzi' }));
}

function sitoMagazzino() {
  const domanda = negozi.map((n) => el('span', { class: 'coppia' }, `${ruoli[n].nome}: `, o(ruoli[n].campo)));
  return el('section', { class: 'sito', 'aria-labelledby': 'sito-M' },
    el('h2', { id: 'sito-M', testo: 'Magazzino' }),
    el('div', { class: 'corpo' },
      arrivo('dalla fabbrica', 'inv_M', 'gg_M'),
      scorta('MenuGEN.Pos_M'),
      el('dl', { class: 'voci' },
        voce('Domanda (ordini dei negozi)', ...domanda),
        voce('Ultimo ordine', o('ordine_M')),
        voce('Costi di ordine', q('Ord_M')),
        voce('Costi di mantenimento', q('Mant_M')),
        voce('Viaggio dalla fabbrica', q('MenuGEN.Viaggio_M'), ' giorni'),
        voce('Quantità economica', q('Qm_M')))));
}

function sitoNegozio(n) {
  const i = n.slice(1);
  return el('section', { class: 'sito', 'aria-labelledby': `sito-${n}` },
    el('h2', { id: `sito-${n}`, testo: ruoli[n].nome }),
    el('div', { class: 'corpo' },
      arrivo('dal magazzino', `inv_N${i}`, `gg_N${i}`),
      scorta(`MenuGEN.Pos_N${i}`),
      el('dl', { class: 'voci' },
        voce('Domanda', q(`Ven_N${i}`)),
        voce('Ultimo ordine', o(ruoli[n].campo)),
        voce('Ricavi', q(`Ric_N${i}`)),
        voce('Acquisti', q(`Acq_N${i}`)),
        voce('Costi di ordine', q(`Ord_N${i}`)),
        voce('Costi di mantenimento', q(`Mant_N${i}`)),
        voce('Viaggio dal magazzino', q('MenuGEN.viaggio_N'), ' giorni'),
        voce('Quantità economica', q('Qm_N')))));
}

function nodo(titolo, tuo, ...righe) {
  return el('div', { class: tuo ? 'nodo tuo' : 'nodo' },
    el('h3', {}, titolo, tuo ? el('span', { class: 'etichetta', testo: 'tu' }) : null),
    el('dl', { class: 'voci' }, ...righe));
}

function tratta(titolo, ...righe) {
  return el('div', { class: 'tratta' }, el('h3', {}, el('span', { 'aria-hidden': 'true', testo: '→ ' }), titolo),
    el('dl', { class: 'voci' }, ...righe));
}

const colonne = ['Scorta', 'Domanda', 'Ricavi', 'Acquisti', 'Costi di ordine', 'Costi di mantenimento',
  'Ultimo ordine'];

function rigaNegozi(intestazione, nomi, ordine, tuo) {
  return el('tr', { class: tuo ? 'tuo' : null },
    el('th', { scope: 'row' }, intestazione, tuo ? el('span', { class: 'etichetta', testo: 'tu' }) : null),
    ...nomi.map((nome) => el('td', {}, q(nome))), el('td', {}, ordine ? o(ordine) : null));
}

function tabellaNegozi(tenuti) {
  const righe = negozi.map((n) => {
    const i = n.slice(1);
    return rigaNegozi(ruoli[n].nome, [`MenuGEN.Pos_N${i}`, `Ven_N${i}`, `Ric_N${i}`, `Acq_N${i}`, `Ord_N${i}`,
      `Mant_N${i}`], ruoli[n].campo, tenuti.includes(n));
  });
  return el('div', { class: 'scorre', role: 'region', 'aria-labelledby': 'titolo-negozi', tabindex: '0' },
    el('table', { class: 'negozi' },
      el('caption', { id: 'titolo-negozi', testo: 'Negozi' }),
      el('thead', {}, el('tr', {}, el('th', { scope: 'col', testo: 'Negozio' }),
        ...colonne.map((c) => el('th', { scope: 'col', testo: c })))),
      el('tbody', {}, ...righe),
      el('tfoot', {}, rigaNegozi('Totali', ['Pos_TN', 'Ven_TN', 'Ric_TN', 'Acq_TN', 'Ord_TN', 'Mant_TN'], null,
        false))));
}

function catena(tenuti) {
  const versoNegozi = negozi.map((n) => {
    const i = n.slice(1);
    return voce(ruoli[n].nome, q(`inv_N${i}`), ' pezzi, ', q(`gg_N${i}`), ' giorni');
  });
  return el('section', { class: 'catena', 'aria-label': 'La catena intera' },
    nodo('Fabbrica', false, voce('Venduto', q('Ven_F'))),
    tratta('Verso il magazzino',
      voce('In viaggio', q('inv_M'), ' pezzi, ', q('gg_M'), ' giorni'),
      voce('Viaggio', q('MenuGEN.Viaggio_M'), ' giorni'),
      voce('Ordine', o('ordine_M'))),
    nodo('Magazzino', tenuti.includes('M'),
      voce('Scorta', q('MenuGEN.Pos_M', 'num grande')),
      voce('Costi di ordine', q('Ord_M')),
      voce('Costi di mantenimento', q('Mant_M')),
      voce('Quantità economica', q('Qm_M'))),
    tratta('Verso i negozi', ...versoNegozi,
      voce('Viaggio', q('MenuGEN.viaggio_N'), ' giorni'),
      voce('Quantità economica', q('Qm_N'))),
    tabellaNegozi(tenuti));
}

export class Tabellone {
  constructor(contenitore) {
    this.contenitore = contenitore;
    this.quantita = [];
    this.ordini = [];
  }

  /** Lays the board out for the roles held ('M', 'N1'...) and the view. */
  costruisci(tenuti, vista) {
    const parti = vista === 'all' ? [catena(tenuti)]
      : tenuti.map((r) => (r === 'M' ? sitoMagazzino() : sitoNegozio(r)));
    this.contenitore.replaceChildren(...parti);
    this.contenitore.classList.toggle('tutta', vista === 'all');
    this.quantita = [...this.contenitore.querySelectorAll('[data-q]')];
    this.ordini = [...this.contenitore.querySelectorAll('[data-o]')];
  }

  aggiorna(stato) {
    for (const e of this.quantita) scrivi(e, stato.quantities[e.dataset.q] ?? '–');
    for (const e of this.ordini) scrivi(e, stato.last_orders[e.dataset.o] ?? '–');
  }
}
