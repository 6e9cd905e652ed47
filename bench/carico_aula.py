#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The simulazione developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Load on the lesson host: simulated players in teams of four.

Starts simulazione-aula on 127.0.0.1 with a scratch folder, the test
exercise lengthened to --giorni days and a seat for every player, connects
--giocatori players, each from an address of its own on loopback
(--indirizzi uno: all from 127.0.0.1, for a host without caps per address),
starts the lesson, and has every player order for its field as soon as its
state asks for it, until every team's run has ended. Reports, per team-day,
the time from the team's last order sent to the moment every player of the
team holds the next day's state (p50, p95, p99, max), the host's peak
memory, its CPU time per team-day and the wall time.

Exit status 1 on a protocol fault (an error, a lost socket, a day out of
order, a host that fails), never on timing: the goals are reported only.
"""

import argparse
import asyncio
import collections
import json
import math
import os
import pathlib
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

import websockets

ESERCIZIO = pathlib.Path(__file__).resolve().parent.parent / "tests/aula/file/prova.simesercizio"
OBIETTIVI = "obiettivi: p95 < 50 ms, p99 < 100 ms, memoria di picco < 300 MB"
# The host closes a socket that sends more than 20 frames a second; the
# players send at most two frames in 200 ms, half the limit, with room for
# the host's own delays and without bursts of frames all at once.
FRAME_PER_FINESTRA, FINESTRA = 2, 0.2
ORDINE = {"ordine_M": "60", "ordine_N1": "5", "ordine_N2": "5", "ordine_N3": "5"}
# The host caps what one address may take; the whole of 127.0.0.0/8 is
# loopback, so each player has an address of its own, 200 to a /24.
INDIRIZZI_DIVERSI = 255 * 200


def indirizzo(numero, indirizzi):
    """Player `numero`'s source address: from 127.0.1.2 on, never 127.0.0.1 nor .0, .1 or .255."""
    return "127.0.0.1" if indirizzi == "uno" else f"127.0.{numero // 200 + 1}.{numero % 200 + 2}"


class ErroreProtocollo(Exception):
    pass


class Squadra:
    """The team's days: when its last order went out, who holds the next day."""

    def __init__(self):
        self.giocatori = []
        self.campi = 0
        self.inviati = collections.Counter()  # day -> orders sent for it
        self.ultimoInvio = {}  # day -> time of the team's last order
        self.arrivati = collections.defaultdict(set)  # day -> players holding it

    def inviato(self, giorno, quando):
        self.inviati[giorno] += 1
        if self.inviati[giorno] == self.campi:
            self.ultimoInvio[giorno] = quando

    def arrivato(self, giorno, giocatore, quando, ritardi):
        """The player holds day `giorno`, the one played after the orders for it."""
        if giorno not in self.ultimoInvio:
            return
        arrivati = self.arrivati[giorno]
        arrivati.add(giocatore)
        if len(arrivati) == len(self.giocatori):
            ritardi.append(quando - self.ultimoInvio.pop(giorno))
            del self.arrivati[giorno]


class Giocatore:
    def __init__(self, numero, carico):
        self.numero = numero
        self.carico = carico
        self.ws = None
        self.campi = []
        self.squadra = None
        self.giorno = -1
        self.ordinato = set()  # (day, field) already sent
        self.invii = collections.deque()
        self.finito = asyncio.Event()

    async def entra(self, url, codice, locale):
        self.ws = await websockets.connect(url, ping_interval=None, max_queue=None, compression=None,
                                           local_addr=(locale, 0))
        await self.manda({"type": "join", "code": codice, "name": f"Giocatore {self.numero + 1}"})
        welcome = self.leggi(await self.ws.recv(), "welcome")
        self.campi = welcome["fields"]
        self.durata = welcome["duration"]
        self.squadra = self.carico.squadra(welcome["team"], self)
        self.stato(self.leggi(await self.ws.recv(), "state"))

    def leggi(self, frame, atteso=None):
        m = json.loads(frame)
        if m.get("type") == "error" or (atteso and m.get("type") != atteso):
            raise ErroreProtocollo(f"giocatore {self.numero + 1}: atteso {atteso}, arrivato {frame[:200]}")
        return m

    async def manda(self, messaggio, inviato=None):
        """Sends when the rate allows; `inviato` learns the moment first."""
        # A sliding window: never FRAME_PER_FINESTRA frames within FINESTRA seconds.
        if len(self.invii) == FRAME_PER_FINESTRA:
            attesa = self.invii.popleft() + FINESTRA - time.perf_counter()
            if attesa > 0:
                self.carico.frenati += 1
                await asyncio.sleep(attesa)
        self.invii.append(time.perf_counter())
        if inviato:
            inviato(self.invii[-1])
        await self.ws.send(json.dumps(messaggio))

    def stato(self, s):
        if s["day"] < self.giorno:
            raise ErroreProtocollo(f"giocatore {self.numero + 1}: il giorno torna da {self.giorno} a {s['day']}")
        if s["day"] > self.giorno:
            self.giorno = s["day"]
            self.squadra.arrivato(self.giorno, self.numero, time.perf_counter(), self.carico.ritardi)
        return [c for c in self.campi if c in s["waiting"] and c not in s["sent"] and not s["paused"]]

    async def gioca(self):
        async for frame in self.ws:
            m = self.leggi(frame)
            if m["type"] == "end":
                if m["day"] != self.carico.giorni:
                    raise ErroreProtocollo(f"giocatore {self.numero + 1}: fine al giorno {m['day']}")
                self.finito.set()
                continue
            if m["type"] == "closed" and self.carico.chiusa:
                continue
            if m["type"] != "state":
                raise ErroreProtocollo(f"giocatore {self.numero + 1}: inatteso {frame[:200]}")
            da_ordinare = self.stato(m)
            # The state that comes with the end still lists the fields as waiting.
            if not self.carico.iniziata or m["day"] >= self.durata:
                continue
            for campo in da_ordinare:
                giorno = m["day"] + 1
                if (giorno, campo) in self.ordinato:
                    continue
                self.ordinato.add((giorno, campo))
                ordine = {"type": "order", "day": giorno, "field": campo, "text": ORDINE[campo]}
                await self.manda(ordine, lambda quando: self.squadra.inviato(giorno, quando))
        if not self.carico.chiusa:
            raise ErroreProtocollo(f"giocatore {self.numero + 1}: connessione persa ({self.ws.close_code})")


