// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The site's board. Built once when the player's roles and view are known,
// then each state only rewrites the texts that changed, and marks them for a
// moment. Every figure is the host's text, amounts written as money; the
// shops' totals are the sums of the rows shown above them. View 'own' lays
// each site held out as the main window shows it: what is coming and in how
// many days above, the stock in the middle, demand, orders and costs below.
// View 'all' is the main window's whole picture, compact: factory,
// warehouse, the shops' table with its totals, and the chain's own totals.

import { el, scrivi } from './dom.js';
import { leggiIntero } from './intero.js';
import { euro, inEuro, somma } from './soldi.js';
import { negozi, ruoli } from './testi.js';

const IMPORTI = /^(Ric|Acq|Ord|Mant)_/;

/** A quantity's text, filled in by each state; etichetta names it when the day's changes are read out. */
const q = (nome, etichetta, classe = 'num') => el('span', { class: classe, 'data-q': nome, 'data-etichetta': etichetta });
/** An order of the last day played. */
const o = (campo) => el('span', { class: 'num', 'data-o': campo });

/** A line of figures; a figure that has no name of its own takes the line's. */
function voce(titolo, ...valore) {
  const dd = el('dd', {}, ...valore);
  for (const e of dd.querySelectorAll('[data-q]:not([data-etichetta])')) e.dataset.etichetta = titolo;
  return [el('dt', { testo: titolo }), dd];
}

/** What is coming to the site (`sede`: "magazzino", "negozio 1"...) from `da`, and in how many days. */
function arrivo(da, sede, inViaggio, giorni) {
  return el('p', { class: 'arrivo' },
    el('span', { class: 'freccia', 'aria-hidden': 'true', testo: '→' }),
    `In viaggio ${da}: `, q(inViaggio, `In viaggio verso il ${sede}`), ' pezzi, ancora ',
    q(giorni, `Giorni all'arrivo al ${sede}`), ' giorni');
}

function scorta(nome, sede) {
  return el('p', { class: 'scorta' }, el('span', { testo: 'Scorta' }), q(nome, `Scorta del ${sede}`, 'num grande'),
    el('span', { testo: 'pezzi' }));
}

function sitoMagazzino() {
  const domanda = negozi.map((n) => el('span', { class: 'coppia' }, `${ruoli[n].nome}: `, o(ruoli[n].campo)));
  return el('section', { class: 'sito', 'aria-labelledby': 'sito-M' },
    el('h2', { id: 'sito-M', testo: 'Magazzino' }),
    el('div', { class: 'corpo' },
      arrivo('dalla fabbrica', 'magazzino', 'inv_M', 'gg_M'),
      scorta('MenuGEN.Pos_M', 'magazzino'),
      el('dl', { class: 'voci' },
        voce('Domanda (ordini dei negozi)', ...domanda),
        voce('Ultimo ordine', o('ordine_M')),
        voce('Costi di ordine del magazzino', q('Ord_M')),
        voce('Costi di mantenimento del magazzino', q('Mant_M')),
        voce('Viaggio dalla fabbrica', q('MenuGEN.Viaggio_M'), ' giorni'),
        voce('Quantità economica', q('Qm_M')))));
}

