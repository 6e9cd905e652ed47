#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The simulazione developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The copyright and licence of every file the project ships, as `reuse lint`
reads them: the files of the sources that .gitignore does not name.

`reuse lint` leaves out what git ignores only in a git checkout: in sources
unpacked from an archive it reads the build folders too. So it reads here a
copy of the files the project ships, made the same way whether the sources
are a checkout or not, in a folder where git finds no repository.

    licenza.py SOURCES
"""

import fnmatch
import os
import shutil
import subprocess
import sys
import tempfile


class Regola:
    """A line of .gitignore: a name, or a path from the top when it holds a
    "/" before its end; a trailing "/" names folders only."""

    def __init__(self, riga):
        if riga.startswith("!") or "**" in riga or riga.startswith("\\"):
            raise ValueError(f".gitignore: {riga!r} non è una regola che licenza.py sa leggere")
        self.solo_cartelle = riga.endswith("/")
        riga = riga.rstrip("/")
        self.dalla_cima = "/" in riga
        self.modello = riga.lstrip("/")

    def esclude(self, percorso, cartella):
        """Whether it excludes `percorso`, a path from the top ("/" between
        names); the folders above it were not excluded."""
        if self.solo_cartelle and not cartella:
            return False
        if not self.dalla_cima:
            return fnmatch.fnmatchcase(percorso.rsplit("/", 1)[-1], self.modello)
        nomi, modelli = percorso.split("/"), self.modello.split("/")
        return len(nomi) == len(modelli) and all(map(fnmatch.fnmatchcase, nomi, modelli))


def regole(sorgenti):
    try:
        with open(os.path.join(sorgenti, ".gitignore"), encoding="utf-8") as f:
            righe = [r.rstrip("\n") for r in f]
    except FileNotFoundError:
        return []
    return [Regola(r.strip()) for r in righe if r.strip() and not r.startswith("#")]


def copia_spediti(sorgenti, destinazione):
    """Copies the files that no rule excludes, .git aside."""
    escluse = regole(sorgenti)

    def escluso(percorso, cartella):
        return percorso.rsplit("/", 1)[-1] == ".git" or any(r.esclude(percorso, cartella) for r in escluse)

    for radice, cartelle, file in os.walk(sorgenti):
        relativa = os.path.relpath(radice, sorgenti).replace(os.sep, "/")
        prima = "" if relativa == "." else relativa + "/"
        cartelle[:] = [c for c in cartelle if not escluso(prima + c, True)]
        os.makedirs(os.path.join(destinazione, relativa), exist_ok=True)
        for nome in file:
            if not escluso(prima + nome, False):
                shutil.copy2(os.path.join(radice, nome), os.path.join(destinazione, prima + nome), follow_symlinks=False)


def main():
    sorgenti = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory(prefix="licenza-") as cartella:
        copia = os.path.join(cartella, "sorgenti")
        copia_spediti(sorgenti, copia)
        # git must not take the copy for part of a checkout around it.
        ambiente = dict(os.environ, GIT_CEILING_DIRECTORIES=cartella)
        return subprocess.run(["reuse", "--root", copia, "lint"], env=ambiente, check=False).returncode


if __name__ == "__main__":
    sys.exit(main())
