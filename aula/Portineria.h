// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TPortineria: what each remote address may take of the host, so that no one
// device exhausts it: connections open at once, and joins, at a steady rate
// with bursts allowed (a bucket that fills again with time). An address is
// remembered while it has connections or its allowance is not whole again,
// so that closing and opening again gives it nothing more.

#include <cstdint>
#include <string>
#include <unordered_map>

namespace sim {

struct TLimitiIndirizzo {
    int connessioni = 64;      ///< open at once
    int ingressiAlSecondo = 5;  ///< joins, on average
    int raffica = 20;           ///< joins at once
};

class TPortineria {
public:
    explicit TPortineria(TLimitiIndirizzo limiti = {}) : limiti_(limiti) {}

    const TLimitiIndirizzo& limiti() const { return limiti_; }
    /// The connections the address has open.
    int connessioni(const std::string& indirizzo) const;
    void entra(const std::string& indirizzo);
    void esce(const std::string& indirizzo);
    /// A join from the address at `ora` (milliseconds): whether its allowance
    /// has one left, which it then takes.
    bool ammetteIngresso(const std::string& indirizzo, std::int64_t ora);
    /// Forgets the addresses with nothing open and a whole allowance.
    void riordina(std::int64_t ora);
    std::size_t indirizzi() const { return indirizzi_.size(); }

private:
    struct TIndirizzo {
        int connessioni = 0;
        std::int64_t millesimi = -1;  ///< joins left, in thousandths; -1 for a whole allowance
        std::int64_t dal = 0;         ///< when `millesimi` was counted
    };
    /// The allowance at `ora`, in thousandths of a join.
    std::int64_t disponibili(const TIndirizzo& i, std::int64_t ora) const;

    TLimitiIndirizzo limiti_;
    std::unordered_map<std::string, TIndirizzo> indirizzi_;
};

}  // namespace sim
