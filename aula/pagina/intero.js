// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A count's text read exactly as the main window reads one: blanks (spaces
// only) before it, one sign or none, then decimal digits, or hexadecimal ones
// after "$", "x", "X", "0x" or "0X"; nothing after the last digit. Decimal
// numbers lie in the signed 32-bit range; a hexadecimal one is a 32-bit
// pattern, taken as two's complement, then negated by a "-". The page uses it
// only to place the orders the host has played, and the demand they met, on
// the end's chart: what it shows as played is the host's text.
// A module without the page around it, for the tests to import.

const FORMA = /^ *([+-]?)(?:(\d+)|(?:\$|0?[xX])([0-9A-Fa-f]+))$/;

/** The count, or null when the main window would refuse the text. */
export function leggiIntero(testo) {
  const m = FORMA.exec(String(testo ?? ''));
  if (!m) return null;
  const negativo = m[1] === '-';
  if (m[2] !== undefined) {
    const n = BigInt(m[2]) * (negativo ? -1n : 1n);
    return n < -2147483648n || n > 2147483647n ? null : Number(n);
  }
  const schema = BigInt(`0x${m[3]}`);
  if (schema > 0xffffffffn) return null;
  return Number(BigInt.asIntN(32, negativo ? -schema : schema));
}
