// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiarioLezione.h"

#include <QTime>

#include "aula/Aula.h"

namespace sim {

TDiarioLezione::TDiarioLezione(QWidget* genitore) : QPlainTextEdit(genitore) {
    setObjectName(QStringLiteral("diario"));
    setAccessibleName(QStringLiteral("Diario della lezione"));
    setReadOnly(true);
    setTabChangesFocus(true);
    setMaximumBlockCount(1000);
    setPlaceholderText(QStringLiteral("Qui compare chi entra, chi chiude la pagina, chi è assente e chi torna."));
}

void TDiarioLezione::osserva(const TAula& aula) {
    const std::vector<TGiocatore>& giocatori = aula.lezione().giocatori();
    for (std::size_t g = 0; g < giocatori.size(); ++g) {
        const TVisto ora{giocatori[g].attivo(), giocatori[g].squadra, aula.presenza(g)};
        const TVisto prima = g < visti_.size() ? visti_[g] : TVisto{};
        if (g >= visti_.size()) visti_.push_back(ora);
        visti_[g] = ora;
        if (primaVolta_) continue;
        const QString riga = novita(QString::fromStdString(giocatori[g].nome), prima, ora);
        if (!riga.isEmpty()) scrivi(riga);
    }
    primaVolta_ = false;
}

QString TDiarioLezione::novita(const QString& nome, const TVisto& prima, const TVisto& ora) {
    if (!prima.attivo && ora.attivo) return QStringLiteral("%1 entra nella squadra %2").arg(nome).arg(ora.squadra + 1);
    if (prima.attivo && !ora.attivo) return QStringLiteral("%1 lascia la lezione").arg(nome);
    if (!ora.attivo) return {};
    if (prima.squadra != ora.squadra) return QStringLiteral("%1 passa alla squadra %2").arg(nome).arg(ora.squadra + 1);
    if (prima.presenza == ora.presenza) return {};
    switch (ora.presenza) {
        case Presenza::Collegato: return QStringLiteral("%1 torna nella lezione").arg(nome);
        case Presenza::Scollegato: return QStringLiteral("%1 ha chiuso la pagina").arg(nome);
        case Presenza::Assente: return QStringLiteral("%1 è assente: i suoi ruoli li gioca il consigliere").arg(nome);
    }
    return {};
}

void TDiarioLezione::scrivi(const QString& riga) {
    appendPlainText(QStringLiteral("%1  %2").arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), riga));
}

}  // namespace sim
