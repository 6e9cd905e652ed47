# SPDX-FileCopyrightText: 2026 The simulazione developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A simulazione-aula process on loopback, driven through its standard input,
for the host's tests and the page's; and the clients the host's tests play
students with: a page that joins (Giocatore), a WebSocket written by hand
that answers nothing by itself (Grezzo) and plain sockets (presa); and a
test case's own host (ConHost)."""

import asyncio
import base64
import csv
import json
import os
import re
import resource
import signal
import socket
import struct
import shutil
import subprocess
import sys
import tempfile
import threading
import time

import websockets

ATTESA = 30  # seconds a step may take on a busy machine before a test fails


class Host:
    """simulazione-aula on a folder; porta 0 lets the system choose the port; `file_aperti`, when given, is
    all the open files it may have. Its standard error is kept (and shown) for the tests to look at."""

    def __init__(self, programma, esercizio, cartella, *opzioni, porta=0, file_aperti=None):
        self.cartella = cartella
        self.p = subprocess.Popen(
            [programma, "--indirizzo", "127.0.0.1", "--porta", str(porta), *opzioni, "--cartella", cartella,
             esercizio],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
            preexec_fn=file_aperti and (lambda: resource.setrlimit(resource.RLIMIT_NOFILE, (file_aperti,) * 2)))
        self.errori = []
        self._errori_cambiati = threading.Condition()
        self._lettore_errori = threading.Thread(target=self._leggi_errori, daemon=True)
        self._lettore_errori.start()
        riga = self.p.stdout.readline()
        m = re.fullmatch(r"aula http://127\.0\.0\.1:(\d+)/ codice ([A-Z0-9]{6})\n", riga)
        assert m, (riga, self.errori)
        self.porta, self.codice = int(m[1]), m[2]
        self.indirizzo = f"http://127.0.0.1:{self.porta}/"
        self.url = f"ws://127.0.0.1:{self.porta}/aula"

    def _leggi_errori(self):
        for riga in self.p.stderr:
            sys.stderr.write(riga)
            with self._errori_cambiati:
                self.errori.append(riga)
                self._errori_cambiati.notify_all()

    def comando(self, testo):
        self.p.stdin.write(testo + "\n")
        self.p.stdin.flush()

    def riga(self):
        """The next line of standard output: every line the host prints is flushed at once."""
        return self.p.stdout.readline()

    def stato(self, squadre=1):
        """The `stato` command's CSV: the header, then one line a team."""
        self.comando("stato")
        return [self.riga() for _ in range(squadre + 1)]

    def giocatori(self, quanti):
        """The `giocatori` command's CSV, read into rows: the header, then one a player."""
        self.comando("giocatori")
        return list(csv.reader([self.riga() for _ in range(quanti + 1)], delimiter=";"))

    def errore(self, inizio):
        """Waits for a line of standard error that starts so; gives it."""
        with self._errori_cambiati:
            trovata = self._errori_cambiati.wait_for(
                lambda: next((r for r in self.errori if r.startswith(inizio)), None), ATTESA)
        assert trovata, (inizio, self.errori)
        return trovata

    def rss(self):
        """The host's resident memory, in bytes."""
        with open(f"/proc/{self.p.pid}/status") as f:
            return int(re.search(r"^VmRSS:\s+(\d+) kB", f.read(), re.M)[1]) * 1024

    def fine(self):
        self.comando("fine")
        return self.aspetta()

    def uccidi(self):
        self.p.send_signal(signal.SIGKILL)
        self.aspetta()

    def aspetta(self):
        stato = self.p.wait(ATTESA)
        self.p.stdin.close()
        self.p.stdout.close()
        self._lettore_errori.join(ATTESA)
        self.p.stderr.close()
        return stato


async def attendi(condizione, messaggio="la condizione non si avvera"):
    """Waits until condizione() is true, looking again every 50 ms; messaggio may be a function, asked only
    when the wait fails."""
    fine = time.monotonic() + ATTESA
    while not condizione():
        assert time.monotonic() < fine, messaggio() if callable(messaggio) else messaggio
        await asyncio.sleep(0.05)


