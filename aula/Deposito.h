// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TDeposito: a lesson kept in one SQLite database in its folder, its
// settings and the list of its operations. An operation is committed, to
// the disk, when `aggiungi` returns; one host at a time holds the folder.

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

    /// Stores the operation, committed; throws ErroreFile when it cannot.
    void aggiungi(const TOperazioneLezione& op);
    std::vector<TOperazioneLezione> operazioni() const;

    /// The database's name in a lesson's folder.
    static constexpr const char* nomeFile = "lezione.sqlite";

private:
    void esegui(const QString& sql) const;
    [[noreturn]] void fallisce(const QString& perche) const;

    QString connessione_;
    QString percorso_;
};

}  // namespace sim
