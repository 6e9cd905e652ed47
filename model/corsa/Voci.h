// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values a run's journal can name, each once: the run's texts, the
// parameters, the generator's state and the positions of the transit
// display, with the names the console and the run files use.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "Collegamenti.h"
#include "Simulazione.h"

namespace sim {

enum class TipoVoce : std::uint8_t { Stato, Parametro, Seme, Barra, Veicolo };

struct TVoce {
    std::string_view nome;
    TipoVoce tipo;
    CampoStato stato = nullptr;                   ///< for a text of the run
    CampoParametro parametro = nullptr;           ///< for a parameter
    const TCollegamento* collegamento = nullptr;  ///< for a bar or a vehicle

    bool testuale() const { return tipo == TipoVoce::Stato || tipo == TipoVoce::Parametro; }
};

/// A value set or changed: a text, or a number for the generator and the
/// transit display.
struct TModifica {
    std::uint8_t voce;       ///< index in voci()
    std::string_view testo;  ///< for a text
    std::uint32_t numero;    ///< for a number
};

/// Every value, in the order of the console's dump: the run's texts, the
/// parameters, the bars, the vehicles, then Seme.
std::span<const TVoce> voci();

/// The index in voci() of the value with this name.
std::optional<std::uint8_t> cercaVoce(std::string_view nome);

/// A numeric value of the simulation (the generator's state, a bar's
/// position, a vehicle's edge), as a 32-bit pattern.
std::uint32_t leggiNumero(const TSimulazione& sim, const TVoce& v);

/// A text of the simulation: a quantity or a parameter.
TTesto& testoDi(TSimulazione& sim, const TVoce& v);
const TTesto& testoDi(const TSimulazione& sim, const TVoce& v);

/// Gives the value its text or number.
void applicaModifica(TSimulazione& sim, const TModifica& m);

/// Value `voce` of the run as the change that sets it: a text as a view
/// into the run, valid while that text is not written again.
TModifica modificaDi(const TSimulazione& sim, std::uint8_t voce);

}  // namespace sim
