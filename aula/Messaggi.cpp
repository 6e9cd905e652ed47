// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Messaggi.h"

#include <vector>

#include "OggettoJson.h"
#include "app/lezione/VistaGiocatore.h"
#include "model/giorno/Numeri.h"

namespace sim {

namespace {

std::vector<std::string_view> nomiDeiRuoli(InsiemeRuoli r) {
    std::vector<std::string_view> nomi;
    for (std::size_t i = 0; i < ruoli.size(); ++i) {
        if (r >> i & 1u) nomi.push_back(ruoli[i].nome);
    }
    return nomi;
}

/// The team's players, their roles and whether they are there.
std::vector<QByteArray> membri(const TLezione& lezione, std::size_t squadra) {
    std::vector<QByteArray> m;
    for (const std::optional<std::size_t>& g : lezione.titolari(squadra)) {
        if (!g) continue;
        const TGiocatore& giocatore = lezione.giocatori()[*g];
        m.push_back(TOggettoJson()
                        .testo("name", giocatore.nome)
                        .elenco("roles", nomiDeiRuoli(lezione.ruoliDi(*g)))
                        .booleano("present", !giocatore.assente)
                        .chiuso());
    }
    return m;
}

const char* fase(FaseLezione f) {
    switch (f) {
        case FaseLezione::Attesa: return "waiting";
        case FaseLezione::InCorso: return "playing";
        case FaseLezione::InPausa: return "paused";
        case FaseLezione::Finita: return "ended";
    }
    // Reached only by a value outside the enumeration; without a default case, compilers can warn
    // about a phase added but not handled.
    return "";
}

/// The texts of fields as one object, written as the state's parts are.
QByteArray oggettoDiTesti(const std::vector<TTestoCampo>& campi) {
    TOggettoJson o;
    for (const TTestoCampo& c : campi) o.testo(c.campo, c.testo);
    return o.chiuso();
}

/// The counts the order texts were read as, as the main window reads them; null for a text it refuses.
QByteArray oggettoDiOrdini(const std::vector<TTestoCampo>& campi) {
    TOggettoJson o;
    for (const TTestoCampo& c : campi) {
        if (const auto n = interoSeValido(c.testo)) {
            o.intero(c.campo, *n);
        } else {
            o.nullo(c.campo);
        }
    }
    return o.chiuso();
}

}  // namespace

QByteArray messaggioWelcome(const TLezione& lezione, std::size_t giocatore) {
    const TGiocatore& g = lezione.giocatori()[giocatore];
    const InsiemeRuoli r = lezione.ruoliDi(giocatore);
    const TEsercizio& esercizio = lezione.impostazioni().esercizio;
    return TOggettoJson()
        .testo("type", "welcome")
        .intero("version", versioneProtocollo)
        .testo("token", g.token)
        .intero("team", static_cast<std::int64_t>(g.squadra + 1))
        .elenco("roles", nomiDeiRuoli(r))
        .elenco("fields", campiDi(r))
        .testo("view", lezione.impostazioni().vista == VistaLezione::Tutta ? "all" : "own")
        .intero("duration", lezione.squadra(g.squadra).durata())
        .intero("timer", lezione.timer())
        // Beyond version 1's keys:
        .testo("title", esercizio.presentazione.titolo)
        // The changes announced in the instructions are part of them, for every client.
        .testo("instructions", istruzioniDaLeggere(esercizio.presentazione.istruzioni, esercizio.calendario))
        .chiuso();
}

QByteArray messaggioState(const TLezione& lezione, std::size_t giocatore, std::optional<int> scadenza) {
    // Builds both parts afresh, for callers that keep none; the result is the same as with parts
    // that are up to date.
    return messaggioState(lezione, giocatore, scadenza, statoDelGiorno(lezione, giocatore),
                          statoDeiMembri(lezione, lezione.giocatori()[giocatore].squadra));
}

QByteArray statoDelGiorno(const TLezione& lezione, std::size_t giocatore) {
    const TVistaGiocatore v = vistaPer(lezione, giocatore);
    return TOggettoJson()
        .oggetto("quantities", oggettoDiTesti(v.quantita))
        .oggetto("last_orders", oggettoDiTesti(v.ultimiOrdini))
        // Beyond version 1's keys: what those orders played, so that no client reads their texts itself.
        .oggetto("played", oggettoDiOrdini(v.ultimiOrdini))
        .soloMembri();
}

QByteArray statoDeiMembri(const TLezione& lezione, std::size_t squadra) {
    // Beyond version 1's keys, which clients ignore unless they know them.
    return TOggettoJson().elencoOggetti("members", membri(lezione, squadra)).soloMembri();
}

QByteArray messaggioState(const TLezione& lezione, std::size_t giocatore, std::optional<int> scadenza,
                          const QByteArray& delGiorno, const QByteArray& deiMembri) {
    const TVistaGiocatore v = vistaPer(lezione, giocatore, false);
    const std::size_t squadra = lezione.giocatori()[giocatore].squadra;
    TOggettoJson o;
    o.testo("type", "state")
        .intero("day", v.giorno)
        .oggetto("sent", oggettoDiTesti(v.inviati))
        .elenco("waiting", v.attesi)
        .booleano("paused", v.pausa);
    if (scadenza) {
        o.intero("deadline", *scadenza);
    } else {
        o.nullo("deadline");
    }
    // Beyond version 1's keys, as members:
    return o.testo("phase", fase(lezione.fase()))
        .testo("notice", avvisoDellaSquadra(lezione, squadra))
        .membri(delGiorno)
        .membri(deiMembri)
        .chiuso();
}

QByteArray messaggioEnd(const TLezione& lezione, std::size_t squadra) {
    const TSquadra& s = lezione.squadra(squadra);
    return TOggettoJson()
        .testo("type", "end")
        .intero("day", s.giorno())
        .oggetto("quantities", oggettoDiTesti(tutteLeQuantita(s)))
        .intero("rank", static_cast<std::int64_t>(lezione.posizione(squadra)))
        .intero("teams", static_cast<std::int64_t>(lezione.squadre()))
        // Beyond version 1's keys: whether the rank may still change.
        .booleano("final", lezione.fase() == FaseLezione::Finita)
        .intero("playing", static_cast<std::int64_t>(lezione.inGioco()))
        .chiuso();
}

QByteArray messaggioError(std::string_view motivo, std::string_view about, std::string_view campo) {
    TOggettoJson o;
    o.testo("type", "error").testo("reason", motivo).testo("about", about);
    // Beyond version 1's keys: the field of the order it answers.
    if (about == "order" && !campo.empty()) o.testo("field", campo);
    return o.chiuso();
}

QByteArray messaggioClosed(std::string_view motivo) {
    return TOggettoJson().testo("type", "closed").testo("reason", motivo).chiuso();
}

}  // namespace sim
