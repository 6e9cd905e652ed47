// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An exercise: what a teacher gives a class, every parameter's text and a
// state of the demand generator, so that every student who starts from it
// in mode "fisse" meets the same demands, day by day; and what the teacher
// tells the class about it, a title and instructions. Its file:
//
//   simulazione-esercizio 2
//   esercizio Dati.durata="200" ... Dati.moltiplicatore="3" Seme=12345
//   presentazione titolo="Settimana 3" istruzioni="Tenete il servizio...\n..."
//
// The line of the presentation is left out when it has nothing to say;
// files of version 1 have none.

#include <cstdint>
#include <string>
#include <string_view>

#include "Parametri.h"
#include "Righe.h"

namespace sim {

/// What the teacher tells the class about an exercise.
struct TPresentazione {
    std::string titolo;
    std::string istruzioni;  ///< lines ended by "\n"
    bool vuota() const { return titolo.empty() && istruzioni.empty(); }
    bool operator==(const TPresentazione&) const = default;
};

struct TEsercizio {
    TParametri parametri;
    std::uint32_t seme = 0;
    TPresentazione presentazione;  ///< not part of what the runs play, nor of the fingerprint
};

inline constexpr TFormatoFile formatoEsercizio{"simulazione-esercizio", 2, "un file di esercizio della simulazione"};

std::string scriviEsercizio(const TEsercizio& esercizio);

/// Reads an exercise file's text; throws ErroreFormato with the line and why.
TEsercizio leggiEsercizio(std::string_view testo);

/// A short fingerprint of an exercise, "ES-" and 8 hexadecimal digits (a
/// letter first, so that a spreadsheet keeps it as a text): equal for equal
/// parameter texts and generator state, so that runs of different exercises
/// can be told apart.
std::string impronta(const TEsercizio& esercizio);

}  // namespace sim
