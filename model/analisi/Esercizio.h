// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An exercise: what a teacher gives a class, every parameter's text, a
// state of the demand generator and the changes scheduled for chosen days,
// so that every student who starts from it in mode "fisse" meets the same
// demands, day by day; and what the teacher tells the class about it, a
// title and instructions. Its file:
//
//   simulazione-esercizio 3
//   esercizio Dati.durata="200" ... Dati.moltiplicatore="3" Seme=12345
//   calendario giorno=40 Dati.venditemax="8" annuncio=giorno
//   presentazione titolo="Settimana 3" istruzioni="Tenete il servizio...\n..."
//
// A change a line (RigaCambio.h), in the order of their days; the line of
// the presentation is left out when it has nothing to say. Files of version
// 2 have no changes, those of version 1 no presentation either; a file is
// written in the first version that holds what it says, so that an exercise
// without changes opens in the programs that came before them.
//
// What identifies an exercise is its content as the run reads it: every
// parameter as the values its text gives where the run reads it (a count,
// an amount, the demand's mode), or the text itself where the run cannot
// read it (the error then shows it), the generator's state, and each change
// with its day and the values of its text. That canonical form's SHA-256 is
// the exercise's fingerprint: "0,875" and "0000,875" are one exercise, "35"
// and "70" two, and no padding of a text makes two exercises share a
// fingerprint. How the students learn of a change is not part of it, as the
// presentation is not: the runs play the same.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Calendario.h"
#include "Parametri.h"
#include "Righe.h"
#include "Sha256.h"
#include "Simulazione.h"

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
    TCalendario calendario;        ///< the changes the runs play on their days
};

inline constexpr TFormatoFile formatoEsercizio{"simulazione-esercizio", 3, "un file di esercizio della simulazione"};

/// Gives a run the exercise's parameters, generator state and schedule.
void impostaEsercizio(TSimulazione& sim, const TEsercizio& esercizio);

/// Some day of the exercise draws its demand from the clock: its mode is
/// "casuali" from the confirmation, or its schedule sets it so.
bool domandaCasuale(const TEsercizio& esercizio);

/// The changes announced in the instructions, as the students read them: a
/// sentence each, "Dal giorno 40 la domanda massima è 8.".
std::vector<std::string> cambiAnnunciati(const TCalendario& calendario);

/// The instructions as the students read them: the teacher's, then the
/// changes announced in them, a line each, after a blank line.
std::string istruzioniDaLeggere(const std::string& istruzioni, const TCalendario& calendario);

/// What the team is told on a change's day, for a change announced then:
/// "Da oggi la domanda massima è 8."; empty for none.
std::string annuncioDelGiorno(const TCalendario& calendario, std::int32_t giorno);

std::string scriviEsercizio(const TEsercizio& esercizio);

/// Reads an exercise file's text; throws ErroreFormato with the line and why.
TEsercizio leggiEsercizio(std::string_view testo);

/// A parameter's text as the run reads it, as the canonical form writes it:
/// " intero=200 importo=2000000" (the amount in ten-thousandths), a text
/// that a read refuses quoted in its place (" intero=\"2,5\""), or
/// " modo=fisse". Two texts with the same reading play alike.
std::string letturaParametro(CampoParametro campo, std::string_view testo);

/// The canonical form: one line per parameter, its name and its reading,
/// then the generator's state; then, with a version line of its own, a line
/// per change: its day, its field and its text's reading. Without changes
/// it is the form of the versions before them, so that an exercise keeps
/// its fingerprint.
std::string formaCanonica(const TParametri& parametri, std::uint32_t seme, const TCalendario& calendario = {});

/// The whole fingerprint: the SHA-256 of the canonical form.
struct TImpronta {
    TDigestSha256 digest{};
    friend auto operator<=>(const TImpronta&, const TImpronta&) = default;
};

TImpronta improntaDi(const TEsercizio& esercizio);

/// The fingerprint of the exercise's parameters and generator state alone,
/// as if it had no changes.
TImpronta improntaSenzaCalendario(const TEsercizio& esercizio);

/// How the changes a run played differ from those of its exercise, in words
/// for the class's table: "senza il cambio V. max = 8 del giorno 40", "il
/// cambio V. max = 8 al giorno 39, non al 40", "un cambio in più al giorno
/// 39: V. max = 8".
std::string differenzaDiCalendario(const TCalendario& esercizio, const TCalendario& corsa);

/// The fingerprint shortened for people: "ES-" and 12 characters of
/// Crockford's base 32 (digits and capitals but I, L, O and U), the first
/// 60 bits of the digest. Only the whole fingerprint tells exercises apart.
std::string testoImpronta(const TImpronta& impronta);

/// testoImpronta(improntaDi(esercizio)).
std::string impronta(const TEsercizio& esercizio);

/// The fingerprint earlier versions showed, "ES-" and 8 hexadecimal digits:
/// 32 bits of an FNV-1a hash of the texts, which padding a text with zeros
/// can make equal to another exercise's. Kept only to find the runs of an
/// exercise that a teacher knows by it.
std::string improntaDiFormatoVecchio(const TEsercizio& esercizio);

/// The text is a fingerprint as earlier versions wrote it.
bool sembraImprontaVecchia(std::string_view testo);

}  // namespace sim
