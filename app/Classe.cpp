// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Classe.h"

#include <filesystem>
#include <utility>

#include "ClasseClassifica.h"
#include "ClasseIntestazione.h"
#include "ClasseVoce.h"
#include "ElencoCorse.h"
#include "FileEsercizio.h"

namespace sim {

namespace {

std::string unite(const std::vector<std::string>& note) {
    std::string t;
    for (const std::string& n : note) t += (t.empty() ? "" : "; ") + n;
    return t;
}

}  // namespace

TClasse risultatiClasse(const std::vector<std::string>& percorsi, const TSceltaClasse& scelta) {
    std::vector<TVoceClasse> voci;
    for (const TVoceElenco& e : elencaCorse(percorsi)) voci.push_back(voceDellaClasse(e, scelta));
    classifica(voci);
    segnaCopie(voci);
    TClasse classe;
    classe.intestazione = intestazioneClasse(voci, scelta);
    for (TVoceClasse& v : voci) {
        v.r.note = unite(v.note);
        classe.righe.push_back(std::move(v.r));
    }
    return classe;
}

TSceltaClasse sceltaDellEsercizio(const std::string& esercizio) {
    TSceltaClasse scelta;
    if (sembraImprontaVecchia(esercizio) && !std::filesystem::exists(esercizio)) {
        scelta.improntaVecchia = esercizio;
    } else {
        scelta = sceltaDi(apriFileEsercizio(esercizio));
    }
    return scelta;
}

TSceltaClasse sceltaDi(const TEsercizio& esercizio, OrigineCorse origine) {
    TSceltaClasse scelta;
    scelta.esercizio = improntaDi(esercizio);
    scelta.origine = origine;
    scelta.senzaCalendario = improntaSenzaCalendario(esercizio);
    scelta.calendario = esercizio.calendario;
    return scelta;
}

std::vector<TColonnaClasse> colonneClasse(const TClasse& classe) {
    using R = TRisultato;
    static constexpr TColonnaClasse fisse[] = {
        {"File", false, &R::file},
        {"Esercizio", false, &R::esercizio},
        {"Posizione", true, &R::posizione},
        {"Giorni", true, &R::giorni},
        {"Profitto", true, &R::profitto},
        {"Livello di servizio (%)", true, &R::livelloServizio},
        {"Vendite perse", true, &R::vendutePerse},
        {"Costo acquisto", true, &R::acquisti},
        {"Costo ordini", true, &R::ordini},
        {"Costo mantenimento", true, &R::mantenimento},
        {"Profitto del consigliere", true, &R::profittoConsigliere},
        {"Differenza", true, &R::differenza},
        {"Giorni annullati", true, &R::annullamenti},
        {"Giorni del consigliere", true, &R::giorniConsigliere},
        {"Stato", false, &R::stato},
        {"Note", false, &R::note},
    };
    constexpr std::size_t primaDelleAggiunte = std::size(fisse) - 2;  // before "Stato"
    std::vector<TColonnaClasse> colonne(fisse, fisse + primaDelleAggiunte);
    for (std::size_t i = 0; i < classe.colonneAggiunte.size(); ++i)
        colonne.push_back({classe.colonneAggiunte[i], false, nullptr, i});
    colonne.insert(colonne.end(), fisse + primaDelleAggiunte, std::end(fisse));
    return colonne;
}

std::string risultatiCsv(const TClasse& classe, FormatoCsv formato) {
    constexpr auto testo = TCellaCsv::Tipo::Testo, numero = TCellaCsv::Tipo::Numero;
    const std::vector<TColonnaClasse> colonne = colonneClasse(classe);
    std::string out;
    for (const std::string& frase : classe.intestazione) rigaCsv(out, {{testo, frase}}, formato);
    rigaCsv(out, {{testo, ""}}, formato);
    std::vector<TCellaCsv> celle;
    for (const TColonnaClasse& c : colonne) celle.push_back({testo, c.titolo});
    rigaCsv(out, celle, formato);
    for (const TRisultato& r : classe.righe) {
        for (std::size_t c = 0; c < colonne.size(); ++c)
            celle[c] = {colonne[c].numero ? numero : testo, colonne[c].cella(r)};
        rigaCsv(out, celle, formato);
    }
    return out;
}

}  // namespace sim
