#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The simulazione developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Pictures of the students' page and its figures: see scripts/foto-pagina.

Usage: foto_pagina.py SIMULAZIONE_AULA EXERCISE_FILE FOLDER"""

import os
import shutil
import re
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "aula"))
from ospite import Host  # noqa: E402
from studente import Studente  # noqa: E402

AULA, ESERCIZIO, CARTELLA = sys.argv[1:4]
# An exercise whose demand steps up on day 40, told on the day, and whose shops' transport grows on day 43,
# told in the instructions.
GRADINO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "aula", "file",
                       "gradino.simesercizio")
DIMENSIONI = [(360, 740), (740, 360), (1280, 800)]
# Orders that swing, as a student's often do: the chart at the end shows it.
ORDINI_M = ["40", "0", "90", "10", "0", "120", "30"]
ORDINI_N1 = ["6", "2", "12", "4", "0", "9", "5"]


def foto(s, nome, dimensioni):
    percorso = os.path.join(CARTELLA, f"{nome}-{dimensioni[0]}x{dimensioni[1]}.png")
    s.foto(percorso)
    print(percorso)


def misure(s):
    """The page's figures, from its performance entries."""
    return s.d.execute_script("""
        const fcp = performance.getEntriesByName('first-contentful-paint')[0];
        const risorse = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
        return {
          primaPittura: fcp ? fcp.startTime : null,
          scritti: performance.getEntriesByName('stato-scritto').map((m) => m.duration),
          disegnati: performance.getEntriesByName('stato-disegnato').map((m) => m.duration),
          peso: risorse.reduce((a, r) => a + r.decodedBodySize, 0),
        };""")


def gioca(giocatori, campi, ordini, giorno):
    for s, campo, testi in zip(giocatori, campi, ordini):
        s.ordina(campo, testi[giorno - 1])
    for s in giocatori:
        s.attendi_testo("#giorno", f"Giorno {giorno} di 30")


def con_istruzioni(cartella):
    """The exercise with instructions for the students, as a teacher gives them."""
    with open(ESERCIZIO, encoding="utf-8") as f:
        testo = re.sub(r'istruzioni="[^"]*"', 'istruzioni="Ordinate poco e spesso: ogni pezzo fermo costa."', f.read())
    percorso = os.path.join(cartella, "esercizio.simesercizio")
    with open(percorso, "w", encoding="utf-8") as f:
        f.write(testo)
    return percorso


def propria(dimensioni, stati):
    """A team of four where Anna (the warehouse) and Bruno (shop 1) play, the advisor the rest; at the end
    a day the timer plays with 0 for both."""
    cartella = tempfile.mkdtemp()
    host = Host(AULA, con_istruzioni(cartella), os.path.join(cartella, "lezione"), "--timer", "90")
    anna = Studente(host.indirizzo, *dimensioni)
    bruno = Studente(host.indirizzo, 360, 740)
    try:
        foto(anna, "ingresso", dimensioni)
        prima = misure(anna)["primaPittura"]
        anna.entra("zzzzzz", "Anna")
        anna.attendi_testo("#ingresso-errore", "Codice sbagliato.")
        foto(anna, "ingresso-errore", dimensioni)
        anna.entra(host.codice.lower(), "Anna")
        bruno.entra(host.codice, "Bruno")
        anna.attendi(lambda s: len(s.d.find_elements("css selector", "#membri li:not(.libero)")) == 2)
        foto(anna, "sala", dimensioni)
        host.comando("inizia")
        for giorno in range(1, len(ORDINI_M)):
            gioca([anna, bruno], ["ordine_M", "ordine_N1"], [ORDINI_M, ORDINI_N1], giorno)
        anna.ordina("ordine_M", "25")
        anna.attendi_testo("#s-ordine_M", "Inviato per il giorno 7: «25»")
        foto(anna, "tabellone-proprio", dimensioni)
        anna.ordina("ordine_M", "1,5")
        anna.attendi(lambda s: (s.testo("#r-ordine_M") or "").startswith("Rifiutato"))
        foto(anna, "ordine-rifiutato", dimensioni)
        aggiungi(stati, misure(anna))
        anna.d.refresh()
        anna.attendi_testo("#s-ordine_M", "Inviato per il giorno 7: «25»")
        dopo = anna.d.execute_script("const m = performance.getEntriesByName('stato-disegnato')[0];"
                                     "return m.startTime + m.duration")
        gioca([anna, bruno], ["ordine_M", "ordine_N1"], [ORDINI_M + ["25"], ORDINI_N1 + ["7"]], len(ORDINI_M))
        m = misure(anna)
        aggiungi(stati, m)
        host.comando("timer 3")
        anna.trova("#o-ordine_M").send_keys("6")  # typed, not sent: the day is played with 0
        anna.attendi(lambda s: (s.testo("#avviso") or "").startswith("Tempo scaduto"))
        host.comando("timer 0")
        foto(anna, "tempo-scaduto", dimensioni)
        host.fine()
        anna.attendi(lambda s: s.testo("#posizione") is not None)
        foto(anna, "fine", dimensioni)
        print(f"  {dimensioni[0]}x{dimensioni[1]}: prima pittura {prima:.0f} ms (browser appena avviato), "
              f"{m['primaPittura']:.0f} ms dopo un ricaricamento, con il tabellone di nuovo disegnato a {dopo:.0f} ms; "
              f"peso della pagina {m['peso']} byte")
    finally:
        anna.chiudi()
        bruno.chiudi()
        if host.p.poll() is None:
            host.uccidi()
        shutil.rmtree(cartella)