function sitoNegozio(n) {
  const i = n.slice(1);
  const di = `del negozio ${i}`;
  return el('section', { class: 'sito', 'aria-labelledby': `sito-${n}` },
    el('h2', { id: `sito-${n}`, testo: ruoli[n].nome }),
    el('div', { class: 'corpo' },
      arrivo('dal magazzino', `negozio ${i}`, `inv_N${i}`, `gg_N${i}`),
      scorta(`MenuGEN.Pos_N${i}`, `negozio ${i}`),
      el('dl', { class: 'voci' },
        voce(`Domanda ${di}`, q(`Ven_N${i}`)),
        voce('Ultimo ordine', o(ruoli[n].campo)),
        voce(`Ricavi ${di}`, q(`Ric_N${i}`)),
        voce(`Acquisti ${di}`, q(`Acq_N${i}`)),
        voce(`Costi di ordine ${di}`, q(`Ord_N${i}`)),
        voce(`Costi di mantenimento ${di}`, q(`Mant_N${i}`)),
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

const colonne = [['Scorta', 'MenuGEN.Pos_N'], ['Domanda', 'Ven_N'], ['Ricavi', 'Ric_N'], ['Acquisti', 'Acq_N'],
  ['Costi di ordine', 'Ord_N'], ['Costi di mantenimento', 'Mant_N']];

function rigaNegozio(n, tuo) {
  const i = n.slice(1);
  return el('tr', { class: tuo ? 'tuo' : null },
    el('th', { scope: 'row' }, ruoli[n].nome, tuo ? el('span', { class: 'etichetta', testo: 'tu' }) : null),
    ...colonne.map(([titolo, prefisso]) => el('td', {}, q(`${prefisso}${i}`, `${ruoli[n].nome}, ${titolo}`))),
    el('td', {}, o(ruoli[n].campo)));
}

/** The totals' row: each cell the sum of the column's figures above it, as they are shown. */
function rigaTotali() {
  return el('tr', {}, el('th', { scope: 'row', testo: 'Totali dei negozi' }),
    ...colonne.map(([, prefisso]) => el('td', {}, el('span', {
      class: 'num', 'data-somma': negozi.map((n) => `${prefisso}${n.slice(1)}`).join(' ') }))),
    el('td', {}));
}

function tabellaNegozi(tenuti) {
  return el('div', { class: 'scorre', role: 'region', 'aria-labelledby': 'titolo-negozi', tabindex: '0' },
    el('table', { class: 'negozi' },
      el('caption', { id: 'titolo-negozi' }, 'Negozi',
        el('span', { class: 'scorri', 'aria-hidden': 'true', testo: 'scorri la tabella →' })),
      el('thead', {}, el('tr', {}, el('th', { scope: 'col', testo: 'Negozio' }),
        ...[...colonne.map(([c]) => c), 'Ultimo ordine'].map((c) => el('th', { scope: 'col', testo: c })))),
      el('tbody', {}, ...negozi.map((n) => rigaNegozio(n, tenuti.includes(n)))),
      el('tfoot', {}, rigaTotali())));
}

function catena(tenuti) {
  const versoNegozi = negozi.map((n) => {
    const i = n.slice(1);
    return voce(ruoli[n].nome, q(`inv_N${i}`, `In viaggio verso il ${ruoli[n].nome}`), ' pezzi, ',
      q(`gg_N${i}`, `Giorni all'arrivo al ${ruoli[n].nome}`), ' giorni');
  });
  return el('section', { class: 'catena', 'aria-labelledby': 'titolo-catena' },
    el('h2', { id: 'titolo-catena', class: 'nascosto', testo: 'La catena intera' }),
    nodo('Fabbrica', false, voce('Venduto', q('Ven_F'))),
    tratta('Verso il magazzino',
      voce('In viaggio', q('inv_M'), ' pezzi, ', q('gg_M', 'Giorni all\'arrivo al magazzino'), ' giorni'),
      voce('Viaggio', q('MenuGEN.Viaggio_M'), ' giorni'),
      voce('Ordine', o('ordine_M'))),
    nodo('Magazzino', tenuti.includes('M'),
      voce('Scorta', q('MenuGEN.Pos_M', 'Scorta del magazzino', 'num grande')),
      voce('Costi di ordine del magazzino', q('Ord_M')),
      voce('Costi di mantenimento del magazzino', q('Mant_M')),
      voce('Quantità economica', q('Qm_M'))),
    tratta('Verso i negozi', ...versoNegozi,
      voce('Viaggio', q('MenuGEN.viaggio_N'), ' giorni'),
      voce('Quantità economica', q('Qm_N'))),
    tabellaNegozi(tenuti),
    nodo('Tutta la catena', false,
      voce('Pezzi venduti oggi dai negozi', q('Ven_TN')),
      voce('Costi di ordine della catena (magazzino e negozi)', q('Ord_TN')),
      voce('Costi di mantenimento della catena (magazzino e negozi)', q('Mant_TN'))));
}

/** A total's text: amounts summed in cents, counts as counts; a dash when a figure is missing. */
function totale(nomi, stato) {
  const testi = nomi.map((n) => stato.quantities[n]);
  if (IMPORTI.test(nomi[0])) {
    const c = somma(testi);
    return c === null ? '–' : euro(c);
  }
  const pezzi = testi.map(leggiIntero);
  return pezzi.includes(null) ? '–' : String(pezzi.reduce((a, b) => a + b, 0));
}

/** Marks a figure the day changed, for as long as its animation lasts. */
function segna(e) {
  e.classList.remove('cambiato');
  void e.offsetWidth; // the same mark again starts its animation again
  e.classList.add('cambiato');
}

export class Tabellone {
  constructor(contenitore) {
    this.contenitore = contenitore;
    this.quantita = [];
    this.ordini = [];
    this.totali = [];
    this.giorno = null;
    contenitore.addEventListener('animationend', (e) => e.target.classList.remove('cambiato'));
  }

  /** Lays the board out for the roles held ('M', 'N1'...) and the view. */
  costruisci(tenuti, vista) {
    const parti = vista === 'all' ? [catena(tenuti)]
      : tenuti.map((r) => (r === 'M' ? sitoMagazzino() : sitoNegozio(r)));
    this.contenitore.replaceChildren(...parti);
    this.contenitore.classList.toggle('tutta', vista === 'all');
    this.quantita = [...this.contenitore.querySelectorAll('[data-q]')];
    this.ordini = [...this.contenitore.querySelectorAll('[data-o]')];
    this.totali = [...this.contenitore.querySelectorAll('[data-somma]')];
    this.giorno = null;
  }

  /** Writes the state; on a new day, marks what changed and gives it in a few words ("Scorta 106"). */
  aggiorna(stato) {
    const nuovo = this.giorno !== null && this.giorno !== stato.day;
    this.giorno = stato.day;
    const cambiati = [];
    for (const e of this.quantita) {
      const t = stato.quantities[e.dataset.q];
      const testo = t === undefined ? '–' : IMPORTI.test(e.dataset.q) ? inEuro(t) : t;
      if (scrivi(e, testo) && nuovo) {
        segna(e);
        cambiati.push(`${e.dataset.etichetta} ${testo}`);
      }
    }
    for (const e of this.ordini) scrivi(e, stato.last_orders[e.dataset.o] ?? '–');
    for (const e of this.totali) if (scrivi(e, totale(e.dataset.somma.split(' '), stato)) && nuovo) segna(e);
    return cambiati;
  }
}
