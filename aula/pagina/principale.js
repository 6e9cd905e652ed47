// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The students' page: joins the lesson, then draws what the host sends.
// Each state is measured from the message's arrival: to the page's texts
// written ('stato-scritto' in the performance entries) and to the frame
// that shows them ('stato-disegnato').

import { Barra } from './barra.js';
import { Connessione } from './connessione.js';
import { mostraSchermo } from './dom.js';
import { mostraFine } from './fine.js';
import { Ingresso } from './ingresso.js';
import { Ordini } from './ordini.js';
import { mostraSala } from './sala.js';
import { raccogli } from './serie.js';
import { Sessione } from './sessione.js';
import { Tabellone } from './tabellone.js';
import { Scadenza } from './tempo.js';
import { Uscita } from './uscita.js';

const $ = (id) => document.getElementById(id);
const NON_RAGGIUNGIBILE =
  "Non riesco a raggiungere la lezione: controlla l'indirizzo, o aspetta che il docente la avvii.";
const POSTO_PERSO = 'Il link non è più valido: chiedi il codice al docente e rientra.';

const sessione = new Sessione();
let benvenuto = null;
let richiesta = null; // the join form's code and name, until the link is open
let uscendo = false; // a leave asked, not answered yet
let scadenza = null; // the day's time limit, as the last state gave it

const conn = new Connessione(`${location.protocol === 'https:' ? 'wss' : 'ws'}://${location.host}/aula`, {
  aperta,
  messaggio,
  persa,
});
const barra = new Barra();
const tabellone = new Tabellone($('tabellone'));
const ordini = new Ordini($('ordini'), $('conto'), { manda: (m) => conn.manda(m), muta: () => conn.riapri() },
  sessione);
const ingresso = new Ingresso((codice, nome) => {
  richiesta = { codice, nome };
  conn.apri();
});
const uscita = new Uscita(esci);

function aperta() {
  if (sessione.token) conn.manda({ type: 'rejoin', token: sessione.token });
  else if (richiesta) conn.manda({ type: 'join', code: richiesta.codice, name: richiesta.nome });
}

/** Closes the link for good, and with it the banner that says it is tried again. */
function fermaLinea() {
  conn.ferma();
  $('connessione').hidden = true;
}

function persa(ms) {
  if (!sessione.token) {
    fermaLinea();
    mostraSchermo('ingresso');
    ingresso.errore(NON_RAGGIUNGIBILE);
    return;
  }
  ordini.persa();
  $('connessione').hidden = false;
  $('connessione').textContent = `Riconnessione… riprovo tra ${Math.ceil(ms / 1000)} s`;
}

function misura(inizio, giorno) {
  performance.measure('stato-scritto', { start: inizio, end: performance.now(), detail: { giorno } });
  // The frame's callback runs before it paints; a message posted from there arrives after.
  const dopo = new MessageChannel();
  dopo.port1.onmessage = () =>
    performance.measure('stato-disegnato', { start: inizio, end: performance.now(), detail: { giorno } });
  requestAnimationFrame(() => dopo.port2.postMessage(null));
}

