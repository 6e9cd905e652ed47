#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The simulazione developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What cannot hurt the console: a FIFO named to --registro or --classe is
refused at once, never waited on; an output that cannot be written (here
/dev/full) ends the console, its options as its commands, with exit status 1
and one message on standard error, and the commands after the failure are
not run."""

import os
import subprocess
import sys
import tempfile

console, file_di_prova = sys.argv[1], sys.argv[2]
corsa = os.path.join(file_di_prova, "prova.simcorsa")
disco_pieno = (
    "simulazione-console: Impossibile scrivere sullo standard output: non c'è più spazio sul disco.\n"
)


def esegui(*argomenti, ingresso=b"", uscita=subprocess.PIPE, cartella=None):
    # A console that waits on a FIFO is ended, and the test fails.
    return subprocess.run(
        [console, *argomenti], input=ingresso, stdout=uscita, stderr=subprocess.PIPE, cwd=cartella, timeout=60
    )


with tempfile.TemporaryDirectory() as cartella:
    tubo = os.path.join(cartella, "tubo.simcorsa")
    os.mkfifo(tubo)

    fatto = esegui("--registro", tubo)
    assert fatto.returncode == 1 and fatto.stdout == b"", fatto
    atteso = f'simulazione-console: Impossibile aprire "{tubo}": non è un file ordinario.\n'
    assert fatto.stderr.decode() == atteso, fatto.stderr

    fatto = esegui("--classe", cartella)
    assert fatto.returncode == 0, fatto
    righe = [r for r in fatto.stdout.decode().splitlines() if tubo in r]
    assert len(righe) == 1 and "non è un file ordinario" in righe[0], fatto.stdout

    # Standard output on a full disk: each way of writing fails alike.
    casi = [
        ("i comandi", [], b"close\ndump\nsave salvata.simcorsa\n"),
        ("--registro", ["--registro", corsa], b""),
        ("--classe", ["--classe", file_di_prova], b""),
    ]
    with open("/dev/full", "wb") as pieno:
        for nome, argomenti, ingresso in casi:
            fatto = esegui(*argomenti, ingresso=ingresso, uscita=pieno, cartella=cartella)
            assert fatto.returncode == 1, (nome, fatto)
            assert fatto.stderr.decode() == disco_pieno, (nome, fatto.stderr)
    assert not os.path.exists(os.path.join(cartella, "salvata.simcorsa")), "a command ran after the failure"
print("ok")
