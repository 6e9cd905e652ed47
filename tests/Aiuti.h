// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the model's tests share: the message of the error an operation
// raises, parameters other than the defaults, and the transit display in
// display order.

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "model/Collegamenti.h"
#include "model/Errori.h"
#include "model/Parametri.h"
#include "model/Transito.h"

namespace sim {

/// How a failed check shows a text.
inline void PrintTo(const TTesto& t, std::ostream* os) { *os << '"' << t.str() << '"'; }

/// The message of the model error that an operation raises, or "" if it
/// raises none.
template <class Operazione>
std::string messaggioDi(Operazione&& operazione) {
    try {
        operazione();
    } catch (const ErroreSimulazione& e) {
        return e.messaggio();
    }
    return "";
}

/// Parameter texts in place of the defaults: {{&TParametri::anno, "0"}}.
using ModificheParametri = std::vector<std::pair<CampoParametro, const char*>>;

inline void applica(const ModificheParametri& modifiche, TParametri& p) {
    for (const auto& [campo, testo] : modifiche) p.*campo = testo;
}

/// The bars' positions and the vehicles' left edges, warehouse first.
using QuattroInteri = std::array<std::int32_t, 4>;

inline QuattroInteri barre(const TTransito& t) {
    QuattroInteri b{};
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = (t.*collegamenti[i].posizione).barra;
    return b;
}

inline QuattroInteri veicoli(const TTransito& t) {
    QuattroInteri v{};
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = (t.*collegamenti[i].posizione).veicolo;
    return v;
}

inline void impostaVeicoli(TTransito& t, const QuattroInteri& v) {
    for (std::size_t i = 0; i < v.size(); ++i) (t.*collegamenti[i].posizione).veicolo = v[i];
}

}  // namespace sim
