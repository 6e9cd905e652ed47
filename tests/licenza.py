#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every source file of the project names its licence in an SPDX line at its
top: the first line, or the second after a "#!" line. Prints the files that
do not and fails; quiet otherwise. Usage: licenza.py PROJECT_FOLDER"""

import pathlib
import sys

RIGA = "SPDX-License-Identifier: GPL-3.0-or-later"
# The folders of sources, and what in them is a source file.
CARTELLE = ["model", "app", "ui", "console", "tests", "bench", "fuzz", "scripts", "documentazione"]
SUFFISSI = {".cpp", ".h", ".cmake", ".py", ".html"}


def sorgente(file: pathlib.Path) -> bool:
    if file.name == "CMakeLists.txt" or file.suffix in SUFFISSI or file.name.endswith(".1.in"):
        return True
    # The scripts without an extension.
    return file.parent.name == "scripts" and file.suffix == ""


def main() -> int:
    radice = pathlib.Path(sys.argv[1])
    file = [radice / "CMakeLists.txt"]
    for cartella in CARTELLE:
        file += [f for f in sorted((radice / cartella).rglob("*")) if f.is_file() and sorgente(f)]
    senza = []
    for f in file:
        testa = f.read_text(encoding="utf-8").splitlines()[:2]
        if not any(RIGA in riga for riga in testa):
            senza.append(str(f.relative_to(radice)))
    for f in senza:
        print(f"{f}: manca la riga \"{RIGA}\" in cima", file=sys.stderr)
    return 1 if senza else 0


if __name__ == "__main__":
    sys.exit(main())
