// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Esame.h"

#include <algorithm>

#include "Collegamenti.h"

namespace sim {

namespace {

/// An order field of the main window: the only run's texts a student types.
bool ordine(const TVoce& v) {
    return v.tipo == TipoVoce::Stato && std::any_of(collegamenti.begin(), collegamenti.end(),
                                                    [&v](const TCollegamento& l) { return l.ordine == v.stato; });
}

/// The run as the program starts it: every text at its first, the display
/// empty, the parameters window to confirm.
bool comeAllAvvio(const TIstantanea& s) {
    const TStatoSimulazione iniziale;
    for (const TCampoStato& c : campiStato) {
        if (!(s.sim.stato.*c.testo == (iniziale.*c.testo).str())) return false;
    }
    return s.sim.transito == TTransito{} && s.confermaVisibile;
}

/// FNV-1a, 64 bits.
class TImpronta {
public:
    void aggiungi(std::string_view byte) {
        for (const char c : byte) h_ = (h_ ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    void aggiungi(std::uint32_t n) {
        for (int b = 0; b < 4; ++b, n >>= 8) h_ = (h_ ^ (n & 0xFF)) * 1099511628211ull;
    }
    std::uint64_t valore() const { return h_; }

private:
    std::uint64_t h_ = 14695981039346656037ull;
};

class TEsaminatore {
public:
    explicit TEsaminatore(const TGiornale& g) : g_(g), valori_(g.inizio().sim) {}

    TEsame esamina() {
        const bool daNuova = g_.size() > 0 && g_[0].tipo == TipoEvento::Nuova;
        if (!daNuova && !comeAllAvvio(g_.inizio())) segna("un inizio diverso da quello del programma");
        for (std::size_t i = 0; i < g_.size(); ++i) {
            const TEvento& e = g_[i];
            if (esame_.esercizio) {
                dopoLaConferma(e);
            } else {
                primaDellaConferma(e, i);
            }
        }
        if (!esame_.esercizio) esame_.fallo = TFallo{"i dati non sono mai stati confermati", std::nullopt};
        esame_.impronta = impronta_.valore();
        return std::move(esame_);
    }

private:
    /// The parameters are typed and confirmed; a confirmation may fail and be
    /// tried again. The journal may start with "Nuova".
    void primaDellaConferma(const TEvento& e, std::size_t i) {
        g_.perOgniModifica(e, [this](const TModifica& m) { applicaModifica(valori_, m); });
        switch (e.tipo) {
            case TipoEvento::Testo: {
                const TVoce& v = voci()[g_.modifiche(e).front().voce];
                if (v.tipo != TipoVoce::Parametro && !ordine(v)) segna(std::string(v.nome) + " impostato");
                return;
            }
            case TipoEvento::Seme: return;  // the clock at start-up, or an exercise's state
            case TipoEvento::Nuova:
                if (i > 0) segna("«Nuova» nel mezzo della corsa");
                return;
            case TipoEvento::Conferma:
                if (e.esito != Esito::Riuscito) return;
                esame_.esercizio = TEsercizio{std::move(valori_.parametri), valori_.generatore.Seme, {}};
                impronta(e);
                return;
            default: segna("operazioni prima della conferma dei dati"); return;
        }
    }

    /// Only what a student does in the windows once the run has begun.
    void dopoLaConferma(const TEvento& e) {
        impronta(e);
        const bool giocato = e.tipo == TipoEvento::Giorno && e.esito != Esito::Terminata;
        switch (e.tipo) {
            case TipoEvento::Testo: testoDopoLaConferma(e); break;
            case TipoEvento::Seme: segna("Seme impostato"); break;
            case TipoEvento::Conferma: segna("una seconda conferma dei dati"); break;
            case TipoEvento::Nuova: segna("«Nuova» nel mezzo della corsa"); break;
            case TipoEvento::Consiglio: consigliato_ = true; break;
            case TipoEvento::Annulla: ++esame_.annullamenti; break;
            case TipoEvento::Giorno:
                if (giocato) ++esame_.giorni;
                if (giocato && consigliato_) ++esame_.giorniConsigliere;
                consigliato_ = false;  // the order fields are emptied
                break;
            case TipoEvento::Vista:
            case TipoEvento::Automatica: break;
        }
    }

    void testoDopoLaConferma(const TEvento& e) {
        const TModifica m = g_.modifiche(e).front();
        const TVoce& v = voci()[m.voce];
        if (ordine(v)) {
            consigliato_ = false;  // the student's own order
        } else if (v.tipo != TipoVoce::Parametro) {
            segna(std::string(v.nome) + " impostato");
        } else if (!(esame_.esercizio->parametri.*v.parametro == m.testo)) {
            segna(std::string(v.nome) + " cambiato dopo la conferma");
        }
    }

    void impronta(const TEvento& e) {
        impronta_.aggiungi(static_cast<std::uint32_t>(e.tipo) | static_cast<std::uint32_t>(e.esito) << 8);
        const TEstrazioni& x = e.estrazioni;
        impronta_.aggiungi(static_cast<std::uint32_t>(x.avvenute) | static_cast<std::uint32_t>(x.quante) << 8);
        impronta_.aggiungi(x.semePrima);
        for (const std::int32_t d : x.domande) impronta_.aggiungi(static_cast<std::uint32_t>(d));
        impronta_.aggiungi(static_cast<std::uint32_t>(g_.byte(e).size()));
        impronta_.aggiungi(g_.byte(e));
    }

    /// The first thing a student cannot do, on the day the run stands at.
    void segna(std::string cosa) {
        if (!esame_.fallo) esame_.fallo = TFallo{std::move(cosa), esame_.giorni};
    }

    const TGiornale& g_;
    TSimulazione valori_;  ///< the run as the journal records it, up to the confirmation
    TEsame esame_;
    TImpronta impronta_;
    bool consigliato_ = false;  ///< the order fields hold the advisor's proposal
};

}  // namespace

TEsame esamina(const TGiornale& giornale) { return TEsaminatore(giornale).esamina(); }

}  // namespace sim
