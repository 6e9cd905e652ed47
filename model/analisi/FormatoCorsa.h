// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of a run file: a journal written out for people and programs.
//
//   simulazione-corsa 3
//   inizio conferma=1 giorno="0" ... Dati.moltiplicatore="3" Barra_M=0 ... Seme=7
//   calendario giorno=40 Dati.venditemax="8" annuncio=giorno
//   testo ordine_N1="14"
//   conferma => MenuGEN.Viaggio_M="14" ... Qm_N="14"
//   giorno estrazione=7 domande=3,0,4 => giorno="1" ... Seme=2930128040
//   giorno errore="''1,5'' is not a valid integer value" => giorno="2"
//   cambio => Dati.venditemax="8"
//   annulla
//   fine eventi=5
//
// UTF-8, one event a line, each line ended by a line feed. The first line
// names the format and its version; the second is the starting snapshot,
// followed by the changes the run's schedule holds, if any (RigaCambio.h).
// An operation's line gives what the generator gave it and how it ended,
// then, after "=>", what it changed. Texts stand between double quotes; a
// quote, a backslash, a control character or a byte that is not UTF-8 is
// written as an escape (\" \\ \n \r \t \xHH), so that any typed text fits.
// The last line counts the events: a file without it was cut short. Files
// of version 1, written before that line existed, end with their last event.
// Version 3 adds the schedule's lines and its "cambio" events; a run without
// a schedule is still written as version 2.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "Giornale.h"
#include "Righe.h"

namespace sim {

inline constexpr TFormatoFile formatoCorsa{"simulazione-corsa", 3, "un file di corsa della simulazione"};

/// The journal as a run file's text.
std::string scriviCorsa(const TGiornale& giornale);
/// The same text given to `uscita` piece by piece, in order.
void scriviCorsa(const TGiornale& giornale, const std::function<void(std::string_view)>& uscita);
/// The same without the closing line: a copy that grows as the run goes on.
std::string scriviCorsaAperta(const TGiornale& giornale);
/// The lines of the journal's events from event `da` on, to add to a copy
/// that holds the ones before.
std::string scriviEventi(const TGiornale& giornale, std::size_t da);

/// A run file's journal, and the version of the format it was written in.
struct TLetturaCorsa {
    TGiornale giornale;
    int versione = formatoCorsa.versione;
};

/// Reads a run file's text into a journal, checking its form (not yet its
/// replay: see Ripetizione.h). With `troncaturaAmmessa` (a copy written as
/// the run went on), a last line left without its line feed is dropped
/// instead of refused, and the closing line may be missing.
TLetturaCorsa leggiCorsa(std::string_view testo, bool troncaturaAmmessa = false);
/// The same for a text that `produci` gives piece by piece, each cut
/// anywhere, to the function it is handed: the text is never held whole.
TLetturaCorsa leggiCorsa(const std::function<void(const std::function<void(std::string_view)>&)>& produci,
                         bool troncaturaAmmessa = false);

/// The line on which event i of a journal read from a file stands.
inline std::size_t rigaDellEvento(const TGiornale& giornale, std::size_t i) {
    return i + 3 + giornale.inizio().sim.calendario.cambi().size();
}

}  // namespace sim
