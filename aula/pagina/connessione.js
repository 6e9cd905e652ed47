// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The WebSocket to the host. While it is wanted, a link that drops or fails
// to open is tried again after a growing pause (half a second, doubling up
// to ten, with some randomness so that a class does not come back all in
// the same instant); going back online tries at once.

const PAUSE_MS = [500, 1000, 2000, 4000, 8000, 10000];
const APERTURA_MS = 10000; // a link that has not opened by then is given up and tried again

export class Connessione {
  /**
   * aperta(): the link is up. messaggio(m, istante): an object from the host,
   * with the time its event was made. persa(ms): the link is down, next try in ms.
   */
  constructor(url, { aperta, messaggio, persa }) {
    this.url = url;
    this.azioni = { aperta, messaggio, persa };
    this.voluta = false;
    this.socket = null;
    this.tentativi = 0;
    this.prossimo = null;
    window.addEventListener('online', () => this.voluta && !this.socket && this.prova());
    window.addEventListener('offline', () => this.socket?.close());
  }

  get aperta() {
    return this.socket?.readyState === WebSocket.OPEN;
  }

  /** Opens the link, and keeps it open until ferma(). */
  apri() {
    this.voluta = true;
    if (!this.socket) this.prova();
  }

  /** Closes the link for good: nothing is tried again. */
  ferma() {
    this.voluta = false;
    clearTimeout(this.prossimo);
    const s = this.socket;
    this.socket = null;
    s?.close();
  }

  /** Sends an object; false when there is no open link to send it on. */
  manda(oggetto) {
    if (!this.aperta) return false;
    this.socket.send(JSON.stringify(oggetto));
    return true;
  }

  /** The link looks dead (an answer long overdue, no close from the network): drops it and tries again now. */
  riapri() {
    const s = this.socket;
    if (!s || !this.voluta) return;
    this.socket = null;
    s.close();
    this.azioni.persa(0);
    this.prova();
  }

  prova() {
    clearTimeout(this.prossimo);
    const s = new WebSocket(this.url);
    this.socket = s;
    const scaduto = setTimeout(() => s.close(), APERTURA_MS);
    s.addEventListener('open', () => {
      clearTimeout(scaduto);
      this.tentativi = 0;
      this.azioni.aperta();
    });
    s.addEventListener('message', (e) => {
      let m;
      try {
        m = JSON.parse(e.data);
      } catch {
        return;
      }
      if (this.socket === s) this.azioni.messaggio(m, e.timeStamp);
    });
    s.addEventListener('close', () => {
      clearTimeout(scaduto);
      if (this.socket !== s) return;
      this.socket = null;
      if (!this.voluta) return;
      const base = PAUSE_MS[Math.min(this.tentativi++, PAUSE_MS.length - 1)];
      const pausa = Math.round(base * (1 + Math.random() * 0.3));
      this.prossimo = setTimeout(() => this.prova(), pausa);
      this.azioni.persa(pausa);
    });
  }
}
