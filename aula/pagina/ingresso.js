// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The join form: the lesson's code, forgiving of case and blanks, and the
// player's name, cleaned as the host keeps it. What the host refuses is
// shown as the host says it, beside the box it is about.

import { nomeDelGiocatore } from './nome.js';

const $ = (id) => document.getElementById(id);

/** The code as the host wants it: "ab3 k7q" is "AB3K7Q". */
export function codiceNormale(testo) {
  return testo.replace(/[\s-]+/g, '').toUpperCase();
}

export class Ingresso {
  /** entra(codice, nome): the form is filled in well; the name is as the host keeps it. */
  constructor(entra) {
    $('ingresso-form').addEventListener('submit', (e) => {
      e.preventDefault();
      const codice = codiceNormale($('codice').value);
      const nome = nomeDelGiocatore($('nome').value);
      if (codice.length !== 6) {
        return this.errore('Il codice ha 6 caratteri: copialo dallo schermo del docente.', 'codice');
      }
      if (nome.errore) return this.errore(nome.errore, 'nome');
      this.errore('');
      this.attendi(true);
      entra(codice, nome.nome);
    });
  }

  /** The host refused the join: a reason that speaks of the name goes by the name's box, others by the code's. */
  rifiutato(motivo) {
    this.errore(motivo, /\bnome\b/i.test(motivo) ? 'nome' : 'codice');
  }

  /** Shows a reason, marking the box it is about (the code's when none is said) and moving to it. */
  errore(testo, casella = 'codice') {
    this.attendi(false);
    $('ingresso-errore').textContent = testo;
    for (const id of ['codice', 'nome']) {
      if (testo && id === casella) $(id).setAttribute('aria-invalid', 'true');
      else $(id).removeAttribute('aria-invalid');
    }
    if (testo) $(casella).focus();
  }

  attendi(si) {
    $('entra').disabled = si;
    $('entra').textContent = si ? 'Entro…' : 'Entra';
  }
}
