// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Classe.h"

#include <string_view>
#include <utility>

#include "ClasseClassifica.h"
#include "ClasseIntestazione.h"
#include "ClasseVoce.h"
#include "ElencoCorse.h"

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

std::string risultatiCsv(const TClasse& classe, FormatoCsv formato) {
    using R = TRisultato;
    constexpr auto testo = TCellaCsv::Tipo::Testo, numero = TCellaCsv::Tipo::Numero;
    struct Colonna {
        std::string_view titolo;
        std::string R::*campo;
        TCellaCsv::Tipo tipo;
    };
    static constexpr Colonna colonne[] = {
        {"File", &R::file, testo},
        {"Esercizio", &R::esercizio, testo},
        {"Posizione", &R::posizione, numero},
        {"Giorni", &R::giorni, numero},
        {"Profitto", &R::profitto, numero},
        {"Livello di servizio (%)", &R::livelloServizio, numero},
        {"Vendite perse", &R::vendutePerse, numero},
        {"Costo acquisto", &R::acquisti, numero},
        {"Costo ordini", &R::ordini, numero},
        {"Costo mantenimento", &R::mantenimento, numero},
        {"Profitto del consigliere", &R::profittoConsigliere, numero},
        {"Differenza", &R::differenza, numero},
        {"Giorni annullati", &R::annullamenti, numero},
        {"Giorni del consigliere", &R::giorniConsigliere, numero},
        {"Stato", &R::stato, testo},
        {"Note", &R::note, testo},
    };
    std::string out;
    for (const std::string& frase : classe.intestazione) rigaCsv(out, {{testo, frase}}, formato);
    rigaCsv(out, {{testo, ""}}, formato);
    std::vector<TCellaCsv> celle;
    for (const Colonna& c : colonne) celle.push_back({testo, c.titolo});
    rigaCsv(out, celle, formato);
    for (const TRisultato& r : classe.righe) {
        for (std::size_t c = 0; c < std::size(colonne); ++c) celle[c] = {colonne[c].tipo, r.*colonne[c].campo};
        rigaCsv(out, celle, formato);
    }
    return out;
}

}  // namespace sim
