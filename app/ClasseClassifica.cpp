// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClasseClassifica.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "model/analisi/Copie.h"
#include "model/analisi/Posizioni.h"

namespace sim {

namespace {

/// What a ranked run is ranked by.
std::optional<Currency> criterio(const TVoceClasse& v) { return v.casuali ? v.differenza : v.profitto; }

/// Two ranked runs are ranked together: the same exercise, the same mode.
bool stessaClassifica(const TVoceClasse& a, const TVoceClasse& b) {
    return a.esercizio == b.esercizio && a.casuali == b.casuali;
}

bool primaDi(const TVoceClasse& a, const TVoceClasse& b) {
    if (a.gruppo != b.gruppo) return a.gruppo < b.gruppo;
    const Currency minimo{INT64_MIN};
    if (a.gruppo == GruppoClasse::Classificata) {
        if (!stessaClassifica(a, b)) return std::tie(a.esercizio, a.casuali) < std::tie(b.esercizio, b.casuali);
        if (criterio(a) != criterio(b)) return criterio(a).value_or(minimo) > criterio(b).value_or(minimo);
    } else if (a.gruppo == GruppoClasse::Incompleta) {
        if (a.esercizio != b.esercizio) return a.esercizio < b.esercizio;
        if (a.giorni != b.giorni) return a.giorni > b.giorni;
        if (a.profitto != b.profitto) return a.profitto.value_or(minimo) > b.profitto.value_or(minimo);
    }
    return a.r.percorso < b.r.percorso;
}

}  // namespace

void classifica(std::vector<TVoceClasse>& voci) {
    std::stable_sort(voci.begin(), voci.end(), primaDi);
    for (std::size_t primo = 0; primo < voci.size() && voci[primo].gruppo == GruppoClasse::Classificata;) {
        std::size_t fine = primo;  // past the last of this ranking
        std::vector<std::optional<Currency>> merito;
        for (; fine < voci.size() && voci[fine].gruppo == GruppoClasse::Classificata &&
               stessaClassifica(voci[primo], voci[fine]);
             ++fine)
            merito.push_back(criterio(voci[fine]));
        const std::vector<std::size_t> p = posizioni(merito);
        for (std::size_t i = primo; i < fine; ++i) voci[i].r.posizione = std::to_string(p[i - primo]);
        primo = fine;
    }
}

void segnaCopie(std::vector<TVoceClasse>& voci) {
    std::map<TImpronta, std::size_t> esercizi;
    std::vector<TGiocata> giocate;
    for (const TVoceClasse& v : voci) {
        const std::size_t gruppo = v.esercizio ? esercizi.try_emplace(*v.esercizio, esercizi.size()).first->second : 0;
        giocate.push_back({gruppo, v.partita && v.esercizio ? &*v.partita : nullptr});
    }
    const auto simili = somiglianze(giocate);
    for (std::size_t i = 0; i < voci.size(); ++i) {
        if (!simili[i]) continue;
        const std::string& altra = voci[simili[i]->altra].r.file;
        const std::size_t d = simili[i]->giorniDiversi;
        std::string nota = d == 0 ? "stessa partita di " + altra
                                  : "quasi uguale a " + altra + " (" + std::to_string(d) +
                                        (d == 1 ? " giorno diverso)" : " giorni diversi)");
        voci[i].note.insert(voci[i].note.begin(), std::move(nota));
    }
}

}  // namespace sim
