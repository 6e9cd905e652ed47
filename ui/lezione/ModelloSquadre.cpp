// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModelloSquadre.h"

#include <QStringList>
#include <array>

#include "model/analisi/Formati.h"

namespace sim {

namespace {

/// A column: its title, what a cell shows, what it sorts by.
struct TColonna {
    // Kept as UTF-8 bytes, which headerData() decodes.
    const char* titolo;
    // Plain function pointers are enough, as the lambdas of the table capture nothing: all they
    // need comes from the row they are given.
    QString (*testo)(const TRigaSquadra&);
    QVariant (*valore)(const TRigaSquadra&);
    Qt::Alignment allineamento = Qt::AlignRight | Qt::AlignVCenter;
};

QString testo(const std::string& s) { return QString::fromStdString(s); }

QString trattino() { return QStringLiteral("-"); }

// A figure not known yet becomes a QVariant without a value, so that it does not sort as a real 0.
QVariant numero(const std::optional<double>& x) { return x ? QVariant(*x) : QVariant(); }

// The position in this array is the column's section number, and columnCount(), data() and
// headerData() all follow it. The size must match the entries: a missing one would compile and
// leave null functions for data() to call.
const std::array<TColonna, 8> colonne{{
    {"Squadra", [](const TRigaSquadra& r) { return QString::number(r.squadra + 1); },
     [](const TRigaSquadra& r) { return QVariant(qulonglong{r.squadra}); }},
    {"Giocatori",
     [](const TRigaSquadra& r) {
         // The names are what is shown, but the column sorts by how many there are. A team without
         // players shows the adviser instead.
         QStringList nomi;
         for (const std::string& n : r.giocatori) nomi << testo(n);
         return nomi.isEmpty() ? QStringLiteral("(consigliere)") : nomi.join(QStringLiteral(", "));
     },
     [](const TRigaSquadra& r) { return QVariant(qulonglong{r.giocatori.size()}); }, Qt::AlignLeft | Qt::AlignVCenter},
    {"Giorno", [](const TRigaSquadra& r) { return QString::number(r.giorno); },
     [](const TRigaSquadra& r) { return QVariant(r.giorno); }},
    {"Profitto", [](const TRigaSquadra& r) { return r.profitto ? testo(testoEuro(*r.profitto)) : trattino(); },
     [](const TRigaSquadra& r) { return r.profitto ? QVariant(qlonglong{r.profitto->conteggio}) : QVariant(); }},
    {"Livello di servizio",
     [](const TRigaSquadra& r) { return r.livelloServizio ? testo(testoPercento(*r.livelloServizio)) : trattino(); },
     [](const TRigaSquadra& r) { return numero(r.livelloServizio); }},
    {"Vendite perse", [](const TRigaSquadra& r) { return testo(testoCifra(double(r.venditePerse), Cifra::Pezzi)); },
     [](const TRigaSquadra& r) { return QVariant(qlonglong{r.venditePerse}); }},
    {"Effetto frusta",
     [](const TRigaSquadra& r) {
         return r.effettoFrusta ? testo(testoCifra(*r.effettoFrusta, Cifra::Rapporto)) : trattino();
     },
     [](const TRigaSquadra& r) { return numero(r.effettoFrusta); }},
    {"In attesa di", [](const TRigaSquadra& r) { return testo(r.attesa); },
     [](const TRigaSquadra& r) { return QVariant(testo(r.attesa)); }, Qt::AlignLeft | Qt::AlignVCenter},
}};

}  // namespace

void TModelloSquadre::mostra(const std::vector<TRigaSquadra>& righe) {
    const auto prima = static_cast<int>(righe_.size());
    const auto dopo = static_cast<int>(righe.size());
    // With fewer rows there is no telling here which ones went, so the whole model is reset; views
    // then drop their selection.
    if (dopo < prima) {
        beginResetModel();
        righe_ = righe;
        endResetModel();
        return;
    }
    // The views must hear of the new rows before righe_ changes, and of the end after it. Going
    // from 3 rows to 5 announces rows 3 to 4.
    if (dopo > prima) beginInsertRows({}, prima, dopo - 1);
    righe_ = righe;
    if (dopo > prima) endInsertRows();
    // Only the rows that were there before are announced as changed, all of them without
    // comparing, which also lets the proxy sort them again. With none before there is no valid
    // last index to give.
    if (prima > 0) emit dataChanged(index(0, 0), index(prima - 1, columnCount() - 1));
}

int TModelloSquadre::rowCount(const QModelIndex& genitore) const {
    // A table has no children: a valid parent is a cell, and has no rows under it.
    return genitore.isValid() ? 0 : static_cast<int>(righe_.size());
}

int TModelloSquadre::columnCount(const QModelIndex& genitore) const {
    return genitore.isValid() ? 0 : static_cast<int>(colonne.size());
}

QVariant TModelloSquadre::data(const QModelIndex& indice, int ruolo) const {
    if (!indice.isValid()) return {};
    const TRigaSquadra& r = righe_[static_cast<std::size_t>(indice.row())];
    const TColonna& c = colonne[static_cast<std::size_t>(indice.column())];
    switch (ruolo) {
        case Qt::DisplayRole: return c.testo(r);
        case ruoloOrdine: return c.valore(r);
        case Qt::TextAlignmentRole: return QVariant::fromValue(c.allineamento);
        default: return {};
    }
}

QVariant TModelloSquadre::headerData(int sezione, Qt::Orientation verso, int ruolo) const {
    if (verso != Qt::Horizontal || ruolo != Qt::DisplayRole) return {};
    return QString::fromUtf8(colonne[static_cast<std::size_t>(sezione)].titolo);
}

}  // namespace sim
