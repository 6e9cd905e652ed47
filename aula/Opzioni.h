// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of simulazione-aula.

#include <QHostAddress>
#include <QString>
#include <QStringList>
#include <variant>

#include "Portineria.h"
#include "app/lezione/ImpostazioniLezione.h"

namespace sim {

struct TOpzioniAula {
    QHostAddress indirizzo = QHostAddress::Any;
    quint16 porta = 8470;
    int dimensioneSquadra = 4;
    VistaLezione vista = VistaLezione::Propria;
    RitmoLezione ritmo = RitmoLezione::Libero;
    std::int32_t timer = 0;
    std::int32_t posti = TImpostazioniLezione::postiPerDifetto;
    int connessioniPerIndirizzo = TLimitiIndirizzo{}.connessioni;
    QString cartella;
    QString esercizio;  ///< the exercise file
};

/// The options, or what is wrong with them (in Italian).
std::variant<TOpzioniAula, QString> leggiOpzioniAula(const QStringList& argomenti);

extern const char* const usoAula;

}  // namespace sim
