// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exercise files on disk: written whole or not at all, read back only when
// every line is well formed.

#include <cstddef>
#include <string>

#include "model/analisi/Esercizio.h"

namespace sim {

/// The largest exercise file read: one line after its first, a few KB, more
/// for long texts.
inline constexpr std::size_t limiteFileEsercizio = 16 * 1024 * 1024;

/// Reads an exercise file; throws ErroreFile naming the file and, for a
/// file that is not a good exercise, the line and why.
TEsercizio apriFileEsercizio(const std::string& percorso);

void salvaFileEsercizio(const std::string& percorso, const TEsercizio& esercizio);

/// The file starts as an exercise file does (it may still be a bad one).
bool sembraUnEsercizio(const std::string& percorso);

}  // namespace sim
