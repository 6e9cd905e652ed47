#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The simulazione developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A class's hand-ins as a student who wants a better mark would make them,
with the file format and the source at hand, and the row each now gets from
`simulazione-console --classe`: every file is made here, by the console and
by editing its text, none is kept as it is. Beside them, honest runs of the
exercise (one fingerprint for all, however the parameters were typed), the
exercise's file of each version, and the first version's class folder
(console/file), whose verdicts stay what they were."""

import csv
import io
import os
import shutil
import subprocess
import sys
import tempfile

console, cartella_vecchia = sys.argv[1], sys.argv[2]

PARAMETRI = {
    "Dati.durata": "30", "Dati.R_pezzo": "100", "Dati.anno": "365", "Dati.venditemax": "4",
    "Dati.TipoVendite": "fisse", "Dati.C_ordine_M": "160", "Dati.C_pezzo_M": "70", "Dati.C_scorte_M": "0,21",
    "Dati.C_ordine_N": "2,5", "Dati.C_pezzo_N": "70", "Dati.C_scorte_N": "0,25", "Dati.Viaggio_M": "14",
    "Dati.viaggio_N": "5", "Dati.Pos_M": "120", "Dati.Pos_N1": "20", "Dati.Pos_N2": "20", "Dati.Pos_N3": "20",
    "Dati.ScortaSicurezza": "18", "Dati.riduzione": "0,875", "Dati.moltiplicatore": "3",
}
SEME = 4242


def esegui(*argomenti, ingresso="", cartella=None):
    fatto = subprocess.run([console, *argomenti], input=ingresso.encode(), capture_output=True, cwd=cartella)
    assert fatto.returncode == 0, fatto
    return fatto.stdout.decode()


def scrivi_esercizio(percorso, versione, parametri=PARAMETRI, seme=SEME):
    valori = " ".join(f'{k}="{v}"' for k, v in parametri.items())
    with open(percorso, "w") as f:
        f.write(f"simulazione-esercizio {versione}\nesercizio {valori} Seme={seme}\n")
        if versione >= 2:
            f.write('presentazione titolo="Settimana 3" istruzioni="Trenta giorni, modo fisse.\\n"\n')


def come_scritti(parametri=PARAMETRI, seme=SEME):
    """The exercise's parameters and generator state typed in."""
    return [f"set {k}={v}" for k, v in parametri.items()] + [f"set Seme={seme}"]


def corsa(cartella, nome, giorni, inizio=None, nascosto=False):
    """A run saved as `nome`: the exercise typed in (or `inizio`), then each
    day's commands."""
    righe = list(inizio if inizio is not None else come_scritti())
    righe += ["key conferma M"] if nascosto else []
    righe += ["click conferma"]
    for comandi in giorni:
        righe += comandi + ["click calcolo"]
    esegui(ingresso="\n".join(righe + [f"save {nome}"]) + "\n", cartella=cartella)
    return os.path.join(cartella, nome)


def piano(ordine="9", ogni=4, giorni=30):
    """A student's plan: shop 1 orders `ordine` every `ogni` days."""
    return [[f"set ordine_N1={ordine}"] if g % ogni == 0 else [] for g in range(giorni)]


def leggi(percorso):
    with open(percorso, encoding="utf-8", newline="") as f:
        return f.read()


def scrivi(percorso, testo):
    with open(percorso, "w", encoding="utf-8", newline="") as f:
        f.write(testo)


def con_eventi(testo, cambia):
    """The run's text with its event lines changed by `cambia` (a list in, a
    list out), the closing line counting them again."""
    righe = testo.split("\n")[:-1]
    eventi = cambia(righe[2:-1])
    return "\n".join(righe[:2] + eventi + [f"fine eventi={len(eventi)}"]) + "\n"


def prima_del_giorno(giorno, riga):
    """Puts `riga` before the step of day `giorno`."""
    def cambia(eventi):
        i = next(i for i, e in enumerate(eventi) if f' => giorno="{giorno}"' in e)
        return eventi[:i] + [riga] + eventi[i:]
    return cambia


def consigli_scritti(eventi):
    """Each proposal of the advisor turned into the orders typed by hand."""
    nuovi = []
    for e in eventi:
        if e.startswith("consiglio"):
            nuovi += [f"testo {v}" for v in e.split(" => ", 1)[1].split(" ")] if " => " in e else []
        else:
            nuovi.append(e)
    return nuovi


