// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's orders on their way. The host answers every order either with
// an error to its sender or with a state to the team, in the order they came:
// orders still unanswered wait in flight, and an error goes to the first of
// them for the field it names (the first of all, from a host that names
// none). An order given while the link is down is kept (by the deposit, which
// outlives a reload) and sent when the link returns, if its day is still the
// one to play; never for another day.
// A module without the page around it, for the tests to import.

export class CodaOrdini {
  /**
   * manda(ordine): true when the order {campo, testo, giorno} went out on an open link. deposito: {leggi(),
   * scrivi(coda)}, the orders kept. muta(): an order had no answer in attesaMs, the link is to be dropped
   * and opened again; timer(f, ms) is setTimeout, or the tests' clock.
   */
  constructor(manda, deposito, { muta, attesaMs, timer = (f, ms) => setTimeout(f, ms) }) {
    this.manda = manda;
    this.deposito = deposito;
    this.muta = muta;
    this.attesaMs = attesaMs;
    this.timer = timer;
    this.inVolo = [];
  }

  get coda() {
    return this.deposito.leggi();
  }

  /** Sends the order, or keeps it in place of the field's order kept before; true when it went out. */
  invia(ordine) {
    const altri = this.coda.filter((x) => x.campo !== ordine.campo);
    const partito = this.spedisci(ordine);
    this.deposito.scrivi(partito ? altri : [...altri, ordine]);
    return partito;
  }

  spedisci(ordine) {
    if (!this.manda(ordine)) return false;
    this.inVolo.push(ordine);
    this.timer(() => this.inVolo.includes(ordine) && this.muta(), this.attesaMs);
    return true;
  }

  /**
   * A state from the host: takes the orders it answers out of the flight, sends those kept if their day is
   * the one to play. Gives the fields whose kept order missed its day, with that day: {campo: giorno}.
   */
  accolti(stato) {
    const accolto = (x) => x.giorno <= stato.day || stato.sent[x.campo] === x.testo;
    while (this.inVolo.length && accolto(this.inVolo[0])) this.inVolo.shift();
    const persi = {};
    const resta = [];
    for (const x of this.coda) {
      if (x.giorno !== stato.day + 1) {
        // Its day is played: by this very order when it reached the host before the link went down.
        if (!(x.giorno === stato.day && stato.last_orders[x.campo] === x.testo)) persi[x.campo] = x.giorno;
      } else if (stato.sent[x.campo] !== x.testo && !this.spedisci({ ...x })) {
        resta.push(x);
      }
    }
    this.deposito.scrivi(resta);
    return persi;
  }

  /** The host refused the field's first order in flight (the first of all when no field is said); null if none. */
  rifiutato(campo) {
    const i = campo === undefined ? 0 : this.inVolo.findIndex((x) => x.campo === campo);
    if (i < 0 || i >= this.inVolo.length) return null;
    return this.inVolo.splice(i, 1)[0];
  }

  /** The link dropped: orders in flight are kept, to be sent again unless the host has them. */
  persa() {
    const coda = this.coda.filter((x) => !this.inVolo.some((y) => y.campo === x.campo));
    this.deposito.scrivi([...coda, ...this.inVolo]);
    this.inVolo = [];
  }

  inCoda(campo) {
    return this.coda.find((x) => x.campo === campo);
  }

  inViaggio(campo) {
    return this.inVolo.some((x) => x.campo === campo);
  }
}
