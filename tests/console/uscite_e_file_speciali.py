#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What cannot hurt the console: a FIFO named to --registro or --classe is
refused at once, never waited on."""

import os
import subprocess
import sys
import tempfile

console = sys.argv[1]


def esegui(*argomenti):
    # A console that waits on a FIFO is ended, and the test fails.
    return subprocess.run([console, *argomenti], capture_output=True, timeout=60)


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

print("ok")
