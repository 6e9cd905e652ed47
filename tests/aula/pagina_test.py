#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The simulazione developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The students' page in real browsers (headless chromium through Selenium)
against simulazione-aula on loopback: a team of four joins and plays five
days, one player reloading in the middle of a day and one having a text
refused; the join form's refusals, a name already used among them; names
cleaned as the host cleans them, and teammates' names shown as text, the
absent ones said so; another tab as the same student, and leaving; the
whole chain's view, two orders at once each answered in its own box, a link
lost and an order typed meanwhile, sent when the host is back; the network
lost while the timer plays the day, and the order kept shown as not sent; a
host that stops answering, and the link dropped and opened again.

Usage: pagina_test.py SIMULAZIONE_AULA EXERCISE_FILE"""

import json
import os
import shutil
import signal
import sys
import tempfile
import unittest

from ospite import Host
from studente import Studente

AULA, ESERCIZIO = sys.argv[1:3]
CAMPI = ["ordine_M", "ordine_N1", "ordine_N2", "ordine_N3"]
NOMI = ["Anna", "Bruno", "Carla", "Dario"]
TABELLA_DEI_NOMI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "file", "nomi.json")


class ProvaPagina(unittest.TestCase):
    def setUp(self):
        self.cartella = tempfile.mkdtemp()
        self.host = None
        self.studenti = []

    def tearDown(self):
        errori = [e for s in self.studenti for e in s.errori()]
        for s in self.studenti:
            s.chiudi()
        if self.host and self.host.p.poll() is None:
            self.host.uccidi()
        shutil.rmtree(self.cartella)
        self.assertEqual(errori, [])  # no script error, nothing the page's policy blocked

    def avvia(self, *opzioni, porta=0):
        self.host = Host(AULA, ESERCIZIO, self.cartella, *opzioni, porta=porta)
        return self.host

    def studente(self, larghezza=360, altezza=740):
        s = Studente(self.host.indirizzo, larghezza, altezza)
        self.studenti.append(s)
        return s

    def test_una_squadra_di_quattro_gioca_cinque_giorni(self):
        host = self.avvia()
        g = [self.studente(*dimensioni) for dimensioni in [(360, 740), (1280, 800)] * 2]
        g[0].entra(f" {host.codice[:3].lower()} {host.codice[3:]} ", NOMI[0])  # case and blanks do not matter
        for s, nome in zip(g[1:], NOMI[1:]):
            s.entra(host.codice, nome)
        # all four in before the start (a free place is an item of the list too)
        g[0].attendi(lambda s: len(s.d.find_elements("css selector", "#membri li:not(.libero)")) == 4)
        self.assertEqual(g[0].testo("#sala-squadra"), "Sei nella squadra 1. Giochi: Magazzino.")
        self.assertEqual(g[0].testo("#membri li.tuo"), "Anna\nMagazzino\ntu")
        g[3].attendi_testo("#membri li:last-child", "Dario\nNegozio 3\ntu")

        host.comando("inizia")
        for s in g:
            s.attendi_testo("#giorno", "Giorno 0 di 30")
        self.assertEqual(g[0].testo('[data-q="MenuGEN.Pos_M"]'), "120")
        self.assertEqual(g[1].testo('[data-q="MenuGEN.Pos_N1"]'), "20")
        self.assertEqual(g[0].d.find_elements("css selector", '[data-q="MenuGEN.Pos_N1"]'), [])
        self.assertEqual(g[0].testo("#attesa"), "Si aspetta: Anna (Magazzino), Bruno (Negozio 1), "
                                                "Carla (Negozio 2) e Dario (Negozio 3)")

        ordini = {giorno: [str(10 * giorno), str(giorno), "2", "3"] for giorno in range(1, 6)}
        for giorno, testi in ordini.items():
            if giorno == 2:
                g[0].ordina("ordine_M", "1,5")
                g[0].attendi_testo("#r-ordine_M", "Rifiutato: «1,5»: scrivi un numero intero di pezzi, senza virgola.")
                self.assertEqual(g[0].testo("#s-ordine_M"), "Da inviare")
            for s, campo, testo in zip(g[:2], CAMPI, testi):
                s.ordina(campo, testo, con_invio=giorno % 2 == 1)
                s.attendi_testo(f"#s-{campo}", f"Inviato: «{testo}»")
            self.assertIsNone(g[0].testo("#r-ordine_M"))
            g[3].attendi_testo("#attesa", "Si aspetta: Carla (Negozio 2) e Dario (Negozio 3)")
            if giorno == 3:  # a reload in the middle of the day: the same place, the order sent
                g[1].d.refresh()
                g[1].attendi_testo("#s-ordine_N1", "Inviato: «3»")
                self.assertEqual(g[1].trova("#o-ordine_N1").get_attribute("value"), "3")
                self.assertEqual(g[1].testo("#giorno"), "Giorno 2 di 30")
            for s, campo, testo in zip(g[2:], CAMPI[2:], testi[2:]):
                s.ordina(campo, testo)
            for s in g:
                s.attendi_testo("#giorno", f"Giorno {giorno} di 30")
            g[0].attendi_testo(".ordine .giocato", f"Giorno {giorno}: giocato «{testi[0]}»")
            self.assertEqual(g[0].testo("#s-ordine_M"), "Da inviare")
        self.assertIn("Giorno 5 di 30.", g[2].trova("#annuncio").get_attribute("textContent"))
        profitto = host.stato()[1].split(";")[3].strip().strip('"')
        self.assertEqual(g[3].testo("#profitto-valore"), profitto)

        self.assertEqual(host.fine(), 0)
        for s in g:
            s.attendi_testo("#posizione", "La tua squadra è 1ª su 1 squadra.")
        self.assertEqual(g[0].testo("#cifre dd:nth-of-type(1)"), "5 di 30")
        self.assertEqual(g[0].trova("#cifre [data-q=Profitto]").text, profitto)
        punti = g[0].trova("#grafici polyline.ordine").get_attribute("points").split()
        self.assertEqual(len(punti), 5)
        # The chart's numbers: the warehouse's demand is the shops' orders; the shop reloaded on day 3
        # kept the days before in its tab.
        self.assertEqual(self.numeri_del_grafico(g[0]), [(t[0], str(int(t[1]) + 2 + 3)) for t in ordini.values()])
        self.assertEqual([o for o, _ in self.numeri_del_grafico(g[1])], [t[1] for t in ordini.values()])

    @staticmethod
    def numeri_del_grafico(s):
        """The (order, demand) pairs of the end chart's table, day by day."""
        righe = s.d.find_elements("css selector", "#grafici .numeri tbody tr")
        return [tuple(c.get_attribute("textContent") for c in r.find_elements("css selector", "td")) for r in righe]

    def test_l_ingresso_rifiutato_dice_perche(self):
        host = self.avvia()
        s = self.studente()
        casi = [
            ("ZZZZZZ", "Eva", "Codice sbagliato."),
            ("abc", "Eva", "Il codice ha 6 caratteri: copialo dallo schermo del docente."),
            (host.codice, "  ", "Scrivi il tuo nome."),
            (host.codice, "x" * 41, "Il nome può avere al massimo 40 caratteri."),
        ]
        for codice, nome, motivo in casi:
            with self.subTest(codice=codice, nome=nome):
                s.entra(codice, nome)
                s.attendi_testo("#ingresso-errore", motivo)
        s.entra(host.codice, "Eva")
        s.visibile("#sala")
        s.d.execute_script("localStorage.clear()")  # from here on, another student's browser
        s.d.refresh()
        s.entra(host.codice, " eva ")
        s.attendi_testo("#ingresso-errore", "Nome già usato in questa lezione: scegline un altro.")
        self.assertEqual(s.trova("#nome").get_attribute("aria-invalid"), "true")
        host.uccidi()  # no lesson at the address any more
        s.entra(host.codice, "Eva")
        s.attendi_testo("#ingresso-errore", "Non riesco a raggiungere la lezione: controlla l'indirizzo, "
                                            "o aspetta che il docente la avvii.")

    def test_i_nomi_come_li_tiene_l_host(self):
        self.avvia()
        s = self.studente()
        with open(TABELLA_DEI_NOMI, encoding="utf-8") as f:
            righe = json.load(f)
        esiti = s.d.execute_async_script("""
            const [righe, fatto] = arguments;
            import('/nome.js').then(({ nomeDelGiocatore }) => fatto(righe.map((r) => nomeDelGiocatore(r.scritto))));
            """, righe)
        for riga, esito in zip(righe, esiti):
            with self.subTest(scritto=riga["scritto"]):
                self.assertEqual(esito, {k: v for k, v in riga.items() if k != "scritto"})
        # Teammates as the waiting room and the bar name them: as text, each name isolated, the absent said so.
        scritti = s.d.execute_async_script("""
            const fatto = arguments[0];
            Promise.all([import('/sala.js'), import('/barra.js')]).then(([{ mostraSala }, { Barra }]) => {
              const members = [{ name: '<b>Anna</b>', roles: ['M'], present: true },
                               { name: 'דנה', roles: ['N1'], present: false }];
              mostraSala({ team: 1, roles: ['M'] }, { members });
              const barra = new Barra();
              barra.inizia({ team: 1, roles: ['M'], duration: 30, timer: 0 });
              barra.aggiorna({ day: 0, quantities: {}, waiting: ['ordine_M', 'ordine_N1'], members,
                               paused: false, notice: '', deadline: null });
              const nomi = (id) => [...document.querySelectorAll(`#${id} bdi`)].map((b) => b.textContent);
              fatto({ sala: [...document.querySelectorAll('#membri .chi')].map((e) => e.textContent),
                      attesa: document.getElementById('attesa').textContent,
                      isolati: [nomi('membri'), nomi('attesa')], html: document.querySelectorAll('b').length });
            });""")
        self.assertEqual(scritti, {
            "sala": ["<b>Anna</b>", "דנה (assente)", "Posti liberi"],
            "attesa": "Si aspetta: <b>Anna</b> (Magazzino) e דנה (Negozio 1, assente)",
            "isolati": [["<b>Anna</b>", "דנה"]] * 2, "html": 0})

    def test_un_altra_scheda_e_lo_stesso_studente(self):
        host = self.avvia()
        s = self.studente()
        posto = "Sei nella squadra 1. Giochi: Magazzino."  # a new player would be the first shop
        s.entra(host.codice, "Eva")
        s.attendi_testo("#sala-squadra", posto)
        prima = s.d.current_window_handle
        s.d.switch_to.new_window("tab")
        s.d.get(host.indirizzo)
        s.attendi_testo("#sala-squadra", posto)
        seconda = s.d.current_window_handle
        s.d.switch_to.window(prima)
        s.attendi_testo("#chiuso-motivo", "Ripreso da un'altra pagina.")
        self.assertIsNone(s.testo("#connessione"))  # not trying again
        s.trova("#rientra").click()  # the place back here, and the other tab is the one closed
        s.attendi_testo("#sala-squadra", posto)
        s.d.switch_to.window(seconda)
        s.attendi_testo("#chiuso-motivo", "Ripreso da un'altra pagina.")
        s.d.switch_to.window(prima)

        s.trova("#esci").click()  # it only asks
        s.visibile("#conferma-uscita")
        self.assertEqual(s.d.switch_to.active_element, s.trova("#esci-no"))
        s.trova("#esci-si").click()
        s.attendi_testo("#chiuso-motivo", "Hai lasciato la lezione.")
        self.assertIsNone(s.testo("#rientra"))
        s.d.refresh()  # the token is forgotten: the join form, not a rejoin refused
        s.visibile("#ingresso")
        self.assertIsNone(s.testo("#ingresso-errore"))

    def test_la_catena_intera_e_un_ordine_scritto_senza_linea(self):
        host = self.avvia("--squadra", "1", "--vista", "all")
        s = self.studente(1280, 800)
        s.entra(host.codice, "Eva")
        s.visibile("#sala")
        host.comando("inizia")
        s.attendi_testo("#giorno", "Giorno 0 di 30")
        for nome, testo in [("MenuGEN.Pos_M", "120"), ("MenuGEN.Pos_N3", "20"), ("MenuGEN.Viaggio_M", "14"),
                            ("MenuGEN.viaggio_N", "5")]:
            with self.subTest(campo=nome):
                self.assertEqual(s.testo(f'[data-q="{nome}"]'), testo)
        self.assertEqual(len(s.d.find_elements("css selector", ".nodo.tuo, tr.tuo")), 4)
        self.assertEqual([e.get_attribute("data-campo") for e in s.d.find_elements("css selector", "form.ordine")],
                         CAMPI)
        # Two boxes sent at once, both in flight before the first answer: each answer finds its own box.
        s.d.execute_script("""for (const [campo, testo] of arguments[0]) {
                                document.getElementById(`o-${campo}`).value = testo;
                                document.querySelector(`form[data-campo="${campo}"]`).requestSubmit();
                              }""", [["ordine_M", "4"], ["ordine_N1", "x"]])
        s.attendi_testo("#s-ordine_M", "Inviato: «4»")
        s.attendi(lambda s: (s.testo("#r-ordine_N1") or "").startswith("Rifiutato: "))
        self.assertIsNone(s.testo("#r-ordine_M"))
        self.assertEqual(s.testo("#s-ordine_N1"), "Da inviare")

        porta = host.porta
        host.uccidi()
        s.attendi(lambda s: (s.testo("#connessione") or "").startswith("Riconnessione…"))
        s.ordina("ordine_M", "9")
        s.attendi_testo("#s-ordine_M", "Non ancora inviato: «9» parte appena torna la connessione.")
        host = self.avvia("--squadra", "1", "--vista", "all", porta=porta)  # the same lesson, from its folder
        s.attendi_testo("#s-ordine_M", "Inviato: «9»")
        self.assertIsNone(s.testo("#connessione"))
        self.assertEqual(host.stato()[1].split(";")[4].strip().strip('"'), "ordine_N1 ordine_N2 ordine_N3")

    def test_senza_rete_un_ordine_resta_non_inviato_se_il_giorno_passa(self):
        host = self.avvia("--timer", "3")  # the advisor plays the shops, the timer the missing warehouse
        s = self.studente()
        s.entra(host.codice, "Eva")
        s.visibile("#sala")
        host.comando("inizia")
        s.visibile("#giorno")
        s.rete(False)
        s.attendi(lambda s: (s.testo("#connessione") or "").startswith("Riconnessione…"))
        giorno = int(s.testo("#giorno").split()[1]) + 1
        s.ordina("ordine_M", "7")
        s.attendi_testo("#s-ordine_M", "Non ancora inviato: «7» parte appena torna la connessione.")
        s.attendi(lambda _: int(host.stato()[1].split(";")[2]) >= giorno, "la lezione non va avanti")
        s.rete(True)
        s.attendi_testo("#s-ordine_M", f"Non inviato: il giorno {giorno} è già stato giocato.")
        self.assertIsNone(s.testo("#connessione"))

    def test_un_host_muto_non_blocca_l_ordine(self):
        host = self.avvia()
        s = self.studente()
        s.entra(host.codice, "Eva")
        s.visibile("#sala")
        host.comando("inizia")
        s.visibile("#giorno")
        host.p.send_signal(signal.SIGSTOP)  # the link stays up, and nothing answers on it
        try:
            s.ordina("ordine_M", "8")
            s.attendi_testo("#s-ordine_M", "Invio in corso…")
            s.attendi(lambda s: (s.testo("#connessione") or "").startswith("Riconnessione…"))
        finally:
            host.p.send_signal(signal.SIGCONT)
        # The order reached the host on the old link or on the new one: either way it completes the
        # day, the shops being the advisor's.
        s.attendi_testo(".ordine .giocato", "Giorno 1: giocato «8»")
        self.assertEqual(s.testo("#s-ordine_M"), "Da inviare")
        self.assertIsNone(s.testo("#connessione"))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[3:])
