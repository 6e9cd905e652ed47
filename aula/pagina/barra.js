// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bar that stays on top while the team plays (the team and roles, the
// day and the run's length, the team's profit, the seconds the day may still
// wait), with the pause and the team's notice below it, and, out of the bar,
// whom the team still waits for (a player gone for a while said so). A live
// region reads the new day, what it changed and the waiting list to a
// screen reader.

import { annuncia, el, nome, riempi, scrivi } from './dom.js';
import { profittoInEuro } from './soldi.js';
import { ULTIMI_SECONDI } from './tempo.js';
import { assente, chiSiAspetta, intercala, nomeDeiRuoli } from './testi.js';

const $ = (id) => document.getElementById(id);

export class Barra {
  constructor() {
    this.benvenuto = null;
    this.stato = null;
    this.annunciato = '';
  }

  inizia(benvenuto) {
    this.benvenuto = benvenuto;
    scrivi($('squadra'), `Squadra ${benvenuto.team} · ${nomeDeiRuoli(benvenuto.roles)}`);
  }

  /** A state; cambiati: what the day changed on the board, in a few words each. */
  aggiorna(stato, cambiati = []) {
    const prima = this.stato;
    this.stato = stato;
    const giorno = `Giorno ${stato.day} di ${this.benvenuto.duration}`;
    scrivi($('giorno'), giorno);
    scrivi($('profitto-valore'), stato.quantities.Profitto === undefined ? '–'
      : profittoInEuro(stato.quantities.Profitto));
    riempi($('attesa'), testoDiAttesa(chiSiAspetta(stato.waiting, stato.members)));
    const attesa = $('attesa').textContent;
    $('pausa').hidden = !stato.paused;
    $('avviso').hidden = !stato.notice;
    scrivi($('avviso'), stato.notice || '');
    const nuovo = !prima || prima.day !== stato.day;
    const parti = nuovo ? [giorno, stato.notice, cambiati.length ? `Cambiati: ${cambiati.join('; ')}` : ''] : [];
    // Sentences of their own (the notice ends with its full stop) joined by one.
    const annuncio = [...parti, attesa].filter(Boolean).map((p) => p.replace(/\.$/, '')).join('. ') + '.';
    if (annuncio !== this.annunciato) {
      this.annunciato = annuncio;
      annuncia(annuncio);
    }
  }

  /** The timer's seconds left (null: no limit now). */
  scriviTempo(secondi) {
    if (!this.benvenuto) return;
    // On a phone the bar says only the seconds; a screen reader hears what they are. The limit is the
    // state's: the teacher may set or lift it after the welcome.
    const tempo = [el('span', { class: 'solo-largo', testo: 'Tempo: ' }), `${secondi} s`];
    riempi($('tempo'), secondi !== null ? tempo : ['Nessun limite']);
    $('tempo').classList.toggle('urgente', secondi !== null && secondi <= ULTIMI_SECONDI);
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
