// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests share: the message of the error an operation raises,
// parameters other than the defaults, the transit display in display order,
// the values in which two runs differ, and a run's ledger and its columns.

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "model/analisi/Registro.h"
#include "model/corsa/Giornale.h"
#include "model/corsa/Voci.h"
#include "model/giorno/Collegamenti.h"
#include "model/giorno/Errori.h"
#include "model/giorno/Parametri.h"
#include "model/giorno/Transito.h"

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

/// The values in which two runs differ, by name; "" when none.
inline std::string differenze(const TSimulazione& a, const TSimulazione& b) {
    std::string d;
    for (const TVoce& v : voci()) {
        const bool uguali =
            v.testuale() ? testoDi(a, v).str() == testoDi(b, v).str() : leggiNumero(a, v) == leggiNumero(b, v);
        if (!uguali) d += std::string(v.nome) + " ";
    }
    return d;
}

/// The days of the ledger that a fresh TRegistro makes of the journal.
inline std::vector<TGiornoRegistro> giorniDi(const TGiornale& g) {
    TRegistro r;
    r.aggiorna(g);
    return r.giorni();
}

/// A column of the ledger by its heading, one text a day; a heading that
/// no column has gives {"no such column: heading"}, which no day matches.
inline std::vector<std::string> colonna(const std::vector<TGiornoRegistro>& giorni, const std::string& titolo) {
    for (const TColonnaRegistro& c : colonneRegistro()) {
        if (c.titolo != titolo) continue;
        std::vector<std::string> t;
        for (const TGiornoRegistro& g : giorni) t.push_back(c.testo(g));
        return t;
    }
    return {"no such column: " + titolo};
}

/// A text that a run or an exercise file writes in more than `byte` bytes:
/// a control byte is written as \xHH, so a quarter of them is enough (and
/// takes a quarter of the time).
inline std::string testoPiuLungoDi(std::size_t byte) { return std::string(byte / 4 + 1, '\x01'); }

}  // namespace sim
