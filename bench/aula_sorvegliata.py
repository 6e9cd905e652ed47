# SPDX-FileCopyrightText: 2026 The simulazione developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""simulazione-aula under watch, for the benchmark of its defences: a host on
a scratch folder that a measure stops once it passes its time or memory, and
a WebSocket on a plain socket, written by hand, that reads only when asked,
as a hostile client does."""

import base64
import json
import os
import pathlib
import re
import select
import shutil
import socket
import struct
import subprocess
import tempfile
import time

TESTO, CHIUSURA, PING = 0x1, 0x8, 0x9


class Oltre(Exception):
    """The host passed the time or the memory allowed to a measure."""


class Caduto(Exception):
    """The host ended by itself."""


class Guasto(Exception):
    """The host answered against the protocol, or the measure could not be made."""


def frame(codice, dati=b""):
    """A whole client frame, masked as a client's must be; payloads under 64 KiB."""
    maschera = os.urandom(4)
    n = len(dati)
    testa = bytes([0x80 | codice]) + (bytes([0x80 | n]) if n < 126 else bytes([0x80 | 126]) + struct.pack("!H", n))
    return testa + maschera + bytes(b ^ maschera[i % 4] for i, b in enumerate(dati))


def richiesta_ws():
    """The WebSocket's handshake, with a random key."""
    chiave = base64.b64encode(os.urandom(16))
    return (b"GET /aula HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            b"Sec-WebSocket-Key: " + chiave + b"\r\nSec-WebSocket-Version: 13\r\n\r\n")


def join(codice, nome):
    """A join, as one frame."""
    return frame(TESTO, json.dumps({"type": "join", "code": codice, "name": nome}).encode())


class Aula:
    """A host on a scratch folder, watched against a measure's limits (seconds from now, MB of resident
    memory), killed at the end. What it writes on its standard error (a host under attack may write much)
    goes to a file there, whose last line tells why it fell."""

    def __init__(self, programma, esercizio, tempo, memoria):
        self.cartella = pathlib.Path(tempfile.mkdtemp(prefix="difese-aula-"))
        self.memoria = memoria
        try:
            with open(self.cartella / "errori.txt", "wb") as errori:
                self.p = subprocess.Popen(
                    [programma, "--indirizzo", "127.0.0.1", "--porta", "0", "--cartella", self.cartella / "lezione",
                     esercizio], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=errori, text=True)
            riga = self.p.stdout.readline()
            if not (m := re.fullmatch(r"aula http://127\.0\.0\.1:(\d+)/ codice ([A-Z0-9]{6})\n", riga)):
                raise Guasto(f"prima riga inattesa: {riga!r}")
        except BaseException:
            self.__exit__()
            raise
        self.porta, self.codice = int(m[1]), m[2]
        self.scadenza = time.monotonic() + tempo

    def __enter__(self):
        return self

    def __exit__(self, *_):
        if hasattr(self, "p"):
            self.p.kill()
            self.p.wait()
            self.p.stdin.close()
            self.p.stdout.close()
        shutil.rmtree(self.cartella, ignore_errors=True)

    def caduto(self):
        righe = (self.cartella / "errori.txt").read_text(errors="replace").splitlines()
        return Caduto(f"simulazione-aula è uscito con {self.p.wait()}" + (f": {righe[-1]}" if righe else ""))

    def _proc(self, nome):
        try:
            return pathlib.Path(f"/proc/{self.p.pid}/{nome}").read_text()
        except OSError:
            raise self.caduto() from None

    def rss(self):
        """Resident memory, MB."""
        riga = next(r for r in self._proc("status").splitlines() if r.startswith("VmRSS:"))
        return int(riga.split()[1]) / 1024

    def cpu(self):
        """CPU time so far, in clock ticks."""
        campi = self._proc("stat").rsplit(")", 1)[1].split()
        return int(campi[11]) + int(campi[12])

    def resta(self):
        return max(0.0, self.scadenza - time.monotonic())

    def sorveglia(self):
        """Raises Caduto, or Oltre once the measure's time or memory is passed."""
        if self.p.poll() is not None:
            raise self.caduto()
        if self.resta() == 0 or self.rss() > self.memoria:
            raise Oltre()

    def quieta(self):
        """The resident memory once the host has done with what came: its CPU time stands still for 100 ms."""
        prima = self.cpu()
        while True:
            self.sorveglia()
            time.sleep(0.1)
            ora = self.cpu()
            if ora == prima:
                return self.rss()
            prima = ora


def invia(aula, s, dati):
    """Sends `dati` on the non-blocking socket, watching the host; the bytes sent, fewer once the host
    closed the connection."""
    vista = memoryview(dati)
    sonda = select.poll()
    sonda.register(s, select.POLLOUT)
    while vista:
        aula.sorveglia()
        if not sonda.poll(100):
            continue
        try:
            vista = vista[s.send(vista):]
        except (BrokenPipeError, ConnectionResetError):
            break
    return len(dati) - len(vista)


class Presa:
    """A WebSocket to the host on a plain socket, from `sorgente`: it reads only when asked."""

    def __init__(self, aula, sorgente):
        self.aula = aula
        aula.sorveglia()
        try:
            self.s = socket.create_connection(("127.0.0.1", aula.porta), aula.resta(), (sorgente, 0))
        except socket.timeout:
            raise Oltre() from None
        self.s.settimeout(0.1)
        self.dati = b""
        self.s.sendall(richiesta_ws())
        while b"\r\n\r\n" not in self.dati:
            self._ricevi()
        testa, self.dati = self.dati.split(b"\r\n\r\n", 1)
        if not testa.startswith(b"HTTP/1.1 101"):
            raise Guasto(f"l'aula non apre il WebSocket: {testa.splitlines()[0].decode(errors='replace')}")

    def chiudi(self):
        self.s.close()

    def _ricevi(self):
        """More bytes from the host, watching it meanwhile."""
        while True:
            self.aula.sorveglia()
            try:
                pezzo = self.s.recv(65536)
            except socket.timeout:
                continue
            if not pezzo:
                raise Guasto("l'aula ha chiuso la connessione")
            self.dati += pezzo
            return

    def _frame(self):
        """The host's next frame: opcode and payload."""
        while True:
            if len(self.dati) >= 2:
                n = self.dati[1] & 0x7F
                testa = 2 + {126: 2, 127: 8}.get(n, 0)
                if n >= 126 and len(self.dati) >= testa:
                    n = int.from_bytes(self.dati[2:testa], "big")
                if len(self.dati) >= testa + n:
                    codice, dati, self.dati = self.dati[0] & 0x0F, self.dati[testa:testa + n], self.dati[testa + n:]
                    return codice, dati
            self._ricevi()

    def entra(self, nome):
        """Joins; the host's answer, a welcome or an error."""
        self.s.sendall(join(self.aula.codice, nome))
        while True:
            codice, dati = self._frame()
            if codice == TESTO:
                return json.loads(dati)
            if codice == CHIUSURA:
                motivo = f"{int.from_bytes(dati[:2], 'big')} {dati[2:].decode(errors='replace')}" if dati else ""
                raise Guasto(f"l'aula chiude il WebSocket ({motivo.strip()})")
