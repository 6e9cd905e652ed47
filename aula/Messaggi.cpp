// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Messaggi.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <vector>

#include "OggettoJson.h"
#include "app/lezione/VistaGiocatore.h"

namespace sim {

namespace {

// Builds the JSON text of each message from the lesson's current state, without changing it.
// Small, rarely sent messages go through QJsonObject, while the state and end messages are written
// by TOggettoJson. A state is assembled from parts: statoDelGiorno and statoDeiMembri return bare
// members without braces, which the longer messaggioState splices into its own object, so a caller
// may keep them between calls. Texts arrive as views, which need not end in a zero, hence the
// explicit length here.
QString qs(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

QJsonArray elenco(const std::vector<std::string_view>& nomi) {
    QJsonArray a;
    for (std::string_view n : nomi) a.append(qs(n));
    return a;
}

QJsonArray nomiDeiRuoli(InsiemeRuoli r) {
    QJsonArray a;
    for (std::size_t i = 0; i < ruoli.size(); ++i) {
        // Bit i of the set stands for ruoli[i], and the shift binds tighter than the mask: a set
        // of 5, binary 101, gives the names at 0 and 2.
        if (r >> i & 1u) a.append(qs(ruoli[i].nome));
    }
    return a;
}

/// The team's players and their roles, for the waiting room.
QJsonArray membri(const TLezione& lezione, std::size_t squadra) {
    QJsonArray a;
    for (const std::optional<std::size_t>& g : lezione.titolari(squadra)) {
        // An empty place has no player and is left out, so an entry's index in the array is not
        // its place in the team.
        if (!g) continue;
        a.append(QJsonObject{{"name", qs(lezione.giocatori()[*g].nome)}, {"roles", nomiDeiRuoli(lezione.ruoliDi(*g))}});
    }
    return a;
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

QByteArray compatto(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }

/// An object's members without its braces, to join those of another.
QByteArray membriJson(const QJsonObject& o) {
    const QByteArray testo = compatto(o);
    // Drops the first and last byte, which in compact form are the braces: {"members":[]} becomes
    // "members":[].
    return testo.mid(1, testo.size() - 2);
}

}  // namespace

QByteArray messaggioWelcome(const TLezione& lezione, std::size_t giocatore) {
    const TGiocatore& g = lezione.giocatori()[giocatore];
    const InsiemeRuoli r = lezione.ruoliDi(giocatore);
    return compatto({{"type", "welcome"},
                     {"version", versioneProtocollo},
                     {"token", qs(g.token)},
                     {"team", static_cast<qint64>(g.squadra + 1)},
                     {"roles", nomiDeiRuoli(r)},
                     {"fields", elenco(campiDi(r))},
                     {"view", lezione.impostazioni().vista == VistaLezione::Tutta ? "all" : "own"},
                     {"duration", lezione.squadra(g.squadra).durata()},
                     {"timer", lezione.impostazioni().timer}});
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
        .soloMembri();
}

QByteArray statoDeiMembri(const TLezione& lezione, std::size_t squadra) {
    // Beyond version 1's keys, which clients ignore unless they know them.
    return membriJson({{"members", membri(lezione, squadra)}});
}

QByteArray messaggioState(const TLezione& lezione, std::size_t giocatore, std::optional<int> scadenza,
                          const QByteArray& delGiorno, const QByteArray& deiMembri) {
    // Only the day, the orders sent, the players awaited and the pause are read from this view.
    // The quantities and last orders come from delGiorno, which must belong to this same player
    // and day, as nothing here checks it.
    const TVistaGiocatore v = vistaPer(lezione, giocatore, false);
    const std::size_t squadra = lezione.giocatori()[giocatore].squadra;
    TOggettoJson o;
    o.testo("type", "state")
        .intero("day", v.giorno)
        .oggetto("sent", oggettoDiTesti(v.inviati))
        .elenco("waiting", v.attesi)
        .booleano("paused", v.pausa);
    // The key is present either way: null tells the client that there is no timer, while 0 means
    // that no time is left.
    if (scadenza) {
        o.intero("deadline", *scadenza);
    } else {
        o.nullo("deadline");
    }
    // Beyond version 1's keys, as members:
    return o.testo("phase", fase(lezione.fase()))
        .testo("notice", lezione.squadra(squadra).avviso())
        .membri(delGiorno)
        .membri(deiMembri)
        .chiuso();
}

// Takes a team, not a player: it carries all the team's quantities whatever the view setting, so
// one message suits every member.
QByteArray messaggioEnd(const TLezione& lezione, std::size_t squadra) {
    const TSquadra& s = lezione.squadra(squadra);
    return TOggettoJson()
        .testo("type", "end")
        .intero("day", s.giorno())
        .oggetto("quantities", oggettoDiTesti(tutteLeQuantita(s)))
        .intero("rank", static_cast<std::int64_t>(lezione.posizione(squadra)))
        .intero("teams", static_cast<std::int64_t>(lezione.squadre()))
        .chiuso();
}

QByteArray messaggioError(std::string_view motivo, std::string_view about) {
    return compatto({{"type", "error"}, {"reason", qs(motivo)}, {"about", qs(about)}});
}

QByteArray messaggioClosed(std::string_view motivo) { return compatto({{"type", "closed"}, {"reason", qs(motivo)}}); }

}  // namespace sim
