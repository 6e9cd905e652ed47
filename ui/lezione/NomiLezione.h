// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the lesson's windows name roles, places, times and figures.

#include <QString>
#include <QStringList>
#include <cstdint>

#include "app/lezione/Ruoli.h"

namespace sim {

/// "M", "N1, N2, N3": the roles of a set, in their order.
inline QString nomeDeiRuoli(InsiemeRuoli insieme) {
    QStringList nomi;
    for (const TRuolo& r : ruoli) {
        if (insieme & (1u << indice(r))) nomi << QString::fromLatin1(r.nome.data(), static_cast<int>(r.nome.size()));
    }
    return nomi.join(QStringLiteral(", "));
}

/// "40 s", "2 min", "1 h 5 min": how long, to the unit that matters.
inline QString testoDurata(std::int64_t secondi) {
    if (secondi < 60) return QStringLiteral("%1 s").arg(secondi);
    if (secondi < 3600) return QStringLiteral("%1 min").arg(secondi / 60);
    return QStringLiteral("%1 h %2 min").arg(secondi / 3600).arg(secondi % 3600 / 60);
}

/// "0:42", "12:05": minutes and seconds on a clock's face.
inline QString testoOrologio(std::int64_t secondi) {
    return QStringLiteral("%1:%2").arg(secondi / 60).arg(secondi % 60, 2, 10, QLatin1Char('0'));
}

/// What the bullwhip ratio measures, and why it may be 0 or very large.
inline QString spiegazioneFrusta() {
    return QStringLiteral(
        "Effetto frusta: la varianza degli ordini del magazzino diviso la varianza della domanda dei clienti. "
        "Vale 1 quando gli ordini oscillano quanto la domanda, più di 1 quando oscillano di più: più basso è "
        "meglio. È 0 quando il magazzino ha ordinato ogni giorno la stessa quantità (per esempio sempre 0); è "
        "molto grande quando la domanda è stata quasi costante e gli ordini no, come con pochi ordini grandi.");
}

/// The same in a few words, beside a chart; the whole of it as their tooltip.
inline QString spiegazioneFrustaBreve() {
    return QStringLiteral(
        "Effetto frusta: varianza degli ordini del magazzino ÷ varianza della domanda; oltre 1 gli ordini "
        "oscillano più della domanda. 0: ha ordinato sempre lo stesso; molto grande: domanda quasi costante.");
}

}  // namespace sim
