// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A student's name as the host keeps it, cleaned and counted as the host
// does, so that the join form refuses what the host would: controls, format
// characters (bidirectional marks, zero-width ones), private-use and lone
// surrogates removed; each run of blanks one space, trimmed; composed (NFC).
// A module on its own, without the page around it, for the tests to import.

const NASCOSTI = /[\p{Cc}\p{Cf}\p{Co}\p{Cs}]/gu;
const SPAZI = /[\p{Zs}\p{Zl}\p{Zp}]+/gu;
const VISIBILE = /[\p{L}\p{N}\p{P}\p{S}]/u;
const LUNGHEZZA_MASSIMA = 40; // in UTF-16 units, as the host counts

/** {nome} as the host keeps it, or {errore} as the host says it. */
export function nomeDelGiocatore(scritto) {
  const nome = scritto.replace(NASCOSTI, '').replace(SPAZI, ' ').replace(/^ | $/g, '').normalize('NFC');
  if (!VISIBILE.test(nome)) return { errore: 'Scrivi il tuo nome.' };
  if (nome.length > LUNGHEZZA_MASSIMA) return { errore: 'Il nome può avere al massimo 40 caratteri.' };
  return { nome };
}
