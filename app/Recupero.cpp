// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Recupero.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "FileCorsa.h"
#include "model/analisi/FormatoCorsa.h"

namespace sim {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view prefisso = "corsa-";
constexpr std::string_view estensione = ".simcorsa";

/// corsa-AAAAMMGG-HHMMSS-PID-N.simcorsa, the numbers padded: no two
/// programs, nor two runs of one program, make the same name.
std::string nomeNuovaCopia() {
    static unsigned contatore = 0;
    const std::time_t adesso = std::time(nullptr);
    std::tm t{};
    localtime_r(&adesso, &t);
    char data[32];
    std::strftime(data, sizeof data, "%Y%m%d-%H%M%S", &t);
    char numeri[40];
    std::snprintf(numeri, sizeof numeri, "-%010d-%06u", static_cast<int>(::getpid()), ++contatore);
    return std::string(prefisso) + data + numeri + std::string(estensione);
}

bool eUnaCopia(const fs::path& p) {
    const std::string nome = p.filename().string();
    return nome.size() > prefisso.size() + estensione.size() && nome.starts_with(prefisso) &&
           nome.ends_with(estensione);
}

struct TCopiaLasciata {
    std::string percorso;
    std::time_t scritta = 0;
};

/// The copies in the folder that no running program holds, last written
/// first.
std::vector<TCopiaLasciata> copieLasciate(const std::string& cartella) {
    std::vector<TCopiaLasciata> c;
    std::error_code e;
    // Stepped with an error code: a folder that fails part-way ends the list, it throws nothing.
    for (fs::directory_iterator i(cartella, e), fine; !e && i != fine; i.increment(e)) {
        std::error_code tipo;
        struct stat info {};
        const std::string p = i->path().string();
        if (i->is_regular_file(tipo) && eUnaCopia(i->path()) && !fileInUso(p) && ::stat(p.c_str(), &info) == 0) {
            c.push_back({p, info.st_mtime});
        }
    }
    std::sort(c.begin(), c.end(), [](const TCopiaLasciata& a, const TCopiaLasciata& b) {
        return a.scritta != b.scritta ? a.scritta > b.scritta : a.percorso > b.percorso;
    });
    return c;
}

std::string testoOra(std::time_t t) {
    std::tm locale{};
    localtime_r(&t, &locale);
    char testo[32];
    std::strftime(testo, sizeof testo, "%d/%m/%Y %H:%M:%S", &locale);
    return testo;
}

}  // namespace

std::vector<TCopiaRecupero> copieDiRecupero(const std::string& cartella) {
    std::vector<TCopiaRecupero> elenco;
    for (const TCopiaLasciata& c : copieLasciate(cartella)) {
        try {
            const TCorsaLetta letta = apriFileCorsa(c.percorso, true);
            if (letta.giorni.empty()) continue;  // nothing played: nothing to recover
            const TStatoSimulazione& s = letta.fine.sim.stato;
            elenco.push_back(
                {c.percorso, testoOra(c.scritta), std::string(s.giorno.str()), std::string(s.Profitto.str())});
        } catch (const ErroreSimulazione&) {
            // A copy that cannot be read any more is not offered.
        }
    }
    return elenco;
}

bool scartaCopia(const std::string& percorso) { return eliminaSeLibero(percorso); }

// A copy larger than a run file may be is refused: it could not be opened.
TRecupero::TRecupero(std::string cartella) : cartella_(std::move(cartella)), file_(limiteFileCorsa) {
    std::error_code e;
    fs::create_directories(cartella_, e);
    const std::vector<TCopiaLasciata> lasciate = copieLasciate(cartella_);
    const std::time_t limite = std::time(nullptr) - std::time_t{giorniTenuti} * 24 * 60 * 60;
    for (std::size_t i = 1; i < lasciate.size(); ++i) {
        if (lasciate[i].scritta < limite) eliminaSeLibero(lasciate[i].percorso);
    }
}

void TRecupero::aggiorna(const TGiornale& giornale, bool daTenere, bool subito) {
    if (!daTenere) return scarta();
    const TCursoreGiornale::TNovita novita = scritti_.avanza(giornale);
    if (!file_.aperto() || giornale.identita() != giornale_) {
        nuovaCopia(giornale);
    } else if (novita.daCapo) {
        file_.riscrivi(scriviCorsaAperta(giornale));
        daSincronizzare_ = true;
    } else if (novita.da < giornale.size()) {
        file_.accoda(scriviEventi(giornale, novita.da));
        daSincronizzare_ = true;
    }
    sincronizza(subito);
}

void TRecupero::nuovaCopia(const TGiornale& giornale) {
    file_.elimina();  // another run's: saved or discarded meanwhile
    file_.crea((fs::path(cartella_) / nomeNuovaCopia()).string(), scriviCorsaAperta(giornale));
    giornale_ = giornale.identita();
    daSincronizzare_ = true;
}

void TRecupero::sincronizza(bool subito) {
    const auto adesso = std::chrono::steady_clock::now();
    if (!daSincronizzare_ || (!subito && adesso - sincronizzata_ < std::chrono::seconds(1))) return;
    file_.sincronizza();
    daSincronizzare_ = false;
    sincronizzata_ = adesso;
}

void TRecupero::scarta() {
    file_.elimina();
    giornale_ = 0;
    scritti_ = {};
    daSincronizzare_ = false;
}

}  // namespace sim
