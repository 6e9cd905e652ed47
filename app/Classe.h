// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A class's results: every student's run file checked against its replay,
// read as a teacher reads it (the exercise it was played on, whether it was
// played as the windows let a student play, whether its numbers stayed
// within what the model holds, the days taken back or played on the
// advisor's orders, what it played and who else played the same), set
// beside the advisor's run on the same demands, and ranked among the
// complete runs of its exercise. The entries that are not ranked say why.
//
// What the table can show is said in its first rows: "verificata" is a file
// that is whole, whose every day agrees with its replay, played on the
// exercise with only what the windows allow. It cannot show that the
// student did not try the exercise before, nor who played it; in mode
// "casuali" the demand itself comes from the student's machine. A lesson's
// runs, played by the teacher's program, are "giocata in aula".

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/analisi/Csv.h"
#include "model/analisi/Esercizio.h"

namespace sim {

/// Where a class's runs come from.
enum class OrigineCorse {
    Consegne,  ///< files handed in: only complete runs are ranked, and they are "verificata"
    Lezione,   ///< a lesson's own runs: "giocata in aula", ranked at the days the lesson reached
};

/// What the teacher asks of the table.
struct TSceltaClasse {
    std::optional<TImpronta> esercizio;          ///< only this exercise's runs are ranked
    std::optional<std::string> improntaVecchia;  ///< or those whose exercise earlier versions showed so
    OrigineCorse origine = OrigineCorse::Consegne;
    /// The exercise's parameters and generator state alone, and its changes:
    /// a run of the same parameters and state whose changes are not these
    /// was not played on it, and is not admitted.
    std::optional<TImpronta> senzaCalendario;
    TCalendario calendario;
    /// The folder the files are named from (a lesson's own, where the table
    /// is written beside them); none: as given.
    std::string cartellaDeiNomi;
};

/// Only the runs of this exercise ranked, coming from `origine`.
TSceltaClasse sceltaDi(const TEsercizio& esercizio, OrigineCorse origine = OrigineCorse::Consegne);

/// The choice of the exercise whose runs are ranked, as --esercizio names
/// it: an exercise file, or, for a name that is no file, a fingerprint as
/// earlier versions showed it ("ES-" and 8 hexadecimal digits). Throws
/// ErroreFile when the file cannot be read as an exercise.
TSceltaClasse sceltaDellEsercizio(const std::string& esercizio);

/// One entry's row, as texts ready for the table.
struct TRisultato {
    std::string percorso;   ///< the entry as given: the row opens it, and the rows of a part are listed by it
    std::string file;       ///< as given, what does not show made visible (NomeVisibile.h)
    std::string esercizio;  ///< the shortened fingerprint of the exercise the run was confirmed with
    std::string posizione;  ///< the rank among the ranked runs of its exercise
    std::string giorni;     ///< days played after the confirmation, counted
    std::string profitto, livelloServizio, vendutePerse, acquisti, ordini, mantenimento;
    std::string profittoConsigliere, differenza;
    std::string annullamenti;       ///< days taken back, as the file records them
    std::string giorniConsigliere;  ///< days played on the advisor's orders
    /// "verificata", "giocata in aula", "incompleta: 29 giorni su 30",
    /// "altro esercizio", "non ammessa: ... al giorno N", or what is wrong
    /// with the file: "alterata al giorno 57", "troncata"...
    std::string stato;
    std::string note;                   ///< "stessa partita di FILE", "domanda non verificabile (modo casuali)"...
    std::vector<std::string> aggiunte;  ///< the texts of the columns a lesson adds (TClasse::colonneAggiunte)
};

/// The table: what it shows, in sentences for its first rows, then its rows.
struct TClasse {
    std::vector<std::string> intestazione;
    std::vector<TRisultato> righe;
    /// The titles of the columns a lesson adds, after "Giorni del consigliere": who played.
    std::vector<std::string> colonneAggiunte;
};

/// A column of the table: its title, whether its cells are numbers, and
/// where a row keeps its cell.
struct TColonnaClasse {
    std::string_view titolo;
    bool numero = false;
    std::string TRisultato::*campo = nullptr;  ///< none for an added column
    std::size_t aggiunta = 0;                  ///< which, for an added one
    const std::string& cella(const TRisultato& r) const { return campo ? r.*campo : r.aggiunte.at(aggiunta); }
};

/// The table's columns in their order, the added ones included; their
/// titles live as long as the table.
std::vector<TColonnaClasse> colonneClasse(const TClasse& classe);

/// The results of the run files named, folders included (see ElencoCorse.h).
/// The ranked runs come first, by exercise: in mode "fisse" by profit, in
/// mode "casuali" by their profit less the advisor's, equal figures sharing
/// a rank; then the incomplete runs, the other exercises', those not
/// admitted, and the entries that are not good runs, each by name.
TClasse risultatiClasse(const std::vector<std::string>& percorsi, const TSceltaClasse& scelta = {});

/// The results as CSV for a spreadsheet, like the day ledger's: the first
/// rows say what the table shows, one sentence a row, then an empty row,
/// the columns' headings and a row per entry, the figures as numbers.
std::string risultatiCsv(const TClasse& classe, FormatoCsv formato = FormatoCsv::Italiano);

}  // namespace sim
