// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormatoCorsa.h"

#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "LettoreRighe.h"
#include "RigaCambio.h"

namespace sim {

namespace {

// --- writing ------------------------------------------------------------------

constexpr std::string_view verbi[] = {"testo",      "seme",      "conferma", "nuova",   "vista",
                                      "automatica", "consiglio", "giorno",   "annulla", "cambio"};
// Kept out of verbi because it is no event: tipoDi does not find it, so in a version 1 file a line
// "fine" is refused as an unknown event.
constexpr std::string_view verboFine = "fine";

// The enumerator's value is the index, and tipoDi casts the index back: verbi must keep the order
// of TipoEvento, and a new event type needs its verb at the same place.
std::string_view verbo(TipoEvento t) { return verbi[static_cast<std::size_t>(t)]; }

void scriviInizio(std::string& out, const TIstantanea& inizio) {
    out += "inizio conferma=";
    out += inizio.confermaVisibile ? '1' : '0';
    for (const TVoce& v : voci()) {
        scriviVoce(out, v, v.testuale() ? std::string_view(testoDi(inizio.sim, v)) : std::string_view(),
                   v.testuale() ? 0 : leggiNumero(inizio.sim, v));
    }
    out += '\n';
    for (const TCambio& c : inizio.sim.calendario.cambi()) scriviCambio(out, c);
}

// The order of the parts is what leggiEvento accepts: the draw before its demands, the outcome
// before "=>", and the changes last, because after "=>" every element is read as a written value.
void scriviEvento(std::string& out, const TGiornale& g, const TEvento& e) {
    out += verbo(e.tipo);
    // A draw that gave no demands leaves only " estrazione=" and the state before it; with three,
    // the line reads "estrazione=7 domande=3,0,4".
    if (e.estrazioni.avvenute) {
        out += " estrazione=" + std::to_string(e.estrazioni.semePrima);
        for (std::uint8_t i = 0; i < e.estrazioni.quante; ++i) {
            out += i == 0 ? " domande=" : ",";
            out += std::to_string(e.estrazioni.domande[i]);
        }
    }
    if (e.esito == Esito::Errore) {
        out += " errore=";
        scriviTesto(out, g.messaggio(e));
    } else if (e.esito == Esito::Terminata) {
        out += " terminata";
    }
    const std::vector<TModifica> modifiche = g.modifiche(e);
    // A setting is its one written value and needs no "=>"; an operation that changed nothing gets
    // none either.
    const bool operazione = e.tipo != TipoEvento::Testo && e.tipo != TipoEvento::Seme;
    if (operazione && !modifiche.empty()) out += " =>";
    for (const TModifica& m : modifiche) scriviVoce(out, voci()[m.voce], m.testo, m.numero);
    out += '\n';
}

// --- reading ------------------------------------------------------------------

TIstantanea leggiInizio(TLettoreRiga& r) {
    TIstantanea inizio;
    std::vector<bool> visto(voci().size() + 1);  // the last: conferma
    std::deque<std::string> testi;
    while (auto e = r.prossimo()) {
        if (e->chiave == "conferma" && e->conValore && !e->virgolettato) {
            if (visto.back()) r.errore("conferma compare due volte");
            if (e->valore() != "0" && e->valore() != "1") r.errore("conferma vale 0 o 1");
            inizio.confermaVisibile = e->valore() == "1";
            visto.back() = true;
            continue;
        }
        testi.clear();
        const TModifica m = leggiVoce(r, std::move(*e), testi);
        if (visto[m.voce]) r.errore(std::string(voci()[m.voce].nome) + " compare due volte");
        visto[m.voce] = true;
        applicaModifica(inizio.sim, m);
    }
    for (std::size_t i = 0; i < voci().size(); ++i) {
        if (!visto[i]) r.errore("manca " + std::string(voci()[i].nome));
    }
    if (!visto.back()) r.errore("manca conferma");
    return inizio;
}

std::optional<TipoEvento> tipoDi(std::string_view v) {
    for (std::size_t i = 0; i < std::size(verbi); ++i) {
        if (verbi[i] == v) return static_cast<TipoEvento>(i);
    }
    return std::nullopt;
}

void leggiEstrazioni(const TLettoreRiga& r, const TElemento& e, TEstrazioni& x) {
    if (e.chiave == "estrazione") {
        x.avvenute = true;
        x.semePrima = leggiIntero<std::uint32_t>(r, e);
        return;
    }
    std::string_view lista = e.valore();
    while (true) {
        if (x.quante == 3) r.errore("più di tre domande");
        const std::size_t virgola = std::min(lista.find(','), lista.size());
        const TElemento uno(e.chiave, lista.substr(0, virgola));
        x.domande[x.quante++] = leggiIntero<std::int32_t>(r, uno);
        if (virgola == lista.size()) return;
        lista.remove_prefix(virgola + 1);
    }
}

/// The closing line: it counts the events before it.
void leggiFine(TLettoreRiga& r, std::size_t eventi) {
    // The line must hold eventi=N and nothing else. A count that differs from the events read
    // shows that lines were lost or added in between.
    const auto e = r.prossimo();
    if (!e || e->chiave != "eventi" || !e->conValore) r.errore("la riga di fine deve dire quanti eventi ci sono");
    const auto scritti = leggiIntero<std::size_t>(r, *e);
    if (r.prossimo()) r.errore("elementi in più nella riga di fine");
    if (scritti != eventi) {
        r.errore("la riga di fine conta " + std::to_string(scritti) + " eventi, il file ne ha " +
                 std::to_string(eventi));
    }
}

/// One event line after the snapshot, whose verb `v` was read.
void leggiEvento(TLettoreRiga& r, std::string_view v, TGiornale& g) {
    const auto tipo = tipoDi(v);
    if (!tipo) r.errore("evento sconosciuto " + citato(v));
    TEvento e;
    e.tipo = *tipo;
    std::string messaggio;
    std::deque<std::string> testi;  // the written values point into it
    std::vector<TModifica> modifiche;
    const bool impostazione = e.tipo == TipoEvento::Testo || e.tipo == TipoEvento::Seme;
    bool scritture = impostazione;  // a setting is its written value; an operation's follow "=>"
    while (auto el = r.prossimo()) {
        if (scritture) {
            const TModifica m = leggiVoce(r, std::move(*el), testi);
            const TipoVoce tv = voci()[m.voce].tipo;
            // Of the operations, only the schedule's changes write parameters.
            const bool ammessa = e.tipo == TipoEvento::Testo    ? voci()[m.voce].testuale()
                                 : e.tipo == TipoEvento::Seme   ? tv == TipoVoce::Seme
                                 : e.tipo == TipoEvento::Cambio ? true
                                                                : tv != TipoVoce::Parametro;
            if (!ammessa) r.errore(std::string(voci()[m.voce].nome) + " non può stare in un evento " + std::string(v));
            modifiche.push_back(m);
        } else if (el->chiave == "=>" && !el->conValore) {
            scritture = true;
        } else if (el->chiave == "errore" && el->virgolettato && e.esito == Esito::Riuscito) {
            e.esito = Esito::Errore;
            messaggio = std::move(*el).prendiValore();
        } else if (el->chiave == "terminata" && !el->conValore && e.tipo == TipoEvento::Giorno &&
                   e.esito == Esito::Riuscito) {
            e.esito = Esito::Terminata;
        } else if (el->chiave == "estrazione" && el->conValore && e.tipo == TipoEvento::Giorno &&
                   !e.estrazioni.avvenute) {
            leggiEstrazioni(r, *el, e.estrazioni);
        } else if (el->chiave == "domande" && el->conValore && e.estrazioni.avvenute && e.estrazioni.quante == 0) {
            leggiEstrazioni(r, *el, e.estrazioni);
        } else {
            r.errore("elemento inatteso " + citato(el->chiave) + " in un evento " + std::string(v));
        }
    }
    if (impostazione && modifiche.size() != 1) r.errore("un evento " + std::string(v) + " imposta un solo valore");
    g.aggiungi(e, messaggio, modifiche);
}

/// What a file's lines have told so far.
struct TLetturaRighe {
    explicit TLetturaRighe(TGiornale& giornale) : g(giornale) {}

