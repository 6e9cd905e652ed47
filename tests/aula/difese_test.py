#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The simulazione developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""simulazione-aula against clients that are careless or hostile, on real
sockets over loopback, each loopback address (127.0.0.N) standing for a
device: thousands of connections that never join, a flood of joins, clients
that never read or send too much, clients that stop half way, and students
who walk away.

Usage: difese_test.py SIMULAZIONE_AULA EXERCISE_FILE"""

import asyncio
import http.client
import json
import resource
import socket
import sys
import tempfile
import threading
import time
import unittest

import websockets

import ospite
from ospite import (ATTESA, PING, PONG, TESTO, Giocatore, Grezzo, attendi, codice_di_chiusura, frame,
                    frames_del_server, presa, richiesta_ws, tutto)

AULA, ESERCIZIO = sys.argv[1:3]
CAMPI = ["ordine_M", "ordine_N1", "ordine_N2", "ordine_N3"]
TROPPI_INGRESSI = "Troppi ingressi da questo computer: riprova tra qualche secondo."
MEMORIA = 100 * 1024 * 1024  # what the host may hold, whatever a client does

# Thousands of connections at once, for this process and the host it starts.
_morbido, _duro = resource.getrlimit(resource.RLIMIT_NOFILE)
_voluto = 8192 if _duro == resource.RLIM_INFINITY else min(_duro, 8192)
resource.setrlimit(resource.RLIMIT_NOFILE, (max(_morbido, _voluto), _duro))
FILE_APERTI = resource.getrlimit(resource.RLIMIT_NOFILE)[0]


class ConHost(ospite.ConHost):
    programma, esercizio = AULA, ESERCIZIO


class ProvaAmmissione(ConHost, unittest.IsolatedAsyncioTestCase):
    async def tenute(self, quante, sorgente):
        """`quante` WebSockets from one address, none of which joins; those the host did not refuse."""
        posto = asyncio.Semaphore(32)

        async def una():
            async with posto:
                try:
                    return await Grezzo.apri(self.host.porta, sorgente)
                except (ConnectionError, asyncio.IncompleteReadError):
                    return None

        return [g for g in await asyncio.gather(*(una() for _ in range(quante))) if g]

    async def test_chi_non_entra_non_chiude_fuori_gli_altri(self):
        quante = min(4000, FILE_APERTI - 200)
        # The host's own cap is at most 4000, and fewer when it may open fewer files: here it is `quante`.
        casi = [("per indirizzo", (), {}, 64),
                ("in tutto", ("--connessioni", "4000"), {"file_aperti": quante + 64}, quante - 1)]
        for nome, opzioni, come, aperte in casi:
            with self.subTest(nome):
                self.cartella = tempfile.mkdtemp()
                self.avvia(*opzioni, **come)
                tenute = []
                try:
                    await self.tenute_e_gli_altri_entrano(quante, aperte, tenute)
                finally:
                    for g in tenute:
                        g.chiudi()
                    self.tearDown()

    async def tenute_e_gli_altri_entrano(self, quante, aperte, tenute):
        """A player joins, `quante` connections are held from another address (`aperte` of them stay); then an
        honest student loads the page and joins, and the player comes back with its token."""
        giocatore = await Giocatore.entra(self.host, "Prima", "127.0.0.3")
        tenute += await self.tenute(quante, "127.0.0.2")
        ancora = lambda: sum(g.aperta() for g in tenute)
        await attendi(lambda: ancora() == aperte, lambda: f"{ancora()} aperte, {aperte} attese")

        pagina = http.client.HTTPConnection("127.0.0.1", self.host.porta, ATTESA, ("127.0.0.4", 0))
        await asyncio.to_thread(pagina.request, "GET", "/")
        risposta = await asyncio.to_thread(pagina.getresponse)
        self.assertEqual(risposta.status, 200)
        self.assertIn(b"<html", risposta.read())
        pagina.close()
        onesto = await Giocatore.entra(self.host, "Onesto", "127.0.0.4")
        self.assertEqual(onesto.welcome["team"], 1)
        await giocatore.ws.close()
        tornato = await Giocatore.rientra(self.host, giocatore.welcome["token"], "127.0.0.3")
        self.assertEqual(tornato.welcome["fields"], ["ordine_M"])
        self.assertGreaterEqual(ancora(), aperte - 3)  # one taken for each honest connection at most

    async def test_chi_ha_un_giocatore_non_conta_nel_limite(self):
        # A class behind one address: players past the cap stay, and a page of one of them opened anew
        # (its old socket not yet seen gone) takes its place back.
        self.avvia("--connessioni", "2")
        giocatori = [await Giocatore.entra(self.host, n, "127.0.0.5") for n in ("Uno", "Due", "Tre")]
        tornato = await Giocatore.rientra(self.host, giocatori[0].welcome["token"], "127.0.0.5")
        self.assertEqual(tornato.welcome["team"], 1)
        self.assertEqual((await giocatori[0].atteso("closed"))["reason"], "Ripreso da un'altra pagina.")
        await giocatori[2].ws.ping()  # still there

    async def test_un_ondata_di_ingressi(self):
        self.avvia()
        posto = asyncio.Semaphore(50)

        async def ingresso(i):
            async with posto:
                g = await Grezzo.apri(self.host.porta, "127.0.0.9")
                await g.manda_json(type="join", code=self.host.codice, name=f"Ondata {i}")
                m = await g.messaggio()
                g.chiudi()
                return m

        inizio = time.monotonic()
        risposte = await asyncio.gather(*(ingresso(i) for i in range(2000)))
        durata = time.monotonic() - inizio
        entrati = sum(m["type"] == "welcome" for m in risposte)
        self.assertGreaterEqual(entrati, 20)  # the burst
        self.assertLessEqual(entrati, 20 + 5 * durata + 1)
        self.assertEqual({m["reason"] for m in risposte if m["type"] == "error"}, {TROPPI_INGRESSI})

        onesto = await Giocatore.entra(self.host, "Onesto", "127.0.0.10")
        giocatori = await self.docente("giocatori", entrati + 1)
        self.assertEqual(giocatori[-1][0], "Onesto")
        stato = await self.docente("stato", onesto.welcome["team"])
        self.assertIn("Onesto", stato[-1])

    async def test_posti_finiti(self):
        self.avvia("--posti", "2")
        a = await Giocatore.entra(self.host, "Uno", "127.0.0.11")
        await Giocatore.entra(self.host, "Due", "127.0.0.12")
        terzo = await Giocatore.collega(self.host, "127.0.0.13")
        await terzo.manda(type="join", code=self.host.codice, name="Tre")
        self.assertEqual((await terzo.atteso("error"))["reason"], "La lezione è al completo.")
        await a.ws.close()
        tornato = await Giocatore.rientra(self.host, a.welcome["token"], "127.0.0.11")  # its seat is kept
        self.assertEqual(tornato.welcome["fields"], ["ordine_M"])


class ProvaMemoria(ConHost, unittest.IsolatedAsyncioTestCase):
    async def test_ping_a_raffica_senza_mai_leggere(self):
        self.avvia()

        def ping():
            s = presa(porta=self.host.porta)
            s.sendall(richiesta_ws())
            s.sendall(frame(TESTO, json.dumps({"type": "join", "code": self.host.codice, "name": "Ping"}).encode()))
            try:
                s.sendall(frame(PING) * 2_000_000)
            except (BrokenPipeError, ConnectionResetError):
                pass
            dati = tutto(s)
            s.close()
            return frames_del_server(dati[dati.index(b"\r\n\r\n") + 4:])

        frames = await asyncio.to_thread(ping)
        self.assertLessEqual(self.host.rss(), MEMORIA)
        self.assertLessEqual(sum(f[0] == PONG for f in frames), 20)
        self.assertEqual(codice_di_chiusura(frames), 1008)

    def test_intestazione_da_un_mega(self):
        self.avvia()
        s = presa(porta=self.host.porta)
        try:
            s.sendall(b"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Lunga: " + b"a" * (1 << 20) + b"\r\n\r\n")
        except (BrokenPipeError, ConnectionResetError):
            pass
        self.assertTrue(tutto(s).startswith(b"HTTP/1.1 431 "))
        s.close()

    async def test_risposte_mai_lette(self):
        """A joined page that stops reading while its team plays: dropped once 256 KiB wait for it."""
        self.avvia("--vista", "all")
        # Small segments and a small window: the system holds little of what the host writes to it.
        muto = presa(prima=[(socket.IPPROTO_TCP, socket.TCP_MAXSEG, 536),
                            (socket.SOL_SOCKET, socket.SO_RCVBUF, 2048)])
        muto.connect(("127.0.0.1", self.host.porta))
        muto.sendall(richiesta_ws())
        muto.sendall(frame(TESTO, json.dumps({"type": "join", "code": self.host.codice, "name": "Muto"}).encode()))
        accolto = b""
        while b'"welcome"' not in accolto:  # in its team first; then it reads no more
            accolto += muto.recv(4096)
        compagni = [await Giocatore.entra(self.host, f"Compagno {i}") for i in range(3)]
        self.host.comando("inizia")

        async def ordina_e_leggi(g, campo):
            lettura = asyncio.create_task(g.fino_a(lambda s: False))
            n = 0
            try:
                while True:
                    n += 1
                    await g.ordina(campo, str(n % 50))
                    await asyncio.sleep(0.06)  # under 20 frames a second
            finally:
                lettura.cancel()

        gioco = [asyncio.create_task(ordina_e_leggi(g, c)) for g, c in zip(compagni, CAMPI[1:])]
        await compagni[0].fino_a(lambda s: s["phase"] == "playing")
        presenze = lambda: {r[0]: r[3] for r in self.host.giocatori(4)[1:]}
        try:
            await attendi(lambda: presenze()["Muto"] == "scollegato", "chi non legge resta collegato")
        finally:
            for t in gioco:
                t.cancel()
        self.assertLessEqual(self.host.rss(), MEMORIA)
        self.assertEqual(set(presenze().values()), {"scollegato", "collegato"})  # only the page that did not read
        muto.close()


class ProvaTempi(ConHost, unittest.IsolatedAsyncioTestCase):
    """Every limit on time at once, on one host: what waits too long is closed, no sooner; a page gone for 20 s
    leaves its roles to the advisor; a page that sends nothing but answers pings stays."""

    async def chiusa_dopo(self, apri, almeno):
        """Opens a connection with `apri` (which gives the reader), reads until the host ends it; the seconds."""
        inizio = time.monotonic()
        lettore = await apri()
        try:
            while await asyncio.wait_for(lettore.read(65536), almeno + ATTESA):
                pass
        except ConnectionResetError:
            pass
        durata = time.monotonic() - inizio
        self.assertGreaterEqual(durata, almeno - 0.5)
        return durata

    async def richiesta_a_meta(self, sorgente, testo):
        async def apri():
            lettore, scrittore = await asyncio.open_connection("127.0.0.1", self.host.porta, local_addr=(sorgente, 0))
            scrittore.write(testo)
            return lettore
        await self.chiusa_dopo(apri, 10)

    async def goccia_a_goccia(self):
        """A header a byte at a time, never ending: the 10 s are for the whole request."""
        lettore, scrittore = await asyncio.open_connection("127.0.0.1", self.host.porta, local_addr=("127.0.0.26", 0))

        async def gocciola():
            scrittore.write(b"GET / HTTP/1.1\r\n")
            while not scrittore.is_closing():
                scrittore.write(b"X")
                await asyncio.sleep(0.5)

        goccia = asyncio.create_task(gocciola())

        async def apri():
            return lettore
        try:
            await self.chiusa_dopo(apri, 10)
        finally:
            goccia.cancel()

    async def senza_ingresso(self):
        inizio = time.monotonic()
        ws = await websockets.connect(self.host.url, local_addr=("127.0.0.27", 0))
        await asyncio.wait_for(ws.wait_closed(), 30 + ATTESA)
        self.assertEqual(ws.close_code, 1008)
        self.assertGreaterEqual(time.monotonic() - inizio, 29.5)

    async def silenzioso(self):
        """Joined, then sends nothing, answers no ping: dropped after 35 s, pinged every 10 s meanwhile."""
        g = await Grezzo.apri(self.host.porta, "127.0.0.22")
        await g.manda_json(type="join", code=self.host.codice, name="Zitto")
        inizio = time.monotonic()
        frames = await g.fino_alla_fine(35 + ATTESA)
        self.assertGreaterEqual(time.monotonic() - inizio, 34.5)
        self.assertGreaterEqual(sum(f[0] == PING for f in frames), 3)

    async def se_ne_va(self, a, b):
        """a's page goes; after 20 s b is told, the day plays without a, and a takes its place back."""
        await a.ws.close()
        via = time.monotonic()
        assente = "Assunta è assente: gioca il consigliere."
        await b.fino_a(lambda s: s["notice"] == assente)
        self.assertGreaterEqual(time.monotonic() - via, 19.5)
        self.assertEqual([(m["name"], m["present"]) for m in b.stato["members"]], [("Assunta", False), ("Bice", True)])
        self.assertEqual(b.stato["waiting"], CAMPI[1:])
        presenze = {r[0]: r[3] for r in (await self.docente("giocatori", 4))[1:]}
        self.assertEqual(presenze["Assunta"], "assente")
        for campo in CAMPI[1:]:
            await b.ordina(campo, "4")
        await b.fino_a(lambda s: s["day"] == 1)  # the warehouse is the advisor's

        tornata = await Giocatore.rientra(self.host, a.welcome["token"], "127.0.0.21")
        self.assertEqual(tornata.stato["waiting"], CAMPI)
        await b.fino_a(lambda s: s["notice"] == "" and all(m["present"] for m in s["members"]))
        self.assertEqual(b.stato["waiting"], CAMPI)

    async def richieste_in_fila(self):
        """400,000 requests at once on a connection that never reads: the host answers one at a time."""
        s = presa("127.0.0.28", self.host.porta)
        s.settimeout(10 + ATTESA)
        fatto = threading.Event()
        esito = []

        def manda():
            try:
                s.sendall(b"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n" * 400_000)
            except OSError as e:
                esito.append(e)
            fatto.set()

        threading.Thread(target=manda, daemon=True).start()
        massima = 0
        while not fatto.is_set():
            massima = max(massima, self.host.rss())
            await asyncio.sleep(0.1)
        s.close()
        self.assertLessEqual(massima, MEMORIA)
        # The host stops reading while its answer waits, and drops the connection once 10 s go by.
        self.assertIsInstance(esito[0] if esito else None, (BrokenPipeError, ConnectionResetError))

    async def test_ogni_attesa_ha_un_limite(self):
        self.avvia("--squadra", "2")
        a = await Giocatore.entra(self.host, "Assunta", "127.0.0.21")
        b = await Giocatore.entra(self.host, "Bice", "127.0.0.21")
        vivace = await Giocatore.entra(self.host, "Vivace", "127.0.0.23")
        self.host.comando("inizia")
        await b.fino_a(lambda s: s["phase"] == "playing")
        await asyncio.gather(
            self.richiesta_a_meta("127.0.0.24", b"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n"),
            self.richiesta_a_meta("127.0.0.25", richiesta_ws()[:-2]),
            self.goccia_a_goccia(),
            self.senza_ingresso(),
            self.silenzioso(),
            self.se_ne_va(a, b),
            self.richieste_in_fila())
        # Sending nothing for as long, but answering the host's pings: still there.
        await vivace.manda(type="order", day=0, field="ordine_M", text="1")
        self.assertEqual((await vivace.atteso("error"))["field"], "ordine_M")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[3:])
