// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Copie.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

namespace sim {

namespace {

/// Where a run's hash lands: its group, its length, which block (0: the
/// whole run) and the block's hash.
struct TSecchio {
    std::size_t gruppo, giorni, blocco;
    std::uint64_t hash;
    friend bool operator==(const TSecchio&, const TSecchio&) = default;
};

struct THashSecchio {
    std::size_t operator()(const TSecchio& s) const {
        std::uint64_t h = s.hash;
        for (const std::uint64_t x : {std::uint64_t{s.gruppo}, std::uint64_t{s.giorni}, std::uint64_t{s.blocco}})
            h = (h ^ x) * 1099511628211ull;
        return static_cast<std::size_t>(h);
    }
};

using TSecchi = std::unordered_map<TSecchio, std::vector<std::size_t>, THashSecchio>;
using TRisultati = std::vector<std::optional<TSomiglianza>>;

/// Runs that played the same game name one another: the first of them names
/// the second, the others the first.
void stessePartite(const std::vector<TGiocata>& giocate, TRisultati& r) {
    TSecchi secchi;
    for (std::size_t i = 0; i < giocate.size(); ++i) {
        const TPartita* p = giocate[i].partita;
        if (p) secchi[{giocate[i].gruppo, p->giorni(), 0, p->hash(0, p->giorni())}].push_back(i);
    }
    for (const auto& [chiave, corse] : secchi) {
        std::vector<bool> vista(corse.size());
        for (std::size_t a = 0; a < corse.size(); ++a) {
            if (vista[a]) continue;
            std::vector<std::size_t> uguali{corse[a]};
            for (std::size_t b = a + 1; b < corse.size(); ++b) {
                if (!vista[b] && *giocate[corse[b]].partita == *giocate[corse[a]].partita) {
                    vista[b] = true;
                    uguali.push_back(corse[b]);
                }
            }
            if (uguali.size() < 2) continue;
            for (const std::size_t i : uguali) r[i] = TSomiglianza{i == uguali[0] ? uguali[1] : uguali[0], 0};
        }
    }
}

/// Keeps the nearer of the two: fewer days apart, or the earlier run.
void migliora(std::optional<TSomiglianza>& finora, TSomiglianza nuova) {
    const auto prima = [](const TSomiglianza& a, const TSomiglianza& b) {
        return a.giorniDiversi != b.giorniDiversi ? a.giorniDiversi < b.giorniDiversi : a.altra < b.altra;
    };
    if (!finora || prima(nuova, *finora)) finora = nuova;
}

/// A run that played no other's game, by the blocks of its days: the
/// nearest of the runs that played almost the same, those with a twin
/// included.
void quasiUguali(const std::vector<TGiocata>& giocate, TRisultati& r) {
    std::vector<bool> gemella(r.size());
    for (std::size_t i = 0; i < r.size(); ++i) gemella[i] = r[i].has_value();
    TSecchi secchi;
    for (std::size_t i = 0; i < giocate.size(); ++i) {
        const TPartita* p = giocate[i].partita;
        const std::size_t n = p ? p->giorni() : 0, blocchi = giorniQuasiUguali(n) + 1;
        if (!p || blocchi == 1) continue;
        for (std::size_t b = 0; b < blocchi; ++b)
            secchi[{giocate[i].gruppo, n, b + 1, p->hash(n * b / blocchi, n * (b + 1) / blocchi)}].push_back(i);
    }
    std::unordered_set<std::uint64_t> confrontate;
    for (const auto& [chiave, corse] : secchi) {
        const std::size_t limite = giorniQuasiUguali(chiave.giorni);
        for (std::size_t a = 0; a < corse.size(); ++a) {
            for (std::size_t b = a + 1; b < corse.size(); ++b) {
                const std::size_t i = corse[a], j = corse[b];
                if (!confrontate.insert(std::uint64_t{i} << 32 | j).second) continue;  // met in another block
                if (gemella[i] && gemella[j]) continue;
                const std::size_t d = giocate[i].partita->giorniDiversi(*giocate[j].partita, limite);
                if (d == 0 || d > limite) continue;
                if (!gemella[i]) migliora(r[i], {j, d});
                if (!gemella[j]) migliora(r[j], {i, d});
            }
        }
    }
}

}  // namespace

std::size_t giorniQuasiUguali(std::size_t giorni) { return std::min<std::size_t>(3, giorni / 10); }

std::vector<std::optional<TSomiglianza>> somiglianze(const std::vector<TGiocata>& giocate) {
    TRisultati r(giocate.size());
    stessePartite(giocate, r);
    quasiUguali(giocate, r);
    return r;
}

}  // namespace sim
