// SPDX-License-Identifier: GPL-3.0-or-later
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

TDifettoCorsa::Tipo tipoDi(ErroreFormato::Tipo t) {
    using F = ErroreFormato::Tipo;
    using D = TDifettoCorsa::Tipo;
    switch (t) {
        case F::Vuoto: return D::Vuoto;
        case F::Estraneo: return D::NonDiCorsa;
        case F::Recente: return D::Recente;
        case F::Troncato: return D::Troncato;
        case F::Malformato: return D::Malformato;
    }
    return D::Malformato;
}

}  // namespace

std::variant<TCorsaLetta, TDifettoCorsa> leggiFileCorsa(const std::string& percorso, bool troncaturaAmmessa) {
    using D = TDifettoCorsa::Tipo;
    std::string testo;
    try {
        testo = leggiFile(percorso, limiteFileCorsa);
    } catch (const ErroreFile& e) {
        return TDifettoCorsa{D::Illeggibile, e.messaggio(), {}};
    }
    TCorsaLetta letta;
    try {
        letta.giornale = leggiCorsa(testo, troncaturaAmmessa);
    } catch (const ErroreFormato& e) {
        return TDifettoCorsa{
            tipoDi(e.tipo()), ErroreFile::apertura(percorso, inRiga(e.riga(), e.motivo())).messaggio(), {}};
    }
    // One replay checks every event and gives the ledger.
    TRegistro registro(true);
    if (const auto i = registro.aggiorna(letta.giornale, 0)) {
        const std::string giorno = giornoDellEvento(letta.giornale, *i);
        const std::string motivo = "ciò che è registrato non è ciò che la simulazione ricalcola" +
                                   (giorno.empty() ? "" : " al giorno " + giorno) + ": il file è stato modificato";
        return TDifettoCorsa{D::Alterato,
                             ErroreFile::apertura(percorso, inRiga(rigaDellEvento(*i), motivo)).messaggio(), giorno};
    }
    letta.fine = registro.fine();
    letta.giorni = registro.giorni();
    return letta;
}

TCorsaLetta apriFileCorsa(const std::string& percorso, bool troncaturaAmmessa) {
    auto esito = leggiFileCorsa(percorso, troncaturaAmmessa);
    if (auto* difetto = std::get_if<TDifettoCorsa>(&esito)) throw ErroreFile(difetto->messaggio);
    return std::move(std::get<TCorsaLetta>(esito));
}

void salvaFileCorsa(const std::string& percorso, const TGiornale& giornale) {
    scriviFileAtomico(percorso, scriviCorsa(giornale));
}

}  // namespace sim
