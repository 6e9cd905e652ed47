// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One box per order field the player holds, with its "Invia" and the state
// of its order, which always names the day it is for; above them, the time
// left to send. A sent order empties its box (the state says what was
// sent); a refused one comes back into it. A text still in a box when the
// day is played without it is said so, and an "Invia" after that is for the
// next day, as the box says.

import { CodaOrdini } from './coda.js';
import { annuncia, el, scrivi } from './dom.js';
import { testoDelConto, ULTIMI_SECONDI } from './tempo.js';
import { ruoli, ruoloDelCampo } from './testi.js';

// The host answers an order at once; an order unanswered this long means a link that died without a word.
const RISPOSTA_MS = 10000;

export class Ordini {
  /**
   * manda(oggetto): true when the object went out on an open link. muta(): an order had no answer in
   * time, the link is to be dropped and opened again. conto: the element for the time left.
   */
  constructor(contenitore, conto, { manda, muta }, sessione) {
    this.contenitore = contenitore;
    this.conto = conto;
    this.coda = new CodaOrdini(
      (o) => manda({ type: 'order', day: o.giorno, field: o.campo, text: o.testo }),
      { leggi: () => sessione.coda, scrivi: (coda) => sessione.cambia({ coda }) },
      { muta, attesaMs: RISPOSTA_MS });
    this.caselle = new Map();
    this.stato = null;
    this.rifiuti = {};
    this.persi = {};
    this.tardivi = {};
    this.avvisato = null; // the day whose last seconds were announced
  }

  costruisci(campi) {
    this.caselle.clear();
    this.contenitore.replaceChildren(...campi.map((campo) => this.casella(campo)));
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
    c.input.addEventListener('input', () => {
      if (this.tardivi[campo] === undefined) return;
      delete this.tardivi[campo];
      this.disegna();
    });
    this.caselle.set(campo, c);
    return c.form;
  }

  /** Sends what the box holds for the day to play, and empties the box; the focus stays where it was. */
  invia(campo, testo) {
    if (!this.stato) return;
    delete this.rifiuti[campo];
    delete this.persi[campo];
    delete this.tardivi[campo];
    this.caselle.get(campo).input.value = '';
    this.coda.invia({ campo, testo, giorno: this.stato.day + 1 });
    this.disegna();
  }

  /** A state from the host: acknowledges orders, sends those kept while the link was down. */
  aggiorna(stato) {
    const nuovoGiorno = this.stato !== null && this.stato.day !== stato.day;
    this.stato = stato;
    if (nuovoGiorno) {
      this.rifiuti = {};
      for (const [campo, c] of this.caselle) if (c.input.value.trim() !== '') this.tardivi[campo] = this.stato.day;
    }
    Object.assign(this.persi, this.coda.accolti(stato));
    this.disegna();
  }

  /** The host refused an order: its reason by the box, and the text back in the box if it is empty. */
  rifiutato(motivo, campo) {
    const ordine = this.coda.rifiutato(campo);
    if (!ordine) return false;
    this.rifiuti[ordine.campo] = motivo;
    const input = this.caselle.get(ordine.campo)?.input;
    if (input && input.value === '') input.value = ordine.testo;
    this.disegna();
    return true;
  }

  /** The link dropped: orders still unanswered are kept, to be sent again unless the host has them. */
  persa() {
    this.coda.persa();
    this.disegna();
  }

  /** The time left to send (null: no limit), and once, as the last seconds begin, to a screen reader. */
  scriviConto(secondi, ferma) {
    const giorno = this.stato ? this.stato.day + 1 : 0;
    const mancano = [...this.caselle.keys()].some((c) => this.stato?.waiting.includes(c));
    const { testo, urgente } = testoDelConto(this.stato ? secondi : null, giorno, mancano, ferma);
    scrivi(this.conto, testo);
    this.conto.hidden = !testo;
    this.conto.classList.toggle('urgente', urgente);
    if (urgente && mancano && secondi <= ULTIMI_SECONDI && this.avvisato !== giorno) {
      this.avvisato = giorno;
      annuncia(`Ultimi ${ULTIMI_SECONDI} secondi per inviare l'ordine del giorno ${giorno}.`);
    }
  }

  testoStato(campo) {
    const giorno = this.stato ? this.stato.day + 1 : 0;
    const inCoda = this.coda.inCoda(campo);
    if (inCoda) return ['coda', `Non ancora inviato: «${inCoda.testo}» parte appena torna la connessione.`];
    if (this.persi[campo]) return ['perso', `Non inviato: il giorno ${this.persi[campo]} è già stato giocato.`];
    if (this.coda.inViaggio(campo)) return ['invio', 'Invio in corso…'];
    const inviato = this.stato?.sent[campo];
    if (inviato !== undefined) return ['inviato', `Inviato per il giorno ${giorno}: «${inviato}»`];
    if (this.tardivi[campo] !== undefined) {
      return ['tardi', `Il giorno ${this.tardivi[campo]} si è giocato senza questo ordine, che non era stato ` +
        `inviato. Se premi Invia, vale per il giorno ${giorno}.`];
    }
    return ['da-inviare', `Da inviare per il giorno ${giorno}`];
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
