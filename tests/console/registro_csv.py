#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The simulazione developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The CSV the console writes, read back by Python's csv module as a
spreadsheet would: the ledger of a run played and saved by the console
(`--registro`), and a class's results (`--classe`), in both formats; and the
errors of a bad file and of a bad command line."""

import csv
import io
import os
import subprocess
import sys
import tempfile

console = sys.argv[1]


def esegui(*argomenti, ingresso=b""):
    return subprocess.run([console, *argomenti], input=ingresso, capture_output=True)


def righe_csv(uscita, separatore=";"):
    """The rows of the CSV on the console's standard output."""
    return list(csv.reader(io.StringIO(uscita.stdout.decode("utf-8"), newline=""), delimiter=separatore))


def tabella(uscita, separatore=";"):
    """A class's table: its rows from the headings on, after the sentences
    of one cell each that say what it shows and an empty row."""
    righe = righe_csv(uscita, separatore)
    vuota = righe.index([])
    assert vuota > 0 and all(len(r) == 1 and r[0] for r in righe[:vuota]), righe[:vuota]
    return righe[vuota + 1:]


def sbagliata(*argomenti, errore):
    """A bad command line: exit status 2, the error and the usage on standard error."""
    uscita = esegui(*argomenti)
    assert uscita.returncode == 2 and uscita.stdout == b"", uscita
    assert uscita.stderr.decode().startswith(f"simulazione-console: {errore}\nUso: "), uscita.stderr


