// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tab keeps across a reload: the player's token, the orders
// typed while the link was down, the day-by-day series of the end's chart
// and the end itself. sessionStorage belongs to the tab: another tab, or the
// same browser tomorrow, starts from the join form.

const CHIAVE = 'simulazione-aula';

function vuota() {
  return { token: null, coda: [], serie: {}, fine: null };
}

export class Sessione {
  constructor() {
    this.dati = vuota();
    try {
      Object.assign(this.dati, JSON.parse(sessionStorage.getItem(CHIAVE)) || {});
    } catch {
      // storage refused or spoilt: the page works without it, only a reload loses the place
    }
  }

  get token() { return this.dati.token; }
  get coda() { return this.dati.coda; }
  get serie() { return this.dati.serie; }
  get fine() { return this.dati.fine; }

  cambia(parte) {
    Object.assign(this.dati, parte);
    try {
      sessionStorage.setItem(CHIAVE, JSON.stringify(this.dati));
    } catch {
      // as above
    }
  }

  dimentica() {
    this.dati = vuota();
    try {
      sessionStorage.removeItem(CHIAVE);
    } catch {
      // as above
    }
  }
}
