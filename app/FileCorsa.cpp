#include "FileCorsa.h"

#include "File.h"
#include "model/FormatoCorsa.h"
#include "model/Numeri.h"
#include "model/Ripetizione.h"

namespace sim {

namespace {

/// The day an event belongs to: the day it played, or the day the run had
/// reached; nothing when the day's text is not a count.
std::string giornoDellEvento(const TGiornale& g, std::size_t i) {
    const TIstantanea prima = ripeti(g, i);
    try {
        const std::int32_t giorno = LeggiIntero(prima.sim.stato.giorno);
        return TestoIntero(g[i].tipo == TipoEvento::Giorno && g[i].esito != Esito::Terminata ? giorno + 1 : giorno);
    } catch (const ErroreConversione&) {
        return {};
    }
}

std::string inRiga(std::size_t riga, std::string_view motivo) {
    return "riga " + std::to_string(riga) + ": " + std::string(motivo);
}

}  // namespace

TCorsaLetta apriFileCorsa(const std::string& percorso, bool troncaturaAmmessa) {
    const std::string testo = leggiFile(percorso, limiteFileCorsa);
    TCorsaLetta letta;
    try {
        letta.giornale = leggiCorsa(testo, troncaturaAmmessa);
    } catch (const ErroreFormato& e) {
        throw ErroreFile::apertura(percorso, inRiga(e.riga(), e.motivo()));
    }
    if (const auto i = primaDivergenza(letta.giornale, &letta.fine)) {
        const std::string giorno = giornoDellEvento(letta.giornale, *i);
        throw ErroreFile::apertura(
            percorso, inRiga(rigaDellEvento(*i), "ciò che è registrato non è ciò che la simulazione ricalcola" +
                                                     (giorno.empty() ? "" : " al giorno " + giorno) +
                                                     ": il file è stato modificato"));
    }
    return letta;
}

void salvaFileCorsa(const std::string& percorso, const TGiornale& giornale) {
    scriviFileAtomico(percorso, scriviCorsa(giornale));
}

}  // namespace sim
