// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bar that stays on top while the team plays: the day and the run's
// length, the team's profit, whom the team still waits for and the seconds
// the day may still wait (a player gone for a while said so). A live region
// reads the new day and the waiting list to a screen reader.

import { nome, riempi, scrivi } from './dom.js';
import { assente, chiSiAspetta, intercala, nomeDeiRuoli } from './testi.js';

const $ = (id) => document.getElementById(id);

export class Barra {
  constructor() {
    this.benvenuto = null;
    this.stato = null;
    this.scadenza = null;
    this.annunciato = '';
    setInterval(() => this.scriviTempo(), 250);
  }

  inizia(benvenuto) {
    this.benvenuto = benvenuto;
    scrivi($('squadra'), `Squadra ${benvenuto.team} · ${nomeDeiRuoli(benvenuto.roles)}`);
  }

  aggiorna(stato) {
    const prima = this.stato;
    this.stato = stato;
    const giorno = `Giorno ${stato.day} di ${this.benvenuto.duration}`;
    scrivi($('giorno'), giorno);
    scrivi($('profitto-valore'), stato.quantities.Profitto ?? '–');
    riempi($('attesa'), testoDiAttesa(chiSiAspetta(stato.waiting, stato.members)));
    const attesa = $('attesa').textContent;
    $('pausa').hidden = !stato.paused;
    $('avviso').hidden = !stato.notice;
    scrivi($('avviso'), stato.notice || '');
    this.scadenza = stato.deadline === null ? null : { secondi: stato.deadline, da: performance.now() };
    this.scriviTempo();
    const annuncio = !prima || prima.day !== stato.day ? `${giorno}. ${attesa}.` : `${attesa}.`;
    if (annuncio !== this.annunciato) {
      this.annunciato = annuncio;
      scrivi($('annuncio'), annuncio);
    }
  }

  /** The timer's seconds, counted down here between the host's states; frozen while paused. */
  scriviTempo() {
    if (!this.benvenuto) return;
    let testo = 'Nessun limite';
    if (this.benvenuto.timer > 0) {
      testo = 'Tempo: –';
      if (this.scadenza) {
        const passati = this.stato.paused ? 0 : (performance.now() - this.scadenza.da) / 1000;
        testo = `Tempo: ${Math.max(0, Math.ceil(this.scadenza.secondi - passati))} s`;
      }
    }
    scrivi($('tempo'), testo);
  }
}

/** "Si aspetta: Anna (Magazzino) e Bruno (Negozio 1, assente)", the names as elements of their own. */
function testoDiAttesa(attesi) {
  if (!attesi.length) return ['Tutti gli ordini sono arrivati'];
  const chi = attesi.map(({ membro, ruoli }) => (membro
    ? [nome(membro.name), ` (${ruoli}${assente(membro) ? ', assente' : ''})`]
    : `posto libero (${ruoli})`));
  return ['Si aspetta: ', ...intercala(chi).flat()];
}
