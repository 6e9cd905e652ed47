// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Informazioni.h"

namespace sim {

// Builds two texts for display by appending to a local string, with no state kept between calls.
// One describes the program and its recovery folder, the other an exercise and the values that set
// it apart. The fingerprint shown for an exercise comes from the same function that a lesson uses
// when it builds its class results.
std::string testoInformazioni(std::string_view titolo, std::string_view cartellaRecupero) {
    std::string testo;
    testo.append(titolo).append(" ").append(versioneProgramma).append("\n");
    testo +=
        "Simulazione di una catena di distribuzione: una fabbrica, un magazzino e tre negozi, "
        "giorno per giorno.\n\n"
        "Licenza: GNU General Public License, versione 3 o successiva (GPL-3.0-or-later). "
        "Il programma è software libero e viene distribuito senza alcuna garanzia.\n\n"
        "Copie di recupero: ";
    // An empty folder name means that recovery copies are off, and gives a fixed phrase.
    testo.append(cartellaRecupero.empty() ? std::string_view("nessuna (disattivate)") : cartellaRecupero);
    testo += "\n";
    return testo;
}

namespace {

/// The changes as a student may read them before the run: those announced
/// in the instructions, and how many others there are, which the students
/// learn of on their day or not at all.
std::string testoCambi(const TCalendario& calendario) {
    if (calendario.vuoto()) return {};
    std::string testo = "\nCambi durante la corsa:\n";
    std::size_t altri = 0;
    for (const std::string& frase : cambiAnnunciati(calendario)) testo += "  " + frase + "\n";
    for (const TCambio& c : calendario.cambi()) altri += c.annuncio != Annuncio::Istruzioni;
    if (altri == 1) testo += "  Un altro cambio, che non si annuncia in anticipo.\n";
    if (altri > 1) testo += "  Altri " + std::to_string(altri) + " cambi, che non si annunciano in anticipo.\n";
    return testo;
}

}  // namespace

std::string testoEsercizio(const TEsercizio& esercizio, bool dellaCorsa) {
    const TParametri& p = esercizio.parametri;
    std::string testo = "Esercizio " + impronta(esercizio) + "\n\n";
    const TPresentazione& presentazione = esercizio.presentazione;
    if (!presentazione.titolo.empty()) testo += presentazione.titolo + "\n\n";
    if (!presentazione.istruzioni.empty()) testo += presentazione.istruzioni + "\n\n";
    testo += dellaCorsa ? "È l'esercizio su cui si gioca la corsa: i parametri come sono stati confermati e lo stato "
                          "del generatore della domanda in quel momento."
                        : "È l'esercizio dei parametri e dello stato del generatore della domanda come sono adesso.";
    testo +=
        " Le corse giocate sullo stesso esercizio hanno la stessa impronta, e i risultati della classe le mettono in "
        "classifica insieme.\n\n";
    testo.append("Durata: ").append(p.durata.str()).append(" giorni\n");
    testo.append("Vendite: ").append(p.TipoVendite.str()).append("\n");
    testo.append("Stato del generatore: ").append(std::to_string(esercizio.seme)).append("\n");
    return testo + testoCambi(esercizio.calendario);
}

}  // namespace sim
