// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The roles, their order fields and the Italian words for them.

export const ruoli = {
  M: { nome: 'Magazzino', campo: 'ordine_M', ordine: 'Ordine del magazzino alla fabbrica' },
  N1: { nome: 'Negozio 1', campo: 'ordine_N1', ordine: 'Ordine del negozio 1 al magazzino' },
  N2: { nome: 'Negozio 2', campo: 'ordine_N2', ordine: 'Ordine del negozio 2 al magazzino' },
  N3: { nome: 'Negozio 3', campo: 'ordine_N3', ordine: 'Ordine del negozio 3 al magazzino' },
};

export const negozi = ['N1', 'N2', 'N3'];

/** The role whose order field this is: 'ordine_N2' is 'N2'. */
export function ruoloDelCampo(campo) {
  return campo.replace(/^ordine_/, '');
}

/** The roles held, in a few words: "Magazzino", "i tre negozi", "tutta la catena". */
export function nomeDeiRuoli(tenuti) {
  if (tenuti.length === 4) return 'tutta la catena';
  if (String(tenuti) === String(negozi)) return 'i tre negozi';
  return elenco(tenuti.map((r) => ruoli[r].nome));
}

/** "Anna (Negozio 1)" for each player whose orders are still missing; "posto libero" for a role nobody holds. */
export function chiSiAspetta(attesi, membri) {
  const perGiocatore = new Map();
  for (const campo of attesi) {
    const ruolo = ruoloDelCampo(campo);
    const chi = membri.findIndex((m) => m.roles.includes(ruolo));
    perGiocatore.set(chi, [...(perGiocatore.get(chi) ?? []), ruolo]);
  }
  return [...perGiocatore].map(([chi, r]) => `${chi < 0 ? 'posto libero' : membri[chi].name} (${nomeDeiRuoli(r)})`);
}

export function elenco(parti) {
  return parti.length < 2 ? parti.join('') : `${parti.slice(0, -1).join(', ')} e ${parti[parti.length - 1]}`;
}
