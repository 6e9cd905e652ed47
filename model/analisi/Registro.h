// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The day ledger of a run: one row per played day (the orders placed, the
// arrivals, the demands, the pieces sold and lost, the stocks, what is in
// transit, the day's revenue and costs, its profit and the running profit),
// computed by replaying the run's journal. Its columns, written once here,
// serve the window's table and the CSV alike.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Csv.h"
#include "Cursore.h"
#include "Giornale.h"
#include "Importi.h"
#include "Numeri.h"
#include "Ripetizione.h"

namespace sim {

/// One site's day, the warehouse's or a shop's; a value the day did not
/// reach (a step stopped by an error) or whose text is not a number is
/// unset.
struct TSitoGiorno {
    std::optional<std::int32_t> ordinati;   ///< the order placed, 0 for none
    std::optional<std::int32_t> arrivati;   ///< pieces that arrived
    std::optional<std::int32_t> domanda;    ///< a shop's demand
    std::optional<std::int32_t> venduti;    ///< a shop's pieces sold
    std::optional<std::int32_t> perse;      ///< a shop's demand not served
    std::optional<std::int32_t> scorta;     ///< the stock at the end of the day
    std::optional<std::int32_t> inViaggio;  ///< on its way to the site at the end of the day
};

/// A played day. Its amounts are what the day booked on the sites, whatever
/// its outcome: a step that stopped part-way keeps what it booked before,
/// so that the days' amounts add up to the run's.
struct TGiornoRegistro {
    /// The day the run reached; when its text is not a count, the day after
    /// the row before (the first: 1), so that every played day has one.
    std::int32_t giorno = 0;
    std::array<TSitoGiorno, 4> siti;  ///< in the order of collegamenti: warehouse, shops 1 to 3
    std::optional<Currency> ricavi, acquisti, ordini, mantenimento;  ///< the day's
    std::optional<Currency> profittoGiorno;                          ///< the day's profit
    /// The running profit, exact: of what the sites have booked so far, which
    /// is the run's own (profittoEsatto) once a day has reached its totals.
    std::optional<Currency> profitto;
    std::string errore;  ///< the message of a step that stopped part-way
    std::string cambio;  ///< the schedule's changes made just before the day: "V. max = 8"
};

/// What the run booked over its days: each amount summed exactly, unknown
/// when a day's is; none at all before the first day.
TImporti importiDelRegistro(const std::vector<TGiornoRegistro>& giorni);

class TRegistro {
public:
    /// With `verifica`, every event replayed is also checked against what
    /// the journal records (see TRipetizione).
    explicit TRegistro(bool verifica = false) : verifica_(verifica) {}

    /// Brings the ledger up to date with the journal: the events not yet seen
    /// are replayed; all of them when the journal began again, was replaced
    /// or lost events. When checking, it stops at the first event that does
    /// not agree and returns it; the ledger then ends before it.
    std::optional<std::size_t> aggiorna(const TGiornale& giornale);

    const std::vector<TGiornoRegistro>& giorni() const& { return giorni_; }
    /// The same, taken from a ledger that is done with, without a copy.
    std::vector<TGiornoRegistro> giorni() && { return std::move(giorni_); }
    /// The run as the events replayed so far leave it.
    TIstantanea fine() const& { return ripetizione_ ? ripetizione_->fine() : TIstantanea{}; }
    /// The same, taken from a ledger that is done with, without a copy.
    TIstantanea fine() && { return ripetizione_ ? std::move(*ripetizione_).fine() : TIstantanea{}; }

    /// Changes whenever the ledger starts over, so that whoever shows its
    /// days knows to show them all again; within one edition days are only
    /// added at the end.
    std::uint64_t edizione() const { return edizione_; }

private:
    /// What the schedule sets before the day about to be played.
    std::string cambiInArrivo() const;

    bool verifica_;
    std::string cambio_;  ///< of the Cambio played last, for the day that follows it
    std::unique_ptr<TRipetizione> ripetizione_;
    TCursoreGiornale cursore_;
    std::uint64_t edizione_ = 0;
    std::vector<TGiornoRegistro> giorni_;
};

/// A column of the ledger: its heading, what it holds in words, and a day's
/// value, a count, an amount (in ten-thousandths) or a text (the error's,
/// the day's changes).
struct TColonnaRegistro {
    enum class Tipo { Giorno, Conteggio, Importo, Testo };
    std::string titolo;
    Tipo tipo;
    std::function<std::optional<std::int64_t>(const TGiornoRegistro&)> numero;
    std::string spiegazione;
    std::string TGiornoRegistro::*testuale = nullptr;  ///< a text column's text

    /// The cell's text for a file: the number as the run writes it (","
    /// decimals, as many as it has), the error's message, or "" when the
    /// value is not known.
    std::string testo(const TGiornoRegistro& g) const;
    /// The cell's text for the eye: an amount with two decimals and "."
    /// between thousands (Formati), a count likewise; otherwise as testo.
    std::string testoMostrato(const TGiornoRegistro& g) const;
};

/// Whether a ledger has the column "Cambio": its run has a schedule.
enum class CambiDelRegistro { Senza, Con };

/// The ledger's columns; "Cambio", after the day's, only with `cambi`.
const std::vector<TColonnaRegistro>& colonneRegistro(CambiDelRegistro cambi = CambiDelRegistro::Senza);

/// Con when the journal's run has a schedule.
CambiDelRegistro cambiDelRegistro(const TGiornale& giornale);

/// The ledger as CSV for a spreadsheet: one header row, then a row per day,
/// the counts and amounts as numbers.
std::string registroCsv(const std::vector<TGiornoRegistro>& giorni, FormatoCsv formato = FormatoCsv::Italiano,
                        CambiDelRegistro cambi = CambiDelRegistro::Senza);

}  // namespace sim
