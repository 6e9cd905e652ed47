// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileEsercizio.h"

#include "File.h"

namespace sim {

// Turns exercise files into TEsercizio values and back; a line the parser refuses leaves as an
// ErroreFile, so that callers meet one kind of error for a bad path and a bad content.
TEsercizio apriFileEsercizio(const std::string& percorso) {
    const std::string testo = leggiFile(percorso, limiteFileEsercizio);
    try {
        return leggiEsercizio(testo);
    } catch (const ErroreFormato& e) {
        throw ErroreFile::apertura(percorso, inRiga(e.riga(), e.motivo()));
    }
}

void salvaFileEsercizio(const std::string& percorso, const TEsercizio& esercizio) {
    const std::string testo = scriviEsercizio(esercizio);
    // Checked before writing, or a text over limiteFileEsercizio would be saved and then refused
    // by apriFileEsercizio.
    controllaDimensione(percorso, testo.size(), limiteFileEsercizio);
    scriviFileAtomico(percorso, testo);
}

bool sembraUnEsercizio(const std::string& percorso) {
    const std::string atteso = std::string(formatoEsercizio.nome) + " ";
    try {
        // A file shorter than the prefix compares unequal.
        return leggiInizio(percorso, atteso.size()) == atteso;
    } catch (const ErroreFile&) {
        return false;  // opened as a run, it is refused with the reason
    }
}

}  // namespace sim
