// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ritorno.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <limits>
#include <optional>

namespace sim {

namespace {

/// A value's index in voci() is one byte.
constexpr std::size_t massimoVoci = std::numeric_limits<std::uint8_t>::max() + 1;
using TVociScelte = std::bitset<massimoVoci>;

/// Which of the run's values some events changed.
struct TCambiati {
    TVociScelte voci;
    bool conferma = false;  ///< the parameters window's mode

    bool qualcuno() const { return voci.any() || conferma; }
};

/// What the last daily step did is told to whoever records it, then; a run
/// moved has had no step.
void dimenticaUltimoPasso(TSimulazione& sim) {
    sim.estrazioni = {};
    sim.resoconto = {};
}

/// The parameters window's mode that event e sets, if it sets one
/// (eseguiOperazione).
std::optional<bool> modoDi(const TEvento& e) {
    if (e.tipo == TipoEvento::Nuova) return true;
    if (e.tipo == TipoEvento::Vista) return false;
    return std::nullopt;
}

TCambiati cambiatiDa(const TGiornale& giornale, std::size_t n) {
    TCambiati c;
    for (std::size_t i = n; i < giornale.size(); ++i) {
        const TEvento& e = giornale[i];
        giornale.perOgniModifica(e, [&c](const TModifica& m) { c.voci.set(m.voce); });
        c.conferma = c.conferma || modoDi(e).has_value();
    }
    return c;
}

/// The values the run had before some events: each one looked for is
/// found, walking the events back, at its last change.
class TValoriPrima {
public:
    explicit TValoriPrima(const TCambiati& cercati) : mancano_(cercati) {}

    bool trovati() const { return !mancano_.qualcuno(); }

    /// The values that event e changed, and that no later event did.
    void leggi(const TGiornale& giornale, const TEvento& e) {
        TVociScelte qui;
        // An event that changed a value twice leaves its last text.
        giornale.perOgniModifica(e, [&](const TModifica& m) {
            if (!mancano_.voci[m.voce]) return;
            valori_[m.voce] = m;
            qui.set(m.voce);
        });
        mancano_.voci &= ~qui;
        if (const auto modo = modoDi(e); mancano_.conferma && modo) {
            conferma_ = *modo;
            mancano_.conferma = false;
        }
    }

    /// The values still missing, as the run `corsa` has them.
    void leggi(const TIstantanea& corsa) {
        const auto tutte = voci();
        for (std::size_t i = 0; i < tutte.size(); ++i) {
            if (!mancano_.voci[i]) continue;
            const TVoce& v = tutte[i];
            valori_[i] = {static_cast<std::uint8_t>(i), v.testuale() ? testoDi(corsa.sim, v).str() : std::string_view(),
                          v.testuale() ? 0 : leggiNumero(corsa.sim, v)};
        }
        if (mancano_.conferma) conferma_ = corsa.confermaVisibile;
        mancano_ = {};
    }

    /// Gives the run the values looked for.
    void applica(const TCambiati& cercati, TSimulazione& sim, bool& confermaVisibile) const {
        for (std::size_t i = 0; i < voci().size(); ++i) {
            if (cercati.voci[i]) applicaModifica(sim, valori_[i]);
        }
        if (cercati.conferma) confermaVisibile = conferma_;
    }

private:
    TCambiati mancano_;
    std::array<TModifica, massimoVoci> valori_{};
    bool conferma_ = true;
};

}  // namespace

bool torna(const TGiornale& giornale, std::size_t n, const TFondo& fondo, TSimulazione& sim, bool& confermaVisibile) {
    const TCambiati cercati = cambiatiDa(giornale, n);
    TValoriPrima prima(cercati);
    for (std::size_t i = n; i-- > fondo.eventi && !prima.trovati();) prima.leggi(giornale, giornale[i]);
    if (!prima.trovati()) {
        if (fondo.corsa == nullptr) return false;
        prima.leggi(*fondo.corsa);
    }
    prima.applica(cercati, sim, confermaVisibile);
    dimenticaUltimoPasso(sim);
    return true;
}

void avanza(const TGiornale& giornale, std::size_t n, TSimulazione& sim, bool& confermaVisibile) {
    for (std::size_t i = n; i < giornale.size(); ++i) {
        const TEvento& e = giornale[i];
        giornale.perOgniModifica(e, [&sim](const TModifica& m) { applicaModifica(sim, m); });
        if (const auto modo = modoDi(e)) confermaVisibile = *modo;
    }
    dimenticaUltimoPasso(sim);
}

}  // namespace sim
