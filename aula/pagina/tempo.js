// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The seconds a day may still wait, counted down on the page between the
// host's states (each state says how many are left when it is sent), and
// what the order boxes say about them. Ten seconds before the end the page
// warns that the day is about to be played with 0 for the orders missing.
// A module without the page around it, for the tests to import.

export const ULTIMI_SECONDI = 10;

export class Scadenza {
  /** secondi: what the host said was left, at the time `da` (in ms); ferma: the lesson is paused. */
  constructor(secondi, da, ferma) {
    this.secondi = secondi;
    this.da = da;
    this.ferma = ferma;
  }

  /** The whole seconds left at the time `ora` (ms), rounded up; never below 0, and still while paused. */
  rimasti(ora) {
    const passati = this.ferma ? 0 : (ora - this.da) / 1000;
    return Math.max(0, Math.ceil(this.secondi - passati - 1e-9));
  }
}

/**
 * What the order boxes say of the time: secondi left (null: no limit), for the day `giorno`, `mancano`
 * whether some of the player's orders are still to send. {testo, urgente}; an empty text when there is no
 * limit.
 */
export function testoDelConto(secondi, giorno, mancano, ferma) {
  if (secondi === null) return { testo: '', urgente: false };
  if (ferma) return { testo: `In pausa: il tempo per il giorno ${giorno} è fermo a ${secondi} s.`, urgente: false };
  if (!mancano) return { testo: `Il giorno ${giorno} si gioca tra al massimo ${secondi} s.`, urgente: false };
  if (secondi === 0) return { testo: `Tempo scaduto: il giorno ${giorno} si gioca con 0.`, urgente: true };
  if (secondi <= ULTIMI_SECONDI) {
    return { testo: `Ancora ${secondi} s: invia ora, o il giorno ${giorno} si gioca con 0.`, urgente: true };
  }
  return { testo: `Hai ${secondi} s per inviare l'ordine del giorno ${giorno}.`, urgente: false };
}