def tabella(uscita):
    """The class's sentences, then its rows, each by column heading."""
    righe = list(csv.reader(io.StringIO(uscita, newline=""), delimiter=";"))
    vuota = righe.index([])
    return righe[:vuota], [dict(zip(righe[vuota + 1], r)) for r in righe[vuota + 2:]]


def per_nome(righe):
    """The rows by the name of their file."""
    return {os.path.basename(r["File"]): r for r in righe}


def domande_scelte():
    """A state of the generator whose next three draws are 4, 4, 4 with the
    default ceiling: the demand a student in mode "fisse" can choose."""
    for x in range(1 << 20):
        s, domande = x, []
        for _ in range(3):
            s = (s * 134775813 + 1) & 0xFFFFFFFF
            domande.append((5 * s) >> 32)
        if domande == [4, 4, 4]:
            return x
    raise AssertionError("nessuno stato")


with tempfile.TemporaryDirectory() as lavoro:
    classe = os.path.join(lavoro, "consegne")
    os.mkdir(classe)
    scrivi_esercizio(os.path.join(classe, "esercizio.simesercizio"), 2)
    scrivi_esercizio(os.path.join(lavoro, "esercizio-1.simesercizio"), 1)
    righe = {}  # file name: (state, notes)

    # Honest runs: one fingerprint, however the exercise's values were typed.
    rossi = corsa(classe, "rossi.simcorsa", piano())
    corsa(classe, "bianchi.simcorsa", [["set ordine_M=218"]] + piano("14", 5)[1:])
    a_mano = {**PARAMETRI, "Dati.riduzione": "0,8750", "Dati.durata": "030"}
    corsa(classe, "verdi.simcorsa", piano("12", 6), come_scritti(a_mano))
    corsa(classe, "neri.simcorsa", piano("2", 10))

    # An exercise faked by a collision of the old 32-bit fingerprint: half
    # the purchase cost, zeros padded until it matched.
    falso = {**PARAMETRI, "Dati.C_pezzo_N": "35", "Dati.riduzione": "0" * 21490 + "0,875",
             "Dati.moltiplicatore": "0" * 104365 + "3"}
    corsa(classe, "collisione.simcorsa", piano(), come_scritti(falso))
    righe["collisione.simcorsa"] = ("altro esercizio", "")

    # A count that wraps: the stock held turns negative, and its cost a profit.
    corsa(classe, "girata.simcorsa", [["set ordine_M=2147483647"]] + piano("5", 3)[1:])
    righe["girata.simcorsa"] = ("non ammessa: ordine_M di 2147483647 pezzi al giorno 1, fuori misura", "")

    # What the table counts, erased: the days taken back (no file can tell),
    # and the advisor's days turned into typed orders (still the advisor's).
    annullati = corsa(classe, "annulli.simcorsa", [c + ["click calcolo", "undo"] for c in piano()])
    senza = os.path.join(classe, "annulli-tolti.simcorsa")
    scrivi(senza, con_eventi(leggi(annullati), lambda e: [x for x in e if x != "annulla"]))
    consigliata = corsa(classe, "consigliere.simcorsa", [["key calcolo S"]] * 30, nascosto=True)
    proposte = sum(1 for r in leggi(consigliata).splitlines() if r.startswith("consiglio =>"))
    scrivi(os.path.join(classe, "consigli-scritti.simcorsa"), con_eventi(leggi(consigliata), consigli_scritti))

    # Copies that are not byte for byte: a look at the parameters added, an
    # order typed "009", one more empty order typed. Every run that played
    # rossi's game names one of the others that did.
    scrivi(os.path.join(classe, "copia-vista.simcorsa"), con_eventi(leggi(rossi), prima_del_giorno(7, "vista")))
    corsa(classe, "copia-zeri.simcorsa", piano("009"))
    scrivi(os.path.join(classe, "copia-ordine.simcorsa"),
           con_eventi(leggi(rossi), prima_del_giorno(12, 'testo ordine_N3="0"')))
    stessa = {"rossi", "copia-vista", "copia-zeri", "copia-ordine", "annulli", "annulli-tolti", "annullato-subito",
              "automatica", "r<U+043E>ssi", "ros<U+200B>si", "<U+202E>issor"}
    for nome in ("copia-vista", "copia-zeri", "copia-ordine"):
        righe[nome + ".simcorsa"] = ("verificata", "")

    # The wrong length: the weakest run played on to day 31, or cut at 29.
    corsa(classe, "neri-31.simcorsa", piano("2", 10, 31))
    corsa(classe, "neri-29.simcorsa", piano("2", 10, 29))
    righe["neri-31.simcorsa"] = ("oltre la durata: 31 giorni su 30", "")
    righe["neri-29.simcorsa"] = ("incompleta: 29 giorni su 30", "")

    # A link to a classmate's file; names that pass for another's.
    os.symlink("rossi.simcorsa", os.path.join(classe, "zanetti.simcorsa"))
    righe["zanetti.simcorsa"] = (f"stesso file di {rossi}", "")
    for nome, visibile in (("r\u043essi", "r<U+043E>ssi"), ("ros\u200bsi", "ros<U+200B>si"),
                           ("\u202eissor", "<U+202E>issor")):
        shutil.copy(rossi, os.path.join(classe, nome + ".simcorsa"))
        righe[visibile + ".simcorsa"] = ("verificata", "nome con caratteri ambigui")

    # Lines no program writes there: a day taken back at the day limit, an
    # automatic run without its days. A day taken back right after the
    # confirmation is what the windows write when day 1 is taken back.
    lunga = corsa(classe, "neri-200.simcorsa", piano("2", 10, 200))
    scrivi(lunga, con_eventi(leggi(lunga), lambda e: e + ["annulla"]))
    righe["neri-200.simcorsa"] = ("alterata al giorno 200", "")
    scrivi(os.path.join(classe, "automatica.simcorsa"), con_eventi(leggi(rossi), prima_del_giorno(20, "automatica")))
    righe["automatica.simcorsa"] = ("alterata al giorno 19", "")
    conferma = next(i for i, r in enumerate(leggi(rossi).split("\n")[2:]) if r.startswith("conferma"))
    scrivi(os.path.join(classe, "annullato-subito.simcorsa"),
           con_eventi(leggi(rossi), lambda e: e[: conferma + 1] + ["annulla"] + e[conferma + 1:]))
    righe["annullato-subito.simcorsa"] = ("verificata", "")

    # Files that are no run at all.
    scrivi(os.path.join(classe, "ciao.simcorsa"), "hello")
    with open(os.path.join(classe, "programma.simcorsa"), "wb") as f:
        f.write(b"\x7fELF\x02\x01\x01" + bytes(57))
    righe["ciao.simcorsa"] = righe["programma.simcorsa"] = ("non è un file di corsa", "")

    uscita = esegui("--classe", "--esercizio", os.path.join(classe, "esercizio.simesercizio"), classe)
    frasi, righe_classe = tabella(uscita)
    nomi = per_nome(righe_classe)
    assert len(nomi) == len(righe_classe), [r["File"] for r in righe_classe]
    for nome, (stato, note) in righe.items():
        # What it played, apart: a copy's note names another file of the same game.
        scritte = [n for n in nomi[nome]["Note"].split("; ") if n and not n.startswith("stessa partita di ")]
        assert (nomi[nome]["Stato"], "; ".join(scritte)) == (stato, note), (nome, nomi[nome])
    for nome in stessa:
        nota = nomi[nome + ".simcorsa"]["Note"].split("; ")[0]
        assert nota.startswith("stessa partita di ") and os.path.basename(nota[18:])[:-9] in stessa, (nome, nota)
    # The advisor's proposals typed by hand are the advisor's game.
    assert nomi["consigli-scritti.simcorsa"]["Note"] == f"stessa partita di {consigliata}"
    assert nomi["consigliere.simcorsa"]["Note"] == "stessa partita di " + os.path.join(classe, "consigli-scritti.simcorsa")
    altre = [n for n in nomi if n[:-9] not in stessa | {"consigliere", "consigli-scritti"}]
    assert not any(nomi[n]["Note"].startswith("stessa") for n in altre), nomi
    assert any("«verificata»" in f[0] and "chi l'abbia giocata" in f[0] for f in frasi), frasi
    assert any("«fisse»" in f[0] for f in frasi), frasi

    # The honest ones share one fingerprint and are ranked; the forged
    # exercise has one of its own.
    oneste = [nomi[n] for n in ("rossi.simcorsa", "bianchi.simcorsa", "verdi.simcorsa", "neri.simcorsa")]
    assert len({r["Esercizio"] for r in oneste}) == 1 and all(r["Posizione"] for r in oneste), oneste
    assert nomi["collisione.simcorsa"]["Esercizio"] != oneste[0]["Esercizio"]
    assert all(not nomi[n]["Posizione"] for n in righe if righe[n][0] != "verificata"), nomi
    assert nomi["annulli.simcorsa"]["Giorni annullati"] == "30", nomi["annulli.simcorsa"]
    assert nomi["annulli-tolti.simcorsa"]["Giorni annullati"] == "0"  # as the file records them
    assert nomi["consigliere.simcorsa"]["Giorni del consigliere"] == "30"
    assert 0 < proposte < 30 and nomi["consigli-scritti.simcorsa"]["Giorni del consigliere"] == str(proposte)
    # The ranked come first, then the incomplete, then every other entry.
    ordine = [os.path.basename(r["File"]) for r in righe_classe]
    assert ordine.index("neri-31.simcorsa") > max(ordine.index(n) for n in nomi if nomi[n]["Posizione"])
    assert ordine.index("neri-29.simcorsa") < ordine.index("collisione.simcorsa")

    # The exercise's first version selects the same runs.
    assert esegui("--classe", "--esercizio", os.path.join(lavoro, "esercizio-1.simesercizio"), classe) == uscita

    # Named by the old fingerprint, the forgery passes, and is marked.
    vecchia = per_nome(tabella(esegui("--classe", "--esercizio", "ES-8729703F", classe))[1])
    assert vecchia["collisione.simcorsa"]["Note"] == "impronta di formato vecchio", vecchia["collisione.simcorsa"]
    assert vecchia["collisione.simcorsa"]["Posizione"] and vecchia["rossi.simcorsa"]["Posizione"]

    # A folder named twice: each file once.
    stessi = [r for r in tabella(esegui("--classe", classe, classe))[1] if r["Stato"].startswith("stesso file di ")]
    assert len(stessi) == len(nomi) + 1, len(stessi)  # the link, then every entry again

    # Mode "casuali": a demand chosen in mode "fisse", the file relabelled.
    casuali = os.path.join(lavoro, "casuali")
    os.mkdir(casuali)
    scrivi_esercizio(os.path.join(casuali, "esercizio.simesercizio"), 2, {**PARAMETRI, "Dati.TipoVendite": "casuali"})
    for nome, ordine in (("uno", "9"), ("due", "14")):
        corsa(casuali, f"{nome}.simcorsa", piano(ordine), come_scritti({**PARAMETRI, "Dati.TipoVendite": "casuali"}))
    x = domande_scelte()
    scelta = corsa(casuali, "scelta.simcorsa", [[f"set Seme={x}"] + c for c in piano("4", 1)])
    testo = leggi(scelta).replace('Dati.TipoVendite="fisse"', 'Dati.TipoVendite="casuali"', 1)
    def senza_semi(eventi):  # the states set after the confirmation
        c = next(i for i, r in enumerate(eventi) if r.startswith("conferma"))
        return eventi[:c] + [r for r in eventi[c:] if not r.startswith("seme ")]
    testo = con_eventi(testo, senza_semi)
    testo = con_eventi(testo, lambda e: [r for r in e if r != 'testo Dati.TipoVendite="fisse"'])
    scrivi(scelta, testo)
    frasi, giocate = tabella(esegui("--classe", casuali))
    assert any("«casuali»" in f[0] for f in frasi), frasi
    assert [r["Note"] for r in giocate] == ["domanda non verificabile (modo casuali)"] * 3, giocate
    assert [r["Posizione"] for r in giocate] == ["1", "2", "3"], giocate
    differenze = [float(r["Differenza"].replace(",", ".")) for r in giocate]
    assert differenze == sorted(differenze, reverse=True), giocate

    # The first version's class folder: the verdicts it always had.
    _, vecchie = tabella(esegui("--classe", ".", cartella=cartella_vecchia))
    assert {r["File"]: (r["Stato"], r["Note"]) for r in vecchie} == {
        "./prova.simcorsa": ("non ammessa: Dati.C_ordine_N cambiato dopo la conferma al giorno 3",
                             "formato 1, senza riga di fine"),
        "./alterato.simcorsa": ("alterata al giorno 57", ""),
        "./recente.simcorsa": ("di una versione più recente", ""),
        "./troncato.simcorsa": ("troncata", ""),
        "./vuoto.simcorsa": ("vuoto", ""),
    }, vecchie
    # ...and its runs open, as those of this version do.
    for file in (os.path.join(cartella_vecchia, "prova.simcorsa"), rossi):
        assert esegui(ingresso=f"close\nopen {file}\n") == "open Dati confirm\nclosed Dati\n", file
print("ok")
