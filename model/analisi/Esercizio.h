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
//
// What identifies an exercise is its content as the run reads it: every
// parameter as the values its text gives where the run reads it (a count,
// an amount, the demand's mode), or the text itself where the run cannot
// read it (the error then shows it), and the generator's state. That
// canonical form's SHA-256 is the exercise's fingerprint: "0,875" and
// "0000,875" are one exercise, "35" and "70" two, and no padding of a text
// makes two exercises share a fingerprint.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Parametri.h"
#include "Righe.h"
#include "Sha256.h"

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

/// A parameter's text as the run reads it, as the canonical form writes it:
/// " intero=200 importo=2000000" (the amount in ten-thousandths), a text
/// that a read refuses quoted in its place (" intero=\"2,5\""), or
/// " modo=fisse". Two texts with the same reading play alike.
std::string letturaParametro(CampoParametro campo, std::string_view testo);

/// The canonical form: one line per parameter, its name and its reading,
/// then the generator's state.
std::string formaCanonica(const TParametri& parametri, std::uint32_t seme);

/// The whole fingerprint: the SHA-256 of the canonical form.
struct TImpronta {
    TDigestSha256 digest{};
    friend auto operator<=>(const TImpronta&, const TImpronta&) = default;
};

TImpronta improntaDi(const TEsercizio& esercizio);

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
