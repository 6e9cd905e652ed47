// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TDeposito: a lesson kept in one SQLite database in its folder, its
// settings and the list of its operations. Operations are committed, to
// the disk, when `conferma` returns: many players' orders cost the disk one
// write, not one each. One host at a time holds the folder.

#include <QSqlQuery>
#include <QString>
#include <optional>
#include <vector>

#include "app/lezione/ImpostazioniLezione.h"
#include "app/lezione/OperazioneLezione.h"

namespace sim {

class TDeposito {
public:
    /// Opens the lesson kept in the folder, or makes it an empty one; throws
    /// ErroreFile when it cannot, or when another host holds it.
    explicit TDeposito(const QString& cartella);
    ~TDeposito();
    TDeposito(const TDeposito&) = delete;
    TDeposito& operator=(const TDeposito&) = delete;

    /// The settings of the lesson kept; none in a folder that holds none.
    std::optional<TImpostazioniLezione> impostazioni() const;
    void salvaImpostazioni(const TImpostazioniLezione& impostazioni);

    /// Stores the operation, to be committed by `conferma`; throws
    /// ErroreFile when it cannot.
    void aggiungi(const TOperazioneLezione& op);
    /// Commits the operations stored since the last commit. Throws
    /// ErroreFile when it cannot: then none of them is kept.
    void conferma();
    /// Some operation waits for `conferma`.
    bool inSospeso() const { return inSospeso_; }
    std::vector<TOperazioneLezione> operazioni() const;

    /// The database's name in a lesson's folder.
    static constexpr const char* nomeFile = "lezione.sqlite";

private:
    void esegui(const QString& sql) const;
    [[noreturn]] void fallisce(const QString& perche) const;

    QString connessione_;
    QString percorso_;
    std::optional<QSqlQuery> inserisci_;  ///< an operation's row
    bool inSospeso_ = false;
};

}  // namespace sim
