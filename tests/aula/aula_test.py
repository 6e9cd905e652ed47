#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The simulazione developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""simulazione-aula against real WebSocket clients on loopback: joining and
rejoining, orders and their refusals, bad frames, limits, a host killed in
the middle of a day and started again, a team's run equal to the one the
console plays with the same orders typed by hand, and an exercise whose
demand steps up on day 40 for every team, the host killed after day 41.

Usage: aula_test.py SIMULAZIONE_AULA SIMULAZIONE_CONSOLE EXERCISE_FILE"""

import asyncio
import csv
import io
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import urllib.request

import websockets

from ospite import ATTESA, Giocatore, Host

AULA, CONSOLE, ESERCIZIO = sys.argv[1:4]
CAMPI = ["ordine_M", "ordine_N1", "ordine_N2", "ordine_N3"]
# 45 days; the demand ceiling from 4 to 8 on day 40, told on the day; the shops' transport from 5 to 7 days
# on day 43, told in the instructions.
GRADINO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "file", "gradino.simesercizio")


class ProvaAula(unittest.IsolatedAsyncioTestCase):
    def setUp(self):
        self.cartella = tempfile.mkdtemp()
        self.host = None

    def tearDown(self):
        if self.host and self.host.p.poll() is None:
            self.host.uccidi()
        shutil.rmtree(self.cartella)

    def avvia(self, *opzioni):
        self.host = Host(AULA, ESERCIZIO, self.cartella, *opzioni)
        return self.host

    async def squadra(self, quanti=4):
        return [await Giocatore.entra(self.host, f"Studente {i}", codice=self.host.codice.lower()) for i in range(quanti)]

    async def test_entrano_e_ricevono_ruoli_e_vista(self):
        self.avvia()
        g = await self.squadra()
        self.assertEqual([x.welcome["fields"] for x in g], [[c] for c in CAMPI])
        self.assertEqual(g[0].welcome["version"], 1)
        self.assertEqual(g[0].welcome["view"], "own")
        self.assertEqual(g[0].welcome["duration"], 30)
        self.assertRegex(g[0].welcome["token"], r"^[0-9a-f]{32}$")
        self.assertIn("MenuGEN.Pos_M", g[0].stato["quantities"])
        self.assertNotIn("MenuGEN.Pos_N1", g[0].stato["quantities"])
        self.assertEqual(sorted(g[0].stato["last_orders"]), CAMPI)
        self.assertEqual(list(g[1].stato["last_orders"]), ["ordine_N1"])
        quinto = await Giocatore.entra(self.host, "Quinto")
        self.assertEqual(quinto.welcome["team"], 2)

    async def test_ordini_cambi_e_rifiuti(self):
        self.avvia()
        g = await self.squadra()
        await g[0].ordina("ordine_M", "10")
        self.assertEqual((await g[0].atteso("error"))["reason"], "La lezione non è ancora iniziata.")
        self.host.comando("inizia")
        for x in g:
            await x.fino_a(lambda s: s["phase"] == "playing")
        casi = [
            (dict(day=0, field="ordine_M", text="5"), "Si gioca il giorno 1."),
            (dict(day=1, field="ordine_N1", text="5"), "Il campo ordine_N1 non è tra i tuoi."),
            (dict(day=1, field="ordine_M", text="1,5"), "«1,5»: scrivi un numero intero di pezzi, senza virgola."),
            (dict(day=1, field="ordine_M", text="-1"), "«-1»: un ordine non può essere negativo."),
        ]
        for messaggio, motivo in casi:
            with self.subTest(messaggio=messaggio):
                await g[0].manda(type="order", **messaggio)
                errore = await g[0].atteso("error")
                self.assertEqual((errore["reason"], errore["about"]), (motivo, "order"))
        await g[0].ordina("ordine_M", "10")
        await g[0].fino_a(lambda s: s["sent"] == {"ordine_M": "10"})
        await g[0].ordina("ordine_M", "20")  # changed before the day is played: the last counts
        await g[0].fino_a(lambda s: s["sent"] == {"ordine_M": "20"})
        self.assertEqual(g[0].stato["waiting"], CAMPI[1:])
        for x, campo in zip(g[1:], CAMPI[1:]):
            await x.ordina(campo, "3")
        for x in g:
            await x.fino_a(lambda s: s["day"] == 1)
        self.assertEqual(g[0].stato["last_orders"]["ordine_M"], "20")
        self.assertEqual(g[0].stato["sent"], {})

    async def test_un_altra_squadra_non_cambia(self):
        self.avvia("--squadra", "1")
        a, b = await self.squadra(2)
        self.host.comando("inizia")
        await a.fino_a(lambda s: s["phase"] == "playing")
        await b.fino_a(lambda s: s["phase"] == "playing")
        for campo in CAMPI:
            await b.ordina(campo, "7")
        await b.fino_a(lambda s: s["day"] == 1)
        await a.manda(type="order", day=1, field="ordine_M", text="1")
        await a.fino_a(lambda s: s["sent"] == {"ordine_M": "1"})
        self.assertEqual(a.stato["day"], 0)
        self.assertEqual(b.stato["sent"], {})

    async def test_frame_sbagliati(self):
        self.avvia()
        (g,) = await self.squadra(1)
        casi = [
            ("non json", "Il messaggio non è un oggetto JSON."),
            ("[1, 2]", "Il messaggio non è un oggetto JSON."),
            ('{"code": "x"}', "Il messaggio non ha un «type»."),
            ('{"type": 3}', "Il messaggio non ha un «type»."),
            ('{"type": "salta"}', "Tipo di messaggio sconosciuto."),
            ('{"type": "order", "field": "ordine_M", "text": "1"}', "Manca o non è valido «day»."),
            ('{"type": "order", "day": "1", "field": "ordine_M", "text": "1"}', "Manca o non è valido «day»."),
            ('{"type": "order", "day": 1.5, "field": "ordine_M", "text": "1"}', "Manca o non è valido «day»."),
            ('{"type": "order", "day": 1, "field": 7, "text": "1"}', "Manca o non è valido «field»."),
            ('{"type": "order", "day": 1, "field": "ordine_M"}', "Manca o non è valido «text»."),
            ('{"type": "join", "code": "x"}', "Manca o non è valido «name»."),
            ('{"type": "join", "code": "x", "name": "y"}', "Sei già nella lezione."),
        ]
        for frame, motivo in casi:
            with self.subTest(frame=frame):
                await g.ws.send(frame)
                self.assertEqual((await g.atteso("error"))["reason"], motivo)
        await g.ws.send(b"\x00binario")
        await g.atteso("error")
        await g.ws.send('{"type": "order", "day": 1, "field": "ordine_M", "text": "1", "extra": [1]}')
        self.assertEqual((await g.atteso("error"))["reason"], "La lezione non è ancora iniziata.")

    async def test_codice_o_gettone_sconosciuti_chiudono(self):
        self.avvia()
        for richiesta, motivo in [({"type": "join", "code": "ZZZZZZ", "name": "x"}, "Codice sbagliato."),
                                  ({"type": "rejoin", "token": "0" * 32}, "Gettone sconosciuto.")]:
            with self.subTest(richiesta=richiesta):
                ws = await websockets.connect(self.host.url)
                await ws.send(json.dumps(richiesta))
                self.assertEqual(json.loads(await asyncio.wait_for(ws.recv(), ATTESA))["reason"], motivo)
                await asyncio.wait_for(ws.wait_closed(), ATTESA)

    async def test_limiti_di_dimensione_e_frequenza(self):
        self.avvia()
        ws = await websockets.connect(self.host.url, max_size=None)
        await ws.send('{"type": "leave", "x": "' + "a" * 4100 + '"}')
        await asyncio.wait_for(ws.wait_closed(), ATTESA)
        self.assertEqual(ws.close_code, 1009)

        ws = await websockets.connect(self.host.url)
        # 25 frames at once, then nothing: a client still sending when the
        # host closes would have the closing frame reset away by TCP.
        for _ in range(25):
            ws.write_frame_sync(True, websockets.frames.OP_TEXT, b'{"type": "leave"}')
        await asyncio.wait_for(ws.wait_closed(), ATTESA)
        self.assertEqual(ws.close_code, 1008)

        ws = await websockets.connect(self.host.url)  # the host still serves others
        await ws.send(json.dumps({"type": "join", "code": self.host.codice, "name": "Dopo"}))
        self.assertEqual(json.loads(await asyncio.wait_for(ws.recv(), ATTESA))["type"], "welcome")

    async def test_rientro_e_uscita(self):
        self.avvia()
        a, b = await self.squadra(2)
        self.host.comando("inizia")
        await a.fino_a(lambda s: s["phase"] == "playing")
        await a.ordina("ordine_M", "44")
        await a.fino_a(lambda s: s["sent"] == {"ordine_M": "44"})
        await a.ws.close()
        a2 = await Giocatore.rientra(self.host, a.welcome["token"])
        self.assertEqual(a2.welcome["fields"], ["ordine_M"])
        self.assertEqual(a2.stato["sent"], {"ordine_M": "44"})
        await b.manda(type="leave")
        self.assertEqual((await b.atteso("closed"))["reason"], "Hai lasciato la lezione.")
        await a2.fino_a(lambda s: s["day"] == 1)  # the shop is the advisor's now
        ws = await websockets.connect(self.host.url)
        await ws.send(json.dumps({"type": "rejoin", "token": b.welcome["token"]}))
        self.assertEqual(json.loads(await asyncio.wait_for(ws.recv(), ATTESA))["reason"], "Gettone sconosciuto.")

    async def test_un_host_ucciso_riprende_dove_era(self):
        self.avvia()
        g = await self.squadra()
        self.host.comando("inizia")
        for x in g:
            await x.fino_a(lambda s: s["phase"] == "playing")
        for giorno in range(1, 4):
            for x, campo in zip(g, CAMPI):
                await x.ordina(campo, str(giorno * 10))
            for x in g:
                await x.fino_a(lambda s, d=giorno: s["day"] == d)
        await g[0].ordina("ordine_M", "77")
        await g[1].ordina("ordine_N1", "5")
        await g[1].fino_a(lambda s: s["sent"] == {"ordine_N1": "5"})
        await g[0].fino_a(lambda s: s["sent"] == {"ordine_M": "77"})
        profitto = g[0].stato["quantities"]["Profitto"]
        self.host.uccidi()

        self.avvia()
        tornati = [await Giocatore.rientra(self.host, x.welcome["token"]) for x in g]
        self.assertEqual(tornati[0].stato["day"], 3)
        self.assertEqual(tornati[0].stato["quantities"]["Profitto"], profitto)
        self.assertEqual(tornati[0].stato["sent"], {"ordine_M": "77"})
        self.assertEqual(tornati[0].stato["waiting"], ["ordine_N2", "ordine_N3"])
        self.assertEqual(tornati[0].stato["phase"], "playing")
        await tornati[2].ordina("ordine_N2", "1")
        await tornati[3].ordina("ordine_N3", "1")
        for x in tornati:
            await x.fino_a(lambda s: s["day"] == 4)
        self.assertEqual(tornati[0].stato["last_orders"]["ordine_M"], "77")

    async def test_la_corsa_della_squadra_e_quella_della_console(self):
        self.avvia()
        g = await self.squadra()
        self.host.comando("inizia")
        for x in g:
            await x.fino_a(lambda s: s["phase"] == "playing")
        ordini = [[str(100 + 7 * d), str(d % 4), "$A", " 6"] for d in range(10)]
        for giorno, testi in enumerate(ordini, 1):
            for x, campo, testo in zip(g, CAMPI, testi):
                await x.ordina(campo, testo)
            for x in g:
                await x.fino_a(lambda s, d=giorno: s["day"] == d)
        self.assertEqual(self.host.fine(), 0)
        corsa = os.path.join(self.cartella, "squadra-001.simcorsa")
        with open(os.path.join(self.cartella, "risultati.csv"), encoding="utf-8") as f:
            risultati = f.read()
        self.assertIn("squadra-001.simcorsa;", risultati)
        self.assertIn(";giocata in aula;10 giorni su 30", risultati)  # ranked at the days the lesson reached
        # Who played it: in the class table, beside the team's run, and a row for each player.
        self.assertIn(';"Studente 0, Studente 1, Studente 2, Studente 3";Studente 0 (10 giorni);Studente 1 (10 giorni);',
                      risultati)
        with open(os.path.join(self.cartella, "squadra-001.giocatori.txt"), encoding="utf-8") as f:
            self.assertIn("Giocatori: Studente 0, Studente 1, Studente 2, Studente 3.\nMagazzino: Studente 0 (10 giorni).",
                          f.read())
        with open(os.path.join(self.cartella, "giocatori.csv"), encoding="utf-8") as f:
            self.assertIn("\nStudente 3;1;Negozio 3 (10 giorni);10;10;0;0;\n", f.read())

        a_mano = os.path.join(self.cartella, "a_mano.simcorsa")
        script = [f"set {k}={v}" for k, v in re.findall(r'(\S+)="([^"]*)"', open(ESERCIZIO).read().split("\n")[1])]
        script.append("set Seme=" + re.search(r"Seme=(\d+)", open(ESERCIZIO).read())[1])
        script.append("click conferma")
        for testi in ordini:
            script += [f"set {c}={t}" for c, t in zip(CAMPI, testi)] + ["click calcolo"]
        script.append("save " + a_mano)
        subprocess.run([CONSOLE], input="\n".join(script) + "\n", text=True, check=True, capture_output=True)

        registro = [subprocess.run([CONSOLE, "--registro", f], capture_output=True, text=True, check=True).stdout
                    for f in (corsa, a_mano)]
        self.assertEqual(registro[0], registro[1])
        self.assertEqual(registro[0].count("\n"), 11)
        # Handed in, the same two runs are whole and agree with their replay, but stop at day 10 of 30.
        classe = subprocess.run([CONSOLE, "--classe", corsa, a_mano], capture_output=True, text=True).stdout
        self.assertEqual(classe.count(";incompleta: 10 giorni su 30;"), 2, classe)

    async def test_il_gradino_della_domanda_arriva_a_ogni_squadra_il_giorno_40(self):
        self.host = Host(AULA, GRADINO, self.cartella, "--squadra", "1", "--ritmo", "insieme")
        g = [await Giocatore.entra(self.host, f"Studente {i}") for i in range(2)]  # a team each
        for x in g:
            self.assertTrue(x.welcome["instructions"].endswith("\n\nDal giorno 43 il viaggio verso i negozi è 7 giorni.\n"))
        self.host.comando("inizia")
        annunci = []
        for giorno in range(1, 46):  # the teacher plays each day; nobody orders: 0 for every role
            if giorno == 42:  # killed after the step, and started again on its folder: the rest as before
                self.host.uccidi()
                self.host = Host(AULA, GRADINO, self.cartella, "--squadra", "1", "--ritmo", "insieme")
                g = [await Giocatore.rientra(self.host, x.welcome["token"]) for x in g]
                for x in g:
                    self.assertEqual(x.stato["day"], 41)
            self.host.comando("giorno")
            for squadra, x in enumerate(g, 1):
                stato = await x.fino_a(lambda s, d=giorno: s["day"] == d)
                if "Da oggi" in stato["notice"]:
                    annunci.append((squadra, giorno, stato["notice"].split(". ")[-1]))
        self.assertEqual(annunci, [(squadra, 40, "Da oggi la domanda massima è 8.") for squadra in (1, 2)])
        self.assertEqual(g[0].stato["quantities"]["MenuGEN.viaggio_N"], "7")
        self.assertEqual(self.host.fine(), 0)

        with open(os.path.join(self.cartella, "risultati.csv"), encoding="utf-8") as f:
            self.assertEqual(f.read().count(";giocata in aula;"), 2)
        corse = [os.path.join(self.cartella, f"squadra-00{i}.simcorsa") for i in (1, 2)]
        for corsa in corse:
            with self.subTest(corsa=os.path.basename(corsa)):
                uscita = subprocess.run([CONSOLE, "--registro", corsa], capture_output=True, text=True, check=True)
                giorni = list(csv.DictReader(io.StringIO(uscita.stdout), delimiter=";"))
                self.assertEqual([(r["Giorno"], r["Cambio"]) for r in giorni if r["Cambio"]],
                                 [("40", "V. max = 8"), ("43", "Viaggio Negozi = 7")])
                domanda = {int(r["Giorno"]): max(int(r[f"Domanda negozio {n}"]) for n in (1, 2, 3)) for r in giorni}
                self.assertEqual(max(d for giorno, d in domanda.items() if giorno < 40), 4)
                self.assertGreater(max(d for giorno, d in domanda.items() if giorno >= 40), 4)
        # Against the exercise the runs are verified; against the same exercise without its changes, refused.
        senza = os.path.join(self.cartella, "senza-cambi.simesercizio")
        with open(GRADINO, encoding="utf-8") as f, open(senza, "w", encoding="utf-8") as s:
            s.writelines(r for r in f if not r.startswith("calendario "))
        for esercizio, stato in [(GRADINO, "verificata"), (senza, "non ammessa: un cambio in più al giorno 40")]:
            with self.subTest(esercizio=os.path.basename(esercizio)):
                classe = subprocess.run([CONSOLE, "--classe", "--esercizio", esercizio, *corse],
                                        capture_output=True, text=True, check=True).stdout
                self.assertEqual(classe.count(f";{stato}"), 2, classe)

    def test_pagina_e_intestazioni(self):
        self.avvia()
        with urllib.request.urlopen(f"http://127.0.0.1:{self.host.porta}/") as r:
            self.assertIn("default-src 'self'", r.headers["Content-Security-Policy"])
            self.assertIsNone(r.headers["Set-Cookie"])
            self.assertIn(b"<html", r.read())
        for percorso, stato in [("/../../etc/passwd", 404), ("/lezione.sqlite", 404), ("/aula", 426)]:
            with self.subTest(percorso=percorso):
                with self.assertRaises(urllib.error.HTTPError) as e:
                    urllib.request.urlopen(f"http://127.0.0.1:{self.host.porta}{percorso}")
                self.assertEqual(e.exception.code, stato)
                self.assertIn("default-src 'self'", e.exception.headers["Content-Security-Policy"])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[4:])
