// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArchivioLezione.h"

#include <vector>

#include "app/Classe.h"
#include "app/File.h"
#include "app/FileCorsa.h"
#include "model/analisi/Esercizio.h"

namespace sim {

std::string fileDellaSquadra(std::size_t squadra) {
    std::string numero = std::to_string(squadra + 1);
    if (numero.size() < 3) numero.insert(0, 3 - numero.size(), '0');
    return "squadra-" + numero + ".simcorsa";
}

void salvaLezione(const TLezione& lezione, const std::string& cartella) {
    std::vector<std::string> file;
    for (std::size_t i = 0; i < lezione.squadre(); ++i) {
        file.push_back(cartella + "/" + fileDellaSquadra(i));
        salvaFileCorsa(file.back(), lezione.squadra(i).corsa().giornale());
    }
    const TSceltaClasse scelta{improntaDi(lezione.impostazioni().esercizio), std::nullopt, OrigineCorse::Lezione};
    scriviFileAtomico(cartella + "/risultati.csv", risultatiCsv(risultatiClasse(file, scelta)));
}

}  // namespace sim