    TGiornale& g;
    bool chiuso = false;         ///< the closing line was read
    bool eventi = false;         ///< a line after the schedule was read
    std::vector<TCambio> cambi;  ///< the schedule's lines, after the snapshot

    /// The schedule is whole: the run starts with it.
    void chiudiCalendario() {
        if (std::exchange(eventi, true) || cambi.empty()) return;
        g.impostaCalendario(TCalendario(std::move(cambi)));
    }
};

/// A line after the first: the starting snapshot, the run's schedule, an
/// event, or the closing line.
void leggiRiga(TLetturaRighe& l, int versione, std::size_t numero, std::string_view riga) {
    TLettoreRiga r(riga, numero);
    const std::string_view verbo = r.verbo();
    if (numero == 2) {
        if (verbo != "inizio") r.errore("la seconda riga deve essere l'istantanea iniziale (inizio)");
        TIstantanea inizio = leggiInizio(r);
        l.g.inizia(inizio.sim, inizio.confermaVisibile);
    } else if (l.chiuso) {
        r.errore("righe dopo la riga di fine");
    } else if (versione < 3 &&
               (verbo == verboCalendario || verbo == verbi[static_cast<std::size_t>(TipoEvento::Cambio)])) {
        r.errore("i cambi programmati non esistono nel formato " + std::to_string(versione));
    } else if (verbo == verboCalendario) {
        if (l.eventi) r.errore("i cambi programmati stanno subito dopo l'istantanea iniziale");
        l.cambi.push_back(leggiCambio(r, l.cambi));
    } else if (verbo == verboFine && versione >= 2) {
        l.chiudiCalendario();
        leggiFine(r, l.g.size());
        l.chiuso = true;
    } else {
        l.chiudiCalendario();
        leggiEvento(r, verbo, l.g);
    }
}

}  // namespace

namespace {

/// The text up to the closing line: given to `uscita` in pieces of about a
/// megabyte, so that a long run's text is never held whole, and what is
/// left of it in `out`.
void scriviFinoAllaFine(const TGiornale& giornale, std::string& out,
                        const std::function<void(std::string_view)>& uscita) {
    constexpr std::size_t pezzo = 1 << 20;
    // A run without a schedule is written as before schedules were, so that
    // the programs that came before them open it.
    const bool calendario = !giornale.inizio().sim.calendario.vuoto();
    out = intestazione(formatoCorsa, calendario ? formatoCorsa.versione : 2);
    scriviInizio(out, giornale.inizio());
    for (std::size_t i = 0; i < giornale.size(); ++i) {
        scriviEvento(out, giornale, giornale[i]);
        if (out.size() >= pezzo) {
            uscita(out);
            out.clear();
        }
    }
}

}  // namespace

// The last piece is what scriviFinoAllaFine left over plus the closing line, so uscita is called
// at least once, even for a journal without events.
void scriviCorsa(const TGiornale& giornale, const std::function<void(std::string_view)>& uscita) {
    std::string out;
    scriviFinoAllaFine(giornale, out, uscita);
    out.append(verboFine).append(" eventi=").append(std::to_string(giornale.size())).append("\n");
    uscita(out);
}

std::string scriviCorsa(const TGiornale& giornale) {
    std::string out;
    scriviCorsa(giornale, [&](std::string_view pezzo) { out += pezzo; });
    return out;
}

// The remainder is added with no closing line; leggiCorsa accepts the result only with
// troncaturaAmmessa, as it is written in version 2.
std::string scriviCorsaAperta(const TGiornale& giornale) {
    std::string testo, resto;
    scriviFinoAllaFine(giornale, resto, [&](std::string_view pezzo) { testo += pezzo; });
    return testo + resto;
}

// No heading and no snapshot: the result makes sense only after a text that holds events 0 to da -
// 1. With da equal to the size it is empty.
std::string scriviEventi(const TGiornale& giornale, std::size_t da) {
    std::string out;
    for (std::size_t i = da; i < giornale.size(); ++i) scriviEvento(out, giornale, giornale[i]);
    return out;
}

TLetturaCorsa leggiCorsa(const std::function<void(const std::function<void(std::string_view)>&)>& produci,
                         bool troncaturaAmmessa) {
    TLetturaCorsa letta;
    TLetturaRighe lettura{letta.giornale};
    TLettoreRighe righe(formatoCorsa, troncaturaAmmessa, [&](std::size_t numero, std::string_view riga) {
        leggiRiga(lettura, righe.versione(), numero, riga);
    });
    produci([&righe](std::string_view pezzo) { righe.aggiungi(pezzo); });
    righe.finisci();
    lettura.chiudiCalendario();  // a copy cut short after its schedule
    if (righe.ultima() == 0) {
        throw ErroreFormato(2, "manca l'istantanea iniziale: il file è troncato", ErroreFormato::Tipo::Troncato);
    }
    letta.versione = righe.versione();
    if (letta.versione >= 2 && !lettura.chiuso && !troncaturaAmmessa) {
        throw ErroreFormato(righe.ultima(), "manca la riga di fine: il file è troncato", ErroreFormato::Tipo::Troncato);
    }
    // Up to half the room is spare while it grows: it goes before the
    // replay adds the ledger.
    letta.giornale.compatta();
    return letta;
}

TLetturaCorsa leggiCorsa(std::string_view testo, bool troncaturaAmmessa) {
    // The whole text goes through as a single piece, so both forms share the same checks.
    return leggiCorsa([testo](const auto& uscita) { uscita(testo); }, troncaturaAmmessa);
}

}  // namespace sim
