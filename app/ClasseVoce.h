// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One entry of a class's results: a run file read, checked and judged, or
// what keeps it from being one, with what the table ranks and groups it by.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Classe.h"
#include "ElencoCorse.h"
#include "model/analisi/Partita.h"
#include "model/giorno/Numeri.h"

namespace sim {

/// The parts of the table, in their order.
enum class GruppoClasse { Classificata, Incompleta, AltroEsercizio, NonAmmessa, Difettosa };

struct TVoceClasse {
    TRisultato r;  ///< its row; the rows of a part are listed by r.percorso
    GruppoClasse gruppo = GruppoClasse::Difettosa;
    std::optional<TImpronta> esercizio;
    bool casuali = false;  ///< played in mode "casuali": its demand cannot be checked
    std::int32_t giorni = 0;
    std::optional<Currency> profitto, differenza;
    std::optional<TPartita> partita;  ///< what it played, for a run with an exercise
    std::vector<std::string> note;    ///< what its row tells beside its figures, in order
};

/// The entry judged as `scelta` asks.
TVoceClasse voceDellaClasse(const TVoceElenco& voce, const TSceltaClasse& scelta);

}  // namespace sim
