#include "Ripetizione.h"

#include "Corsa.h"
#include "Errori.h"

namespace sim {

namespace {

/// A window side that shows nothing.
class NessunaFinestra final : public TLatoFinestre {
public:
    void mostraMessaggio(std::string_view) override {}
    void mostraErrore(std::string_view) override {}
    void apriDati(ModoDati) override {}
    void chiudiDati() override {}
    bool modoNascosto() const override { return false; }
    void impostaModoNascosto(bool) override {}
    void gestisciEventiInAttesa() override {}
    bool chiusuraRichiesta() const override { return false; }
};

/// Plays events again. Alongside the run it rebuilds, it keeps the run that
/// the journal's recorded values describe (the snapshot, then each event's
/// changes), so that each event can be checked: the same outcome, message
/// and draws, and every value of the run equal to the recorded one.
class TRipetizione {
public:
    explicit TRipetizione(const TGiornale& originale)
        : originale_(originale), stato_(originale.inizio()), atteso_(originale.inizio().sim) {}

    /// Plays event i; true when it agrees with the journal.
    bool gioca(std::size_t i) {
        const TEvento& e = originale_[i];
        applica(e, atteso_);
        if (e.tipo == TipoEvento::Testo || e.tipo == TipoEvento::Seme) {
            applica(e, stato_.sim);
            return true;
        }
        return opera(e) && stessiValori();
    }

    TIstantanea fine() {
        stato_.sim.generatore.orologio = orologioDiSistema;
        return stato_;
    }

private:
    void applica(const TEvento& e, TSimulazione& sim) const {
        for (const TModifica& m : originale_.modifiche(e)) {
            const TVoce& v = voci()[m.voce];
            if (v.testuale()) {
                testoDi(sim, v) = m.testo;
            } else {
                scriviNumero(sim, v, m.numero);
            }
        }
    }

    /// Runs the operation; true when it ends as the journal says.
    bool opera(const TEvento& e) {
        // A day in mode "casuali" takes the clock's reading from the journal.
        const std::uint32_t seme = e.estrazioni.semePrima;
        stato_.sim.generatore.orologio = [seme] { return seme; };
        Esito esito = Esito::Riuscito;
        std::string messaggio;
        try {
            esito = eseguiOperazione(e.tipo, stato_.sim, stato_.confermaVisibile, finestre_);
        } catch (const ErroreSimulazione& errore) {
            esito = Esito::Errore;
            messaggio = errore.messaggio();
        }
        const bool estrazioniUguali = e.tipo != TipoEvento::Giorno || stato_.sim.estrazioni == e.estrazioni;
        return esito == e.esito && messaggio == originale_.messaggio(e) && estrazioniUguali;
    }

    bool stessiValori() const {
        for (const TVoce& v : voci()) {
            const bool uguali = v.testuale() ? testoDi(stato_.sim, v).str() == testoDi(atteso_, v).str()
                                             : leggiNumero(stato_.sim, v) == leggiNumero(atteso_, v);
            if (!uguali) return false;
        }
        return true;
    }

    const TGiornale& originale_;
    TIstantanea stato_;
    TSimulazione atteso_;
    NessunaFinestra finestre_;
};

}  // namespace

TIstantanea ripeti(const TGiornale& giornale, std::size_t n) {
    TRipetizione r(giornale);
    for (std::size_t i = 0; i < n && i < giornale.size(); ++i) r.gioca(i);
    return r.fine();
}

std::optional<std::size_t> primaDivergenza(const TGiornale& giornale, TIstantanea* fine) {
    TRipetizione r(giornale);
    for (std::size_t i = 0; i < giornale.size(); ++i) {
        if (!r.gioca(i)) return i;
    }
    if (fine) *fine = r.fine();
    return std::nullopt;
}

}  // namespace sim
