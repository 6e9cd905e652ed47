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

/// Plays events again and records them in a journal of its own, the same
/// way the run recorded them, so that each can be compared byte for byte.
class TRipetizione {
public:
    explicit TRipetizione(const TGiornale& originale) : originale_(originale), stato_(originale.inizio()) {
        copia_.inizia(stato_.sim, stato_.confermaVisibile);
    }

    /// Plays event i; true when it agrees with the recorded one.
    bool gioca(std::size_t i) {
        const TEvento& e = originale_[i];
        const std::size_t prima = copia_.size();
        if (e.tipo == TipoEvento::Testo || e.tipo == TipoEvento::Seme) {
            imposta(e);
            copia_.registraImpostazioni(stato_.sim);
        } else {
            opera(e);
        }
        return copia_.size() == prima + 1 && stessoEvento(copia_[prima], e);
    }

    TIstantanea fine() {
        stato_.sim.generatore.orologio = orologioDiSistema;
        return stato_;
    }

private:
    void imposta(const TEvento& e) {
        for (const TModifica& m : originale_.modifiche(e)) {
            const TVoce& v = voci()[m.voce];
            if (v.testuale()) {
                testoDi(stato_.sim, v) = m.testo;
            } else {
                scriviNumero(stato_.sim, v, m.numero);
            }
        }
    }

    void opera(const TEvento& e) {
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
        copia_.registraOperazione(e.tipo, esito, messaggio, stato_.sim);
    }

    bool stessoEvento(const TEvento& rigiocato, const TEvento& registrato) const {
        return rigiocato.tipo == registrato.tipo && rigiocato.esito == registrato.esito &&
               rigiocato.estrazioni == registrato.estrazioni && copia_.byte(rigiocato) == originale_.byte(registrato);
    }

    const TGiornale& originale_;
    TIstantanea stato_;
    TGiornale copia_;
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