class Giocatore:
    """A student's page: a WebSocket (from `sorgente`, a loopback address standing for its device) that has
    joined or rejoined; it keeps the last state it was sent."""

    def __init__(self, ws):
        self.ws = ws
        self.welcome = None
        self.stato = None

    @classmethod
    async def collega(cls, host, sorgente="127.0.0.1", **opzioni):
        return cls(await websockets.connect(host.url, local_addr=(sorgente, 0), **opzioni))

    @classmethod
    async def entra(cls, host, nome, sorgente="127.0.0.1", codice=None):
        g = await cls.collega(host, sorgente)
        await g.manda(type="join", code=codice or host.codice, name=nome)
        await g.accolto()
        return g

    @classmethod
    async def rientra(cls, host, token, sorgente="127.0.0.1"):
        g = await cls.collega(host, sorgente)
        await g.manda(type="rejoin", token=token)
        await g.accolto()
        return g

    async def accolto(self):
        self.welcome = await self.atteso("welcome")
        self.stato = await self.atteso("state")

    async def manda(self, **messaggio):
        await self.ws.send(json.dumps(messaggio))

    async def ricevi(self):
        m = json.loads(await asyncio.wait_for(self.ws.recv(), ATTESA))
        if m["type"] == "state":
            self.stato = m
        return m

    async def atteso(self, tipo):
        """The next message of the type; states the team's play sends meanwhile are taken in."""
        m = await self.ricevi()
        while m["type"] == "state" and tipo != "state":
            m = await self.ricevi()
        assert m["type"] == tipo, m
        return m

    async def fino_a(self, condizione):
        """Reads messages until a state meets the condition."""
        while not (self.stato and condizione(self.stato)):
            await self.ricevi()
        return self.stato

    async def ordina(self, campo, testo, giorno=None):
        await self.manda(type="order", day=self.stato["day"] + 1 if giorno is None else giorno, field=campo, text=testo)


PING, PONG, TESTO, CHIUSURA = 0x9, 0xA, 0x1, 0x8


def frame(codice, dati=b"", mascherato=True):
    """A whole client frame; masked, as a client's must be, unless told otherwise."""
    lunghezza = len(dati)
    bit = 0x80 if mascherato else 0
    testa = bytes([0x80 | codice])
    if lunghezza < 126:
        testa += bytes([bit | lunghezza])
    elif lunghezza < 65536:
        testa += bytes([bit | 126]) + struct.pack("!H", lunghezza)
    else:
        testa += bytes([bit | 127]) + struct.pack("!Q", lunghezza)
    if not mascherato:
        return testa + dati
    maschera = os.urandom(4)
    return testa + maschera + bytes(b ^ maschera[i % 4] for i, b in enumerate(dati))


