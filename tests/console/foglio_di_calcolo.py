#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The simulazione developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The console's CSV opened in LibreOffice Calc as a user's import dialog
reads it by default: ",", ";" and the tab all ticked as separators, quote ",
UTF-8, from the first line; formulas evaluated too, the worst a user may
tick. The Italian format under an it-IT locale, the international one under
en-US. The class is a folder with a good run named "=1+1.simcorsa", one whose
name is not UTF-8, one whose name holds ";", "," and a quote, another good
run and a file of garbage; the ledger is of a run whose first day failed
with a message that holds ";" and a quote. In every sheet each figure must be
one numeric cell with the value written, every row as wide as the header,
the class's first rows one text cell each, and no cell a formula."""

import csv
import io
import os
import shutil
import subprocess
import sys
import tempfile
import zipfile
import xml.etree.ElementTree as ET

console = os.path.abspath(sys.argv[1])

# Calc's CSV filter options: the separators (",", ";", tab), the text
# delimiter ("), the character set (76, UTF-8), the first line, no column
# formats, the locale, "quoted field as text" and "detect special numbers"
# off as in the dialog, tokens 9 to 12 off (spaces kept), then token 13,
# "evaluate formulas", on.
LOCALE = {"it": 1040, "en": 1033}  # it-IT, en-US
SEPARATORE = {"it": ";", "en": ","}
TESTI = {"File", "Esercizio", "Stato", "Note", "Errore"}  # every other column is a figure

# The ledger of RegistroTest's short run, after a first day that failed.
CORSA = (
    "set Seme=0\nclick conferma\n"
    'set ordine_N1=x;"y"\nclick calcolo\n'
    "set ordine_N1=14\nclick calcolo\n"
    "set MenuGEN.Pos_N3=2\nset MenuGEN.Pos_M=10\nset ordine_N2=15\nclick calcolo\n"
    "set ordine_M=50\nclick calcolo\n"
)
ALTRA = "set Seme=0\nclick conferma\nset ordine_N1=30\nclick calcolo\nclick calcolo\n"
ERRORE = "''x;\"y\"'' is not a valid integer value"

T = "{urn:oasis:names:tc:opendocument:xmlns:table:1.0}"
O = "{urn:oasis:names:tc:opendocument:xmlns:office:1.0}"
X = "{urn:oasis:names:tc:opendocument:xmlns:text:1.0}"


def esegui(*argomenti, ingresso=b"", cartella=None):
    uscita = subprocess.run([console, *argomenti], input=ingresso, capture_output=True, cwd=cartella)
    assert uscita.returncode == 0, uscita
    return uscita.stdout


def salva(script, file):
    esegui(ingresso=(script + f"save {file}\n").encode())


def converti(file_csv, lingua, cartella):
    """The sheets Calc makes of the CSV files, as OpenDocument files in
    `cartella`; Calc keeps its profile there, apart from any other run."""
    profilo = os.path.join(cartella, "profilo")
    filtro = f"Text - txt - csv (StarCalc):44/59/9,34,76,1,,{LOCALE[lingua]},false,false,false,false,false,0,true"
    comando = ["soffice", f"-env:UserInstallation=file://{profilo}", "--headless", "--norestore",
               f"--infilter={filtro}", "--convert-to", "ods", "--outdir", cartella, *file_csv]
    uscita = subprocess.run(comando, capture_output=True, timeout=900)
    fogli = [os.path.join(cartella, os.path.basename(f)[:-4] + ".ods") for f in file_csv]
    assert all(os.path.exists(f) for f in fogli), uscita
    return fogli


def testo_di(elemento):
    """A paragraph's text, its runs of spaces, tabs and line breaks included."""
    parti = [elemento.text or ""]
    for figlio in elemento:
        if figlio.tag == X + "s":
            parti.append(" " * int(figlio.get(X + "c", "1")))
        elif figlio.tag == X + "tab":
            parti.append("\t")
        elif figlio.tag == X + "line-break":
            parti.append("\n")
        else:
            parti.append(testo_di(figlio))
        parti.append(figlio.tail or "")
    return "".join(parti)


def foglio(ods):
    """The first sheet's rows: each cell as (value type, value, text,
    formula), with no empty cell at a row's end nor empty row at the end."""
    with zipfile.ZipFile(ods) as z:
        tabella = next(ET.fromstring(z.read("content.xml")).iter(T + "table"))
    righe, vuote = [], 0
    for riga in tabella.iter(T + "table-row"):
        celle = []
        for c in riga:
            if c.tag in (T + "table-cell", T + "covered-table-cell"):
                cella = (c.get(O + "value-type"), c.get(O + "value"),
                         "\n".join(testo_di(p) for p in c.iter(X + "p")), c.get(T + "formula"))
                celle += [cella] * int(c.get(T + "number-columns-repeated", "1"))
        while celle and celle[-1] == (None, None, "", None):
            celle.pop()
        ripetute = int(riga.get(T + "number-rows-repeated", "1"))
        if not celle:
            vuote += ripetute
            continue
        righe += [[]] * vuote + [celle] * ripetute
        vuote = 0
    return righe


