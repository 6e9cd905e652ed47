#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The simulazione developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The lesson host's defences against hostile clients, measured.

Starts simulazione-aula (--programma; with --prima, a second host measured
the same way beside it, each measure on one host and then on the other) on a
scratch folder and the test exercise, on 127.0.0.1, a new host for each
measure, and measures:

- its resident memory (VmRSS) after --ping pings of 125 bytes sent as fast
  as possible from one joined socket that never reads;
- its resident memory after --testate MiB of request headers that never
  end, a --connessioni'th of them on each connection, a new one for each
  that the host closes, all kept open;
- an honest student's join (from connecting to the welcome) from an address
  of its own, while --tenute connections are held open from another and
  --inondazione joins flood from a third: the worst of --prove tries.

Each attack comes from an address of its own on loopback. A measure that
passes --tempo seconds, or the host's memory past --memoria MB, stops and
reads "oltre". The host is killed after each measure.

Exit status 1 on a fault (a host that does not start or that falls, an
answer against the protocol), never on the figures: the goals are reported
only.
"""

import argparse
import multiprocessing
import pathlib
import resource
import select
import selectors
import socket
import sys
import time
import types

from aula_sorvegliata import Aula, Caduto, Guasto, Oltre, PING, Presa, frame, invia, join, richiesta_ws

ESERCIZIO = pathlib.Path(__file__).resolve().parent.parent / "tests/aula/file/prova.simesercizio"

DA_PING, DA_TESTATE, DA_TENUTE, DA_INONDAZIONE, DA_ONESTO = (f"127.0.3.{i}" for i in range(2, 7))
OBIETTIVO_MEMORIA, OBIETTIVO_INGRESSO = 100, 1.0  # MB, seconds


class Rifiutato(Exception):
    """The honest student's join was refused."""


def limite_file(quanti):
    """The open files that `quanti` sockets more want; Guasto when the system allows fewer."""
    _, duro = resource.getrlimit(resource.RLIMIT_NOFILE)
    if duro != resource.RLIM_INFINITY and duro < quanti + 64:
        raise Guasto(f"il sistema concede {duro} file aperti, ne servono {quanti + 64}")
    return quanti + 64


def alza_limite_file(quanti):
    """Open files for `quanti` sockets more, in this process only: the host keeps the limit it was given."""
    morbido, duro = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (max(morbido, limite_file(quanti)), duro))


def misura_ping(aula, opzioni):
    p = Presa(aula, DA_PING)
    if (risposta := p.entra("Chi fa ping"))["type"] != "welcome":
        raise Guasto(f"ingresso rifiutato: {risposta}")
    # From now on it never reads.
    un_ping = len(frame(PING, bytes(125)))
    lotto = b"".join(frame(PING, bytes(125)) for _ in range(1000))
    p.s.setblocking(False)
    inviati = 0
    while inviati < opzioni.ping:
        parte = lotto[: min(1000, opzioni.ping - inviati) * un_ping]
        if invia(aula, p.s, parte) < len(parte):
            return aula.quieta(), f"connessione chiusa dall'aula dopo {inviati} ping inviati"
        inviati += len(parte) // un_ping
    return aula.quieta(), f"{inviati} ping inviati"


