// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The students' page's logic that draws nothing, under node's test runner:
// money written as Italians write it and summed as shown, counts read as the
// main window reads them, the countdown and what the boxes say of it, the
// queue of orders with the answers that match them, and the end's words.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { CodaOrdini } from '../../aula/pagina/coda.js';
import { riassunto, testoPosizione } from '../../aula/pagina/esito.js';
import { leggiIntero } from '../../aula/pagina/intero.js';
import { centesimi, euro, inEuro, profittoInEuro, somma } from '../../aula/pagina/soldi.js';
import { Scadenza, testoDelConto } from '../../aula/pagina/tempo.js';

const E = '\u00a0€';

test('amount texts in cents, rounded half to even as the profit is', () => {
  const casi = [['0', 0n], ['12', 1200n], ['2,5', 250n], ['0,8151', 82n], ['0,125', 12n], ['0,135', 14n],
    ['2,675', 268n], ['0,005', 0n], ['-0,015', -2n], ['1234567,8912', 123456789n], [',5', 50n], ['-,5', -50n],
    ['', null], ['abc', null], ['1.000', null], ['1,23456', null], ['-', null], [',', null], ['1 000', null],
    ['####', null], [null, null]];
  for (const [testo, atteso] of casi) assert.equal(centesimi(testo), atteso, `«${testo}»`);
});

test('money as Italians write it', () => {
  const casi = [[0n, `0,00${E}`], [5n, `0,05${E}`], [-5n, `-0,05${E}`], [99999n, `999,99${E}`],
    [123456n, `1.234,56${E}`], [-123456789n, `-1.234.567,89${E}`], [100000000n, `1.000.000,00${E}`]];
  for (const [c, atteso] of casi) assert.equal(euro(c), atteso, String(c));
  assert.equal(inEuro('1317,5'), `1.317,50${E}`);
  assert.equal(inEuro('####'), '####'); // a text that is no amount stays as it is
  assert.equal(profittoInEuro(''), `0,00${E}`); // the profit's empty text is a zero
  assert.equal(profittoInEuro('-,5'), `-0,50${E}`);
  assert.equal(inEuro(''), '');
});

test('a total is the sum of the figures as shown', () => {
  // 0,82 + 0,96 + 0,77: the exact sum, 2,5411, would show 2,54 under rows that make 2,55.
  assert.equal(somma(['0,8151', '0,9589', '0,7671']), 255n);
  assert.equal(somma(['2,5', '2,5', '0']), 500n);
  assert.equal(somma([]), 0n);
  assert.equal(somma(['1', 'x']), null);
});

test('counts read as the main window reads them', () => {
  const casi = [[' 12', 12], ['+12', 12], ['007', 7], ['-0', 0], ['$A', 10], ['x10', 16], ['X10', 16],
    ['0x10', 16], ['0X1f', 31], ['$FFFFFFFF', -1], ['-$1', -1], ['-$80000000', -2147483648],
    ['-2147483648', -2147483648], ['2147483647', 2147483647],
    ['12 ', null], ['1,5', null], ['', null], ['\t12', null], ['+ 5', null], ['$', null], ['+', null],
    ['0x', null], ['$100000000', null], ['2147483648', null], ['\uff11', null], ['1e3', null], ['1.000', null],
    ['--1', null], [undefined, null]];
  for (const [testo, atteso] of casi) assert.equal(leggiIntero(testo), atteso, `«${testo}»`);
});

test('the countdown between the host\'s states', () => {
  const s = new Scadenza(23, 1000, false);
  assert.deepEqual([1000, 1500, 2000, 2001, 23999, 24000, 90000].map((t) => s.rimasti(t)), [23, 23, 22, 22, 1, 0, 0]);
  const ferma = new Scadenza(23, 1000, true);
  assert.equal(ferma.rimasti(60000), 23); // a paused lesson's time does not run
});

test('what the boxes say of the time left', () => {
  const casi = [
    [[null, 6, true, false], '', false],
    [[23, 6, true, false], "Hai 23 s per inviare l'ordine del giorno 6.", false],
    [[11, 6, true, false], "Hai 11 s per inviare l'ordine del giorno 6.", false],
    [[10, 6, true, false], 'Ancora 10 s: invia ora, o il giorno 6 si gioca con 0.', true],
    [[1, 6, true, false], 'Ancora 1 s: invia ora, o il giorno 6 si gioca con 0.', true],
    [[0, 6, true, false], 'Tempo scaduto: il giorno 6 si gioca con 0.', true],
    [[4, 6, false, false], 'Il giorno 6 si gioca tra al massimo 4 s.', false],
    [[4, 6, true, true], 'In pausa: il tempo per il giorno 6 è fermo a 4 s.', false],
  ];
  for (const [argomenti, testo, urgente] of casi) {
    assert.deepEqual(testoDelConto(...argomenti), { testo, urgente }, String(argomenti));
  }
});

/** A queue on a link that is up or down, with what it sent, what it keeps and its clock's callbacks. */
function coda({ su = true } = {}) {
  const p = { su, mandati: [], tenuti: [], sveglie: [], mute: 0 };
  p.coda = new CodaOrdini((o) => p.su && p.mandati.push(o) > 0,
    { leggi: () => p.tenuti, scrivi: (c) => { p.tenuti = c; } },
    { muta: () => p.mute++, attesaMs: 10000, timer: (f) => p.sveglie.push(f) });
  return p;
}

const stato = (day, sent = {}, last = {}) => ({ day, sent, last_orders: last });

