// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Elements built with DOM calls: the page has no HTML strings and no inline
// styles, as its Content-Security-Policy requires.

const SVG = 'http://www.w3.org/2000/svg';

function componi(e, attributi, figli) {
  for (const [nome, valore] of Object.entries(attributi)) {
    if (valore === undefined || valore === null || valore === false) continue;
    if (nome === 'testo') e.textContent = valore;
    else e.setAttribute(nome, valore === true ? '' : String(valore));
  }
  e.append(...figli.flat().filter((f) => f !== null && f !== undefined && f !== false));
  return e;
}

/** An HTML element: el('p', {class: 'x', testo: 'Ciao'}, ...children). */
export function el(tag, attributi = {}, ...figli) {
  return componi(document.createElement(tag), attributi, figli);
}

/** An SVG element, attributes as SVG attributes. */
export function svg(tag, attributi = {}, ...figli) {
  return componi(document.createElementNS(SVG, tag), attributi, figli);
}

/**
 * Shows one of the page's screens (the <section class="schermo">), hiding the others, and what goes with
 * it: the elements whose data-schermo names it among the screens they go with.
 */
export function mostraSchermo(id) {
  for (const s of document.querySelectorAll('.schermo')) s.hidden = s.id !== id;
  for (const e of document.querySelectorAll('[data-schermo]')) {
    e.hidden = !e.dataset.schermo.split(' ').includes(id);
  }
}

/** A player's name, as text, isolated: a name written right to left does not turn the line around it. */
export function nome(testo) {
  return el('bdi', { testo });
}

/** Sets a text only when it changes: an update touches only what moved. True when it changed. */
export function scrivi(e, testo) {
  if (e.textContent === testo) return false;
  e.textContent = testo;
  return true;
}

/** Says a sentence to a screen reader, once, through the page's live region. */
export function annuncia(testo) {
  scrivi(document.getElementById('annuncio'), testo);
}

/** As scrivi, with texts and elements: the element's children are set only when the text they make changes. */
export function riempi(e, parti) {
  const testo = parti.map((p) => (typeof p === 'string' ? p : p.textContent)).join('');
  if (e.textContent !== testo) e.replaceChildren(...parti);
}
