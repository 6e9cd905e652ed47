// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Informazioni.h"

namespace sim {

std::string testoInformazioni(std::string_view titolo, std::string_view cartellaRecupero) {
    std::string testo;
    testo.append(titolo).append(" ").append(versioneProgramma).append("\n");
    testo +=
        "Simulazione di una catena di distribuzione: una fabbrica, un magazzino e tre negozi, "
        "giorno per giorno.\n\n"
        "Licenza: GNU General Public License, versione 3 o successiva (GPL-3.0-or-later). "
        "Il programma è software libero e viene distribuito senza alcuna garanzia.\n\n"
        "Copie di recupero: ";
    testo.append(cartellaRecupero.empty() ? std::string_view("nessuna (disattivate)") : cartellaRecupero);
    testo += "\n";
    return testo;
}

}  // namespace sim
