// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TDepositoLezione: where a lesson's operations are kept, so that a host
// stopped in any way resumes where it was. Operations added are kept once
// `conferma` returns; until then `annulla` forgets them.

#include <vector>

#include "app/lezione/OperazioneLezione.h"

namespace sim {

class TDepositoLezione {
public:
    virtual ~TDepositoLezione() = default;

    /// Stores the operation, to be committed by `conferma`; throws ErroreFile when it cannot.
    virtual void aggiungi(const TOperazioneLezione& op) = 0;
    /// Commits the operations added since the last commit. Throws ErroreFile
    /// when it cannot: then none of them is kept.
    virtual void conferma() = 0;
    /// Forgets the operations added since the last commit.
    virtual void annulla() = 0;
    /// Every operation committed, in order.
    virtual std::vector<TOperazioneLezione> operazioni() const = 0;
};

}  // namespace sim
