// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Registri.h"

#include <ostream>

#include "app/Classe.h"
#include "app/FileCorsa.h"
#include "model/analisi/Registro.h"
#include "model/giorno/Errori.h"

namespace sim {

int scriviRegistro(const std::string& file, FormatoCsv formato, std::ostream& uscita, std::ostream& errori) {
    try {
        const TCorsaLetta corsa = apriFileCorsa(file);
        uscita << registroCsv(corsa.giorni, formato, cambiDelRegistro(corsa.giornale));
        uscita.flush();
        return 0;
    } catch (const ErroreSimulazione& e) {
        errori << "simulazione-console: " << e.messaggio() << ".\n";
        return 1;
    }
}

int scriviRisultatiClasse(const std::vector<std::string>& file, FormatoCsv formato,
                          const std::optional<std::string>& esercizio, std::ostream& uscita, std::ostream& errori) {
    TSceltaClasse scelta;
    try {
        if (esercizio) scelta = sceltaDellEsercizio(*esercizio);
    } catch (const ErroreSimulazione& e) {
        errori << "simulazione-console: " << e.messaggio() << ".\n";
        return 1;
    }
    uscita << risultatiCsv(risultatiClasse(file, scelta), formato);
    uscita.flush();
    return 0;
}

}  // namespace sim
