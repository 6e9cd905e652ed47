# SPDX-FileCopyrightText: 2026 The simulazione developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A student's browser: Debian's chromium, headless, driven by Selenium, with
its viewport set to an exact size. Every wait is on a condition of the page."""

import base64
import os

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from ospite import ATTESA


def opzioni():
    o = Options()
    for a in ["--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking",
              "--disable-component-update", "--disable-sync", "--disable-default-apps", "--lang=it",
              # Nothing but the host on loopback: every name fails to resolve.
              "--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1"]:
        o.add_argument(a)
    if os.geteuid() == 0:
        o.add_argument("--no-sandbox")  # chromium's sandbox refuses to run as root
    return o


class Studente:
    def __init__(self, indirizzo, larghezza, altezza):
        self.indirizzo = indirizzo
        self.d = webdriver.Chrome(options=opzioni())
        self.d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": larghezza, "height": altezza, "deviceScaleFactor": 1, "mobile": larghezza < 600})
        self.d.get(indirizzo)

    def chiudi(self):
        self.d.quit()

    def errori(self):
        """What the page's scripts threw and what its Content-Security-Policy blocked, since the last call."""
        return [e["message"] for e in self.d.get_log("browser")
                if e["level"] == "SEVERE" and e["source"] in ("javascript", "security")]

    def attendi(self, condizione, messaggio="la condizione non si avvera"):
        """Waits until condizione(self) is true (or gives a value), then gives that; messaggio may be a
        function, asked only when the wait fails."""
        try:
            return WebDriverWait(self.d, ATTESA, poll_frequency=0.05).until(lambda _: condizione(self))
        except TimeoutException:
            raise AssertionError(messaggio() if callable(messaggio) else messaggio) from None

    def trova(self, selettore):
        return self.d.find_element(By.CSS_SELECTOR, selettore)

    def testo(self, selettore):
        """The element's text as shown, or None when it is not there or not shown."""
        e = self.d.find_elements(By.CSS_SELECTOR, selettore)
        return e[0].text if e and e[0].is_displayed() else None

    def attendi_testo(self, selettore, atteso):
        self.attendi(lambda s: s.testo(selettore) == atteso,
                     lambda: f"{selettore}: atteso {atteso!r}, c'è {self.testo(selettore)!r}")

    def visibile(self, selettore):
        self.attendi(lambda s: s.testo(selettore) is not None, f"{selettore} non si vede")

    def rete(self, accesa):
        """Takes the browser's network away, or gives it back, as a lost Wi-Fi would."""
        self.d.execute_cdp_cmd("Network.enable", {})
        self.d.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": not accesa, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})

    def entra(self, codice, nome):
        self.visibile("#ingresso")
        for id, testo in (("codice", codice), ("nome", nome)):
            casella = self.trova("#" + id)
            casella.clear()
            casella.send_keys(testo)
        self.trova("#entra").click()

    def ordina(self, campo, testo, con_invio=False):
        """Types the order; sends it with the button, or with Enter from the box."""
        casella = self.trova(f"#o-{campo}")
        casella.clear()
        casella.send_keys(testo + (Keys.ENTER if con_invio else ""))
        if not con_invio:
            self.trova(f'form[data-campo="{campo}"] button').click()

    def metti(self, campo, testo):
        """Puts a text in the order box as it is (tabs and characters beyond the keyboard's too) and presses
        "Invia"."""
        self.d.execute_script("document.getElementById(arguments[0]).value = arguments[1]", f"o-{campo}", testo)
        self.trova(f'form[data-campo="{campo}"] button').click()

    def riquadro(self, selettore):
        """The element's box on the screen, and the screen's size: {top, bottom, left, right, alto, largo}."""
        return self.d.execute_script("""
            const r = document.querySelector(arguments[0]).getBoundingClientRect();
            return { top: r.top, bottom: r.bottom, left: r.left, right: r.right,
                     alto: innerHeight, largo: innerWidth };""", selettore)

    def in_vista(self, selettore):
        """The element is whole on the screen as it stands, without scrolling."""
        r = self.riquadro(selettore)
        return r["top"] >= 0 and r["left"] >= 0 and r["bottom"] <= r["alto"] and r["right"] <= r["largo"]

    def oltre_il_bordo(self):
        """How many pixels the page is wider than the screen: 0 when there is nothing to scroll sideways."""
        return self.d.execute_script("return document.documentElement.scrollWidth - document.documentElement.clientWidth")

    def foto(self, percorso):
        """The whole page, beyond the viewport too, as a PNG."""
        self.d.execute_script("window.scrollTo(0, 0)")
        w, h = self.d.execute_script(
            "return [document.documentElement.scrollWidth, document.documentElement.scrollHeight]")
        png = self.d.execute_cdp_cmd("Page.captureScreenshot", {
            "format": "png", "captureBeyondViewport": True,
            "clip": {"x": 0, "y": 0, "width": w, "height": h, "scale": 1}})
        with open(percorso, "wb") as f:
            f.write(base64.b64decode(png["data"]))
