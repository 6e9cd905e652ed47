// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Esci dalla lezione", below the waiting room and the game: a first press
// only asks, in the page, whether to leave; the safe answer has the focus.

const $ = (id) => document.getElementById(id);
const SENZA_LINEA = 'Senza connessione non puoi uscire: riprova quando torna.';

export class Uscita {
  /** esci(): leaves the lesson; false when it could not be asked for (no link). */
  constructor(esci) {
    $('esci').addEventListener('click', () => (this.aperta ? this.chiudi() : this.apri()));
    $('esci-no').addEventListener('click', () => this.chiudi($('esci')));
    $('esci-si').addEventListener('click', () => {
      if (esci()) this.chiudi();
      else $('uscita-errore').textContent = SENZA_LINEA;
    });
    $('conferma-uscita').addEventListener('keydown', (e) => e.key === 'Escape' && this.chiudi($('esci')));
  }

  get aperta() {
    return !$('conferma-uscita').hidden;
  }

  apri() {
    $('uscita-errore').textContent = '';
    $('conferma-uscita').hidden = false;
    $('esci').setAttribute('aria-expanded', 'true');
    $('esci-no').focus();
  }

  /** Puts the question away, and the focus on the element given, if any. */
  chiudi(fuoco = null) {
    $('conferma-uscita').hidden = true;
    $('esci').setAttribute('aria-expanded', 'false');
    fuoco?.focus();
  }
}