class Carico:
    def __init__(self, giorni):
        self.giorni = giorni
        self.squadre = {}
        self.ritardi = []
        self.frenati = 0
        self.iniziata = False
        self.chiusa = False

    def squadra(self, numero, giocatore):
        s = self.squadre.setdefault(numero, Squadra())
        s.giocatori.append(giocatore.numero)
        s.campi += len(giocatore.campi)
        return s


def esercizio(cartella, giorni):
    testo = ESERCIZIO.read_text(encoding="utf-8")
    if 'Dati.durata="30"' not in testo:
        sys.exit(f"{ESERCIZIO}: manca Dati.durata=\"30\"")
    file = cartella / "carico.simesercizio"
    file.write_text(testo.replace('Dati.durata="30"', f'Dati.durata="{giorni}"'), encoding="utf-8")
    return file


def stat_processo(pid):
    """CPU seconds (user + system) and peak resident memory in MB."""
    campi = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    cpu = (int(campi[11]) + int(campi[12])) / os.sysconf("SC_CLK_TCK")
    picco = 0
    for riga in pathlib.Path(f"/proc/{pid}/status").read_text().splitlines():
        if riga.startswith("VmHWM:"):
            picco = int(riga.split()[1]) / 1024
    return cpu, picco


def file_system(percorso):
    """The type of the file system that holds the path."""
    migliore, tipo = "", "?"
    for riga in pathlib.Path("/proc/self/mounts").read_text().splitlines():
        _, punto, t = riga.split()[:3]
        if (percorso == punto or percorso.startswith(punto.rstrip("/") + "/")) and len(punto) > len(migliore):
            migliore, tipo = punto, t
    return tipo


def percentile(valori, p):
    """Nearest rank."""
    ordinati = sorted(valori)
    return ordinati[max(0, math.ceil(p / 100 * len(ordinati)) - 1)]


async def entrano(giocatori, url, codice, indirizzi, insieme=50):
    for i in range(0, len(giocatori), insieme):
        insieme_ora = giocatori[i : i + insieme]
        await asyncio.gather(*(g.entra(url, codice, indirizzo(g.numero, indirizzi)) for g in insieme_ora))


def prende_posti(programma):
    """Whether the host takes --posti: one from before the cap on seats does not, and its usage says so."""
    return "--posti" in subprocess.run([programma, "--help"], capture_output=True, text=True, timeout=60).stdout


async def lezione(opzioni, cartella):
    posti = ["--posti", str(opzioni.giocatori)] if prende_posti(opzioni.programma) else []
    host = await asyncio.create_subprocess_exec(
        opzioni.programma, "--indirizzo", "127.0.0.1", "--porta", "0", "--squadra", "4", *posti,
        "--cartella", str(cartella / "lezione"), str(esercizio(cartella, opzioni.giorni)),
        stdin=asyncio.subprocess.PIPE, stdout=asyncio.subprocess.PIPE)
    try:
        return await gioca_lezione(opzioni, host)
    finally:
        if host.returncode is None:
            host.kill()
            await host.wait()