def tutta(dimensioni, stati):
    """One student playing the whole chain in view 'all', then the host gone."""
    cartella = tempfile.mkdtemp()
    host = Host(AULA, ESERCIZIO, cartella, "--squadra", "1", "--vista", "all")
    eva = Studente(host.indirizzo, *dimensioni)
    try:
        eva.entra(host.codice, "Eva")
        eva.visibile("#sala")
        host.comando("inizia")
        campi = ["ordine_M", "ordine_N1", "ordine_N2", "ordine_N3"]
        for giorno in range(1, 7):
            gioca([eva] * 4, campi, [ORDINI_M, ORDINI_N1, ORDINI_N1[::-1], ORDINI_N1], giorno)
        foto(eva, "tabellone-tutta", dimensioni)
        aggiungi(stati, misure(eva))
        host.uccidi()
        eva.attendi(lambda s: (s.testo("#connessione") or "").startswith("Riconnessione"))
        eva.ordina("ordine_M", "15")
        eva.attendi(lambda s: (s.testo("#s-ordine_M") or "").startswith("Non ancora inviato"))
        foto(eva, "riconnessione", dimensioni)
    finally:
        eva.chiudi()
        if host.p.poll() is None:
            host.uccidi()
        shutil.rmtree(cartella)


def cambi(dimensioni):
    """The exercise's changes: in the waiting room, and the demand's step told on day 40. The teacher plays
    the days, the advisor the shops; the warehouse orders on day 40 only, so that the notice is the change's."""
    cartella = tempfile.mkdtemp()
    host = Host(AULA, GRADINO, os.path.join(cartella, "lezione"), "--ritmo", "insieme")
    eva = Studente(host.indirizzo, *dimensioni)
    try:
        eva.entra(host.codice, "Eva")
        eva.attendi(lambda s: "Dal giorno 43" in (s.testo("#istruzioni") or ""))
        foto(eva, "sala-cambi", dimensioni)
        host.comando("inizia")
        for _ in range(39):
            host.comando("giorno")
        eva.attendi_testo("#giorno", "Giorno 39 di 45")
        eva.ordina("ordine_M", "30")
        eva.attendi_testo("#s-ordine_M", "Inviato per il giorno 40: «30»")
        host.comando("giorno")
        eva.attendi_testo("#avviso", "Da oggi la domanda massima è 8.")
        foto(eva, "giorno-40", dimensioni)
    finally:
        eva.chiudi()
        if host.p.poll() is None:
            host.uccidi()
        shutil.rmtree(cartella)


def aggiungi(stati, m):
    for chiave in ("scritti", "disegnati"):
        stati.setdefault(chiave, []).extend(m[chiave])


def riassunto(nome, durate):
    durate = sorted(durate)
    print(f"  {nome}: {len(durate)} stati, mediana {statistics.median(durate):.1f} ms, "
          f"95° percentile {durate[int(0.95 * (len(durate) - 1))]:.1f} ms, massimo {durate[-1]:.1f} ms")


def main():
    stati = {}
    for dimensioni in DIMENSIONI:
        propria(dimensioni, stati)
        tutta(dimensioni, stati)
        cambi(dimensioni)
    riassunto("dal messaggio ai testi scritti", stati["scritti"])
    riassunto("dal messaggio al frame che li mostra", stati["disegnati"])


if __name__ == "__main__":
    main()
