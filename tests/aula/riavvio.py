#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The simulazione developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the host has answered survives it being killed.

Four players, one team; each sends its order as soon as its state asks for
it. The moment the last of three orders is answered, the host is killed
(SIGKILL) and started again on the same folder: each player rejoins with its
token and finds the team at the same day with the orders sent; the fourth
order then plays the day. Usage: riavvio.py SIMULAZIONE-AULA ESERCIZIO
"""

import asyncio
import json
import pathlib
import shutil
import sys
import tempfile

import websockets


async def avvia(programma, cartella, esercizio):
    host = await asyncio.create_subprocess_exec(
        programma, "--indirizzo", "127.0.0.1", "--porta", "0", "--squadra", "4", "--cartella", cartella, esercizio,
        stdin=asyncio.subprocess.PIPE, stdout=asyncio.subprocess.PIPE)
    parole = (await asyncio.wait_for(host.stdout.readline(), 30)).decode().split()
    return host, parole[1].rstrip("/").rsplit(":", 1)[1].split("/")[0], parole[3]


async def ricevi(ws, tipo):
    m = json.loads(await asyncio.wait_for(ws.recv(), 30))
    assert m["type"] == tipo, m
    return m


async def entra(porta, richiesta):
    ws = await websockets.connect(f"ws://127.0.0.1:{porta}/aula", ping_interval=None)
    await ws.send(json.dumps(richiesta))
    welcome = await ricevi(ws, "welcome")
    return ws, welcome, await ricevi(ws, "state")


async def prova(programma, esercizio, cartella, ospiti):
    host, porta, codice = await avvia(programma, cartella, esercizio)
    ospiti.append(host)
    giocatori = [await entra(porta, {"type": "join", "code": codice, "name": f"G{i}"}) for i in range(4)]
    host.stdin.write(b"inizia\n")
    await host.stdin.drain()
    # Three orders at once: the host may commit them together.
    for ws, welcome, _ in giocatori[:3]:
        await ws.send(json.dumps({"type": "order", "day": 1, "field": welcome["fields"][0], "text": "7"}))
    for ws, _, _ in giocatori[:3]:
        while len((await ricevi(ws, "state"))["waiting"]) > 1:
            pass
    host.kill()
    await host.wait()

    host, porta, _ = await avvia(programma, cartella, esercizio)
    ospiti.append(host)
    ripresi = [await entra(porta, {"type": "rejoin", "token": w["token"]}) for _, w, _ in giocatori]
    quarto_ws, quarto, stato = ripresi[3]
    assert stato["day"] == 0 and stato["waiting"] == quarto["fields"], stato
    for _, w, s in ripresi[:3]:
        assert s["sent"] == {w["fields"][0]: "7"}, s
    await quarto_ws.send(json.dumps({"type": "order", "day": 1, "field": quarto["fields"][0], "text": "7"}))
    assert (await ricevi(quarto_ws, "state"))["day"] == 1


async def main(programma, esercizio):
    cartella = tempfile.mkdtemp(prefix="riavvio-")
    ospiti = []
    try:
        await prova(programma, esercizio, cartella, ospiti)
    finally:
        for host in ospiti:
            if host.returncode is None:
                host.kill()
                await host.wait()
        shutil.rmtree(cartella, ignore_errors=True)


if __name__ == "__main__":
    asyncio.run(main(sys.argv[1], str(pathlib.Path(sys.argv[2]).resolve())))
    print("riavvio: le risposte date sopravvivono")