const azioni = {
  welcome(m) {
    // After a lost link the same place comes back: what is typed in the boxes stays.
    const stessoPosto = benvenuto && String([benvenuto.roles, benvenuto.view]) === String([m.roles, m.view]);
    benvenuto = m;
    document.title = m.title || 'Lezione';
    sessione.cambia({ token: m.token });
    $('connessione').hidden = true;
    if (!stessoPosto) {
      // One site beside its order box; more, or the whole chain, across the page with the boxes below.
      $('campo-gioco').classList.toggle('largo', m.view === 'all' || m.roles.length > 1);
      tabellone.costruisci(m.roles, m.view);
      ordini.costruisci(m.fields);
    }
    barra.inizia(m);
  },
  state(m, istante) {
    if (raccogli(sessione.serie, m, benvenuto.roles)) sessione.cambia({ serie: sessione.serie });
    if (sessione.fine) return;
    if (m.phase === 'waiting') {
      mostraSala(benvenuto, m);
      mostraSchermo('sala');
    } else {
      barra.aggiorna(m, tabellone.aggiorna(m));
      ordini.aggiorna(m);
      mostraSchermo('gioco');
    }
    scadenza = m.deadline === null ? null : new Scadenza(m.deadline, performance.now(), m.paused);
    batti();
    misura(istante, m.day);
  },
  end(m) {
    uscita.chiudi();
    sessione.cambia({ fine: { messaggio: m, ruoli: benvenuto.roles, durata: benvenuto.duration } });
    mostraFine(sessione.fine, sessione.serie);
    mostraSchermo('fine');
  },
  error(m) {
    if (m.about === 'join') {
      fermaLinea();
      ingresso.rifiutato(m.reason);
    } else if (m.about === 'rejoin') {
      fermaLinea();
      sessione.dimentica();
      mostraSchermo('ingresso');
      ingresso.errore(POSTO_PERSO);
    } else if (m.about !== 'order' || !ordini.rifiutato(m.reason, m.field)) {
      if (m.about === 'leave') uscendo = false;
      $('errore-generale').textContent = m.reason;
    }
  },
  closed(m) {
    fermaLinea();
    uscita.chiudi();
    // Forgotten once the host has let the player go: a leave it refused keeps the place.
    if (uscendo) {
      richiesta = null;
      sessione.dimentica();
    }
    uscendo = false;
    if (!sessione.fine) mostraChiuso(m.reason);
  },
};

/** The seconds left, counted down between the host's states. */
function batti() {
  const secondi = scadenza ? scadenza.rimasti(performance.now()) : null;
  barra.scriviTempo(secondi);
  ordini.scriviConto(secondi, scadenza?.ferma ?? false);
}

function messaggio(m, istante) {
  if ((m.type === 'state' || m.type === 'end') && !benvenuto) return;
  azioni[m.type]?.(m, istante);
}

/**
 * Out of the lesson, and why. The token stays unless the player left: a newer page of the same player
 * uses it, and "Rientra" takes the place back from there.
 */
function mostraChiuso(motivo) {
  $('chiuso-motivo').textContent = motivo;
  $('rientra').hidden = !sessione.token;
  $('altro-nome').textContent = sessione.token ? 'Entra con un altro nome' : 'Entra di nuovo';
  $('altro-nome').classList.toggle('secondario', Boolean(sessione.token));
  mostraSchermo('chiuso');
}

/** Asks to leave the lesson for good; the place is forgotten when the host says it is done. False when there
 * is no link to ask on. */
function esci() {
  if (!conn.manda({ type: 'leave' })) return false;
  uscendo = true;
  return true;
}

function daCapo() {
  fermaLinea();
  sessione.dimentica();
  benvenuto = null;
  mostraSchermo('ingresso');
  ingresso.errore('');
  $('codice').focus();
}

/**
 * The screen to start from, as the browser keeps the lesson: its end (and the link again while its rank may
 * still change), the place to take back, or the join form.
 */
function comincia() {
  if (sessione.fine) {
    mostraFine(sessione.fine, sessione.serie);
    mostraSchermo('fine');
    if (sessione.token && sessione.fine.messaggio.final === false) conn.apri();
  } else if (sessione.token) {
    mostraSchermo('collegamento');
    conn.apri();
  } else {
    mostraSchermo('ingresso');
  }
}

// Another tab may have played on, or left, meanwhile: what it kept is what counts.
$('rientra').addEventListener('click', () => {
  sessione.rileggi();
  setInterval(batti, 250);
comincia();
});
$('altro-nome').addEventListener('click', daCapo);
$('nuova').addEventListener('click', daCapo);

setInterval(batti, 250);
comincia();
