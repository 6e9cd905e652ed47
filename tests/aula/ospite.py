# SPDX-FileCopyrightText: 2026 The simulazione developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A simulazione-aula process on loopback, driven through its standard input,
for the host's tests and the page's."""

import re
import signal
import subprocess

ATTESA = 30  # seconds a step may take on a busy machine before a test fails


class Host:
    """simulazione-aula on a folder; porta 0 lets the system choose the port."""

    def __init__(self, programma, esercizio, cartella, *opzioni, porta=0):
        self.cartella = cartella
        self.p = subprocess.Popen(
            [programma, "--indirizzo", "127.0.0.1", "--porta", str(porta), *opzioni, "--cartella", cartella,
             esercizio],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        riga = self.p.stdout.readline()
        m = re.fullmatch(r"aula http://127\.0\.0\.1:(\d+)/ codice ([A-Z0-9]{6})\n", riga)
        assert m, riga
        self.porta, self.codice = int(m[1]), m[2]
        self.indirizzo = f"http://127.0.0.1:{self.porta}/"
        self.url = f"ws://127.0.0.1:{self.porta}/aula"

    def comando(self, testo):
        self.p.stdin.write(testo + "\n")
        self.p.stdin.flush()

    def stato(self, squadre=1):
        """The `stato` command's CSV: the header, then one line a team."""
        self.comando("stato")
        return [self.p.stdout.readline() for _ in range(squadre + 1)]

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
        return stato
