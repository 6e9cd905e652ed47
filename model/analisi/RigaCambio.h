// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scheduled change as a line of an exercise file or of a run file:
//
//   calendario giorno=40 Dati.venditemax="8" annuncio=giorno
//
// the day it is played on, the field with its new text, and how the
// students learn of it (nessuno, istruzioni, giorno).

#include <span>
#include <string>
#include <string_view>

#include "Calendario.h"
#include "Righe.h"

namespace sim {

inline constexpr std::string_view verboCalendario = "calendario";

/// Appends the change's line, its line feed included.
void scriviCambio(std::string& out, const TCambio& cambio);

/// Reads the elements after the verb of a change's line; refuses, with the
/// reason, what cannot be scheduled, or a field changed twice on one day
/// among the changes `finora`.
TCambio leggiCambio(TLettoreRiga& r, std::span<const TCambio> finora);

/// The word a file writes for how the students learn of a change.
std::string_view parolaAnnuncio(Annuncio annuncio);

}  // namespace sim
