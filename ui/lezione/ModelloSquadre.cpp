// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModelloSquadre.h"

#include <QColor>
#include <QStringList>
#include <array>

#include "NomiLezione.h"
#include "model/analisi/Formati.h"

namespace sim {

namespace {

/// A column: its title (on two lines where it is long), what a cell shows,
/// what it sorts by, and what its heading explains.
struct TColonna {
    const char* titolo;
    QString (*testo)(const TRigaSquadra&);
    QVariant (*valore)(const TRigaSquadra&);
    Qt::Alignment allineamento = Qt::AlignRight | Qt::AlignVCenter;
    bool tagliata = false;  ///< its text may be cut: the whole of it is the cell's tooltip
};

QString testo(const std::string& s) { return QString::fromStdString(s); }

QString trattino() { return QStringLiteral("-"); }

// A figure not known yet becomes a QVariant without a value, so that it does not sort as a real 0.
QVariant numero(const std::optional<double>& x) { return x ? QVariant(*x) : QVariant(); }

QString nomi(const TRigaSquadra& r) {
    QStringList nomi;
    for (const std::string& n : r.giocatori) nomi << testo(n);
    return nomi.isEmpty() ? QStringLiteral("(consigliere)") : nomi.join(QStringLiteral(", "));
}

/// The waiting column's text and value come from the seconds, not the row.
QString nessuno(const TRigaSquadra&) { return {}; }
QVariant nulla(const TRigaSquadra&) { return {}; }

constexpr Qt::Alignment aSinistra = Qt::AlignLeft | Qt::AlignVCenter;

const std::array<TColonna, TModelloSquadre::Colonne> colonne{{
    {"Squadra", [](const TRigaSquadra& r) { return QString::number(r.squadra + 1); },
     [](const TRigaSquadra& r) { return QVariant(qulonglong{r.squadra}); }},
    {"Giocatori", nomi, [](const TRigaSquadra& r) { return QVariant(qulonglong{r.giocatori.size()}); }, aSinistra,
     true},
    {"Giorno", [](const TRigaSquadra& r) { return QString::number(r.giorno); },
     [](const TRigaSquadra& r) { return QVariant(r.giorno); }},
    {"Profitto", [](const TRigaSquadra& r) { return r.profitto ? testo(testoEuro(*r.profitto)) : trattino(); },
     [](const TRigaSquadra& r) { return r.profitto ? QVariant(qlonglong{r.profitto->conteggio}) : QVariant(); }},
    {"Livello di\nservizio",
     [](const TRigaSquadra& r) { return r.livelloServizio ? testo(testoPercento(*r.livelloServizio)) : trattino(); },
     [](const TRigaSquadra& r) { return numero(r.livelloServizio); }},
    {"Vendite\nperse", [](const TRigaSquadra& r) { return testo(testoCifra(double(r.venditePerse), Cifra::Pezzi)); },
     [](const TRigaSquadra& r) { return QVariant(qlonglong{r.venditePerse}); }},
    {"Effetto\nfrusta",
     [](const TRigaSquadra& r) {
         return r.effettoFrusta ? testo(testoCifra(*r.effettoFrusta, Cifra::Rapporto)) : trattino();
     },
     [](const TRigaSquadra& r) { return numero(r.effettoFrusta); }},
    {"Attesa", nessuno, nulla},
    {"In attesa di", [](const TRigaSquadra& r) { return testo(r.attesa); },
     [](const TRigaSquadra& r) { return QVariant(testo(r.attesa)); }, aSinistra, true},
}};

QString spiegazione(int colonna) {
    switch (colonna) {
        case TModelloSquadre::Frusta: return spiegazioneFrusta();
        case TModelloSquadre::Attesa:
            return QStringLiteral(
                "Da quanto il giorno della squadra aspetta gli ordini (minuti:secondi); in "
                "arancio dopo un minuto di attesa dei giocatori.");
        case TModelloSquadre::InAttesaDi: return QStringLiteral("Chi non ha ancora mandato l'ordine di oggi.");
        default: return {};
    }
}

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

void TModelloSquadre::mostraAttese(const std::vector<std::int64_t>& secondi) {
    if (secondi == secondi_) return;
    secondi_ = secondi;
    if (!righe_.empty()) emit dataChanged(index(0, Attesa), index(rowCount() - 1, InAttesaDi));
}

bool TModelloSquadre::sollecita(std::size_t riga) const {
    return riga < secondi_.size() && secondi_[riga] >= sogliaAttesa && righe_[riga].attendeGiocatori;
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
    const auto riga = static_cast<std::size_t>(indice.row());
    const TRigaSquadra& r = righe_[riga];
    const TColonna& c = colonne[static_cast<std::size_t>(indice.column())];
    const std::int64_t secondi = riga < secondi_.size() ? secondi_[riga] : -1;
    const bool tempo = indice.column() == Attesa;
    const bool inRilievo = (tempo || indice.column() == InAttesaDi) && sollecita(riga);
    switch (ruolo) {
        case Qt::DisplayRole:
            // A mark besides the colour, for whoever does not tell it.
            if (tempo)
                return secondi < 0 ? trattino()
                                   : testoOrologio(secondi) + (inRilievo ? QStringLiteral(" !") : QString());
            return c.testo(r);
        case Qt::ToolTipRole: return c.tagliata ? QVariant(c.testo(r)) : QVariant();
        case ruoloOrdine: return tempo ? (secondi < 0 ? QVariant() : QVariant(qlonglong{secondi})) : c.valore(r);
        case Qt::TextAlignmentRole: return QVariant::fromValue(c.allineamento);
        case Qt::BackgroundRole: return inRilievo ? QVariant(QColor(0xFFD9A0)) : QVariant();
        case Qt::ForegroundRole: return inRilievo ? QVariant(QColor(Qt::black)) : QVariant();
        default: return {};
    }
}

QVariant TModelloSquadre::headerData(int sezione, Qt::Orientation verso, int ruolo) const {
    if (verso != Qt::Horizontal) return {};
    if (ruolo == Qt::DisplayRole) return QString::fromUtf8(colonne[static_cast<std::size_t>(sezione)].titolo);
    if (ruolo == Qt::ToolTipRole) {
        const QString s = spiegazione(sezione);
        return s.isEmpty() ? QVariant() : QVariant(s);
    }
    return {};
}

}  // namespace sim
