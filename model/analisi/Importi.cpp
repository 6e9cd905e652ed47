// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Importi.h"

#include <iterator>

#include "Collegamenti.h"
#include "Errori.h"

namespace sim {

namespace {

/// A kind of amount: where it stands among the four, the text in which a
/// site books it (none where a site books none: the warehouse sells
/// nothing), and whether it adds to the profit or takes from it.
struct TTipoImporto {
    std::optional<Currency> TImporti::*importo;
    CampoStato TCollegamento::*testo;
    bool ricavo;
};

constexpr TTipoImporto tipiImporto[] = {
    {&TImporti::ricavi, &TCollegamento::ricavi, true},
    {&TImporti::acquisti, &TCollegamento::acquisti, false},
    {&TImporti::ordini, &TCollegamento::costoOrdini, false},
    {&TImporti::mantenimento, &TCollegamento::mantenimento, false},
};

/// What one site booked of one kind. The step reads an amount before it
/// writes it, so an amount that was not a number stays as it was: it booked
/// nothing there.
std::optional<ImportoEsatto> prenotato(std::optional<Currency> prima, std::optional<Currency> dopo) {
    if (prima && dopo) return ImportoEsatto(*dopo) - *prima;
    if (!prima && !dopo) return ImportoEsatto();
    return std::nullopt;
}

}  // namespace

std::optional<Currency> importoSeMemorizzabile(ImportoEsatto a) {
    try {
        return importoDaMemorizzare(a);
    } catch (const ErroreAritmetico&) {
        return std::nullopt;
    }
}

std::optional<Currency> differenzaEsatta(std::optional<Currency> a, std::optional<Currency> b) {
    if (!a || !b) return std::nullopt;
    return importoSeMemorizzabile(ImportoEsatto(*a) - *b);
}

std::optional<Currency> profittoDi(const TImporti& i) {
    if (!i.ricavi || !i.acquisti || !i.ordini || !i.mantenimento) return std::nullopt;
    return importoSeMemorizzabile(ImportoEsatto(*i.ricavi) - *i.acquisti - *i.ordini - *i.mantenimento);
}

std::optional<Currency> profittoEsatto(const TStatoSimulazione& s) {
    return profittoDi(
        {importoSeValido(s.Ric_TN), importoSeValido(s.Acq_TN), importoSeValido(s.Ord_TN), importoSeValido(s.Mant_TN)});
}

void TSommaImporti::aggiungi(const TImporti& giorno) {
    for (std::size_t k = 0; k < std::size(tipiImporto); ++k) {
        const std::optional<Currency>& importo = giorno.*tipiImporto[k].importo;
        if (importo) somme_[k] = somme_[k] + *importo;
        noti_[k] = noti_[k] && importo.has_value();
    }
}

TImporti TSommaImporti::totali() const {
    TImporti t;
    for (std::size_t k = 0; k < std::size(tipiImporto); ++k) {
        if (noti_[k]) t.*tipiImporto[k].importo = importoSeMemorizzabile(somme_[k]);
    }
    return t;
}

TImportiSiti::TImportiSiti(const TStatoSimulazione& s) {
    for (std::size_t i = 0; i < collegamenti.size(); ++i) {
        for (const TTipoImporto& t : tipiImporto) {
            const CampoStato testo = collegamenti[i].*t.testo;
            siti_[i].*t.importo = testo ? importoSeValido(s.*testo) : Currency{};
        }
    }
}

TImporti TImportiSiti::prenotatiDa(const TImportiSiti& prima) const {
    TImporti r;
    for (const TTipoImporto& t : tipiImporto) {
        ImportoEsatto somma;
        bool noto = true;
        for (std::size_t i = 0; i < siti_.size() && noto; ++i) {
            const auto p = prenotato(prima.siti_[i].*t.importo, siti_[i].*t.importo);
            if (p) somma = somma + *p;
            noto = p.has_value();
        }
        if (noto) r.*t.importo = importoSeMemorizzabile(somma);
    }
    return r;
}

std::optional<Currency> TImportiSiti::profitto() const {
    ImportoEsatto p;
    for (const TImporti& sito : siti_) {
        for (const TTipoImporto& t : tipiImporto) {
            const std::optional<Currency> importo = sito.*t.importo;
            if (!importo) return std::nullopt;
            p = t.ricavo ? p + *importo : p - *importo;
        }
    }
    return importoSeMemorizzabile(p);
}

}  // namespace sim
