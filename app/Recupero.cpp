// SPDX-License-Identifier: GPL-3.0-or-later
#include "Recupero.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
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

/// corsa-AAAAMMGG-HHMMSS-PID-N.simcorsa, the numbers padded: the names sort
/// by time, then by process and by order within it.
std::string nomeNuovaCopia() {
    static unsigned contatore = 0;
    const std::time_t adesso = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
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

/// "16/12/2026 06:30:12" from the copy's name.
std::string quandoAvviata(const std::string& nome) {
    const std::string d = nome.substr(prefisso.size(), 15);  // AAAAMMGG-HHMMSS
    if (d.size() < 15) return nome;
    return d.substr(6, 2) + "/" + d.substr(4, 2) + "/" + d.substr(0, 4) + " " + d.substr(9, 2) + ":" + d.substr(11, 2) +
           ":" + d.substr(13, 2);
}

/// The copies in the folder, newest first.
std::vector<fs::path> copie(const std::string& cartella) {
    std::vector<fs::path> c;
    std::error_code e;
    // Stepped with an error code: a folder that fails part-way ends the list, it throws nothing.
    for (fs::directory_iterator i(cartella, e), fine; !e && i != fine; i.increment(e)) {
        std::error_code tipo;
        if (i->is_regular_file(tipo) && eUnaCopia(i->path())) c.push_back(i->path());
    }
    std::sort(c.begin(), c.end(), [](const fs::path& a, const fs::path& b) { return a.filename() > b.filename(); });
    return c;
}

}  // namespace

// A copy larger than a run file may be is refused: it could not be opened.
TRecupero::TRecupero(std::string cartella) : cartella_(std::move(cartella)), file_(limiteFileCorsa) {
    std::error_code e;
    fs::create_directories(cartella_, e);
}

void TRecupero::aggiorna(const TCorsa& corsa) {
    const TGiornale& g = corsa.giornale();
    if (g.size() == 0) return;
    const bool stessaCorsa = file_.aperto() && g.identita() == giornale_;
    const TCursoreGiornale::TNovita novita = scritti_.avanza(g);
    if (!stessaCorsa) {
        nuovoFile(corsa);
    } else if (novita.daCapo) {
        file_.crea(file_.percorso(), scriviCorsaAperta(g));
    } else if (novita.da < g.size()) {
        file_.accoda(scriviEventi(g, novita.da));
    }
}

void TRecupero::nuovoFile(const TCorsa& corsa) {
    giornale_ = corsa.giornale().identita();
    file_.crea((fs::path(cartella_) / nomeNuovaCopia()).string(), scriviCorsaAperta(corsa.giornale()));
    eliminaVecchie();
}

void TRecupero::eliminaVecchie() const {
    const std::vector<fs::path> tutte = copie(cartella_);
    std::error_code e;
    for (std::size_t i = copieTenute; i < tutte.size(); ++i) fs::remove(tutte[i], e);
}

std::vector<TCopiaRecupero> copieDiRecupero(const std::string& cartella) {
    std::vector<TCopiaRecupero> elenco;
    for (const fs::path& p : copie(cartella)) {
        try {
            const TCorsaLetta letta = apriFileCorsa(p.string(), true);
            elenco.push_back({p.string(), quandoAvviata(p.filename().string()), letta.fine.sim.stato.giorno.str(),
                              letta.fine.sim.stato.Profitto.str()});
        } catch (const ErroreSimulazione&) {
            // A copy that cannot be read any more is not offered.
        }
    }
    return elenco;
}

}  // namespace sim