def confronta(ods, testo_csv, lingua):
    """Checks the sheet against the CSV as written; returns the sheet's rows
    by column heading, each cell's value (a number or a text). A class's
    table starts with sentences, one cell a row, then an empty row: each
    must be one text cell, no formula."""
    attese = list(csv.reader(io.StringIO(testo_csv, newline=""), delimiter=SEPARATORE[lingua]))
    righe = foglio(ods)
    assert len(righe) == len(attese), (ods, len(righe), len(attese))
    inizio = attese.index([]) + 1 if [] in attese else 0
    for riga, attesa in zip(righe[:inizio], attese[:inizio]):
        assert [(c[0], c[2], c[3]) for c in riga] == [("string", t, None) for t in attesa], (ods, riga, attesa)
    righe, attese = righe[inizio:], attese[inizio:]
    intestazione = attese[0]
    assert [c[2] for c in righe[0]] == intestazione, (ods, righe[0])
    valori = []
    for riga, attesa in zip(righe[1:], attese[1:]):
        assert len(attesa) == len(intestazione), attesa
        assert len(riga) <= len(intestazione), (ods, riga)  # nothing spilt past the last column
        riga = riga + [(None, None, "", None)] * (len(intestazione) - len(riga))
        per_colonna = {}
        for titolo, (tipo, valore, testo, formula), scritto in zip(intestazione, riga, attesa):
            assert formula is None, (ods, titolo, formula)
            if scritto == "":
                assert tipo is None, (ods, titolo, riga)
                per_colonna[titolo] = None
            elif titolo in TESTI:
                assert tipo == "string" and testo == scritto, (ods, titolo, testo, scritto)
                per_colonna[titolo] = testo
            else:
                numero = scritto.replace(",", ".") if lingua == "it" else scritto
                assert tipo == "float" and float(valore) == float(numero), (ods, titolo, valore, scritto)
                per_colonna[titolo] = float(valore)
        valori.append(per_colonna)
    return valori


def controlla_registro(giorni):
    """The figures of RegistroTest's run, counted by hand."""
    assert [g["Giorno"] for g in giorni] == [1, 2, 3, 4], giorni
    assert giorni[0]["Errore"] == ERRORE and giorni[0]["Ricavi"] == 0, giorni[0]  # it stopped before booking
    assert [g["Costo mantenimento"] for g in giorni[1:]] == [7.6251, 2.9726, 4.9383], giorni
    assert [g["Profitto del giorno"] for g in giorni[1:]] == [109.8749, 114.5274, -134.9383], giorni
    assert giorni[3]["Profitto cumulato"] == 89.464 and giorni[3]["In viaggio magazzino"] == 50, giorni[3]


def controlla_classe(corse, corsa):
    file = [c["File"] for c in corse]
    for nome in ("'=1+1.simcorsa", 'a;b,"c".simcorsa', "studente-<FF><FE>.simcorsa", "rotto.simcorsa"):
        assert nome in file, (nome, file)
    lette = [c for c in corse if c["Profitto"] is not None]
    assert len(lette) == 5 and corse[-1]["Stato"] == "non è un file di corsa", corse
    prova = next(c for c in corse if c["File"] == corsa)
    assert prova["Stato"] == "non ammessa: MenuGEN.Pos_M impostato al giorno 2", prova  # its script stages a stock
    assert prova["Profitto"] == 89.464 and prova["Giorni"] == 4, prova
    assert prova["Differenza"] == round(prova["Profitto"] - prova["Profitto del consigliere"], 4), prova
    assert prova["Differenza"] < 0, prova


assert shutil.which("soffice"), "soffice is missing: scripts/dipendenze installs libreoffice-calc-nogui"
with tempfile.TemporaryDirectory() as lavoro:
    classe = os.path.join(lavoro, "classe")
    os.mkdir(classe)
    corsa = os.path.join(classe, "prova.simcorsa")
    salva(CORSA, corsa)
    salva(ALTRA, os.path.join(classe, "altra.simcorsa"))
    for nome in (b"=1+1.simcorsa", b'a;b,"c".simcorsa', b"studente-\xff\xfe.simcorsa"):
        shutil.copy(corsa.encode(), os.path.join(classe.encode(), nome))
    with open(os.path.join(classe, "rotto.simcorsa"), "wb") as f:
        f.write(b"=HYPERLINK(\"x\")\xff;\"\r\n" * 3)

    # Named one by one, as a shell's *.simcorsa names them: the names as they are.
    nomi = sorted(os.listdir(classe.encode()))
    testi = {}
    for lingua in LOCALE:
        testi["classe-" + lingua] = esegui("--classe", "--formato", lingua, *nomi, cartella=classe).decode("utf-8")
        testi["registro-" + lingua] = esegui("--registro", "--formato", lingua, corsa).decode("utf-8")
    for nome, testo in testi.items():
        with open(os.path.join(lavoro, nome + ".csv"), "w", encoding="utf-8", newline="") as f:
            f.write(testo)

    for lingua in LOCALE:
        nomi_csv = [os.path.join(lavoro, f"{tabella}-{lingua}.csv") for tabella in ("classe", "registro")]
        ods_classe, ods_registro = converti(nomi_csv, lingua, lavoro)
        controlla_classe(confronta(ods_classe, testi["classe-" + lingua], lingua), "prova.simcorsa")
        controlla_registro(confronta(ods_registro, testi["registro-" + lingua], lingua))
print("ok")
