// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser keeps for the lesson at this address: the player's token,
// the orders typed while the link was down, the day-by-day series of the
// end's chart and the end itself. It is in localStorage, so that another tab,
// or the browser opened again, comes back as the same student in the same
// place; the host keeps only the newest page of a player open.

const CHIAVE = `simulazione-aula ${location.host}`;

function vuota() {
  return { token: null, coda: [], serie: {}, fine: null };
}

/** What was kept, when it has the shape the page wrote; spoilt or missing, nothing. */
function letta() {
  try {
    const d = JSON.parse(localStorage.getItem(CHIAVE));
    const sana = d && (typeof d.token === 'string' || d.token === null) && Array.isArray(d.coda) &&
      typeof d.serie === 'object' && d.serie !== null && typeof d.fine === 'object';
    return sana ? d : {};
  } catch {
    return {}; // storage refused or spoilt: the page works without it, a reload or another tab loses the place
  }
}

export class Sessione {
  constructor() {
    this.rileggi();
  }

  get token() { return this.dati.token; }
  get coda() { return this.dati.coda; }
  get serie() { return this.dati.serie; }
  get fine() { return this.dati.fine; }

  /** Takes again what the browser keeps: another tab may have changed it. */
  rileggi() {
    this.dati = Object.assign(vuota(), letta());
  }

  cambia(parte) {
    Object.assign(this.dati, parte);
    try {
      localStorage.setItem(CHIAVE, JSON.stringify(this.dati));
    } catch {
      // as above
    }
  }

  dimentica() {
    this.dati = vuota();
    try {
      localStorage.removeItem(CHIAVE);
    } catch {
      // as above
    }
  }
}
