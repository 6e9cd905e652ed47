// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CorseRecenti.h"

#include <algorithm>

namespace sim {

// Erasing every equal entry before inserting keeps the path single, and inserting at the front
// means that resize cuts the oldest.
std::vector<std::string> conCorsaRecente(std::vector<std::string> elenco, const std::string& percorso) {
    std::erase(elenco, percorso);
    elenco.insert(elenco.begin(), percorso);
    if (elenco.size() > massimoCorseRecenti) elenco.resize(massimoCorseRecenti);
    return elenco;
}

}  // namespace sim
