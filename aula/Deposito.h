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

#include "DepositoLezione.h"
#include "app/lezione/ImpostazioniLezione.h"

namespace sim {

class TDeposito final : public TDepositoLezione {
public:
    /// Opens the lesson kept in the folder, or makes it an empty one; throws
    /// ErroreFile when it cannot, or when another host holds it.
    explicit TDeposito(const QString& cartella);
    ~TDeposito() override;
    TDeposito(const TDeposito&) = delete;
    TDeposito& operator=(const TDeposito&) = delete;

    /// The settings of the lesson kept; none in a folder that holds none.
    std::optional<TImpostazioniLezione> impostazioni() const;
    void salvaImpostazioni(const TImpostazioniLezione& impostazioni);

    void aggiungi(const TOperazioneLezione& op) override;
    void conferma() override;
    void annulla() override;
    std::vector<TOperazioneLezione> operazioni() const override;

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