def richiesta_ws(percorso="/aula"):
    chiave = base64.b64encode(os.urandom(16)).decode()
    return (f"GET {percorso} HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            f"Sec-WebSocket-Key: {chiave}\r\nSec-WebSocket-Version: 13\r\n\r\n").encode()


class Grezzo:
    """A WebSocket written by hand over asyncio's streams: it sends only what it is told to, answers no ping,
    and reads only when asked, as a careless or hostile client does."""

    def __init__(self, lettore, scrittore, testa):
        self.lettore, self.scrittore, self.testa = lettore, scrittore, testa

    @classmethod
    async def apri(cls, porta, sorgente="127.0.0.1", percorso="/aula"):
        """Connects and sends the handshake; `testa` is the head of the answer (a 101 for a WebSocket)."""
        lettore, scrittore = await asyncio.open_connection("127.0.0.1", porta, local_addr=(sorgente, 0))
        scrittore.write(richiesta_ws(percorso))
        testa = await asyncio.wait_for(lettore.readuntil(b"\r\n\r\n"), ATTESA)
        return cls(lettore, scrittore, testa.decode())

    async def manda(self, codice, dati=b"", mascherato=True):
        self.scrittore.write(frame(codice, dati, mascherato))
        await self.scrittore.drain()

    async def manda_json(self, **messaggio):
        await self.manda(TESTO, json.dumps(messaggio).encode())

    async def leggi(self):
        """The host's next frame as (opcode, payload); None once the connection is gone."""
        try:
            testa = await self.lettore.readexactly(2)
            lunghezza = testa[1] & 0x7F
            if lunghezza >= 126:
                lunghezza = int.from_bytes(await self.lettore.readexactly(2 if lunghezza == 126 else 8), "big")
            return testa[0] & 0x0F, await self.lettore.readexactly(lunghezza)
        except (asyncio.IncompleteReadError, ConnectionError):
            return None

    async def messaggio(self):
        """The next text message, read as JSON; pings and the rest are let pass."""
        while (f := await asyncio.wait_for(self.leggi(), ATTESA)) is not None:
            if f[0] == TESTO:
                return json.loads(f[1])
        raise AssertionError("la connessione si è chiusa")

    async def fino_alla_fine(self, limite):
        """Reads until the host ends the connection; the frames it sent meanwhile."""
        frames = []
        while (f := await asyncio.wait_for(self.leggi(), limite)) is not None:
            frames.append(f)
        return frames

    def aperta(self):
        """The host has neither closed nor reset the connection (what it sent may still wait unread)."""
        stato_tcp = self.scrittore.get_extra_info("socket").getsockopt(socket.IPPROTO_TCP, socket.TCP_INFO, 1)[0]
        return stato_tcp == 1  # established

    def chiudi(self):
        self.scrittore.transport.abort()


def presa(sorgente="127.0.0.1", porta=None, **opzioni):
    """A blocking TCP socket from `sorgente`, connected to the host's port when one is given."""
    s = socket.socket()
    for livello, nome, valore in opzioni.get("prima", []):
        s.setsockopt(livello, nome, valore)
    s.bind((sorgente, 0))
    s.settimeout(ATTESA)
    if porta:
        s.connect(("127.0.0.1", porta))
    return s


def tutto(s):
    """What the host sends until it ends the connection (closed or reset: what came first is read)."""
    dati = b""
    try:
        while pezzo := s.recv(65536):
            dati += pezzo
    except ConnectionResetError:
        pass
    return dati


def frames_del_server(dati):
    """The server frames (unmasked) in the bytes, as (opcode, payload)."""
    frames = []
    while len(dati) >= 2:
        lunghezza, inizio = dati[1] & 0x7F, 2
        if lunghezza >= 126:
            n = 2 if lunghezza == 126 else 8
            lunghezza, inizio = int.from_bytes(dati[2:2 + n], "big"), 2 + n
        frames.append((dati[0] & 0x0F, dati[inizio:inizio + lunghezza]))
        dati = dati[inizio + lunghezza:]
    return frames


def codice_di_chiusura(frames):
    chiusure = [f[1] for f in frames if f[0] == CHIUSURA]
    return int.from_bytes(chiusure[0][:2], "big") if chiusure else None


class ConHost:
    """For a test case: a host on a folder of its own, started by each test with the options it needs. The
    case names the program and the exercise (`programma`, `esercizio`)."""

    programma = esercizio = None

    def setUp(self):
        self.cartella = tempfile.mkdtemp()
        self.host = None

    async def asyncSetUp(self):
        asyncio.get_running_loop().slow_callback_duration = 1  # thousands of sockets: no warning for each

    def tearDown(self):
        if self.host and self.host.p.poll() is None:
            self.host.uccidi()
        shutil.rmtree(self.cartella, ignore_errors=True)

    def avvia(self, *opzioni, **come):
        self.host = Host(self.programma, self.esercizio, self.cartella, *opzioni, **come)
        return self.host

    async def docente(self, metodo, *argomenti):
        """A teacher's command that reads the host's answer, from a thread: the students go on meanwhile."""
        return await asyncio.to_thread(getattr(self.host, metodo), *argomenti)
