// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TCalendario: the changes an exercise schedules. A change is a day D and a
// field with its new text: just before the step that plays day D the text
// is set as if typed, and the day is played with it. Only what the step
// reads where it uses it can be scheduled: the parameters it reads at use,
// and the run's transport times, read when a shipment leaves.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Parametri.h"
#include "Stato.h"

namespace sim {

struct TSimulazione;

/// A field a change may set: a parameter, or a quantity of the run.
struct TCampoProgrammabile {
    std::string_view nome;       ///< as the console and the files name it
    std::string_view etichetta;  ///< its label in the parameters window, with its area where the label is ambiguous
    std::string_view cosa;       ///< what it is, in a sentence: "la domanda massima"
    std::string_view unita;      ///< after its value in a sentence (" €", " giorni"), or nothing
    CampoParametro parametro = nullptr;
    CampoStato stato = nullptr;
};

inline constexpr auto campiProgrammabili = std::to_array<TCampoProgrammabile>({
    {"Dati.R_pezzo", "Ricavo", "il ricavo di un pezzo", " €", &TParametri::R_pezzo},
    {"Dati.anno", "anno", "l'anno", " giorni", &TParametri::anno},
    {"Dati.venditemax", "V. max", "la domanda massima", "", &TParametri::venditemax},
    {"Dati.TipoVendite", "Vendit", "il modo della domanda", "", &TParametri::TipoVendite},
    {"Dati.C_ordine_M", "ordine Magazzino", "il costo di un ordine del magazzino", " €", &TParametri::C_ordine_M},
    {"Dati.C_pezzo_M", "pezzo Magazzino", "il costo di un pezzo al magazzino", " €", &TParametri::C_pezzo_M},
    {"Dati.C_scorte_M", "scorte Magazzino", "il tasso delle scorte del magazzino", "", &TParametri::C_scorte_M},
    {"Dati.C_ordine_N", "ordine Negozi", "il costo di un ordine di un negozio", " €", &TParametri::C_ordine_N},
    {"Dati.C_pezzo_N", "pezzo Negozi", "il costo di un pezzo ai negozi", " €", &TParametri::C_pezzo_N},
    {"Dati.C_scorte_N", "scorte Negozi", "il tasso delle scorte dei negozi", "", &TParametri::C_scorte_N},
    {"Dati.ScortaSicurezza", "Scorta Sicur", "la scorta di sicurezza del consigliere", " pezzi",
     &TParametri::ScortaSicurezza},
    {"Dati.riduzione", "Rid. Ord. M", "la riduzione degli ordini del magazzino", "", &TParametri::riduzione},
    {"Dati.moltiplicatore", "U.Mol.Ord.M", "il moltiplicatore degli ordini del magazzino", "",
     &TParametri::moltiplicatore},
    {"MenuGEN.Viaggio_M", "Viaggio Magazzino", "il viaggio verso il magazzino", " giorni", nullptr,
     &TStatoSimulazione::Viaggio_M},
    {"MenuGEN.viaggio_N", "Viaggio Negozi", "il viaggio verso i negozi", " giorni", nullptr,
     &TStatoSimulazione::viaggio_N},
});

/// The field that can be scheduled under this name.
std::optional<std::uint8_t> campoProgrammabile(std::string_view nome);

/// How the students learn of a change.
enum class Annuncio : std::uint8_t {
    Nessuno,     ///< not at all
    Istruzioni,  ///< in the exercise's instructions
    Giorno,      ///< on its day
};

struct TCambio {
    std::int32_t giorno = 1;  ///< the day played with it, 1 to the day limit
    std::uint8_t campo = 0;   ///< in campiProgrammabili
    std::string testo;
    Annuncio annuncio = Annuncio::Nessuno;

    const TCampoProgrammabile& campoProgrammabile() const { return campiProgrammabili[campo]; }
    /// "V. max = 8": the field by its label, and its new text.
    std::string breve() const;
    /// "la domanda massima è 8": what it makes of the field, for a sentence.
    std::string frase() const;

    friend bool operator==(const TCambio&, const TCambio&) = default;
};

/// The changes of a run or an exercise, ordered by day, those of one day in
/// the order they were given. Its changes are shared by its copies, never
/// written over: a run copied copies no schedule.
class TCalendario {
public:
    TCalendario() = default;
    explicit TCalendario(std::vector<TCambio> cambi);

    bool vuoto() const { return !cambi_; }
    std::span<const TCambio> cambi() const;
    /// The changes played on `giorno`.
    std::span<const TCambio> del(std::int32_t giorno) const;
    /// The changes played on the day the next step of a run at `stato`
    /// plays (none at the day limit, or while giorno is no count).
    std::span<const TCambio> inArrivo(const TStatoSimulazione& stato) const;
    /// The same schedule with one more change, after those of its day.
    TCalendario con(TCambio cambio) const;

    friend bool operator==(const TCalendario& a, const TCalendario& b);

private:
    std::shared_ptr<const std::vector<TCambio>> cambi_;  ///< none when there is no change
};

/// Why a change of `nome` on `giorno` cannot join the changes `finora`, in
/// words: a field that cannot be scheduled, a day outside the run, a field
/// those changes already set on that day. None when it can.
std::optional<std::string> motivoRifiutoCambio(std::span<const TCambio> finora, std::int64_t giorno,
                                               std::string_view nome);

/// Sets each change that the run's schedule plays on the day its next step
/// plays (cambiInArrivo, Simulazione.h), as if typed.
void applicaCambi(TSimulazione& sim);

}  // namespace sim
