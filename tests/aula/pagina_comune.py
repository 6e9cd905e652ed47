# SPDX-FileCopyrightText: 2026 The simulazione developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the students' page tests share: the programs and exercise from the
command line, the exercise with a title and instructions, money as the page
writes it, a run file's ledger, and a test case with its host and browsers.

The command line: SIMULAZIONE_AULA SIMULAZIONE_CONSOLE EXERCISE_FILE, then unittest's own."""

import csv
import io
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from decimal import ROUND_HALF_EVEN, Decimal

from ospite import Host
from studente import Studente


AULA, CONSOLE, ESERCIZIO = sys.argv[1:4]
CAMPI = ["ordine_M", "ordine_N1", "ordine_N2", "ordine_N3"]
NOMI = ["Anna", "Bruno", "Carla", "Dario"]
TABELLA_DEI_NOMI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "file", "nomi.json")
TITOLO = "Le scorte del negozio"
ISTRUZIONI = "Ordinate poco e spesso: ogni pezzo fermo in magazzino costa."
# Texts the host refuses, and what the page then says by the box.
RIFIUTI = [
    ("abc", "«abc» non è un numero intero."),
    ("1,5", "«1,5»: scrivi un numero intero di pezzi, senza virgola."),
    ("1.000", "«1.000»: scrivi un numero intero di pezzi, senza punto."),
    ("-3", "«-3»: un ordine non può essere negativo."),
    ("1" * 30, "«11111111111111111111…»: il numero è troppo grande per un ordine."),
    ("", "Scrivi un numero prima di inviare."),
    ("1e3", "«1e3» non è un numero intero."),
    ("\uff11", "«\uff11» non è un numero intero."),
    ("\t12", "«\t12» non è un numero intero."),
    ("\U0001f600", "«\U0001f600» non è un numero intero."),
]


def in_euro(importo):
    """A Decimal as the page writes money, rounded to the cent half to even: "1.234,56 €"."""
    c = importo.quantize(Decimal("0.01"), rounding=ROUND_HALF_EVEN)
    interi, decimali = f"{abs(c):.2f}".split(".")
    return f"{'-' if c < 0 else ''}{int(interi):,}".replace(",", ".") + f",{decimali} €"


def importo(testo):
    """A run file's or the host's amount text as a Decimal."""
    return Decimal(testo.replace(",", ".") or "0")


def esercizio(cartella, durata=30):
    """The test exercise with a title and instructions for the students, and the run's length given."""
    with open(ESERCIZIO, encoding="utf-8") as f:
        testo = f.read()
    testo = re.sub(r'Dati\.durata="\d+"', f'Dati.durata="{durata}"', testo)
    testo = re.sub(r'presentazione titolo="[^"]*" istruzioni="[^"]*"',
                   f'presentazione titolo="{TITOLO}" istruzioni="{ISTRUZIONI}"', testo)
    percorso = os.path.join(cartella, f"esercizio-{durata}.simesercizio")
    with open(percorso, "w", encoding="utf-8") as f:
        f.write(testo)
    return percorso


def registro(corsa):
    """The run file's ledger, as rows of the console's CSV."""
    uscita = subprocess.run([CONSOLE, "--registro", corsa], capture_output=True, text=True, check=True).stdout
    return list(csv.DictReader(io.StringIO(uscita), delimiter=";"))


class CasoPagina(unittest.TestCase):
    """A host and browsers for each test, closed after it; no script error allowed meanwhile."""

    def setUp(self):
        self.cartella = tempfile.mkdtemp()
        self.esercizi = tempfile.mkdtemp()
        self.host = None
        self.studenti = []

    def tearDown(self):
        errori = [e for s in self.studenti for e in s.errori()]
        for s in self.studenti:
            s.chiudi()
        if self.host and self.host.p.poll() is None:
            self.host.uccidi()
        shutil.rmtree(self.cartella)
        shutil.rmtree(self.esercizi)
        self.assertEqual(errori, [])  # no script error, nothing the page's policy blocked

    def avvia(self, *opzioni, porta=0, durata=30):
        self.host = Host(AULA, esercizio(self.esercizi, durata), self.cartella, *opzioni, porta=porta)
        return self.host

    def studente(self, larghezza=360, altezza=740):
        s = Studente(self.host.indirizzo, larghezza, altezza)
        self.studenti.append(s)
        return s


def esegui():
    unittest.main(argv=sys.argv[:1] + sys.argv[4:])
