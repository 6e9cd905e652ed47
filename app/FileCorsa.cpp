// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileCorsa.h"

#include <optional>

#include "File.h"
#include "model/analisi/FormatoCorsa.h"
#include "model/corsa/Ripetizione.h"
#include "model/giorno/Numeri.h"

namespace sim {

namespace {

/// The day an event belongs to: the day it played, or the day the run had
/// reached; nothing when the day's text is not a count.
std::string giornoDellEvento(const TGiornale& g, std::size_t i) {
    const TIstantanea prima = ripeti(g, i);
    try {
        const std::int32_t giorno = LeggiIntero(prima.sim.stato.giorno);
        // A day's changes belong to the day they are played on.
        const bool delGiorno =
            (g[i].tipo == TipoEvento::Giorno && g[i].esito != Esito::Terminata) || g[i].tipo == TipoEvento::Cambio;
        return TestoIntero(delGiorno ? giorno + 1 : giorno);
    } catch (const ErroreConversione&) {
        return {};
    }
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

TDifettoCorsa difetto(TDifettoCorsa::Tipo tipo, const std::string& percorso, std::string motivo,
                      std::string giorno = {}) {
    return {tipo, ErroreFile::apertura(percorso, motivo).messaggio(), std::move(motivo), std::move(giorno)};
}

}  // namespace

std::variant<TCorsaLetta, TDifettoCorsa> leggiFileCorsa(const std::string& percorso, bool troncaturaAmmessa) {
    using D = TDifettoCorsa::Tipo;
    std::optional<TLetturaCorsa> letta;
    try {
        // The text comes in pieces and goes as it is read: the replay has
        // only the journal.
        letta.emplace(
            leggiCorsa([&](const auto& pezzo) { leggiFile(percorso, limiteFileCorsa, pezzo); }, troncaturaAmmessa));
    } catch (const ErroreFile& e) {
        return difetto(D::Illeggibile, percorso, e.motivo());
    } catch (const ErroreFormato& e) {
        return difetto(tipoDi(e.tipo()), percorso, inRiga(e.riga(), e.motivo()));
    }
    // One replay checks every event and gives the ledger.
    TRegistro registro(true);
    if (const auto i = registro.aggiorna(letta->giornale)) {
        const std::string giorno = giornoDellEvento(letta->giornale, *i);
        const std::string motivo = "ciò che è registrato non è ciò che la simulazione ricalcola" +
                                   (giorno.empty() ? "" : " al giorno " + giorno) + ": il file è stato modificato";
        return difetto(D::Alterato, percorso, inRiga(rigaDellEvento(letta->giornale, *i), motivo), giorno);
    }
    // The run and its ledger taken from the replay, which is done with, and
    // built by moving them: a text assigned is copied, and a long run's rows
    // or a long text are as large as the journal.
    return TCorsaLetta{std::move(letta->giornale), std::move(registro).fine(), std::move(registro).giorni(),
                       letta->versione};
}

TCorsaLetta apriFileCorsa(const std::string& percorso, bool troncaturaAmmessa) {
    auto esito = leggiFileCorsa(percorso, troncaturaAmmessa);
    if (const auto* d = std::get_if<TDifettoCorsa>(&esito)) throw ErroreFile(d->messaggio);
    return std::move(std::get<TCorsaLetta>(esito));
}

void salvaFileCorsa(const std::string& percorso, const TGiornale& giornale) {
    scriviFileAtomico(
        percorso, [&](const TScrittura& scrivi) { scriviCorsa(giornale, scrivi); }, limiteFileCorsa);
}

}  // namespace sim
