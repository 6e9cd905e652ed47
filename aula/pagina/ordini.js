// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One box per order field the player holds, with its "Invia" and the state
// of its order. The host answers every order either with an error to its
// sender or with a state to the team, in the order they came: orders still
// unanswered wait in a queue, and an error goes to the first of them for
// the field it names (the first of all, from a host that names none). An
// order typed while the link is down is kept (in the tab, across a reload)
// and sent when the link returns, if its day is still the one to play.

import { el, scrivi } from './dom.js';
import { ruoli, ruoloDelCampo } from './testi.js';

// The host answers an order at once; an order unanswered this long means a link that died without a word.
const RISPOSTA_MS = 10000;

export class Ordini {
  /**
   * manda(oggetto): true when the object went out on an open link. muta(): an order had no answer in
   * time, the link is to be dropped and opened again.
   */
  constructor(contenitore, { manda, muta }, sessione) {
    this.contenitore = contenitore;
    this.manda = manda;
    this.muta = muta;
    this.sessione = sessione;
    this.caselle = new Map();
    this.stato = null;
    this.inVolo = [];
    this.rifiuti = {};
    this.persi = {};
    this.riempire = true;
  }

  costruisci(campi) {
    this.caselle.clear();
    this.contenitore.replaceChildren(...campi.map((campo) => this.casella(campo)));
    this.riempire = true;
  }

  casella(campo) {
    const nome = ruoli[ruoloDelCampo(campo)].ordine;
    const c = {
      input: el('input', { id: `o-${campo}`, type: 'text', inputmode: 'numeric', autocomplete: 'off',
        spellcheck: 'false', 'aria-describedby': `s-${campo} r-${campo}` }),
      stato: el('p', { class: 'stato', id: `s-${campo}`, 'aria-live': 'polite' }),
      giocato: el('p', { class: 'giocato' }),
      rifiuto: el('p', { class: 'rifiuto', id: `r-${campo}`, 'aria-live': 'assertive' }),
    };
    c.form = el('form', { class: 'ordine', 'data-campo': campo, novalidate: true },
      el('label', { for: `o-${campo}`, testo: nome }),
      el('div', { class: 'riga' }, c.input, el('button', { type: 'submit', 'aria-label': `Invia: ${nome}`,
        testo: 'Invia' })),
      c.stato, c.rifiuto, c.giocato);
    c.form.addEventListener('submit', (e) => {
      e.preventDefault();
      this.invia(campo, c.input.value);
    });
    this.caselle.set(campo, c);
    return c.form;
  }

  invia(campo, testo) {
    if (!this.stato) return;
    delete this.rifiuti[campo];
    delete this.persi[campo];
    const ordine = { campo, testo, giorno: this.stato.day + 1 };
    this.sessione.cambia({ coda: this.sessione.coda.filter((x) => x.campo !== campo) });
    if (!this.spedisci(ordine)) this.sessione.cambia({ coda: [...this.sessione.coda, ordine] });
    this.disegna();
  }

  /** Sends the order now, if the link is open; false when it is not. */
  spedisci(ordine) {
    if (!this.manda({ type: 'order', day: ordine.giorno, field: ordine.campo, text: ordine.testo })) return false;
    this.inVolo.push(ordine);
    setTimeout(() => this.inVolo.includes(ordine) && this.muta(), RISPOSTA_MS);
    return true;
  }

  /** A state from the host: acknowledges orders, sends those kept while the link was down. */
  aggiorna(stato) {
    const nuovoGiorno = this.stato?.day !== stato.day;
    this.stato = stato;
    const accolto = (x) => x.giorno <= stato.day || stato.sent[x.campo] === x.testo;
    while (this.inVolo.length && accolto(this.inVolo[0])) this.inVolo.shift();
    if (nuovoGiorno) this.rifiuti = {};
    for (const [campo, c] of this.caselle) {
      if (nuovoGiorno && document.activeElement !== c.input && c.input.value === stato.last_orders[campo]) {
        c.input.value = '';
      }
      if (this.riempire && stato.sent[campo] !== undefined) c.input.value = stato.sent[campo];
    }
    this.riempire = false;
    this.svuotaCoda();
    this.disegna();
  }

  svuotaCoda() {
    const resta = [];
    for (const x of this.sessione.coda) {
      if (x.giorno !== this.stato.day + 1) {
        // Its day is played: by this very order when it reached the host before the link went down.
        const giocato = x.giorno === this.stato.day && this.stato.last_orders[x.campo] === x.testo;
        if (!giocato) this.persi[x.campo] = x.giorno;
      } else if (this.stato.sent[x.campo] === x.testo) continue;
      else if (!this.spedisci({ ...x })) resta.push(x);
    }
    this.sessione.cambia({ coda: resta });
  }

  /** The host refused the field's first order unanswered (the first of all when no field is said); false if none. */
  rifiutato(motivo, campo) {
    const i = campo === undefined ? 0 : this.inVolo.findIndex((x) => x.campo === campo);
    if (i < 0 || i >= this.inVolo.length) return false;
    const [ordine] = this.inVolo.splice(i, 1);
    this.rifiuti[ordine.campo] = motivo;
    this.disegna();
    return true;
  }

  /** The link dropped: orders still unanswered are kept, to be sent again unless the host has them. */
  persa() {
    const coda = this.sessione.coda.filter((x) => !this.inVolo.some((y) => y.campo === x.campo));
    this.sessione.cambia({ coda: [...coda, ...this.inVolo] });
    this.inVolo = [];
    this.disegna();
  }

  testoStato(campo) {
    const inCoda = this.sessione.coda.find((x) => x.campo === campo);
    if (inCoda) return ['coda', `Non ancora inviato: «${inCoda.testo}» parte appena torna la connessione.`];
    if (this.persi[campo]) return ['perso', `Non inviato: il giorno ${this.persi[campo]} è già stato giocato.`];
    if (this.inVolo.some((x) => x.campo === campo)) return ['invio', 'Invio in corso…'];
    const inviato = this.stato?.sent[campo];
    if (inviato !== undefined) return ['inviato', `Inviato: «${inviato}»`];
    return ['da-inviare', 'Da inviare'];
  }

  disegna() {
    for (const [campo, c] of this.caselle) {
      const [tipo, testo] = this.testoStato(campo);
      c.form.dataset.stato = tipo;
      c.form.classList.toggle('rifiutato', Boolean(this.rifiuti[campo]));
      scrivi(c.stato, testo);
      scrivi(c.rifiuto, this.rifiuti[campo] ? `Rifiutato: ${this.rifiuti[campo]}` : '');
      const giocato = this.stato?.last_orders[campo];
      scrivi(c.giocato, this.stato?.day > 0 && giocato !== undefined
        ? `Giorno ${this.stato.day}: giocato «${giocato}»` : '');
    }
  }
}
