#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The simulazione developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""simulazione-aula on a disk that fills up in the middle of a lesson: a
small tmpfs that the test mounts (so it runs as root only), filled with a
file until nothing more can be written, then emptied. What the host did not
store it refused; what it acknowledged survives a kill -9.

Usage: disco_pieno_test.py SIMULAZIONE_AULA EXERCISE_FILE"""

import errno
import os
import subprocess
import sys
import tempfile
import unittest

from ospite import Giocatore, Host

AULA, ESERCIZIO = sys.argv[1:3]
NON_SALVATO = "Il computer del docente non riesce a salvare: l'ordine non è stato registrato."


def riempi(percorso):
    """Writes to the file until the disk has no room for one byte more."""
    with open(percorso, "wb", buffering=0) as f:
        for blocco in (1 << 16, 1 << 12, 1):
            try:
                while True:
                    f.write(b"\0" * blocco)
            except OSError as e:
                if e.errno != errno.ENOSPC:
                    raise


class ProvaDiscoPieno(unittest.IsolatedAsyncioTestCase):
    def setUp(self):
        if os.geteuid() != 0:
            self.skipTest("serve root per montare un tmpfs piccolo")
        self.disco = tempfile.mkdtemp()
        montato = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=3m", "tmpfs", self.disco],
                                 capture_output=True, text=True)
        if montato.returncode != 0:
            os.rmdir(self.disco)
            self.skipTest("impossibile montare un tmpfs: " + montato.stderr.strip())
        self.cartella = os.path.join(self.disco, "lezione")
        self.riempitivo = os.path.join(self.disco, "riempitivo")
        self.host = None

    def tearDown(self):
        if self.host and self.host.p.poll() is None:
            self.host.uccidi()
        subprocess.run(["umount", self.disco], check=True)
        os.rmdir(self.disco)

    def avvia(self):
        self.host = Host(AULA, ESERCIZIO, self.cartella, "--squadra", "1")
        return self.host

    async def test_un_disco_pieno_rifiuta_senza_chiudere_e_non_perde_nulla(self):
        host = self.avvia()
        anna = await Giocatore.entra(host, "Anna", "127.0.0.2")
        bruno = await Giocatore.entra(host, "Bruno", "127.0.0.3")
        host.comando("inizia")
        await anna.fino_a(lambda s: s["phase"] == "playing")
        await bruno.fino_a(lambda s: s["phase"] == "playing")
        await anna.ordina("ordine_M", "1")
        await anna.fino_a(lambda s: s["sent"] == {"ordine_M": "1"})

        riempi(self.riempitivo)
        # What the database has already set aside may take a few more orders: each is acknowledged, or refused.
        registrato = 1
        for n in range(2, 500):
            await anna.ordina("ordine_M", str(n))
            m = await anna.ricevi()
            if m["type"] == "error":
                self.assertEqual((m["reason"], m["about"], m["field"]), (NON_SALVATO, "order", "ordine_M"))
                break
            self.assertEqual(m["sent"], {"ordine_M": str(n)})
            registrato = n
        else:
            self.fail("il disco pieno non ferma il salvataggio")
        host.errore("simulazione-aula: il salvataggio non riesce")
        await anna.ordina("ordine_N1", "9")  # still full: refused alone, and the socket stays open
        m = await anna.atteso("error")
        self.assertEqual((m["reason"], m["field"]), (NON_SALVATO, "ordine_N1"))

        os.remove(self.riempitivo)
        await anna.ordina("ordine_N2", "5")
        await anna.fino_a(lambda s: s["sent"] == {"ordine_M": str(registrato), "ordine_N2": "5"})
        host.errore("simulazione-aula: il salvataggio funziona di nuovo")
        await bruno.ordina("ordine_M", "3")  # another team's page, told nothing meanwhile
        self.assertEqual((await bruno.atteso("state"))["sent"], {"ordine_M": "3"})

        host.uccidi()
        host = self.avvia()
        ripresa = await Giocatore.rientra(host, anna.welcome["token"], "127.0.0.2")
        self.assertEqual(ripresa.stato["sent"], {"ordine_M": str(registrato), "ordine_N2": "5"})
        ripreso = await Giocatore.rientra(host, bruno.welcome["token"], "127.0.0.3")
        self.assertEqual(ripreso.stato["sent"], {"ordine_M": "3"})


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[3:])