test('an order in flight is answered by the state that has it, or by its day played', () => {
  const p = coda();
  assert.equal(p.coda.invia({ campo: 'ordine_M', testo: '5', giorno: 1 }), true);
  assert.equal(p.coda.invia({ campo: 'ordine_N1', testo: '3', giorno: 1 }), true);
  p.coda.accolti(stato(0, { ordine_N1: '3' })); // a teammate's state first: the head is not answered yet
  assert.equal(p.coda.inViaggio('ordine_M'), true);
  p.coda.accolti(stato(0, { ordine_M: '5', ordine_N1: '3' }));
  assert.deepEqual(p.coda.inVolo, []);
  p.coda.invia({ campo: 'ordine_M', testo: '7', giorno: 1 });
  p.coda.accolti(stato(1));
  assert.deepEqual(p.coda.inVolo, []);
  p.sveglie.forEach((f) => f());
  assert.equal(p.mute, 0); // all answered: no link to drop
});

test('a refusal goes to the first order of its field, or to the first of all', () => {
  const p = coda();
  for (const [campo, testo] of [['ordine_M', '4'], ['ordine_N1', 'x'], ['ordine_N1', 'y']]) {
    p.coda.invia({ campo, testo, giorno: 1 });
  }
  assert.equal(p.coda.rifiutato('ordine_N1').testo, 'x');
  assert.equal(p.coda.rifiutato(undefined).testo, '4');
  assert.equal(p.coda.rifiutato('ordine_N2'), null);
  assert.deepEqual(p.coda.inVolo.map((o) => o.testo), ['y']);
  assert.equal(coda().coda.rifiutato(undefined), null);
});

test('an order given with the link down is kept, then sent for its day only', () => {
  const p = coda({ su: false });
  assert.equal(p.coda.invia({ campo: 'ordine_M', testo: '9', giorno: 3 }), false);
  p.coda.invia({ campo: 'ordine_M', testo: '8', giorno: 3 }); // the newer replaces it
  p.coda.invia({ campo: 'ordine_N1', testo: '2', giorno: 3 });
  assert.deepEqual(p.tenuti.map((o) => o.testo), ['8', '2']);
  p.su = true;
  assert.deepEqual(p.coda.accolti(stato(2, { ordine_N1: '2' })), {}); // the host has the shop's already
  assert.deepEqual(p.mandati.map((o) => [o.campo, o.testo, o.giorno]), [['ordine_M', '8', 3]]);
  assert.deepEqual(p.tenuti, []);

  const tardi = coda({ su: false });
  tardi.coda.invia({ campo: 'ordine_M', testo: '7', giorno: 3 });
  tardi.coda.invia({ campo: 'ordine_N1', testo: '1', giorno: 3 });
  tardi.su = true;
  // Day 3 was played meanwhile: the warehouse's with this very order, the shop's without it.
  assert.deepEqual(tardi.coda.accolti(stato(3, {}, { ordine_M: '7', ordine_N1: '0' })), { ordine_N1: 3 });
  assert.deepEqual(tardi.mandati, []); // never sent for day 4
});

test('a link lost keeps the orders in flight; one never answered drops the link', () => {
  const p = coda();
  p.coda.invia({ campo: 'ordine_M', testo: '5', giorno: 1 });
  p.su = false;
  p.coda.invia({ campo: 'ordine_N1', testo: '6', giorno: 1 });
  p.coda.persa();
  assert.deepEqual(p.tenuti.map((o) => o.testo).sort(), ['5', '6']);
  assert.deepEqual(p.coda.inVolo, []);

  const muto = coda();
  muto.coda.invia({ campo: 'ordine_M', testo: '5', giorno: 1 });
  muto.sveglie.forEach((f) => f());
  assert.equal(muto.mute, 1);
});

test('the rank, provisional while teams play', () => {
  const casi = [
    [{ rank: 2, teams: 3, final: true, playing: 0 }, 'La tua squadra è 2ª su 3 squadre.'],
    [{ rank: 1, teams: 1 }, 'La tua squadra è 1ª su 1 squadra.'],
    [{ rank: 1, teams: 3, final: false, playing: 2 },
      'La tua squadra è 1ª su 3 squadre. Classifica provvisoria: 2 squadre giocano ancora.'],
    [{ rank: 1, teams: 3, final: false, playing: 1 },
      'La tua squadra è 1ª su 3 squadre. Classifica provvisoria: 1 squadra gioca ancora.'],
    [{ rank: 2, teams: 2, final: false, playing: 0 }, 'La tua squadra è 2ª su 2 squadre. Classifica provvisoria: ' +
      'la classifica si chiude quando il docente termina la lezione.'],
  ];
  for (const [fine, testo] of casi) assert.equal(testoPosizione(fine), testo);
});

test('the run in words, from the chain\'s totals', () => {
  const q = { Ric_TN: '1000', Acq_TN: '700', Ord_TN: '167,5', Mant_TN: '15,6646', Profitto: '116,84' };
  assert.equal(riassunto(q), `I negozi hanno incassato 1.000,00${E}; la merce venduta è costata 700,00${E}, ` +
    `gli ordini 167,50${E} e il mantenimento delle scorte 15,66${E}: la squadra chiude con un profitto di ` +
    `116,84${E}. Dopo la merce, la spesa più grande è andata negli ordini.`);
  assert.match(riassunto({ ...q, Profitto: '-3,5' }), /chiude con una perdita di 3,50\u00a0€\./);
  assert.match(riassunto({ ...q, Ord_TN: '0' }), /la spesa più grande è andata nel mantenimento delle scorte\.$/);
  assert.equal(riassunto({ ...q, Mant_TN: undefined }), '');
});
