#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The simulazione developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The headless host's manual page and the host agree: every option the page
gives is one the host's usage lists, and back; every command under COMANDI is
one the host knows (a refusal may say why it cannot be done now, never that
the command is unknown).

Usage: manuale_test.py SIMULAZIONE_AULA EXERCISE_FILE MANUAL_PAGE"""

import re
import shutil
import subprocess
import sys
import tempfile
import unittest

from ospite import Host

AULA, ESERCIZIO, MANUALE = sys.argv[1:4]


def sezione(testo, nome):
    """The lines of a section of the page, up to the next one."""
    return re.search(rf'^\.SH "?{nome}"?\n(.*?)(?=^\.SH )', testo, re.M | re.S)[1]


def sfugge(riga):
    return riga.replace("\\-", "-")


class ProvaManuale(unittest.TestCase):
    def setUp(self):
        with open(MANUALE, encoding="utf-8") as f:
            self.pagina = f.read()

    def test_le_opzioni_sono_quelle_dell_uso(self):
        dalla_pagina = set(re.findall(r"--[a-z]+", sfugge(sezione(self.pagina, "SINTASSI"))))
        uso = subprocess.run([AULA, "--help"], capture_output=True, text=True, check=True).stdout
        self.assertEqual(dalla_pagina - {"--version", "--help"}, set(re.findall(r"--[a-z]+", uso)))

    def test_ogni_comando_della_pagina_e_conosciuto(self):
        comandi = {}  # each command, and whether it takes arguments (.BI)
        for macro, riga in re.findall(r"^\.TP\n\.(B[IR]?) (.+)$", sezione(self.pagina, "COMANDI"), re.M):
            voce = sfugge(riga).replace('"', "").replace(",", " ").split()
            for c in [voce[0]] + ([v for v in voce[1:] if v.islower()] if macro == "BR" else []):
                comandi[c] = macro == "BI"
        self.assertEqual(sorted(comandi), sorted(["inizia", "pausa", "riprendi", "giorno", "stato", "giocatori",
                                                  "rimuovi", "sposta", "timer", "fine"]))
        cartella = tempfile.mkdtemp()
        try:
            host = Host(AULA, ESERCIZIO, cartella)
            for comando, argomenti in [*comandi.items(), ("boh", False)]:
                if comando in ("fine", "stato"):  # the end, and the answers' end: both used below
                    continue
                # A wrong argument: a known command says what is wrong with it. Then `stato`, whose
                # header ends the answer.
                host.comando(comando + (" x" if argomenti else ""))
                host.comando("stato")
                risposta = []
                while not (riga := host.p.stdout.readline()).startswith("squadra;giocatori"):
                    risposta.append(riga)
                    self.assertTrue(riga, comando)
                with self.subTest(comando=comando):
                    self.assertEqual(any("comando sconosciuto" in r for r in risposta), comando == "boh", risposta)
            self.assertEqual(host.fine(), 0)
        finally:
            shutil.rmtree(cartella)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[4:])
