#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The simulazione developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The rules simulazione-aula keeps whatever a client sends, on real sockets
over loopback: what HTTP gets (methods, paths, the security headers on every
answer, HEAD, requests in a row, unmasked frames), names that hide
characters, the order of the answers, and the teacher's commands.

Usage: regole_test.py SIMULAZIONE_AULA EXERCISE_FILE"""

import json
import os
import socket
import sqlite3
import sys
import unittest

import ospite
from ospite import TESTO, Giocatore, codice_di_chiusura, frame, frames_del_server, presa, richiesta_ws, tutto

AULA, ESERCIZIO = sys.argv[1:3]
NOMI = os.path.join(os.path.dirname(os.path.abspath(ESERCIZIO)), "nomi.json")
CAMPI = ["ordine_M", "ordine_N1", "ordine_N2", "ordine_N3"]


class ConHost(ospite.ConHost):
    programma, esercizio = AULA, ESERCIZIO


class ProvaHttp(ConHost, unittest.TestCase):
    def setUp(self):
        super().setUp()
        self.avvia()

    def chiedi(self, testo):
        """The raw answer to the bytes sent, up to the end of the connection or of a Content-Length body."""
        s = presa(porta=self.host.porta)
        s.sendall(testo)
        dati = b""
        while b"\r\n\r\n" not in dati and (pezzo := s.recv(65536)):
            dati += pezzo
        testa, _, corpo = dati.partition(b"\r\n\r\n")
        righe = testa.decode().split("\r\n")
        intestazioni = {k.lower(): v for k, v in (r.split(": ", 1) for r in righe[1:])}
        while len(corpo) < int(intestazioni.get("content-length", 0)) and (pezzo := s.recv(65536)):
            corpo += pezzo
        s.close()
        return int(righe[0].split()[1]), intestazioni, corpo

    def test_metodi_percorsi_e_intestazioni(self):
        casi = [
            (b"GET / HTTP/1.1\r\n\r\n", 200, None),
            (b"POST / HTTP/1.1\r\nContent-Length: 2\r\n\r\nab", 405, "GET, HEAD"),
            (b"DELETE / HTTP/1.1\r\n\r\n", 405, "GET, HEAD"),
            (b"OPTIONS / HTTP/1.1\r\n\r\n", 405, "GET, HEAD"),
            (b"PUT /stile.css HTTP/1.1\r\n\r\n", 405, "GET, HEAD"),
            (b"GET /index.htm HTTP/1.1\r\n\r\n", 404, None),
            (b"GET /%2e%2e/lezione.sqlite HTTP/1.1\r\n\r\n", 404, None),
            (b"GET /aula HTTP/1.1\r\n\r\n", 426, None),
            (b"GET / HTTP/1.1\r\nX: " + b"a" * 9000 + b"\r\n\r\n", 431, None),
            (b"GET / HTTP/1.1\r\nsenza due punti\r\n\r\n", 400, None),
            (b"BLA\r\n\r\n", 400, None),
            (richiesta_ws("/"), 200, None),  # only /aula becomes a WebSocket
        ]
        for richiesta, stato, ammessi in casi:
            with self.subTest(richiesta=richiesta[:40]):
                ricevuto, intestazioni, _ = self.chiedi(richiesta)
                self.assertEqual(ricevuto, stato)
                self.assertIn("default-src 'self'", intestazioni["content-security-policy"])
                self.assertEqual(intestazioni["x-content-type-options"], "nosniff")
                self.assertEqual(intestazioni["cache-control"], "no-store")
                self.assertEqual(intestazioni.get("allow"), ammessi)

    def test_head_ha_le_intestazioni_del_get_e_nessun_corpo(self):
        # /aula is no page: a HEAD there is refused (405), a GET without an upgrade told to upgrade (426).
        for percorso, stato in [("/", 200), ("/stile.css", 200), ("/principale.js", 200), ("/manca.js", 404),
                                ("/aula", 405)]:
            with self.subTest(percorso=percorso):
                _, get, corpo = self.chiedi(f"GET {percorso} HTTP/1.1\r\n\r\n".encode())
                self.assertEqual(int(get["content-length"]), len(corpo))
                # HEAD, then a request for a missing file: its answer comes right after the head.
                s = presa(porta=self.host.porta)
                s.sendall(f"HEAD {percorso} HTTP/1.1\r\n\r\nGET /x.js HTTP/1.1\r\nConnection: close\r\n\r\n".encode())
                testa, _, dopo = tutto(s).partition(b"\r\n\r\n")
                s.close()
                righe = testa.decode().split("\r\n")
                self.assertEqual(int(righe[0].split()[1]), stato)
                self.assertTrue(dopo.startswith(b"HTTP/1.1 404 "), dopo[:40])
                if percorso != "/aula":
                    self.assertEqual({k.lower(): v for k, v in (r.split(": ", 1) for r in righe[1:])}, get)

    def test_richieste_in_fila_hanno_risposta_una_alla_volta(self):
        """Answers written all at once would pass 256 KiB and drop the connection: one at a time, all come."""
        quante = 500
        s = presa(prima=[(socket.IPPROTO_TCP, socket.TCP_MAXSEG, 536), (socket.SOL_SOCKET, socket.SO_RCVBUF, 2048)])
        s.connect(("127.0.0.1", self.host.porta))
        s.sendall(b"GET / HTTP/1.1\r\n\r\n" * (quante - 1) + b"GET / HTTP/1.1\r\nConnection: close\r\n\r\n")
        dati = tutto(s)
        s.close()
        self.assertEqual(dati.count(b"HTTP/1.1 200 OK\r\n"), quante)

    def test_un_frame_senza_maschera_chiude_con_1002(self):
        s = presa(porta=self.host.porta)
        s.sendall(richiesta_ws() + frame(TESTO, b'{"type": "leave"}', mascherato=False))
        dati = tutto(s)
        s.close()
        self.assertEqual(codice_di_chiusura(frames_del_server(dati[dati.index(b"\r\n\r\n") + 4:])), 1002)


class ProvaGiocatori(ConHost, unittest.IsolatedAsyncioTestCase):
    async def test_nomi_ripuliti_o_rifiutati(self):
        with open(NOMI, encoding="utf-8") as f:
            tabella = {c["scritto"]: c for c in json.load(f)}
        scelti = [" \ufeffCarla\u202e Rossi ", "Jose\u0301", "Anna\u200bMaria", "\u202e\u2066\ufeff", "a" * 41,
                  "\U0001F600" * 21]
        self.avvia("--squadra", "1")
        for i, scritto in enumerate(scelti):
            caso = tabella.get(scritto, {"scritto": scritto, "nome": "Carla Rossi"})
            with self.subTest(scritto=scritto):
                g = await Giocatore.collega(self.host, f"127.0.1.{i + 1}")
                await g.manda(type="join", code=self.host.codice, name=scritto)
                if "errore" in caso:
                    self.assertEqual((await g.atteso("error"))["reason"], caso["errore"])
                else:
                    await g.accolto()
                    self.assertEqual(g.stato["members"][0]["name"], caso["nome"])
        doppio = await Giocatore.collega(self.host, "127.0.1.99")
        for nome in ["CARLA ROSSI", "josé", "Jose\u0301"]:
            with self.subTest(doppio=nome):
                await doppio.manda(type="join", code=self.host.codice, name=nome)
                self.assertEqual((await doppio.atteso("error"))["reason"],
                                 "Nome già usato in questa lezione: scegline un altro.")

    async def test_ordine_delle_risposte(self):
        self.avvia("--squadra", "1")
        g = await Giocatore.entra(self.host, "Anna")
        await g.ordina("ordine_M", "1")
        self.assertEqual((await g.atteso("error"))["field"], "ordine_M")  # before the start, too
        self.host.comando("inizia")
        await g.fino_a(lambda s: s["phase"] == "playing")
        valido = frame(TESTO, json.dumps({"type": "order", "day": 1, "field": "ordine_N2", "text": "7"}).encode())
        rifiutato = frame(TESTO, json.dumps({"type": "order", "day": 1, "field": "ordine_N2", "text": "x"}).encode())
        for frames, attesi in [((valido, rifiutato), ["state", "error"]), ((rifiutato, valido), ["error", "state"])]:
            with self.subTest(attesi=attesi):
                g.ws.transport.write(b"".join(frames))  # one write: the host reads them together
                risposte = [await g.ricevi() for _ in attesi]
                self.assertEqual([r["type"] for r in risposte], attesi)
                errore = next(r for r in risposte if r["type"] == "error")
                self.assertEqual((errore["about"], errore["field"]), ("order", "ordine_N2"))
                self.assertEqual(g.stato["sent"], {"ordine_N2": "7"})


class ProvaDocente(ConHost, unittest.IsolatedAsyncioTestCase):
    async def test_giocatori_rimuovi_sposta_timer(self):
        self.avvia("--squadra", "2")
        anna, bruno, carla = [await Giocatore.entra(self.host, n, f"127.0.2.{i}")
                              for i, n in enumerate(["Anna", "Bruno", "Carla"], 1)]
        self.assertEqual(self.host.stato(2), ["squadra;giocatori;giorno;profitto;attesa\n",
                                              '1;"Anna, Bruno";0;0;ordine_M ordine_N1 ordine_N2 ordine_N3\n',
                                              '2;Carla;0;0;ordine_M\n'])
        self.host.comando("inizia")
        await anna.fino_a(lambda s: s["phase"] == "playing")
        await anna.ordina("ordine_M", "12")
        await anna.fino_a(lambda s: s["sent"] == {"ordine_M": "12"})
        self.assertEqual(await self.docente("giocatori", 3), [
            ["giocatore", "squadra", "ruoli", "presenza", "ultimo ordine"],
            ["Anna", "1", "M", "collegato", "giorno 1: ordine_M = 12"],
            ["Bruno", "1", "N1 N2 N3", "collegato", ""],
            ["Carla", "2", "M", "collegato", ""]])

        rifiuti = [("rimuovi Dario", "rifiutato: nessun giocatore si chiama «Dario»"),
                   ("sposta Anna 4", "rifiutato: non c'è la squadra 4"),
                   ("sposta Anna", "rifiutato: sposta vuole il nome e il numero della squadra"),
                   ("timer 86401", "rifiutato: timer vuole i secondi, da 0 a 86400"),
                   ("timer -1", "rifiutato: timer vuole i secondi, da 0 a 86400")]
        for comando, risposta in rifiuti:
            with self.subTest(comando=comando):
                self.host.comando(comando)
                self.assertEqual(self.host.riga(), risposta + "\n")

        self.host.comando("sposta bruno 2")  # the first free place of team 2: the shops
        spostato = await bruno.atteso("welcome")
        self.assertEqual((spostato["team"], spostato["fields"]), (2, CAMPI[1:]))
        await carla.fino_a(lambda s: [m["name"] for m in s["members"]] == ["Carla", "Bruno"])
        self.host.comando("sposta CARLA 2")
        self.assertEqual(self.host.riga(), "rifiutato: la squadra 2 è al completo\n")
        self.host.comando("sposta Carla 3")  # one past the last: a new team
        self.assertEqual((await carla.atteso("welcome"))["team"], 3)

        self.host.comando("timer 100")
        for g in (anna, bruno, carla):
            await g.fino_a(lambda s: s["deadline"] is not None and 90 <= s["deadline"] <= 100)
        self.host.comando("timer 0")
        await anna.fino_a(lambda s: s["deadline"] is None)
        self.host.comando("rimuovi ANNA")
        self.assertEqual((await anna.atteso("closed"))["reason"], "Il docente ti ha tolto dalla lezione.")
        self.assertEqual([r[0] for r in await self.docente("giocatori", 2)], ["giocatore", "Bruno", "Carla"])

    async def test_rimuovi_un_nome_di_due(self):
        """Two players of one name cannot join; written into the store, they are there when the host resumes."""
        self.avvia()
        await Giocatore.entra(self.host, "Anna")
        self.host.uccidi()
        with sqlite3.connect(os.path.join(self.cartella, "lezione.sqlite")) as db:
            db.execute("INSERT INTO operazioni(tipo, giocatore, squadra, posto, giorno, campo, testo, nome, orologio)"
                       " VALUES(0, -1, -1, -1, 0, '', ?, 'ANNA', 0)", ("f" * 32,))
        db.close()
        self.avvia()
        self.host.comando("rimuovi anna")
        self.assertEqual(self.host.riga(), "rifiutato: più giocatori si chiamano «anna» (squadre 1, 1): "
                                           "toglili dalla finestra della lezione\n")
        self.assertEqual([r[0] for r in self.host.giocatori(2)[1:]], ["Anna", "ANNA"])



if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[3:])
