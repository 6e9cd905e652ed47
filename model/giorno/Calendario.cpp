// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Calendario.h"

#include <algorithm>

#include "Numeri.h"
#include "Passo.h"
#include "Simulazione.h"

namespace sim {

namespace {

bool traParametri(std::string_view nome) {
    return std::ranges::any_of(campiParametri, [nome](const TCampoParametro& c) { return c.nome == nome; });
}

bool traQuantita(std::string_view nome) {
    return std::ranges::any_of(campiStato, [nome](const TCampoStato& c) { return c.nome == nome; });
}

/// Why a field of the windows cannot be scheduled.
std::string perche(std::string_view nome) {
    const std::string n(nome);
    if (nome == "Dati.durata") return n + " non si può programmare: la durata della corsa è quella confermata";
    if (nome == "Dati.Viaggio_M" || nome == "Dati.viaggio_N") {
        return n + " non si può programmare: conta solo alla conferma; si programma " + "MenuGEN." +
               n.substr(std::string_view("Dati.").size());
    }
    if (traParametri(nome)) return n + " non si può programmare: conta solo alla conferma";
    return n +
           " non si può programmare: si programmano i parametri che il giorno legge e i tempi di viaggio "
           "MenuGEN.Viaggio_M e MenuGEN.viaggio_N";
}

/// The day the next step plays; none at the day limit or while giorno is no count.
std::optional<std::int32_t> giornoDaGiocare(const TStatoSimulazione& s) {
    const auto giorno = interoSeValido(s.giorno);
    if (!giorno || *giorno >= ultimoGiorno) return std::nullopt;
    return *giorno + 1;
}

TTesto& testoDi(TSimulazione& sim, const TCampoProgrammabile& c) {
    return c.parametro ? sim.parametri.*c.parametro : sim.stato.*c.stato;
}

}  // namespace

std::optional<std::uint8_t> campoProgrammabile(std::string_view nome) {
    for (std::size_t i = 0; i < campiProgrammabili.size(); ++i) {
        if (campiProgrammabili[i].nome == nome) return static_cast<std::uint8_t>(i);
    }
    return std::nullopt;
}

std::optional<std::string> motivoRifiutoCambio(std::span<const TCambio> finora, std::int64_t giorno,
                                               std::string_view nome) {
    const auto campo = campoProgrammabile(nome);
    if (!campo) {
        if (traParametri(nome) || traQuantita(nome)) return perche(nome);
        return "campo sconosciuto " + std::string(nome);
    }
    if (giorno < 1 || giorno > ultimoGiorno) {
        return "il giorno di un cambio va da 1 a " + std::to_string(ultimoGiorno) + ", non " + std::to_string(giorno);
    }
    const auto stesso = [&](const TCambio& c) { return c.giorno == giorno && c.campo == *campo; };
    if (std::ranges::any_of(finora, stesso)) {
        return std::string(nome) + " ha già un cambio al giorno " + std::to_string(giorno);
    }
    return std::nullopt;
}

std::string TCambio::breve() const { return std::string(campoProgrammabile().etichetta) + " = " + testo; }

std::string TCambio::frase() const {
    const TCampoProgrammabile& c = campoProgrammabile();
    return std::string(c.cosa) + " è " + testo + std::string(c.unita);
}

TCalendario::TCalendario(std::vector<TCambio> cambi) {
    if (cambi.empty()) return;
    std::ranges::stable_sort(cambi, {}, &TCambio::giorno);
    cambi_ = std::make_shared<const std::vector<TCambio>>(std::move(cambi));
}

std::span<const TCambio> TCalendario::cambi() const {
    if (!cambi_) return {};
    return *cambi_;
}

std::span<const TCambio> TCalendario::del(std::int32_t giorno) const {
    const std::span<const TCambio> tutti = cambi();
    // By the day alone: the changes are ordered by it.
    const auto da =
        std::partition_point(tutti.begin(), tutti.end(), [giorno](const TCambio& c) { return c.giorno < giorno; });
    const auto a = std::partition_point(da, tutti.end(), [giorno](const TCambio& c) { return c.giorno == giorno; });
    return {da, a};
}

TCalendario TCalendario::con(TCambio cambio) const {
    std::vector<TCambio> tutti(cambi().begin(), cambi().end());
    tutti.push_back(std::move(cambio));
    return TCalendario(std::move(tutti));
}

bool operator==(const TCalendario& a, const TCalendario& b) { return std::ranges::equal(a.cambi(), b.cambi()); }

std::span<const TCambio> TCalendario::inArrivo(const TStatoSimulazione& stato) const {
    const auto giorno = giornoDaGiocare(stato);
    return giorno ? del(*giorno) : std::span<const TCambio>{};
}

void applicaCambi(TSimulazione& sim) {
    for (const TCambio& c : cambiInArrivo(sim)) testoDi(sim, c.campoProgrammabile()) = c.testo;
}

}  // namespace sim
