// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the teacher chooses in "Nuova lezione": the lesson's settings, where
// the host listens, and the folder that keeps the lesson.

#include <QHostAddress>
#include <QString>
#include <cstdint>
#include <optional>

#include "app/lezione/ImpostazioniLezione.h"

namespace sim {

struct TSceltaLezione {
    std::optional<QString> fileEsercizio;  ///< the exercise to play; none: the run's current parameters
    int dimensioneSquadra = 4;             ///< 1, 2 or 4 players
    VistaLezione vista = VistaLezione::Propria;
    RitmoLezione ritmo = RitmoLezione::Libero;
    std::int32_t timer = 0;  ///< seconds a day may wait for its orders; 0 for no limit
    std::int32_t posti = TImpostazioniLezione::postiPerDifetto;  ///< students the lesson takes at once
    QHostAddress indirizzo;  ///< where the host listens, QHostAddress::Any on every interface; null: not chosen yet
    quint16 porta = 8470;
    QString cartella;  ///< absolute; it may not exist yet

    bool operator==(const TSceltaLezione&) const = default;
};

}  // namespace sim
