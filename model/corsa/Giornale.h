// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TGiornale: the journal of a run. It starts from a snapshot of everything
// the run is, then records, in order: what was typed or set (a text, the
// generator's state), and each operation of the model with what the
// generator gave it, how it ended (an error's message, or the day limit),
// and exactly what it changed. Replaying it (Ripetizione.h) rebuilds the run;
// FormatoCorsa.h writes and reads it as text.
//
// Events are kept compactly: the texts of all events in one byte arena,
// each changed value as [value's index][length][bytes], numbers as 4 bytes;
// neither the arena nor the list of events ever moves what it holds, so
// that recording a day costs the same whatever the length of the run.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Arena.h"
#include "Errori.h"
#include "Sequenza.h"
#include "Simulazione.h"
#include "Voci.h"

namespace sim {

/// Everything a run is, at one moment.
struct TIstantanea {
    TSimulazione sim;
    bool confermaVisibile = true;  ///< the parameters window's mode when it last opened
};

enum class TipoEvento : std::uint8_t {
    Testo,       ///< a text typed or set by a script: one value
    Seme,        ///< the generator's state set from outside an operation
    Conferma,    ///< "conferma dati"
    Nuova,       ///< the reset of "Nuova", with the bars emptied
    Vista,       ///< "Vedi Dati": the parameters window opened in view mode
    Automatica,  ///< an automatic run starts; its passes follow as their own events
    Consiglio,   ///< the order advisor
    Giorno,      ///< a daily step
    Annulla,     ///< a day taken back: the events of that day are gone, this stays
    Cambio,      ///< the changes the schedule sets just before the daily step that follows
};

enum class Esito : std::uint8_t {
    Riuscito,   ///< ran to its end
    Errore,     ///< ended by an error, whose message is kept
    Terminata,  ///< a daily step refused at the day limit
};

struct TEvento {
    TipoEvento tipo = TipoEvento::Testo;
    Esito esito = Esito::Riuscito;
    TEstrazioni estrazioni;              ///< a daily step's draws
    std::uint32_t inizio = 0, fine = 0;  ///< the event's bytes in the arena

    friend bool operator==(const TEvento&, const TEvento&) = default;
};

/// Events taken from the end of a journal (TGiornale::coda), held apart
/// with their bytes, so that they can be given back (TGiornale::riattacca).
struct TCodaGiornale {
    std::vector<TEvento> eventi;  ///< their offsets are in `byte`
    std::string byte;
    /// Annulla events after them, each as the run records one (no value
    /// changed), kept as a count: a string of days taken back holds each
    /// once, not once for every day taken back after it.
    std::size_t annullamenti = 0;
};

/// A journal that cannot grow: its events' offsets would pass 4 GB.
class ErroreGiornalePieno : public ErroreSimulazione {
public:
    ErroreGiornalePieno();
};

/// Which journal one is: a new value for every journal begun and for every
/// copy, kept when a journal is moved, so that a reader can tell that the
/// journal before it is no longer the one it read (TCursoreGiornale).
class TIdentitaGiornale {
public:
    TIdentitaGiornale() : valore_(nuova()) {}
    TIdentitaGiornale(const TIdentitaGiornale&) : valore_(nuova()) {}
    TIdentitaGiornale(TIdentitaGiornale&& altra) noexcept : valore_(altra.valore_) { altra.valore_ = nuova(); }
    TIdentitaGiornale& operator=(const TIdentitaGiornale&) {
        valore_ = nuova();
        return *this;
    }
    TIdentitaGiornale& operator=(TIdentitaGiornale&& altra) noexcept {
        valore_ = altra.valore_;
        altra.valore_ = nuova();
        return *this;
    }

    std::uint64_t valore() const { return valore_; }
    void rinnova() { valore_ = nuova(); }

private:
    static std::uint64_t nuova();

    std::uint64_t valore_;
};

class TGiornale {
public:
    TGiornale();

    // Every record below adds its event whole, or throws ErroreGiornalePieno
    // and adds nothing.

    /// A journal that starts from the run as it stands now: what was written
    /// before is part of its start.
    void inizia(const TSimulazione& sim, bool confermaVisibile);

    /// Records what was set since the last record: each text written as a
    /// Testo event, a changed generator state as a Seme event.
    void registraImpostazioni(const TSimulazione& sim) {
        // Before every operation, and nearly always with nothing to record.
        // The parameters' mark is never after the quantities' one.
        if (TTesto::scritture() != parametriNoti_ || sim.generatore.Seme != semeNoto_) registraNuoveImpostazioni(sim);
    }
    /// A text of the run written since the last record, not yet recorded.
    bool scrittoDaRegistrare(const TSimulazione& sim) const;

    /// Records an operation that has just ended, with what it wrote since the
    /// last record: the run's quantities it wrote (some to the same text), the
    /// generator state and display positions that changed. `messaggio` is an
    /// error's message. A parameter written meanwhile is left to the next
    /// registraImpostazioni, except by a Cambio, which writes parameters.
    void registraOperazione(TipoEvento tipo, Esito esito, std::string_view messaggio, const TSimulazione& sim);

