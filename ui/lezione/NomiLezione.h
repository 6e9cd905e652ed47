// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the lesson's windows name roles and places.

#include <QString>
#include <QStringList>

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

}  // namespace sim
