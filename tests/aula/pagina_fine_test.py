#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The simulazione developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The students' page at the day's end and at the lesson's, in real browsers
against simulazione-aula on loopback: the timer counted down by the box and
a day played with 0 said so; three teams ranked provisionally, then finally
with a tie, and every figure of their end screens and of the shops' totals
against the team's run file; a phone at days 10 and 200 held both ways.

Usage: pagina_fine_test.py SIMULAZIONE_AULA SIMULAZIONE_CONSOLE EXERCISE_FILE"""

import csv
import os
import re

from pagina_comune import CAMPI, importo, in_euro, registro, CasoPagina, esegui


class ProvaFine(CasoPagina):
    def test_il_tempo_si_vede_e_lo_zero_si_dice(self):
        host = self.avvia("--timer", "4")  # the advisor plays shops 2 and 3
        a, b = self.studente(360, 740), self.studente(1280, 800)
        a.entra(host.codice, "Anna")
        b.entra(host.codice, "Bruno")
        b.attendi(lambda s: len(s.d.find_elements("css selector", "#membri li:not(.libero)")) == 2)
        host.comando("inizia")
        conto = r"Ancora ([1-4]) s: invia ora, o il giorno 1 si gioca con 0\."
        for s in (a, b):  # counted down where the order box is, and said urgent
            primo = int(s.attendi(lambda s: re.fullmatch(conto, s.testo("#conto") or ""))[1])
            s.attendi(lambda s: (m := re.fullmatch(conto, s.testo("#conto") or "")) and int(m[1]) < primo)
            self.assertIn("urgente", s.trova("#conto").get_attribute("class").split())
            self.assertTrue(s.in_vista("#conto"))
        a.trova("#o-ordine_M").send_keys("6")  # typed, never sent
        for s in (a, b):
            s.attendi_testo("#avviso", "Tempo scaduto: il giorno 1 è stato giocato con 0 per il Magazzino e il Negozio 1.")
            s.d.execute_script("window.scrollTo(0, document.body.scrollHeight)")
            self.assertTrue(s.in_vista("#avviso"))
        a.attendi_testo("#s-ordine_M", "Il giorno 1 si è giocato senza questo ordine, che non era stato inviato. "
                                       "Se premi Invia, vale per il giorno 2.")
        self.assertEqual(a.testo(".ordine .giocato"), "Giorno 1: giocato «0»")
        a.d.execute_script("window.scrollTo(0, 0)")
        a.trova('form[data-campo="ordine_M"] button').click()
        a.attendi_testo("#s-ordine_M", "Inviato per il giorno 2: «6»")

    def test_posizioni_provvisorie_poi_finali_e_le_cifre_della_corsa(self):
        host = self.avvia("--squadra", "1", durata=2)
        s = [self.studente(*d) for d in [(360, 740), (1280, 800), (360, 740)]]
        for x, nome in zip(s, ["Anna", "Bruno", "Carla"]):  # a team each, numbered as they join
            x.entra(host.codice, nome)
            x.visibile("#sala")
        host.comando("inizia")
        # Anna orders nothing and pays no ordering cost; Bruno and Carla play the same orders, tied behind her.
        ordini = [["0"] * 4, ["0", "5", "0", "0"], ["0", "5", "0", "0"]]
        provvisoria = r"La tua squadra è [1-3]ª su 3 squadre\. Classifica provvisoria: "

        def gioca(i):
            for giorno in (1, 2):
                for campo, testo in zip(CAMPI, ordini[i]):
                    s[i].ordina(campo, testo)
                if giorno == 1:
                    s[i].attendi_testo("#giorno", "Giorno 1 di 2")
            s[i].visibile("#posizione")

        def dice(x, resto):
            x.attendi(lambda x: re.fullmatch(provvisoria + resto, x.testo("#posizione") or ""),
                      lambda: x.testo("#posizione"))

        gioca(0)
        dice(s[0], "2 squadre giocano ancora\\.")
        s[0].d.refresh()  # the end kept, and its link again: the rank goes on changing
        dice(s[0], "2 squadre giocano ancora\\.")
        gioca(1)
        for x in s[:2]:
            dice(x, "1 squadra gioca ancora\\.")
        gioca(2)
        for x in s:
            dice(x, "la classifica si chiude quando il docente termina la lezione\\.")
        self.assertEqual(host.fine(), 0)
        for x, posto in zip(s, [1, 2, 2]):
            x.attendi_testo("#posizione", f"La tua squadra è {posto}ª su 3 squadre.")
        with open(os.path.join(self.cartella, "risultati.csv"), encoding="utf-8") as f:
            righe = f.read().splitlines()  # the table, after the notes that may come first
        tabella = csv.DictReader(righe[next(i for i, r in enumerate(righe) if r.startswith("File;")):], delimiter=";")
        posti = {os.path.basename(r["File"]): r["Posizione"] for r in tabella}
        self.assertEqual(posti, {"squadra-001.simcorsa": "1", "squadra-002.simcorsa": "2", "squadra-003.simcorsa": "2"})

        for i, x in enumerate(s):  # every figure of the end, from the team's run file
            with self.subTest(squadra=i + 1):
                giorni = registro(os.path.join(self.cartella, f"squadra-00{i + 1}.simcorsa"))
                totale = lambda colonna: sum(importo(g[colonna]) for g in giorni)  # noqa: E731
                cifre = [totale(c) for c in ("Ricavi", "Costo acquisto", "Costo ordini", "Costo mantenimento")]
                attese = ["2 di 2", in_euro(importo(giorni[-1]["Profitto cumulato"]))] + [in_euro(c) for c in cifre]
                self.assertEqual([dd.text for dd in x.d.find_elements("css selector", "#cifre dd")], attese)
                self.assertTrue(x.testo("#riassunto").startswith(f"I negozi hanno incassato {in_euro(cifre[0])};"))

    # A state as wide as they come, drawn by the page's own modules on the game's screen: the longest names
    # and notice, the run's last day, figures of eleven digits and more, the lesson paused.
    DISEGNA = """
        const [giorno, vista, fatto] = arguments;
        Promise.all(['/tabellone.js', '/barra.js', '/ordini.js'].map((m) => import(m))).then(
          ([{ Tabellone }, { Barra }, { Ordini }]) => {
            const ruoli = ['M', 'N1', 'N2', 'N3'], campi = ruoli.map((r) => `ordine_${r}`);
            const grande = giorno > 100;
            const quantities = { giorno: String(giorno), Profitto: grande ? '-1234567,89' : '-1234,5' };
            for (const n of ['Ven_F', 'MenuGEN.Pos_M', 'MenuGEN.Pos_N1', 'MenuGEN.Pos_N2', 'MenuGEN.Pos_N3', 'inv_M',
                             'inv_N1', 'inv_N2', 'inv_N3', 'gg_M', 'gg_N1', 'gg_N2', 'gg_N3', 'MenuGEN.Viaggio_M',
                             'MenuGEN.viaggio_N', 'Qm_M', 'Qm_N', 'Ven_N1', 'Ven_N2', 'Ven_N3', 'Ven_TN', 'Pos_TN'])
              quantities[n] = grande ? '-2147483648' : '120';
            for (const p of ['Ric', 'Acq', 'Ord', 'Mant'])
              for (const s of ['N1', 'N2', 'N3', 'M', 'TN']) quantities[`${p}_${s}`] = grande ? '-12345678901,2345' : '1317,5';
            const nome = 'Massimiliano Bartolomeo Giangiacomo Ross';
            const members = [{ name: nome, roles: ruoli, present: false }];
            const last_orders = Object.fromEntries(campi.map((c) => [c, grande ? '2147483647' : '40']));
            const stato = { day: giorno, quantities, last_orders, sent: {}, waiting: campi, paused: true, deadline: 90,
              members, notice: `${nome} è assente: gioca il consigliere. Tempo scaduto: il giorno ${giorno} è stato ` +
                'giocato con 0 per il Magazzino, il Negozio 1, il Negozio 2 e il Negozio 3.' };
            document.getElementById('campo-gioco').classList.add('largo');
            const t = new Tabellone(document.getElementById('tabellone'));
            t.costruisci(ruoli, vista);
            t.aggiorna(stato);
            const b = new Barra();
            b.inizia({ team: grande ? 120 : 12, roles: ruoli, duration: 200, timer: 90 });
            b.aggiorna(stato);
            const o = new Ordini(document.getElementById('ordini'), document.getElementById('conto'),
              { manda: () => false, muta() {} }, { coda: [], cambia() {} });
            o.costruisci(campi);
            o.aggiorna(stato);
            requestAnimationFrame(() => requestAnimationFrame(() => fatto()));
          });"""

    def test_un_telefono_dal_giorno_10_al_200(self):
        host = self.avvia("--squadra", "1", "--timer", "300")
        s = [self.studente(360, 740), self.studente(740, 360)]
        for x, nome in zip(s, ["Eva", "Ugo"]):
            x.entra(host.codice, nome)
            x.visibile("#sala")
        host.comando("inizia")
        for x in s:
            x.visibile("#giorno")
            for giorno in (10, 200):
                for vista in ("own", "all"):
                    with self.subTest(schermo=x.riquadro("body")["largo"], giorno=giorno, vista=vista):
                        x.d.execute_async_script(self.DISEGNA, giorno, vista)
                        self.assertEqual(x.oltre_il_bordo(), 0)
                        x.d.execute_script("window.scrollTo(0, 0)")
                        for selettore in ["#squadra", "#giorno", "#tempo", "#o-ordine_M",
                                          'form[data-campo="ordine_M"] button']:
                            self.assertTrue(x.in_vista(selettore), (selettore, x.riquadro(selettore)))
                        barra = x.riquadro("#barra")  # its share of the screen's height
                        self.assertLessEqual((barra["bottom"] - barra["top"]) / barra["alto"], 0.15 if giorno > 100 else 0.1)
                        x.d.execute_script("window.scrollTo(0, document.body.scrollHeight)")
                        for selettore in ["#barra", "#pausa", "#avviso"]:  # still in view at the bottom
                            self.assertTrue(x.in_vista(selettore), (selettore, x.riquadro(selettore)))
                        if vista == "all":  # the shops' table scrolls inside its box, and says so on a phone
                            scorre = x.riquadro(".scorre")
                            self.assertLessEqual(scorre["right"], scorre["largo"])
                            if scorre["largo"] < 600:
                                self.assertEqual(x.testo(".scorri"), "scorri la tabella →")


if __name__ == "__main__":
    esegui()