with tempfile.TemporaryDirectory() as cartella:
    corsa = os.path.join(cartella, "corsa.simcorsa")
    script = (
        "set Seme=0\nclick conferma\n"
        'set ordine_N1=x;"y"\nclick calcolo\n'  # fails: the message holds ; and "
        "set ordine_N1=14\nclick calcolo\nclick calcolo\n"
        f"save {corsa}\n"
    )
    esegui(ingresso=script.encode())
    uscita = esegui("--registro", corsa)
    assert uscita.returncode == 0, uscita.stderr
    righe = righe_csv(uscita)
    intestazione, giorni = righe[0], righe[1:]
    colonna = {nome: i for i, nome in enumerate(intestazione)}
    assert len(intestazione) == 33 and intestazione[0] == "Giorno", intestazione
    assert [g[0] for g in giorni] == ["1", "2", "3"], giorni
    assert all(len(g) == len(intestazione) for g in giorni)
    assert giorni[0][colonna["Errore"]] == "''x;\"y\"'' is not a valid integer value", giorni[0]
    assert giorni[0][colonna["Ricavi"]] == "0"  # the step stopped before it booked anything
    assert giorni[1][colonna["Ordine negozio 1"]] == "14"
    assert giorni[1][colonna["In viaggio negozio 1"]] == "14"
    assert giorni[1][colonna["Costo ordini"]] == "2,5"
    assert giorni[2][colonna["Domanda negozio 3"]] == "3"  # the first draws came on day 2: 0, 0, 4

    # The international format: "," between fields, "." decimals, the texts as they are.
    uscita = esegui("--registro", "--formato", "en", corsa)
    assert uscita.returncode == 0, uscita.stderr
    internazionali = righe_csv(uscita, ",")
    assert internazionali[0] == intestazione
    errore = colonna["Errore"]
    attese = [[c if i == errore else c.replace(",", ".") for i, c in enumerate(g)] for g in giorni]
    assert internazionali[1:] == attese, internazionali
    assert giorni[1][colonna["Costo ordini"]] == "2,5" and attese[1][colonna["Costo ordini"]] == "2.5"
    assert esegui("--registro", "--formato", "it", corsa).stdout == esegui("--registro", corsa).stdout

    # A file that is not a run: the error on standard error, exit status 1.
    diario = os.path.join(cartella, "diario.txt")
    with open(diario, "w") as f:
        f.write("Caro diario,\n")
    uscita = esegui("--registro", diario)
    assert uscita.returncode == 1 and uscita.stdout == b"", uscita
    assert b"riga 1: non \xc3\xa8 un file di corsa" in uscita.stderr, uscita.stderr
    sbagliata("--registro", errore="--registro vuole un file, uno solo")
    sbagliata("--sconosciuta", errore='opzione sconosciuta "--sconosciuta"')
    sbagliata("--version", "x", errore='--version non vuole altri argomenti, come "x"')
    sbagliata("--help", "--registro", corsa, errore='--help non vuole altri argomenti, come "--registro"')
    sbagliata("--registro", "--formato", "fr", corsa, errore='--formato vuole it o en, non "fr"')
    sbagliata("--registro", "--formato", errore="--formato vuole it o en")
    sbagliata("--registro", corsa, "--formato", "en", errore="--formato va prima dei file")
    sbagliata("--formato", "en", "--registro", corsa, errore="--formato va dopo --registro o --classe, prima dei file")
    sbagliata("--classe", "--ordine", "it", corsa, errore='opzione sconosciuta "--ordine" per --classe')

    # The class: the good run, then the file that is not one.
    uscita = esegui("--classe", cartella)
    assert uscita.returncode == 0, uscita.stderr
    assert "«verificata»" in righe_csv(uscita)[0][0], righe_csv(uscita)[0]
    righe = tabella(uscita)
    assert righe[0][:3] == ["File", "Esercizio", "Posizione"] and "Stato" in righe[0], righe[0]
    stato = righe[0].index("Stato")
    assert [(r[0], r[stato]) for r in righe[1:]] == [(corsa, "incompleta: 3 giorni su 200")], righe
    assert righe[1][2] == "" and righe[1][3] == "3", righe[1]
    uscita = esegui("--classe", corsa, diario)
    stati = [r[stato] for r in tabella(uscita)]
    assert stati == ["Stato", "incompleta: 3 giorni su 200", "non è un file di corsa"], stati
    internazionali = tabella(esegui("--classe", "--formato", "en", corsa, diario), ",")
    assert [r[stato] for r in internazionali] == stati, internazionali
    profitto = tabella(uscita)[1][4]
    assert "," in profitto and internazionali[1][4] == profitto.replace(",", "."), internazionali

    # The exercise named: the run of another exercise is listed apart.
    parametri = [r for r in esegui(ingresso=b"close\ndump\n").stdout.decode().splitlines() if r.startswith("Dati.")]
    for seme, atteso in ((0, "incompleta: 3 giorni su 200"), (1, "altro esercizio")):
        esercizio = os.path.join(cartella, f"seme{seme}.simesercizio")
        valori = " ".join(f'{r.split("=", 1)[0]}="{r.split("=", 1)[1]}"' for r in parametri)
        with open(esercizio, "w") as f:
            f.write(f"simulazione-esercizio 1\nesercizio {valori} Seme={seme}\n")
        riga = tabella(esegui("--classe", "--esercizio", esercizio, corsa))[1]
        assert riga[stato] == atteso and riga[1].startswith("ES-") and len(riga[1]) == 15, riga
    uscita = esegui("--classe", "--esercizio", diario, corsa)
    assert uscita.returncode == 1 and uscita.stdout == b"", uscita
    assert b"diario.txt\": riga 1: non \xc3\xa8 un file di esercizio" in uscita.stderr, uscita.stderr
    sbagliata("--registro", "--esercizio", diario, corsa, errore='opzione sconosciuta "--esercizio" per --registro')
    sbagliata("--classe", errore="--classe vuole almeno un file o una cartella")
    sbagliata("--classe", "--formato", "en", errore="--classe vuole almeno un file o una cartella")
    sbagliata("--classe", corsa, "--formato", "en", errore="--formato va prima dei file")

    # A run with a scheduled change: the ledger's column "Cambio" after the
    # day's; the class table admits the run only with its exercise's change.
    def con_cambio(giorno, nome):
        percorso = os.path.join(cartella, nome)
        esegui(ingresso=(f"set Seme=0\nset Dati.durata=3\nschedule {giorno} Dati.venditemax=8\nclick conferma\n"
                         "click calcolo\nclick calcolo\nclick calcolo\n"
                         f"save {percorso}\nexercise {percorso}.simesercizio\n").encode())
        return percorso
    gradino, anticipato = con_cambio(3, "gradino.simcorsa"), con_cambio(2, "anticipato.simcorsa")
    righe = righe_csv(esegui("--registro", gradino))
    assert righe[0][:2] == ["Giorno", "Cambio"] and len(righe[0]) == len(intestazione) + 1, righe[0]
    assert [g[1] for g in righe[1:]] == ["", "", "V. max = 8"], righe
    stati = {r[0]: r[stato] for r in tabella(esegui("--classe", "--esercizio", gradino + ".simesercizio",
                                                     gradino, anticipato, corsa))[1:]}
    assert stati == {gradino: "verificata", anticipato: "non ammessa: il cambio V. max = 8 al giorno 2, non al 3",
                     corsa: "altro esercizio"}, stati
print("ok")
