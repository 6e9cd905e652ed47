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

/**
 * The players whose orders are still missing, each with its roles in a few words ({membro, ruoli}), in
 * the order of the fields; membro is null for roles nobody holds.
 */
export function chiSiAspetta(attesi, membri) {
  const perGiocatore = new Map();
  for (const campo of attesi) {
    const ruolo = ruoloDelCampo(campo);
    const chi = membri.findIndex((m) => m.roles.includes(ruolo));
    perGiocatore.set(chi, [...(perGiocatore.get(chi) ?? []), ruolo]);
  }
  return [...perGiocatore].map(([chi, r]) => ({ membro: membri[chi] ?? null, ruoli: nomeDeiRuoli(r) }));
}

/** A player gone for a while, whose roles the advisor plays (a host that does not say is taken as there). */
export function assente(membro) {
  return membro.present === false;
}

/** The parts with the words between them: [a, ', ', b, ' e ', c]; they may be texts or elements. */
export function intercala(parti) {
  return parti.flatMap((p, i) => (i === 0 ? [p] : [i === parti.length - 1 ? ' e ' : ', ', p]));
}

export function elenco(parti) {
  return intercala(parti).join('');
}
