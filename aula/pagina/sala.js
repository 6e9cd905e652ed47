// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The waiting room: the exercise's title and instructions, the team, its
// members (those gone for a while said so) and their roles, until the
// teacher starts the lesson.

import { el, nome } from './dom.js';
import { assente, elenco, nomeDeiRuoli, ruoli } from './testi.js';

/** The exercise's title and instructions, a paragraph for each of their lines; "Sala d'attesa" without a title. */
function presentazione(benvenuto) {
  document.getElementById('titolo-sala').textContent = benvenuto.title || "Sala d'attesa";
  const righe = (benvenuto.instructions ?? '').split('\n').map((r) => r.trim()).filter(Boolean);
  document.getElementById('istruzioni').replaceChildren(...righe.map((r) => el('p', { testo: r })));
}

export function mostraSala(benvenuto, stato) {
  presentazione(benvenuto);
  const mie = benvenuto.roles;
  document.getElementById('sala-squadra').textContent =
    `Sei nella squadra ${benvenuto.team}. Giochi: ${nomeDeiRuoli(mie)}.`;
  const righe = stato.members.map((m) => {
    const tu = m.roles.includes(mie[0]);
    return el('li', { class: tu ? 'tuo' : assente(m) && 'assente' },
      el('span', { class: 'chi' }, nome(m.name), assente(m) ? ' (assente)' : null),
      el('span', { class: 'ruoli', testo: nomeDeiRuoli(m.roles) }),
      tu ? el('span', { class: 'etichetta', testo: 'tu' }) : null);
  });
  const tenuti = stato.members.flatMap((m) => m.roles);
  const liberi = Object.keys(ruoli).filter((r) => !tenuti.includes(r));
  if (liberi.length) {
    const chi = `se nessuno entra, ${liberi.length > 1 ? 'li' : 'lo'} gioca il consigliere`;
    righe.push(el('li', { class: 'libero' },
      el('span', { class: 'chi', testo: liberi.length > 1 ? 'Posti liberi' : 'Posto libero' }),
      el('span', { class: 'ruoli', testo: `${elenco(liberi.map((r) => ruoli[r].nome))}: ${chi}` })));
  }
  document.getElementById('membri').replaceChildren(...righe);
}
