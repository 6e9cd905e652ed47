// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ripetizione.h"

#include "Errori.h"
#include "Operazione.h"

namespace sim {

TRipetizione::TRipetizione(const TGiornale& originale, bool verifica)
    : originale_(originale), verifica_(verifica), stato_(originale.inizio()) {
    if (!verifica_) return;
    registrati_.reserve(voci().size());
    for (std::size_t i = 0; i < voci().size(); ++i) {
        registrati_.push_back(modificaDi(originale.inizio().sim, static_cast<std::uint8_t>(i)));
    }
}

// atteso_ stays at its default, which is enough because it is read only when checking.
TRipetizione::TRipetizione(const TGiornale& originale, TIstantanea corsa)
    : originale_(originale), verifica_(false), stato_(std::move(corsa)) {}

bool TRipetizione::gioca(std::size_t i) {
    const TEvento& e = originale_[i];
    if (verifica_) registra(e);
    if (e.tipo == TipoEvento::Testo || e.tipo == TipoEvento::Seme) {
        applica(e, stato_.sim);
        return true;
    }
    prima_ = TTesto::scritture();  // what the operation writes is written after it
    const bool comeRegistrato = opera(e);
    return !verifica_ || (comeRegistrato && stessiValori(e));
}

namespace {

// Replaces the clock that opera leaves behind, which would go on giving the reading of the last
// day played.
TIstantanea conOrologioDiSistema(TIstantanea f) {
    f.sim.generatore.orologio = orologioDiSistema;
    return f;
}

}  // namespace

TIstantanea TRipetizione::fine() const& { return conOrologioDiSistema(stato_); }

TIstantanea TRipetizione::fine() && { return conOrologioDiSistema(std::move(stato_)); }

void TRipetizione::applica(const TEvento& e, TSimulazione& sim) const {
    originale_.perOgniModifica(e, [&sim](const TModifica& m) { applicaModifica(sim, m); });
}

void TRipetizione::registra(const TEvento& e) {
    originale_.perOgniModifica(e, [this](const TModifica& m) { registrati_[m.voce] = m; });
}

bool TRipetizione::opera(const TEvento& e) {
    // A day in mode "casuali" takes the clock's reading from the journal.
    const std::uint32_t seme = e.estrazioni.semePrima;
    // The seed is captured by value, so the clock does not depend on the event after this call.
    stato_.sim.generatore.orologio = [seme] { return seme; };
    Esito esito = Esito::Riuscito;
    std::string messaggio;
    TNessunaFinestra finestre;
    // An ErroreSimulazione is one of the outcomes a journal can record, so it is compared like the
    // others; any other exception passes through to the caller.
    try {
        esito = eseguiOperazione(e.tipo, stato_.sim, stato_.confermaVisibile, finestre);
    } catch (const ErroreSimulazione& errore) {
        esito = Esito::Errore;
        messaggio = errore.messaggio();
    }
    // Draws are recorded for daily steps only. After another operation the run still holds those
    // of an earlier day, which the event does not have.
    const bool estrazioniUguali = e.tipo != TipoEvento::Giorno || stato_.sim.estrazioni == e.estrazioni;
    return esito == e.esito && messaggio == originale_.messaggio(e) && estrazioniUguali;
}

bool TRipetizione::stessiValori(const TEvento& e) const {
    // Only the texts that the operation wrote, or that the journal says it
    // changed, can differ: both runs agreed on every other before it. Texts
    // may be long; the numbers are few and short.
    const auto tutte = voci();
    const auto stessoTesto = [this, tutte](std::size_t i) {
        return testoDi(stato_.sim, tutte[i]).str() == registrati_[i].testo;
    };
    bool uguali = true;
    originale_.perOgniModifica(e, [&](const TModifica& m) {
        const TVoce& v = tutte[m.voce];
        if (v.testuale() && !testoDi(stato_.sim, v).scrittoDopo(prima_)) uguali = uguali && stessoTesto(m.voce);
    });
    for (std::size_t i = 0; i < tutte.size(); ++i) {
        if (!uguali) return false;
        const TVoce& v = tutte[i];
        uguali = v.testuale() ? !testoDi(stato_.sim, v).scrittoDopo(prima_) || stessoTesto(i)
                              : leggiNumero(stato_.sim, v) == registrati_[i].numero;
    }
    return uguali;
}

// An n beyond the journal's end plays all its events.
TIstantanea ripeti(const TGiornale& giornale, std::size_t n) {
    TRipetizione r(giornale, false);
    for (std::size_t i = 0; i < n && i < giornale.size(); ++i) r.gioca(i);
    return std::move(r).fine();
}

// Stops at the first event that differs, since later ones would start from a run already
// different; `fine` is then left untouched.
std::optional<std::size_t> primaDivergenza(const TGiornale& giornale, TIstantanea* fine) {
    TRipetizione r(giornale);
    for (std::size_t i = 0; i < giornale.size(); ++i) {
        if (!r.gioca(i)) return i;
    }
    if (fine) *fine = std::move(r).fine();
    return std::nullopt;
}

}  // namespace sim
