// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModelloClasse.h"

#include <limits>
#include <string_view>

#include "Controlli.h"
#include "model/giorno/Numeri.h"

namespace sim {

namespace {

/// The column of ranks: it sorts by the table's own order, ranked runs first.
constexpr std::string_view colonnaPosizione = "Posizione";

QString spiegazione(std::string_view colonna) {
    if (colonna == colonnaPosizione)
        return QStringLiteral(
            "In classifica solo le corse dell'esercizio giocate fino alla sua durata; ordinata, "
            "la colonna rimette la tabella nel suo ordine.");
    if (colonna == "Stato") return QStringLiteral("«verificata», o perché la corsa non è in classifica.");
    return {};
}

}  // namespace

void TModelloClasse::mostra(TClasse classe) {
    beginResetModel();
    classe_ = std::move(classe);
    colonne_ = colonneClasse(classe_);
    endResetModel();
}

int TModelloClasse::rowCount(const QModelIndex& genitore) const {
    return genitore.isValid() ? 0 : static_cast<int>(classe_.righe.size());
}

int TModelloClasse::columnCount(const QModelIndex& genitore) const {
    return genitore.isValid() ? 0 : static_cast<int>(colonne_.size());
}

QVariant TModelloClasse::valore(const QModelIndex& indice) const {
    const TColonnaClasse& c = colonne_[static_cast<std::size_t>(indice.column())];
    if (c.titolo == colonnaPosizione) return indice.row();
    const std::string& testo = c.cella(risultato(indice.row()));
    if (!c.numero) return testoQt(testo);
    // A figure left empty (not known) goes before every number.
    const std::optional<Currency> n = importoSeValido(testo);
    return qlonglong{n ? n->conteggio : std::numeric_limits<std::int64_t>::min()};
}

QVariant TModelloClasse::data(const QModelIndex& indice, int ruolo) const {
    if (!indice.isValid()) return {};
    const TColonnaClasse& c = colonne_[static_cast<std::size_t>(indice.column())];
    switch (ruolo) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole: return testoQt(c.cella(risultato(indice.row())));
        case ruoloOrdine: return valore(indice);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignVCenter | (c.numero ? Qt::AlignRight : Qt::AlignLeft));
        default: return {};
    }
}

QVariant TModelloClasse::headerData(int sezione, Qt::Orientation verso, int ruolo) const {
    if (verso != Qt::Horizontal || sezione < 0 || sezione >= columnCount()) return {};
    const std::string_view titolo = colonne_[static_cast<std::size_t>(sezione)].titolo;
    if (ruolo == Qt::DisplayRole) return testoQt(titolo);
    if (ruolo == Qt::ToolTipRole) {
        const QString s = spiegazione(titolo);
        return s.isEmpty() ? QVariant() : QVariant(s);
    }
    return {};
}

}  // namespace sim
