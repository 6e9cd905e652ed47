// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Registri.h"

#include <filesystem>
#include <ostream>

#include "app/Classe.h"
#include "app/FileCorsa.h"
#include "app/FileEsercizio.h"
#include "model/analisi/Registro.h"
#include "model/giorno/Errori.h"

namespace sim {

int scriviRegistro(const std::string& file, FormatoCsv formato, std::ostream& uscita, std::ostream& errori) {
    try {
        uscita << registroCsv(apriFileCorsa(file).giorni, formato);
        uscita.flush();
        return 0;
    } catch (const ErroreSimulazione& e) {
        errori << "simulazione-console: " << e.messaggio() << ".\n";
        return 1;
    }
}

namespace {

/// The exercise that --esercizio names: a file's, or a fingerprint as
/// earlier versions showed it (a name that is no file).
TSceltaClasse sceltaDi(const std::string& esercizio) {
    TSceltaClasse scelta;
    if (sembraImprontaVecchia(esercizio) && !std::filesystem::exists(esercizio)) {
        scelta.improntaVecchia = esercizio;
    } else {
        scelta.esercizio = improntaDi(apriFileEsercizio(esercizio));
    }
    return scelta;
}

}  // namespace

int scriviRisultatiClasse(const std::vector<std::string>& file, FormatoCsv formato,
                          const std::optional<std::string>& esercizio, std::ostream& uscita, std::ostream& errori) {
    TSceltaClasse scelta;
    try {
        if (esercizio) scelta = sceltaDi(*esercizio);
    } catch (const ErroreSimulazione& e) {
        errori << "simulazione-console: " << e.messaggio() << ".\n";
        return 1;
    }
    uscita << risultatiCsv(risultatiClasse(file, scelta), formato);
    uscita.flush();
    return 0;
}

}  // namespace sim
