// SPDX-License-Identifier: GPL-3.0-or-later
#include "Classe.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

#include "FileCorsa.h"
#include "model/Confronto.h"
#include "model/Csv.h"
#include "model/Esercizio.h"
#include "model/Indicatori.h"
#include "model/Registro.h"
#include "model/Ripetizione.h"

namespace sim {

namespace fs = std::filesystem;

namespace {

/// The files named: a folder stands for the run files in it, in name order.
std::vector<std::string> fileDaLeggere(const std::vector<std::string>& percorsi) {
    std::vector<std::string> file;
    for (const std::string& p : percorsi) {
        std::error_code e;
        if (!fs::is_directory(p, e)) {
            file.push_back(p);
            continue;
        }
        std::vector<std::string> dentro;
        // Stepped with an error code: a folder that fails part-way ends its list, it throws nothing.
        for (fs::recursive_directory_iterator i(p, e), fine; !e && i != fine; i.increment(e)) {
            std::error_code tipo;
            if (i->path().extension() == ".simcorsa" && !i->is_directory(tipo)) dentro.push_back(i->path().string());
        }
        std::sort(dentro.begin(), dentro.end());
        file.insert(file.end(), dentro.begin(), dentro.end());
    }
    return file;
}

std::string testo(const std::optional<Currency>& c) { return c ? TestoImporto(*c) : ""; }

std::string stato(const TDifettoCorsa& d) {
    using T = TDifettoCorsa::Tipo;
    switch (d.tipo) {
        case T::Illeggibile: return "illeggibile: " + d.motivo;
        case T::Vuoto: return "vuoto";
        case T::NonDiCorsa: return "non è un file di corsa";
        case T::Recente: return "di una versione più recente";
        case T::Troncato: return "troncata";
        case T::Malformato: return "malformata: " + d.motivo;
        case T::Alterato: return d.giorno.empty() ? "alterata" : "alterata al giorno " + d.giorno;
    }
    return {};
}

/// A verified run's row, and its profit for ranking.
std::pair<TRisultato, std::optional<Currency>> verificata(const std::string& file, const TCorsaLetta& corsa) {
    TRisultato r;
    r.file = file;
    r.stato = "verificata";
    const TIstantanea& inizio = corsa.giornale.inizio();
    r.esercizio = impronta({inizio.sim.parametri, inizio.sim.generatore.Seme});
    const TStatoSimulazione& s = corsa.fine.sim.stato;
    r.giorni = s.giorno.str();
    const std::optional<Currency> p = profittoEsatto(s);
    r.profitto = testo(p);
    const TIndicatori i = calcolaIndicatori(corsa.giorni);
    r.livelloServizio = i.livelloServizioTotale ? testoDecimale(*i.livelloServizioTotale * 100, 1) : "";
    r.vendutePerse = std::to_string(i.venditePerseTotali);
    r.acquisti = testo(importoSeValido(s.Acq_TN));
    r.ordini = testo(importoSeValido(s.Ord_TN));
    r.mantenimento = testo(importoSeValido(s.Mant_TN));
    const std::optional<Currency> pc = profittoEsatto(corsaDelConsigliere(corsa.giornale).sim.stato);
    r.profittoConsigliere = testo(pc);
    r.differenza = testo(differenzaEsatta(p, pc));
    return {r, p};
}

}  // namespace

std::vector<TRisultato> risultatiClasse(const std::vector<std::string>& percorsi) {
    struct Voce {
        TRisultato r;
        std::optional<Currency> profitto;
        bool buona;
    };
    std::vector<Voce> voci;
    for (const std::string& file : fileDaLeggere(percorsi)) {
        auto esito = leggiFileCorsa(file);
        if (const auto* corsa = std::get_if<TCorsaLetta>(&esito)) {
            auto [r, p] = verificata(file, *corsa);
            voci.push_back({std::move(r), p, true});
        } else {
            TRisultato r;
            r.file = file;
            r.stato = stato(std::get<TDifettoCorsa>(esito));
            voci.push_back({std::move(r), std::nullopt, false});
        }
    }
    std::stable_sort(voci.begin(), voci.end(), [](const Voce& a, const Voce& b) {
        if (a.buona != b.buona) return a.buona;
        if (!a.buona) return a.r.file < b.r.file;
        if (a.r.esercizio != b.r.esercizio) return a.r.esercizio < b.r.esercizio;
        return a.profitto.value_or(Currency{INT64_MIN}) > b.profitto.value_or(Currency{INT64_MIN});
    });
    int posizione = 0;
    for (std::size_t i = 0; i < voci.size() && voci[i].buona; ++i) {
        posizione = i > 0 && voci[i - 1].r.esercizio == voci[i].r.esercizio ? posizione + 1 : 1;
        voci[i].r.posizione = std::to_string(posizione);
    }
    std::vector<TRisultato> risultati;
    for (Voce& v : voci) risultati.push_back(std::move(v.r));
    return risultati;
}

std::string risultatiCsv(const std::vector<TRisultato>& risultati, FormatoCsv formato) {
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
        {"Stato", &R::stato, testo},
    };
    std::string out;
    std::vector<TCellaCsv> celle;
    for (const Colonna& c : colonne) celle.push_back({testo, c.titolo});
    rigaCsv(out, celle, formato);
    for (const TRisultato& r : risultati) {
        for (std::size_t c = 0; c < std::size(colonne); ++c) celle[c] = {colonne[c].tipo, r.*colonne[c].campo};
        rigaCsv(out, celle, formato);
    }
    return out;
}

}  // namespace sim
