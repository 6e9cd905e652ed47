// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Voci.h"

#include <unordered_map>
#include <vector>

namespace sim {

namespace {

// The order here fixes the index that journals store for each value, so it must agree with the
// recording code: run texts, parameter texts, bars, vehicles, seed. With three links the numbers
// start with bars at 0 to 2, then vehicles at 3 to 5 and the seed at 6, as voceSeme computes it.
std::vector<TVoce> elencaVoci() {
    std::vector<TVoce> v;
    for (const TCampoStato& c : campiStato) v.push_back({c.nome, TipoVoce::Stato, c.testo});
    for (const TCampoParametro& c : campiParametri) v.push_back({c.nome, TipoVoce::Parametro, nullptr, c.testo});
    for (const TCollegamento& l : collegamenti) v.push_back({l.nomeBarra, TipoVoce::Barra, nullptr, nullptr, &l});
    for (const TCollegamento& l : collegamenti) v.push_back({l.nomeVeicolo, TipoVoce::Veicolo, nullptr, nullptr, &l});
    v.push_back({"Seme", TipoVoce::Seme});
    return v;
}

// The reverse of leggiNumero: the casts to signed bring back a negative position from its 32 bits.
// A text has no number and is left alone.
void scriviNumero(TSimulazione& sim, const TVoce& v, std::uint32_t valore) {
    switch (v.tipo) {
        case TipoVoce::Seme: sim.generatore.Seme = valore; break;
        case TipoVoce::Barra:
            (sim.transito.*v.collegamento->posizione).barra = static_cast<std::int32_t>(valore);
            break;
        case TipoVoce::Veicolo:
            (sim.transito.*v.collegamento->posizione).veicolo = static_cast<std::int32_t>(valore);
            break;
        default: break;
    }
}

}  // namespace

// Built at the first call and not changed afterwards, so the span and references to its elements
// stay valid for the rest of the program.
std::span<const TVoce> voci() {
    static const std::vector<TVoce> tutte = elencaVoci();
    return tutte;
}

// The index is built once from voci(). If two values had the same name, emplace would keep the
// first; an unknown name gives nothing.
std::optional<std::uint8_t> cercaVoce(std::string_view nome) {
    static const std::unordered_map<std::string_view, std::uint8_t> indici = [] {
        std::unordered_map<std::string_view, std::uint8_t> m;
        const auto tutte = voci();
        for (std::size_t i = 0; i < tutte.size(); ++i) m.emplace(tutte[i].nome, static_cast<std::uint8_t>(i));
        return m;
    }();
    const auto i = indici.find(nome);
    if (i == indici.end()) return std::nullopt;
    return i->second;
}

// Returns positions as unsigned bits, the form they have in the journal, so that they can be
// compared directly; a text gives 0.
std::uint32_t leggiNumero(const TSimulazione& sim, const TVoce& v) {
    switch (v.tipo) {
        case TipoVoce::Seme: return sim.generatore.Seme;
        case TipoVoce::Barra: return static_cast<std::uint32_t>((sim.transito.*v.collegamento->posizione).barra);
        case TipoVoce::Veicolo: return static_cast<std::uint32_t>((sim.transito.*v.collegamento->posizione).veicolo);
        default: return 0;
    }
}

// Call it only for a value that is testuale(): anything that is not a run's text is taken as a
// parameter, and bars and vehicles have no member to follow.
TTesto& testoDi(TSimulazione& sim, const TVoce& v) {
    return v.tipo == TipoVoce::Stato ? sim.stato.*v.stato : sim.parametri.*v.parametro;
}

const TTesto& testoDi(const TSimulazione& sim, const TVoce& v) {
    return v.tipo == TipoVoce::Stato ? sim.stato.*v.stato : sim.parametri.*v.parametro;
}

// Sets the recorded value directly without running any operation, which is how a replay follows
// the journal's own account of the run.
void applicaModifica(TSimulazione& sim, const TModifica& m) {
    const TVoce& v = voci()[m.voce];
    if (v.testuale()) {
        testoDi(sim, v) = m.testo;
    } else {
        scriviNumero(sim, v, m.numero);
    }
}

TModifica modificaDi(const TSimulazione& sim, std::uint8_t voce) {
    const TVoce& v = voci()[voce];
    if (v.testuale()) return {voce, testoDi(sim, v).str(), 0};
    return {voce, {}, leggiNumero(sim, v)};
}

}  // namespace sim
