// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An exercise: what a teacher gives a class, every parameter's text and a
// state of the demand generator, so that every student who starts from it
// in mode "fisse" meets the same demands, day by day. Its file:
//
//   simulazione-esercizio 1
//   esercizio Dati.durata="200" ... Dati.moltiplicatore="3" Seme=12345

#include <cstdint>
#include <string>
#include <string_view>

#include "Parametri.h"
#include "Righe.h"

namespace sim {

struct TEsercizio {
    TParametri parametri;
    std::uint32_t seme = 0;
};

inline constexpr TFormatoFile formatoEsercizio{"simulazione-esercizio", 1, "un file di esercizio della simulazione"};

std::string scriviEsercizio(const TEsercizio& esercizio);

/// Reads an exercise file's text; throws ErroreFormato with the line and why.
TEsercizio leggiEsercizio(std::string_view testo);

/// A short fingerprint of an exercise, "ES-" and 8 hexadecimal digits (a
/// letter first, so that a spreadsheet keeps it as a text): equal for equal
/// parameter texts and generator state, so that runs of different exercises
/// can be told apart.
std::string impronta(const TEsercizio& esercizio);

}  // namespace sim