def misura_testate(aula, opzioni):
    """Each connection takes its share of the headers, a new one in the place of each the host closes; all
    stay open until the memory is read."""
    riga = b"X-Riempitivo: " + b"a" * 1008 + b"\r\n"  # 1 KiB, and never the blank line
    quota = b"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n" + riga * (opzioni.testate * 1024 // opzioni.connessioni)
    aperte, inviati = [], 0
    try:
        while inviati < opzioni.testate * 2**20:
            aula.sorveglia()
            aperte.append(socket.create_connection(("127.0.0.1", aula.porta), aula.resta(), (DA_TESTATE, 0)))
            aperte[-1].setblocking(False)
            inviati += invia(aula, aperte[-1], quota)
        rss = aula.quieta()
        # Answered or closed: bytes, or the connection's end, wait to be read.
        sonda = select.poll()
        for s in aperte:
            sonda.register(s, select.POLLIN)
        risposte = len(sonda.poll(0))
        return rss, f"{inviati // 2**20} MiB su {len(aperte)} connessioni, {risposte} chiuse o rifiutate dall'aula"
    finally:
        for s in aperte:
            s.close()


def assedia(porta, sorgente, quante, codice, pronto_dopo, stato, basta):
    """Opens `quante` WebSockets from `sorgente`, one after another as fast as the host takes them; with a
    `codice`, each joins as soon as it is open. `stato.pronto` once `pronto_dopo` are open; then it reads
    what comes until `basta`."""
    alza_limite_file(quante)
    sel = selectors.DefaultSelector()
    for i in range(quante):
        if basta.is_set():
            break
        stato.tentate.value = i + 1
        try:
            s = socket.create_connection(("127.0.0.1", porta), 1, (sorgente, 0))
            s.sendall(richiesta_ws())
        except OSError:
            continue
        s.setblocking(False)
        sel.register(s, selectors.EVENT_READ, codice and join(codice, f"Inondazione {i + 1}"))
        stato.aperte.value += 1
        servi(sel, 0, stato)
        if i + 1 >= pronto_dopo:
            stato.pronto.set()
    stato.pronto.set()
    stato.finito.set()
    while not basta.is_set():
        servi(sel, 0.1, stato)


def servi(sel, attesa, stato):
    """One look at the sockets: what the host sends is read and dropped; a socket's join (its key's data)
    goes out once the WebSocket's answer comes (a host may drop frames sent before it); a socket the host
    closed is closed."""
    for chiave, _ in sel.select(attesa):
        s = chiave.fileobj
        try:
            dati = s.recv(65536)
            if dati and chiave.data:
                s.send(chiave.data)
                sel.modify(s, selectors.EVENT_READ, None)
                stato.inviati.value += 1
        except OSError:
            dati = b""
        if not dati:
            sel.unregister(s)
            s.close()
            stato.aperte.value -= 1


class Assedio:
    """An attack in a process of its own, so that the honest student's measure shares no loop with it:
    connections tried, open and joins sent so far; ready, and done with opening."""

    def __init__(self, porta, sorgente, quante, codice, pronto_dopo, basta):
        contatore = lambda: multiprocessing.Value("i", 0)  # noqa: E731
        self.stato = types.SimpleNamespace(tentate=contatore(), aperte=contatore(), inviati=contatore(),
                                           pronto=multiprocessing.Event(), finito=multiprocessing.Event())
        self.processo = multiprocessing.Process(
            target=assedia, args=(porta, sorgente, quante, codice, pronto_dopo, self.stato, basta))

    def avvia(self, aula):
        self.processo.start()
        attendi(aula, lambda: self.stato.pronto.is_set() or self.processo.exitcode is not None)
        if not self.stato.pronto.is_set():
            raise Guasto(f"l'assedio è finito prima di cominciare ({self.processo.exitcode})")

    def ferma(self):
        self.processo.join(5)
        if self.processo.is_alive():
            self.processo.kill()
            self.processo.join()


def misura_ingresso(aula, opzioni):
    basta = multiprocessing.Event()
    porta = aula.porta
    tenute = Assedio(porta, DA_TENUTE, opzioni.tenute, None, opzioni.tenute, basta)
    inondazione = Assedio(porta, DA_INONDAZIONE, opzioni.inondazione, aula.codice, 1, basta)
    avviati = []
    try:
        for assedio in (tenute, inondazione):
            avviati.append(assedio)
            assedio.avvia(aula)
        tempi = []
        for k in range(opzioni.prove):
            # The tries spread over the flood, from its start to its end.
            soglia = k * opzioni.inondazione // opzioni.prove
            attendi(aula, lambda: inondazione.stato.tentate.value >= soglia or inondazione.stato.finito.is_set())
            tempi.append(ingresso_onesto(aula, f"Studente {k + 1}"))
        nota = (f"a fine prove {tenute.stato.aperte.value} connessioni tenute aperte, "
                f"{inondazione.stato.inviati.value} ingressi inviati")
    finally:
        basta.set()
        for assedio in avviati:
            assedio.ferma()
    return max(tempi), nota


def attendi(aula, condizione):
    """Waits until condizione(), watching the host."""
    while not condizione():
        aula.sorveglia()
        time.sleep(0.01)


def ingresso_onesto(aula, nome):
    """Seconds from connecting to the welcome."""
    inizio = time.perf_counter()
    try:
        p = Presa(aula, DA_ONESTO)
        try:
            risposta = p.entra(nome)
        finally:
            p.chiudi()
    except (Guasto, OSError) as e:
        raise Rifiutato(str(e)) from None
    if risposta["type"] != "welcome":
        raise Rifiutato(risposta.get("reason", risposta))
    return time.perf_counter() - inizio


def cella(programma, misura, opzioni):
    """A measure on a new host: its figure or what stopped it, and a note."""
    try:
        with Aula(programma, ESERCIZIO, opzioni.tempo, opzioni.memoria) as aula:
            valore, nota = misura(aula, opzioni)
            aula.sorveglia()  # a host that falls at the end fell under the attack
            return valore, nota
    except Oltre:
        return "oltre", f"oltre {opzioni.tempo:g} s o {opzioni.memoria:g} MB"
    except Rifiutato as e:
        return "rifiutato", str(e)
    except Caduto as e:
        return "caduto", str(e)


# Name, the measure, its goal, how its figure is written.
MISURE = [
    ("memoria dopo i ping, MB", misura_ping, f"< {OBIETTIVO_MEMORIA}", "{:.1f}"),
    ("memoria dopo le testate, MB", misura_testate, f"< {OBIETTIVO_MEMORIA}", "{:.1f}"),
    ("ingresso sotto assedio, s", misura_ingresso, f"< {OBIETTIVO_INGRESSO:g}", "{:.3f}"),
]


def main():
    a = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    a.add_argument("--programma", required=True, help="simulazione-aula")
    a.add_argument("--prima", help="another simulazione-aula, e.g. from before a change, measured beside it")
    a.add_argument("--ping", type=int, default=2_000_000)
    a.add_argument("--testate", type=int, default=64, help="MiB")
    a.add_argument("--connessioni", type=int, default=16, help="connections the headers are shared among")
    a.add_argument("--tenute", type=int, default=4000)
    a.add_argument("--inondazione", type=int, default=2000)
    a.add_argument("--prove", type=int, default=5)
    a.add_argument("--tempo", type=float, default=60, help="seconds a measure may take")
    a.add_argument("--memoria", type=float, default=1000, help="MB of the host's memory at which a measure stops")
    opzioni = a.parse_args()
    if min(opzioni.ping, opzioni.testate, opzioni.connessioni, opzioni.tenute, opzioni.inondazione, opzioni.prove) < 1:
        sys.exit("i conteggi: almeno 1")
    try:
        limite_file(max(opzioni.tenute, opzioni.inondazione))
    except Guasto as e:
        sys.exit(str(e))
    programmi = [("dopo", opzioni.programma)] + ([("prima", opzioni.prima)] if opzioni.prima else [])
    print(f"ping {opzioni.ping}, testate {opzioni.testate} MiB su {opzioni.connessioni} connessioni, "
          f"{opzioni.tenute} connessioni tenute e {opzioni.inondazione} ingressi, {opzioni.prove} prove")
    righe, note, caduto = [], [], False
    try:
        for nome, misura, obiettivo, forma in MISURE:
            riga = [nome]
            for colonna, programma in programmi:
                valore, nota = cella(programma, misura, opzioni)
                riga.append(forma.format(valore) if isinstance(valore, float) else valore)
                note.append(f"{nome.split(',')[0]} ({colonna}): {nota}")
                # A host from before may fall: that is its figure.
                caduto |= colonna == "dopo" and valore == "caduto"
            righe.append(riga + [obiettivo])
    except (Guasto, OSError) as e:
        print(f"difese_aula: {e}", file=sys.stderr)
        return 1
    intestazione = ["misura"] + [colonna for colonna, _ in programmi] + ["obiettivo"]
    larghezze = [max(len(r[i]) for r in [intestazione, *righe]) for i in range(len(intestazione))]
    for r in [intestazione, *righe]:
        print("  ".join(t.ljust(n) for t, n in zip(r, larghezze)).rstrip())
    for n in note:
        print(n)
    return 1 if caduto else 0


if __name__ == "__main__":
    sys.exit(main())
