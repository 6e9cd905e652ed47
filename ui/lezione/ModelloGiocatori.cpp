// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModelloGiocatori.h"

#include <QColor>
#include <algorithm>

#include "NomiLezione.h"
#include "aula/Aula.h"

namespace sim {

namespace {

/// "N1: 14 per il giorno 3".
QString testoOrdine(const TUltimoOrdine& o) {
    const TRuolo* r = ruoloDelCampo(o.campo);
    const QString chi = r ? QString::fromLatin1(r->nome.data(), static_cast<qsizetype>(r->nome.size()))
                          : QString::fromStdString(o.campo);
    return QStringLiteral("%1: %2 per il giorno %3").arg(chi, QString::fromStdString(o.testo)).arg(o.giorno);
}

}  // namespace

void TModelloGiocatori::mostra(const TAula& aula) {
    const TLezione& lezione = aula.lezione();
    const auto posti = postiDellaSquadra(lezione.impostazioni().dimensioneSquadra);
    std::vector<TRiga> righe;
    for (std::size_t g = 0; g < lezione.giocatori().size(); ++g) {
        const TGiocatore& giocatore = lezione.giocatori()[g];
        if (!giocatore.attivo()) continue;
        const auto& ordine = giocatore.ultimoOrdine;
        righe.push_back({g, QString::fromStdString(giocatore.nome), giocatore.squadra, giocatore.posto,
                         nomeDeiRuoli(posti[giocatore.posto]), aula.presenza(g), aula.secondiSenzaPagina(g),
                         ordine ? testoOrdine(*ordine) : QString(), ordine ? ordine->giorno : -1});
    }
    if (righe == righe_) return;
    const bool stessi = std::equal(righe.begin(), righe.end(), righe_.begin(), righe_.end(),
                                   [](const TRiga& a, const TRiga& b) { return a.giocatore == b.giocatore; });
    if (!stessi) beginResetModel();
    righe_ = std::move(righe);
    if (!stessi) return endResetModel();
    emit dataChanged(index(0, 0), index(rowCount() - 1, Colonne - 1));
}

int TModelloGiocatori::rowCount(const QModelIndex& genitore) const {
    return genitore.isValid() ? 0 : static_cast<int>(righe_.size());
}

int TModelloGiocatori::columnCount(const QModelIndex& genitore) const { return genitore.isValid() ? 0 : Colonne; }

QString TModelloGiocatori::testo(const TRiga& r, int colonna) const {
    switch (colonna) {
        case Nome: return r.nome;
        case Squadra: return QString::number(r.squadra + 1);
        case Ruoli: return r.ruoli;
        case Collegamento:
            switch (r.presenza) {
                case Presenza::Collegato: return QStringLiteral("collegato");
                case Presenza::Scollegato:
                    return QStringLiteral("senza pagina da %1").arg(testoDurata(r.senzaPagina.value_or(0)));
                case Presenza::Assente:
                    return QStringLiteral("assente da %1").arg(testoDurata(r.senzaPagina.value_or(0)));
            }
            return {};
        case UltimoOrdine: return r.ultimo.isEmpty() ? QStringLiteral("-") : r.ultimo;
        default: return {};
    }
}

QVariant TModelloGiocatori::valore(const TRiga& r, int colonna) const {
    switch (colonna) {
        case Nome: return r.nome;
        case Squadra: return qulonglong{r.squadra};
        case Ruoli: return qulonglong{r.posto};
        case Collegamento: return static_cast<int>(r.presenza) * 1e9 + static_cast<double>(r.senzaPagina.value_or(0));
        case UltimoOrdine: return qlonglong{r.giornoUltimo};
        default: return {};
    }
}

QVariant TModelloGiocatori::data(const QModelIndex& indice, int ruolo) const {
    if (!indice.isValid()) return {};
    const TRiga& r = righe_[static_cast<std::size_t>(indice.row())];
    const int c = indice.column();
    const bool assente = c == Collegamento && r.presenza == Presenza::Assente;
    switch (ruolo) {
        case Qt::DisplayRole: return testo(r, c);
        case ruoloOrdine: return valore(r, c);
        case ruoloGiocatore: return qulonglong{r.giocatore};
        case Qt::ToolTipRole:
            if (c == Nome) return r.nome;
            if (assente)
                return QStringLiteral(
                    "La sua pagina manca da più di 20 secondi: i suoi ruoli li gioca il "
                    "consigliere finché non torna.");
            return {};
        case Qt::BackgroundRole: return assente ? QVariant(QColor(0xFFD9A0)) : QVariant();
        case Qt::ForegroundRole: return assente ? QVariant(QColor(Qt::black)) : QVariant();
        default: return {};
    }
}

QVariant TModelloGiocatori::headerData(int sezione, Qt::Orientation verso, int ruolo) const {
    if (verso != Qt::Horizontal || ruolo != Qt::DisplayRole) return {};
    switch (sezione) {
        case Nome: return QStringLiteral("Giocatore");
        case Squadra: return QStringLiteral("Squadra");
        case Ruoli: return QStringLiteral("Ruoli");
        case Collegamento: return QStringLiteral("Pagina");
        case UltimoOrdine: return QStringLiteral("Ultimo ordine");
        default: return {};
    }
}

}  // namespace sim
