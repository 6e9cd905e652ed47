// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the end screen says in words: the team's rank, provisional while
// other teams still play, and what the run came to, from the host's totals.
// A module without the page around it, for the tests to import.

import { centesimi, centesimiDelProfitto, euro } from './soldi.js';

function squadre(n) {
  return `${n} ${n === 1 ? 'squadra' : 'squadre'}`;
}

/** "La tua squadra è 2ª su 3 squadre.", and while the lesson goes on, that the rank may change. */
export function testoPosizione(fine) {
  const posto = `La tua squadra è ${fine.rank}ª su ${squadre(fine.teams)}.`;
  // A host that does not say is taken as final, as version 1's end was.
  if (fine.final !== false) return posto;
  const ancora = fine.playing > 0
    ? `${squadre(fine.playing)} ${fine.playing === 1 ? 'gioca' : 'giocano'} ancora`
    : 'la classifica si chiude quando il docente termina la lezione';
  return `${posto} Classifica provvisoria: ${ancora}.`;
}

/** The run in one sentence, from the chain's totals: revenues, then each cost, then the profit or the loss. */
export function riassunto(q) {
  const [ricavi, acquisti, ordini, scorte] = ['Ric_TN', 'Acq_TN', 'Ord_TN', 'Mant_TN'].map((n) => centesimi(q[n]));
  const profitto = centesimiDelProfitto(q.Profitto ?? null);
  if ([ricavi, acquisti, ordini, scorte, profitto].includes(null)) return '';
  const esito = profitto < 0n ? `una perdita di ${euro(-profitto)}` : `un profitto di ${euro(profitto)}`;
  const costi = [[ordini, 'negli ordini'], [scorte, 'nel mantenimento delle scorte']];
  const maggiore = costi[0][0] >= costi[1][0] ? costi[0] : costi[1];
  return `I negozi hanno incassato ${euro(ricavi)}; la merce venduta è costata ${euro(acquisti)}, gli ordini ` +
    `${euro(ordini)} e il mantenimento delle scorte ${euro(scorte)}: la squadra chiude con ${esito}. ` +
    `Dopo la merce, la spesa più grande è andata ${maggiore[1]}.`;
}
