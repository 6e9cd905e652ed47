// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Esame.h"

#include <algorithm>
#include <span>
#include <utility>

#include "Collegamenti.h"
#include "Numeri.h"
#include "Passo.h"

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
        if (passateAttese_) segnaAlterata("una corsa automatica senza i suoi giorni");
        if (!esame_.esercizio) esame_.fallo = TFallo{"i dati non sono mai stati confermati", std::nullopt};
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
                esame_.esercizio =
                    TEsercizio{std::move(valori_.parametri), valori_.generatore.Seme, {}, valori_.calendario};
                inVigore_ = esame_.esercizio->parametri;
                return;
            default: segna("operazioni prima della conferma dei dati"); return;
        }
    }

    /// Only what a student does in the windows once the run has begun.
    void dopoLaConferma(const TEvento& e) {
        // An automatic run that plays days starts them at once, with the advisor.
        if (std::exchange(passateAttese_, false) && e.tipo != TipoEvento::Consiglio)
            segnaAlterata("una corsa automatica senza i suoi giorni");
        // The schedule's changes come just before the step of their day.
        const bool dopoIlCambio = std::exchange(cambiFatti_, false);
        if (dopoIlCambio && e.tipo != TipoEvento::Giorno) segnaAlterata("un cambio del calendario senza il suo giorno");
        switch (e.tipo) {
            case TipoEvento::Testo: testoDopoLaConferma(e); break;
            case TipoEvento::Seme: segna("Seme impostato"); break;
            case TipoEvento::Conferma: segna("una seconda conferma dei dati"); break;
            case TipoEvento::Nuova: segna("«Nuova» nel mezzo della corsa"); break;
            case TipoEvento::Annulla:
                // A day is taken back where it was played: never at the day limit.
                if (esame_.giorni >= ultimoGiorno) segnaAlterata("un giorno annullato dove non se ne giocano");
                ++esame_.annullamenti;
                break;
            case TipoEvento::Giorno:
                if (e.esito == Esito::Terminata) break;
                if (!dopoIlCambio && !cambiDel(esame_.giorni + 1).empty())
                    segnaAlterata("un giorno senza il cambio del calendario", esame_.giorni + 1);
                ++esame_.giorni;
                break;
            case TipoEvento::Cambio:
                if (cambiDel(esame_.giorni + 1).empty())
                    segnaAlterata("un cambio che il calendario non prevede", esame_.giorni + 1);
                for (const TCambio& c : cambiDel(esame_.giorni + 1)) {
                    if (c.campoProgrammabile().parametro) inVigore_.*c.campoProgrammabile().parametro = c.testo;
                }
                cambiFatti_ = true;
                break;
            case TipoEvento::Automatica: passateAttese_ = e.esito == Esito::Riuscito && passate() > 0; break;
            case TipoEvento::Consiglio:
            case TipoEvento::Vista: break;
        }
    }

    /// The changes the exercise schedules for a day.
    std::span<const TCambio> cambiDel(std::int32_t giorno) const { return esame_.esercizio->calendario.del(giorno); }

    /// The passes an automatic run started now plays: up to the exercise's
    /// length, as passateAutomatiche counts them.
    std::int32_t passate() const {
        const auto durata = interoSeValido(esame_.esercizio->parametri.durata);
        return durata && *durata >= esame_.giorni + 1 ? *durata - esame_.giorni : 0;
    }

    void testoDopoLaConferma(const TEvento& e) {
        const TModifica m = g_.modifiche(e).front();
        const TVoce& v = voci()[m.voce];
        if (ordine(v)) return;
        if (v.tipo != TipoVoce::Parametro) {
            segna(std::string(v.nome) + " impostato");
        } else if (letturaParametro(v.parametro, m.testo) != letturaParametro(v.parametro, inVigore_.*v.parametro)) {
            segna(std::string(v.nome) + " cambiato dopo la conferma");
        }
    }

    /// The first thing a student cannot do, on the day the run stands at.
    void segna(std::string cosa, TFallo::Tipo tipo = TFallo::Tipo::NonAmmessa) {
        if (!esame_.fallo) esame_.fallo = TFallo{std::move(cosa), esame_.giorni, tipo};
    }
    void segnaAlterata(std::string cosa) { segna(std::move(cosa), TFallo::Tipo::Alterata); }
    /// What no program writes, on the day it belongs to.
    void segnaAlterata(std::string cosa, std::int32_t giorno) {
        if (!esame_.fallo) esame_.fallo = TFallo{std::move(cosa), giorno, TFallo::Tipo::Alterata};
    }

    const TGiornale& g_;
    TSimulazione valori_;  ///< the run as the journal records it, up to the confirmation
    TEsame esame_;
    /// The parameters as the exercise and the changes its schedule made so
    /// far set them: what a text typed after the confirmation must read as.
    TParametri inVigore_;
    bool passateAttese_ = false;  ///< an automatic run just started: its first pass comes next
    bool cambiFatti_ = false;     ///< the last event was the schedule's changes: their day comes next
};

}  // namespace

TEsame esamina(const TGiornale& giornale) { return TEsaminatore(giornale).esamina(); }

}  // namespace sim