    const TIstantanea& inizio() const { return inizio_; }
    /// Gives the run's start the schedule it plays: only while no event
    /// depends on it (before the first Cambio and the first day). Readers
    /// start over.
    void impostaCalendario(TCalendario calendario);
    std::size_t size() const { return eventi_.size(); }
    const TEvento& operator[](std::size_t i) const { return eventi_[i]; }
    std::string_view messaggio(const TEvento& e) const;
    std::vector<TModifica> modifiche(const TEvento& e) const;
    /// Calls f on each value the event changed, in order, without a vector.
    template <class F>
    void perOgniModifica(const TEvento& e, F&& f) const {
        const std::string_view b = byte(e);
        TModifica m{};
        for (std::size_t i = inizioModifiche(e, b); i < b.size();) {
            i = leggiModifica(b, i, m);
            f(m);
        }
    }
    /// The event's recorded bytes: equal bytes, equal event.
    std::string_view byte(const TEvento& e) const { return dati_.vista(e.inizio, e.fine); }

    /// Keeps the first n events only.
    void tronca(std::size_t n);
    /// A copy of the events from n on, to give back later.
    TCodaGiornale coda(std::size_t n) const;
    /// Adds the events of a coda, as they were.
    void riattacca(const TCodaGiornale& coda);
    /// Goes on recording from `sim`, the run as its events leave it (after
    /// tronca, or when the events were read from a file).
    void riprendi(const TSimulazione& sim);

    /// Adds an event read from a file, with its message and changed values.
    void aggiungi(TEvento e, std::string_view messaggio, const std::vector<TModifica>& modifiche);

    /// Which journal this is: it changes when the journal begins again.
    std::uint64_t identita() const { return identita_.valore(); }
    /// Changes whenever events are taken away (tronca).
    std::uint64_t troncature() const { return troncature_; }

    /// Keeps no room for events to come: a journal read whole from a file
    /// has all it will have for a while.
    void compatta();

    /// Bytes held by the events (the starting snapshot aside).
    std::size_t memoria() const { return dati_.capacity() + eventi_.memoria(); }

private:
    /// Adds event e with the bytes that `valori` adds.
    template <class Valori>
    void registra(TEvento e, Valori&& valori);
    /// An event's first bytes: the message of one ended by an error.
    void aggiungiMessaggio(const TEvento& e, std::string_view messaggio);
    void aggiungiTesto(std::uint8_t voce, std::string_view testo);
    /// The same for a text of the run, a short one copied as its block.
    void aggiungiTesto(std::uint8_t voce, const TTesto& t);
    void aggiungiNumero(std::uint8_t voce, std::uint32_t numero);
    /// Adds an event with the bytes it had in another journal, its message
    /// included.
    void aggiungiByte(TEvento e, std::string_view dati);
    /// Where the changed values start in an event's bytes: after its message.
    static std::size_t inizioModifiche(const TEvento& e, std::string_view byte);
    /// Reads the changed value at i of an event's bytes into m; returns
    /// where the next starts.
    static std::size_t leggiModifica(std::string_view byte, std::size_t i, TModifica& m);
    void registraNuoveImpostazioni(const TSimulazione& sim);
    void registraTestiScritti(const TSimulazione& sim);
    /// The texts an operation wrote, the generator's state and the display.
    void registraScritture(const TSimulazione& sim);
    /// The run's texts written since the last record.
    void registraTesti(const TStatoSimulazione& s);
    /// The parameters written since the last record.
    void registraParametri(const TParametri& p);
    /// The generator's state and the display's positions that moved since
    /// they were last recorded.
    void registraNumeri(const TSimulazione& sim);
    /// A Testo event for the text.
    void registraImpostazione(std::size_t voce, const TTesto& t);

    /// Where the numbers start in voci(): the bars, the vehicles, then Seme.
    static constexpr std::size_t primoNumero = campiStato.size() + campiParametri.size();
    static constexpr auto voceSeme =
        static_cast<std::uint8_t>(primoNumero + 2 * std::tuple_size_v<decltype(collegamenti)>);

    TIstantanea inizio_;
    TSequenza<TEvento, 256> eventi_;
    TArena dati_;
    std::uint32_t semeNoto_ = 0;  ///< the generator's state as last recorded
    // Marks of TTesto::scritture(): a text of the run written after its mark
    // is not yet recorded; another run's writes move the sequence on and
    // leave this run's texts as they were. An operation's record takes the
    // quantities only.
    std::uint64_t quantitaNote_ = 0, parametriNoti_ = 0;
    TTransito transitoNoto_;  ///< the display as last recorded
    TIdentitaGiornale identita_;
    std::uint64_t troncature_ = 0;
};

}  // namespace sim
