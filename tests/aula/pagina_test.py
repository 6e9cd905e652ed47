#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The simulazione developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The students' page in real browsers (headless chromium through Selenium)
against simulazione-aula on loopback, at 360 x 740 and 1280 x 800: a team of
four reads the exercise's title and instructions, plays five days with its
order boxes on the first screen, Enter emptying the box as a click does, one
player reloading in the middle of a day, each refused text told in Italian;
the join form's refusals, a name already used, a place no longer valid;
names cleaned as the host cleans them, and teammates' names shown as text;
another tab as the same student, and leaving; the whole chain's view with
two orders at once, a link lost and an order typed meanwhile; the network
lost while the timer plays the day; a host that stops answering; the
changes of an exercise, announced in the waiting room and on their day.

Usage: pagina_test.py SIMULAZIONE_AULA SIMULAZIONE_CONSOLE EXERCISE_FILE"""

import json
import os
import signal

from ospite import Host
from pagina_comune import (AULA, CAMPI, ISTRUZIONI, NOMI, RIFIUTI, TABELLA_DEI_NOMI, TITOLO, importo, in_euro,
                           CasoPagina, esegui)

# The demand ceiling from 4 to 8 on day 40, told on the day; the shops' transport from 5 to 7 days on day 43,
# told in the instructions.
GRADINO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "file", "gradino.simesercizio")


class ProvaPagina(CasoPagina):
    def test_una_squadra_di_quattro_gioca_cinque_giorni(self):
        host = self.avvia("--timer", "300")
        g = [self.studente(*dimensioni) for dimensioni in [(360, 740), (1280, 800)] * 2]
        g[0].entra(f" {host.codice[:3].lower()} {host.codice[3:]} ", NOMI[0])  # case and blanks do not matter
        for s, nome in zip(g[1:], NOMI[1:]):
            s.entra(host.codice, nome)
        # all four in before the start (a free place is an item of the list too)
        g[0].attendi(lambda s: len(s.d.find_elements("css selector", "#membri li:not(.libero)")) == 4)
        self.assertEqual(g[0].testo("#sala-squadra"), "Sei nella squadra 1. Giochi: Magazzino.")
        self.assertEqual(g[0].testo("#membri li.tuo"), "Anna\nMagazzino\ntu")
        g[3].attendi_testo("#membri li:last-child", "Dario\nNegozio 3\ntu")
        for s in g[:2]:  # the exercise's title and instructions, before anything else
            self.assertEqual((s.testo("#titolo-sala"), s.testo("#istruzioni"), s.d.title), (TITOLO, ISTRUZIONI, TITOLO))

        host.comando("inizia")
        for s in g:
            s.attendi_testo("#giorno", "Giorno 0 di 30")
        self.assertEqual(g[0].testo('[data-q="MenuGEN.Pos_M"]'), "120")
        self.assertEqual(g[1].testo('[data-q="MenuGEN.Pos_N1"]'), "20")
        self.assertEqual(g[0].d.find_elements("css selector", '[data-q="MenuGEN.Pos_N1"]'), [])
        self.assertEqual(g[0].testo("#attesa"), "Si aspetta: Anna (Magazzino), Bruno (Negozio 1), "
                                                "Carla (Negozio 2) e Dario (Negozio 3)")
        for s, campo in zip(g, CAMPI):  # role, day, seconds left and the order box on the first screen
            with self.subTest(campo=campo):
                for selettore in ["#squadra", "#giorno", "#tempo", "#conto", f"#o-{campo}",
                                  f'form[data-campo="{campo}"] button']:
                    self.assertTrue(s.in_vista(selettore), (selettore, s.riquadro(selettore)))
                self.assertRegex(s.testo("#conto"), r"^Hai \d+ s per inviare l'ordine del giorno 1\.$")
        for s, campo in zip(g[:2], CAMPI):
            for testo, motivo in RIFIUTI:  # each refusal by its box, and the text back in the box
                with self.subTest(campo=campo, testo=testo):
                    s.metti(campo, testo)
                    s.attendi(lambda s: s.trova(f"#r-{campo}").get_attribute("textContent") == "Rifiutato: " + motivo,
                              lambda: s.trova(f"#r-{campo}").get_attribute("textContent"))
                    self.assertEqual(s.trova(f"#o-{campo}").get_attribute("value"), testo)
            self.assertEqual(s.testo(f"#s-{campo}"), "Da inviare per il giorno 1")

        ordini = {giorno: [str(10 * giorno), str(giorno), "2", "3"] for giorno in range(1, 6)}
        ordini[1][0] = "x10"  # read as the main window reads it: 16
        for giorno, testi in ordini.items():
            for s, campo, testo in zip(g[:2], CAMPI, testi):
                con_invio = giorno % 2 == 1
                s.ordina(campo, testo, con_invio=con_invio)
                s.attendi_testo(f"#s-{campo}", f"Inviato per il giorno {giorno}: «{testo}»")
                # Sent, the box is empty; after Enter it keeps the focus for the next order.
                self.assertEqual(s.trova(f"#o-{campo}").get_attribute("value"), "")
                self.assertEqual(s.d.switch_to.active_element == s.trova(f"#o-{campo}"), con_invio)
            self.assertIsNone(g[0].testo("#r-ordine_M"))
            g[3].attendi_testo("#attesa", "Si aspetta: Carla (Negozio 2) e Dario (Negozio 3)")
            if giorno == 3:  # a reload in the middle of the day: the same place, the order sent
                g[1].d.refresh()
                g[1].attendi_testo("#s-ordine_N1", "Inviato per il giorno 3: «3»")
                self.assertEqual(g[1].testo("#giorno"), "Giorno 2 di 30")
            for s, campo, testo in zip(g[2:], CAMPI[2:], testi[2:]):
                s.ordina(campo, testo)
            for s in g:
                s.attendi_testo("#giorno", f"Giorno {giorno} di 30")
            g[0].attendi_testo(".ordine .giocato", f"Giorno {giorno}: giocato «{testi[0]}»")
            self.assertEqual(g[0].testo("#s-ordine_M"), f"Da inviare per il giorno {giorno + 1}")
        # The day's changes are marked on the board, and read out once with the new day.
        annuncio = g[0].trova("#annuncio").get_attribute("textContent")
        self.assertTrue(annuncio.startswith("Giorno 5 di 30. Cambiati: "), annuncio)
        self.assertIn("Scorta del magazzino ", annuncio)
        profitto = host.stato()[1].split(";")[3].strip().strip('"')
        self.assertEqual(g[3].testo("#profitto-valore"), in_euro(importo(profitto)))

        self.assertEqual(host.fine(), 0)
        for s in g:
            s.attendi_testo("#posizione", "La tua squadra è 1ª su 1 squadra.")
        self.assertEqual(g[0].testo("#cifre dd:nth-of-type(1)"), "5 di 30")
        self.assertEqual(g[0].trova("#cifre [data-q=Profitto]").text, in_euro(importo(profitto)))
        punti = g[0].trova("#grafici polyline.ordine").get_attribute("points").split()
        self.assertEqual(len(punti), 5)
        # The chart's numbers: the warehouse's demand is the shops' orders; the shop reloaded on day 3
        # kept the days before in its tab.
        numeri = [("16" if t[0] == "x10" else t[0], str(int(t[1]) + 2 + 3)) for t in ordini.values()]
        self.assertEqual(self.numeri_del_grafico(g[0]), numeri)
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
        # A place the host no longer knows (the lesson started again from nothing): said once, nothing retried.
        s.entra(host.codice, "Ivo")
        s.visibile("#sala")
        s.d.execute_script("""const k = `simulazione-aula ${location.host}`, d = JSON.parse(localStorage.getItem(k));
                              localStorage.setItem(k, JSON.stringify({ ...d, token: '0'.repeat(32) }));""")
        s.d.refresh()
        s.attendi_testo("#ingresso-errore", "Il link non è più valido: chiedi il codice al docente e rientra.")
        self.assertIsNone(s.testo("#connessione"))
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
        s.attendi_testo("#s-ordine_M", "Inviato per il giorno 1: «4»")
        s.attendi(lambda s: (s.testo("#r-ordine_N1") or "").startswith("Rifiutato: "))
        self.assertIsNone(s.testo("#r-ordine_M"))
        self.assertEqual(s.testo("#s-ordine_N1"), "Da inviare per il giorno 1")

        porta = host.porta
        host.uccidi()
        s.attendi(lambda s: (s.testo("#connessione") or "").startswith("Riconnessione…"))
        s.ordina("ordine_M", "9")
        s.attendi_testo("#s-ordine_M", "Non ancora inviato: «9» parte appena torna la connessione.")
        host = self.avvia("--squadra", "1", "--vista", "all", porta=porta)  # the same lesson, from its folder
        s.attendi_testo("#s-ordine_M", "Inviato per il giorno 1: «9»")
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
        self.assertEqual(s.testo("#s-ordine_M"), "Da inviare per il giorno 2")
        self.assertIsNone(s.testo("#connessione"))

    def test_i_cambi_annunciati_in_sala_e_nel_loro_giorno(self):
        # Together: the teacher plays the days; the shops are the advisor's.
        host = self.host = Host(AULA, GRADINO, self.cartella, "--ritmo", "insieme")
        s = self.studente()
        s.entra(host.codice, "Eva")
        s.attendi_testo("#istruzioni", "Tenete i negozi riforniti: la domanda non resta sempre la stessa.\n"
                                       "Dal giorno 43 il viaggio verso i negozi è 7 giorni.")
        host.comando("inizia")
        for _ in range(39):
            host.comando("giorno")
        s.attendi_testo("#giorno", "Giorno 39 di 45")
        s.ordina("ordine_M", "30")  # day 40 played with the warehouse's order: the notice is the change's alone
        s.attendi_testo("#s-ordine_M", "Inviato per il giorno 40: «30»")
        host.comando("giorno")
        s.attendi_testo("#giorno", "Giorno 40 di 45")
        self.assertEqual(s.testo("#avviso"), "Da oggi la domanda massima è 8.")
        self.assertTrue(s.in_vista("#avviso"))
        self.assertEqual(s.trova("#annuncio").get_attribute("textContent").split(". ")[:2],
                         ["Giorno 40 di 45", "Da oggi la domanda massima è 8"])
        host.comando("giorno")  # the day after, played with 0: said so, and the change no more
        s.attendi_testo("#giorno", "Giorno 41 di 45")
        self.assertEqual(s.testo("#avviso"), "Tempo scaduto: il giorno 41 è stato giocato con 0 per il Magazzino.")


if __name__ == "__main__":
    esegui()