async def gioca_lezione(opzioni, host):
    riga = (await asyncio.wait_for(host.stdout.readline(), 60)).decode()
    parole = riga.split()
    if len(parole) != 4 or parole[0] != "aula" or parole[2] != "codice":
        raise ErroreProtocollo(f"prima riga inattesa: {riga!r}")
    porta = parole[1].rstrip("/").rsplit(":", 1)[1]
    carico = Carico(opzioni.giorni)
    giocatori = [Giocatore(i, carico) for i in range(opzioni.giocatori)]
    inizio = time.perf_counter()
    await entrano(giocatori, f"ws://127.0.0.1:{porta}/aula", parole[3], opzioni.indirizzi)
    entrati = time.perf_counter()
    cpu_prima, _ = stat_processo(host.pid)
    partite = [asyncio.create_task(g.gioca()) for g in giocatori]
    carico.iniziata = True
    host.stdin.write(b"inizia\n")
    await host.stdin.drain()
    tutti_finiti = asyncio.gather(*(g.finito.wait() for g in giocatori))
    try:
        fatte, _ = await asyncio.wait([tutti_finiti, *partite], return_when=asyncio.FIRST_COMPLETED)
        for t in fatte:
            if t is not tutti_finiti:
                t.result()  # a player that stopped early: its fault
                raise ErroreProtocollo("un giocatore ha smesso prima della fine")
    except BaseException:
        for t in [tutti_finiti, *partite]:
            t.cancel()
        await asyncio.gather(tutti_finiti, *partite, return_exceptions=True)
        raise
    finiti = time.perf_counter()
    cpu_dopo, picco = stat_processo(host.pid)
    carico.chiusa = True
    host.stdin.write(b"fine\n")
    await host.stdin.drain()
    await asyncio.gather(*partite)
    if await asyncio.wait_for(host.wait(), 60) != 0:
        raise ErroreProtocollo(f"simulazione-aula è uscito con {host.returncode}")
    return {
        "ritardi": carico.ritardi, "squadre": len(carico.squadre), "entrata": entrati - inizio,
        "gioco": finiti - entrati, "cpu": cpu_dopo - cpu_prima, "picco": picco, "frenati": carico.frenati,
    }


def controlla_file(cartella, squadre):
    corse = list((cartella / "lezione").glob("*.simcorsa"))
    if len(corse) != squadre or not (cartella / "lezione" / "risultati.csv").exists():
        raise ErroreProtocollo(f"salvate {len(corse)} corse di {squadre} squadre, o manca risultati.csv")


def rapporto(opzioni, cartella, r):
    ritardi = [1000 * x for x in r["ritardi"]]
    giorni_squadra = r["squadre"] * opzioni.giorni
    provenienza = "tutti da 127.0.0.1" if opzioni.indirizzi == "uno" else "un indirizzo ciascuno"
    print(f"giocatori {opzioni.giocatori} ({provenienza}), squadre {r['squadre']}, giorni {opzioni.giorni}, "
          f"cartella su {file_system(str(cartella.resolve()))}")
    if len(ritardi) != giorni_squadra:
        raise ErroreProtocollo(f"misurati {len(ritardi)} giorni di squadra su {giorni_squadra}")
    print(f"ritardo per giorno di squadra, ms: p50 {percentile(ritardi, 50):.1f}  p95 {percentile(ritardi, 95):.1f}"
          f"  p99 {percentile(ritardi, 99):.1f}  max {max(ritardi):.1f}  (media {statistics.fmean(ritardi):.1f})")
    print(f"memoria di picco dell'aula: {r['picco']:.1f} MB")
    print(f"CPU dell'aula: {r['cpu']:.2f} s, {1e6 * r['cpu'] / giorni_squadra:.0f} us per giorno di squadra")
    print(f"tempo: entrata {r['entrata']:.1f} s, gioco {r['gioco']:.1f} s; "
          f"{giorni_squadra / r['gioco']:.0f} giorni di squadra al secondo; invii frenati {r['frenati']}")
    print(OBIETTIVI)


def main():
    a = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    a.add_argument("--programma", required=True, help="simulazione-aula")
    a.add_argument("--giocatori", type=int, default=1000)
    a.add_argument("--giorni", type=int, default=200)
    a.add_argument("--dove", help="where the lesson's scratch folder goes (e.g. /dev/shm to leave the disk out)")
    a.add_argument("--indirizzi", choices=["molti", "uno"], default="molti",
                   help="molti: an address for each player; uno: all from 127.0.0.1")
    opzioni = a.parse_args()
    if opzioni.giocatori < 1 or opzioni.giorni < 1:
        sys.exit("--giocatori e --giorni: almeno 1")
    if opzioni.indirizzi == "molti" and opzioni.giocatori > INDIRIZZI_DIVERSI:
        sys.exit(f"--giocatori: al più {INDIRIZZI_DIVERSI} da indirizzi diversi")
    # Two sockets a player, one at each end, inherited by the host.
    morbido, duro = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (max(morbido, min(duro, 4 * opzioni.giocatori + 256)), duro))
    cartella = pathlib.Path(tempfile.mkdtemp(prefix="carico-aula-", dir=opzioni.dove))
    try:
        r = asyncio.run(lezione(opzioni, cartella))
        controlla_file(cartella, r["squadre"])
        rapporto(opzioni, cartella, r)
    except (ErroreProtocollo, websockets.WebSocketException, OSError, asyncio.TimeoutError) as e:
        print(f"carico_aula: {e}", file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(cartella, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
