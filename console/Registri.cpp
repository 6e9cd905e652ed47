#include "Registri.h"

#include <ostream>

#include "app/FileCorsa.h"
#include "model/Errori.h"
#include "model/Registro.h"

namespace sim {

int scriviRegistro(const std::string& file, std::ostream& uscita, std::ostream& errori) {
    try {
        const TCorsaLetta corsa = apriFileCorsa(file);
        TRegistro registro;
        registro.aggiorna(corsa.giornale, 0);
        uscita << registroCsv(registro.giorni());
        uscita.flush();
        return 0;
    } catch (const ErroreSimulazione& e) {
        errori << "simulazione-console: " << e.messaggio() << ".\n";
        return 1;
    }
}

}  // namespace sim
