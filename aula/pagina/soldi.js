// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Amounts as Italians write money: "1.234,56 €". The host's amount texts
// have a comma and up to four decimals, and no thousands separator; the
// profit's may leave out the integer part (",5") or be empty (zero). On the
// page they are shown in cents, rounded half to even as the profit is, and
// summed in cents, exactly: a total is the sum of the figures shown above it.
// A module without the page around it, for the tests to import.

const IMPORTO = /^(-?)(\d*)(?:,(\d{1,4}))?$/;
const SPAZIO_DURO = '\u00a0'; // the sign stays on the line of its number

/** The amount text in cents (a BigInt), rounded half to even; null when it is no amount text. */
export function centesimi(testo) {
  const m = IMPORTO.exec(String(testo ?? ''));
  if (!m || (m[2] === '' && m[3] === undefined)) return null;
  const decimillesimi = BigInt(m[2] || '0') * 10000n + BigInt((m[3] ?? '').padEnd(4, '0'));
  let c = decimillesimi / 100n;
  const resto = decimillesimi % 100n;
  if (resto > 50n || (resto === 50n && c % 2n === 1n)) c += 1n;
  return m[1] ? -c : c;
}

/** The profit's text in cents: as centesimi, and the empty text is zero. */
export function centesimiDelProfitto(testo) {
  return testo === '' ? 0n : centesimi(testo);
}

/** Cents written as money: 123456n is "1.234,56 €". */
export function euro(c) {
  const assoluto = c < 0n ? -c : c;
  const interi = (assoluto / 100n).toString().replace(/\B(?=(\d{3})+$)/g, '.');
  const decimali = (assoluto % 100n).toString().padStart(2, '0');
  return `${c < 0n ? '-' : ''}${interi},${decimali}${SPAZIO_DURO}€`;
}

/** An amount text written as money; a text that is no amount is given back as it is. */
export function inEuro(testo) {
  const c = centesimi(testo);
  return c === null ? testo : euro(c);
}

/** The profit's text written as money, as inEuro. */
export function profittoInEuro(testo) {
  const c = centesimiDelProfitto(testo);
  return c === null ? testo : euro(c);
}

/** The sum of amount texts as they are shown, in cents; null when any is no amount text. */
export function somma(testi) {
  let totale = 0n;
  for (const t of testi) {
    const c = centesimi(t);
    if (c === null) return null;
    totale += c;
  }
  return totale;
}
