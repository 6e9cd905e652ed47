// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MotoreLezione.h"

#include <QRandomGenerator>
#include <exception>
#include <type_traits>
#include <utility>

#include "Messaggi.h"
#include "NomeGiocatore.h"
#include "app/File.h"
#include "model/giorno/Generatore.h"

namespace sim {

namespace {

using Tipo = TipoOperazioneLezione;

constexpr std::uint16_t chiusuraNormale = 1000;

/// 128 bits from the system's cryptographic source, in hexadecimal.
std::string tokenCasuale() {
    quint32 parti[4];
    QRandomGenerator::system()->fillRange(parti);
    return QByteArray(reinterpret_cast<const char*>(parti), sizeof parti).toHex().toStdString();
}

/// What a player is told when the teacher's computer cannot store what it asked.
std::string guastoPerIlGiocatore(std::string_view about) {
    return about == "order" ? "Il computer del docente non riesce a salvare: l'ordine non è stato registrato."
                            : "Il computer del docente non riesce a salvare: riprova tra poco.";
}

std::string_view aboutDi(const TOperazioneLezione& op) {
    switch (op.tipo) {
        case Tipo::Unisciti: return "join";
        case Tipo::Rientra: return "rejoin";
        case Tipo::Ordine: return "order";
        case Tipo::Lascia: return "leave";
        default: return "";
    }
}

const char* addio(Tipo t) {
    switch (t) {
        case Tipo::Lascia: return "Hai lasciato la lezione.";
        case Tipo::Rimuovi: return "Il docente ti ha tolto dalla lezione.";
        default: return "La lezione è finita.";
    }
}

}  // namespace

TMotoreLezione::TMotoreLezione(TDepositoLezione& deposito, TPortineria& portineria,
                               TImpostazioniLezione impostazioni, std::int64_t ora)
    : deposito_(deposito), portineria_(portineria), lezione_(std::move(impostazioni)) {
    ricostruisci();
    legami_.adegua(lezione_.giocatori().size(), ora);
    scadenze_.aggiorna(lezione_, ora);
}

void TMotoreLezione::ricostruisci() {
    lezione_ = TLezione(TImpostazioniLezione(lezione_.impostazioni()));
    stati_.dimentica();
    for (const TOperazioneLezione& op : deposito_.operazioni()) {
        if (auto r = lezione_.rifiuto(op)) throw ErroreFile("operazione non valida: " + *r);
        lezione_.applica(op);
    }
}

Presenza TMotoreLezione::presenza(std::size_t giocatore) const {
    if (lezione_.giocatori().at(giocatore).assente) return Presenza::Assente;
    return legami_.sessione(giocatore) ? Presenza::Collegato : Presenza::Scollegato;
}

void TMotoreLezione::apre(TIdSessione sessione, std::string indirizzo) { legami_.apre(sessione, std::move(indirizzo)); }

void TMotoreLezione::chiude(TIdSessione sessione, std::int64_t ora) {
    if (legami_.giocatore(sessione)) cambiata_ = true;
    legami_.chiude(sessione, ora);
}

void TMotoreLezione::riceve(TIdSessione s, const TRichiesta& r, std::int64_t ora) {
    if (!legami_.aperta(s)) return;
    TFrame frame{s, {}, {}};
    std::visit(
        [&](const auto& richiesta) {
            using R = std::decay_t<decltype(richiesta)>;
            if constexpr (std::is_same_v<R, TRichiestaJoin>) frame.about = "join";
            if constexpr (std::is_same_v<R, TRichiestaRejoin>) frame.about = "rejoin";
            if constexpr (std::is_same_v<R, TRichiestaOrdine>) frame.about = "order", frame.campo = richiesta.campo;
            if constexpr (std::is_same_v<R, TRichiestaLeave>) frame.about = "leave";
            if constexpr (std::is_same_v<R, TRichiestaRifiutata>)
                frame.about = richiesta.about, frame.campo = richiesta.campo;
        },
        r);
    lotto_.push_back(std::move(frame));
    try {
        gestisci(s, r, ora);
    } catch (const ErroreFile& e) {
        return fallisce(e.what(), ora);
    } catch (const std::exception& e) {
        errore(s, std::string(e.what()) + ".", lotto_.back().about);
    }
    if (consolidare_) consolida(ora);
}

void TMotoreLezione::gestisci(TIdSessione s, const TRichiesta& r, std::int64_t ora) {
    std::visit(
        [&](const auto& richiesta) {
            using R = std::decay_t<decltype(richiesta)>;
            if constexpr (std::is_same_v<R, TRichiestaJoin>) join(s, richiesta, ora);
            if constexpr (std::is_same_v<R, TRichiestaRejoin>) rejoin(s, richiesta, ora);
            if constexpr (std::is_same_v<R, TRichiestaOrdine>) ordine(s, richiesta, ora);
            if constexpr (std::is_same_v<R, TRichiestaLeave>) leave(s, ora);
            if constexpr (std::is_same_v<R, TRichiestaRifiutata>)
                errore(s, richiesta.motivo, richiesta.about, richiesta.campo);
        },
        r);
}

void TMotoreLezione::join(TIdSessione s, const TRichiestaJoin& r, std::int64_t ora) {
    if (legami_.giocatore(s)) return errore(s, "Sei già nella lezione.", "join");
    // Every try counts, a wrong code's too: no one guesses the code at speed.
    if (!portineria_.ammetteIngresso(legami_.indirizzo(s), ora))
        return errore(s, "Troppi ingressi da questo computer: riprova tra qualche secondo.", "join");
    if (!lezione_.codiceGiusto(r.codice)) return chiudiCon(s, messaggioError("Codice sbagliato.", "join"));
    const auto nome = nomeDelGiocatore(r.nome);
    if (const auto* rifiuto = std::get_if<TNomeRifiutato>(&nome)) return errore(s, rifiuto->motivo, "join");
    const std::string& pulito = std::get<std::string>(nome);
    if (nomeUsato(pulito)) return errore(s, nomeGiaUsato, "join");
    if (auto rifiuto = esegui({.tipo = Tipo::Unisciti, .testo = tokenCasuale(), .nome = pulito}, ora))
        return errore(s, *rifiuto, "join");
    lega(s, lezione_.giocatori().size() - 1);
}

bool TMotoreLezione::nomeUsato(const std::string& nome) const {
    const std::string chiave = chiaveDelNome(nome);
    for (const TGiocatore& g : lezione_.giocatori()) {
        if (g.attivo() && chiaveDelNome(g.nome) == chiave) return true;
    }
    return false;
}

void TMotoreLezione::rejoin(TIdSessione s, const TRichiestaRejoin& r, std::int64_t ora) {
    if (legami_.giocatore(s)) return errore(s, "Sei già nella lezione.", "rejoin");
    const auto g = lezione_.giocatoreDelToken(r.token);
    if (!g) return chiudiCon(s, messaggioError("Gettone sconosciuto.", "rejoin"));
    if (lezione_.giocatori()[*g].assente) {
        if (auto rifiuto = esegui({.tipo = Tipo::Rientra, .giocatore = static_cast<std::int64_t>(*g)}, ora))
            return errore(s, *rifiuto, "rejoin");
    }
    if (const auto vecchia = legami_.sessione(*g); vecchia && *vecchia != s)
        chiudiCon(*vecchia, messaggioClosed("Ripreso da un'altra pagina."));
    lega(s, *g);
}

void TMotoreLezione::ordine(TIdSessione s, const TRichiestaOrdine& r, std::int64_t ora) {
    const auto g = legami_.giocatore(s);
    if (!g) return errore(s, "Prima entra nella lezione.", "order", r.campo);
    const auto rifiuto = esegui({.tipo = Tipo::Ordine,
                                 .giocatore = static_cast<std::int64_t>(*g),
                                 .giorno = r.giorno,
                                 .campo = r.campo,
                                 .testo = r.testo},
                                ora);
    if (rifiuto) return errore(s, *rifiuto, "order", r.campo);
    // The order's own answer: the state as it left it, whatever later frames of the batch do.
    std::vector<TUscita> risposta;
    statoDi(s, risposta, ora);
    uscite_.fissa(s, std::move(risposta));
}

void TMotoreLezione::leave(TIdSessione s, std::int64_t ora) {
    const auto g = legami_.giocatore(s);
    if (!g) return errore(s, "Prima entra nella lezione.", "leave");
    if (auto rifiuto = esegui({.tipo = Tipo::Lascia, .giocatore = static_cast<std::int64_t>(*g)}, ora))
        errore(s, *rifiuto, "leave");
}

void TMotoreLezione::lega(TIdSessione s, std::size_t giocatore) {
    legami_.lega(s, giocatore);
    uscite_.manda(s, messaggioWelcome(lezione_, giocatore));
    uscite_.stato(s);
    cambiata_ = true;
}

void TMotoreLezione::errore(TIdSessione s, std::string_view motivo, std::string_view about, std::string_view campo) {
    uscite_.manda(s, messaggioError(motivo, about, campo));
}

void TMotoreLezione::chiudiCon(TIdSessione s, const QByteArray& ultimo) {
    legami_.segnaChiusa(s);
    uscite_.manda(s, ultimo, chiusuraNormale);
}

std::optional<std::string> TMotoreLezione::esegui(TOperazioneLezione op, std::int64_t ora) {
    op.orologio = orologioDiSistema();
    if (auto r = lezione_.rifiuto(op)) return r;
    if (prudente_) {
        if (auto e = salvaSubito(op)) return e;
    } else {
        deposito_.aggiungi(op);  // a failure fails the batch
        inSospeso_ = true;
    }
    applica(op, ora);
    return std::nullopt;
}

std::optional<std::string> TMotoreLezione::salvaSubito(const TOperazioneLezione& op) {
    try {
        deposito_.aggiungi(op);
        deposito_.conferma();
    } catch (const ErroreFile& e) {
        deposito_.annulla();
        if (guasto_ != e.messaggio()) guasto_ = e.messaggio(), cambiata_ = true;
        prudente_ = true;
        return guastoPerIlGiocatore(aboutDi(op));
    }
    riuscito();
    consolidare_ = true;
    return std::nullopt;
}

void TMotoreLezione::riuscito() {
    prudente_ = false;
    if (guasto_) guasto_.reset(), cambiata_ = true;
}

void TMotoreLezione::applica(const TOperazioneLezione& op, std::int64_t ora) {
    const std::size_t inGioco = lezione_.inGioco();
    const TEffettiLezione effetti = lezione_.applica(op);
    // A team more has ended: those ended before have their provisional rank again.
    if (lezione_.inGioco() != inGioco) notifica({finite(), false});
    legami_.adegua(lezione_.giocatori().size(), ora);
    if (op.tipo == Tipo::Timer) scadenze_.riparte(lezione_, ora);
    scadenze_.aggiorna(lezione_, ora);
    dopo(op, ora);
    notifica(effetti);
    cambiata_ = true;
}

void TMotoreLezione::dopo(const TOperazioneLezione& op, std::int64_t ora) {
    const auto g = static_cast<std::size_t>(op.giocatore);
    if (op.tipo == Tipo::Lascia || op.tipo == Tipo::Rimuovi) {
        if (const auto s = legami_.sessione(g)) chiudiCon(*s, messaggioClosed(addio(op.tipo)));
        legami_.slega(g, ora);
    }
    // A player moved by the teacher learns its new team and roles as after a rejoin.
    if (op.tipo == Tipo::Sposta) {
        if (const auto s = legami_.sessione(g)) uscite_.manda(*s, messaggioWelcome(lezione_, g));
    }
}

std::vector<std::size_t> TMotoreLezione::finite() const {
    std::vector<std::size_t> f;
    for (std::size_t i = 0; i < lezione_.squadre(); ++i) {
        if (lezione_.squadra(i).finita()) f.push_back(i);
    }
    return f;
}

void TMotoreLezione::notifica(const TEffettiLezione& effetti) {
    const auto squadra = [&](std::size_t i) {
        for (const std::optional<std::size_t>& g : lezione_.titolari(i)) {
            if (!g) continue;
            if (const auto s = legami_.sessione(*g)) uscite_.stato(*s);
        }
    };
    if (!effetti.tutte) {
        for (const std::size_t i : effetti.squadre) squadra(i);
        return;
    }
    for (std::size_t i = 0; i < lezione_.squadre(); ++i) squadra(i);
}

void TMotoreLezione::statoDi(TIdSessione s, std::vector<TUscita>& uscite, std::int64_t ora) {
    const auto g = legami_.giocatore(s);
    if (!g || !legami_.aperta(s)) return;
    const std::size_t squadra = lezione_.giocatori()[*g].squadra;
    const bool finita = lezione_.squadra(squadra).finita() || lezione_.fase() == FaseLezione::Finita;
    if (!finita) return uscite.push_back({s, stati_.stato(lezione_, *g, scadenze_.secondiRimasti(squadra, ora)), std::nullopt});
    // The end's rank is final once the lesson is over, and provisional while teams play: given again as they end.
    const std::optional<std::int64_t> prima = legami_.fineMandata(s);
    const std::int64_t fine = lezione_.fase() == FaseLezione::Finita ? -1 : static_cast<std::int64_t>(lezione_.inGioco());
    if (prima == fine) return;
    if (!prima) uscite.push_back({s, stati_.stato(lezione_, *g, std::nullopt), std::nullopt});
    legami_.segnaFine(s, fine);
    uscite.push_back({s, messaggioEnd(lezione_, squadra), std::nullopt});
}

void TMotoreLezione::battito(std::int64_t ora) {
    try {
        for (const std::size_t g : legami_.senzaSessioneDa(ora - graziaAssenza)) {
            const TGiocatore& giocatore = lezione_.giocatori()[g];
            if (giocatore.attivo() && !giocatore.assente && lezione_.fase() != FaseLezione::Finita)
                esegui({.tipo = Tipo::Assente, .giocatore = static_cast<std::int64_t>(g)}, ora);
        }
        for (const auto& [squadra, giorno] : scadenze_.scadute(ora)) giornoScaduto(squadra, giorno, ora);
    } catch (const ErroreFile& e) {
        return fallisce(e.what(), ora);
    }
    if (consolidare_) consolida(ora);
    portineria_.riordina(ora);
}

void TMotoreLezione::giornoScaduto(std::size_t squadra, std::int32_t giorno, std::int64_t ora) {
    const bool insieme = lezione_.impostazioni().ritmo == RitmoLezione::Insieme;
    const TOperazioneLezione op = insieme ? TOperazioneLezione{.tipo = Tipo::Giorno}
                                          : TOperazioneLezione{.tipo = Tipo::Scadenza,
                                                               .squadra = static_cast<std::int64_t>(squadra),
                                                               .giorno = giorno};
    // The lesson moved on meanwhile: this time is over. One the store could not keep runs out again.
    if (lezione_.rifiuto(op)) return scadenze_.ferma(squadra);
    esegui(op, ora);
}

std::optional<std::string> TMotoreLezione::comando(TOperazioneLezione op, std::int64_t ora) {
    if (op.tipo == Tipo::Unisciti || op.tipo == Tipo::Ordine || op.tipo == Tipo::Lascia ||
        op.tipo == Tipo::Scadenza || op.tipo == Tipo::Assente || op.tipo == Tipo::Rientra)
        return "Non è un comando del docente.";
    conferma(ora);
    op.orologio = orologioDiSistema();
    if (auto r = lezione_.rifiuto(op)) return r;
    if (salvaSubito(op)) return guasto_.value_or("Salvataggio non riuscito") + ".";
    applica(op, ora);
    consolida(ora);
    // Every player has the end of its run, then the lesson's.
    if (op.tipo == Tipo::Termina) {
        for (const TIdSessione s : legami_.aperte()) chiudiCon(s, messaggioClosed(addio(op.tipo)));
        consolida(ora);
    }
    return std::nullopt;
}

void TMotoreLezione::conferma(std::int64_t ora) {
    if (inSospeso_) {
        try {
            inSospeso_ = false;
            deposito_.conferma();
        } catch (const ErroreFile& e) {
            return fallisce(e.what(), ora);
        }
        riuscito();
    }
    consolida(ora);
}

void TMotoreLezione::consolida(std::int64_t ora) {
    consolidare_ = false;
    lotto_.clear();
    legami_.consolida();
    for (TUscita& u : uscite_.libera([&](TIdSessione s, std::vector<TUscita>& u) { statoDi(s, u, ora); }))
        pronte_.push_back(std::move(u));
}

void TMotoreLezione::fallisce(const std::string& perche, std::int64_t ora) {
    deposito_.annulla();
    inSospeso_ = false;
    consolidare_ = false;
    uscite_.scarta();
    try {
        ricostruisci();
    } catch (const std::exception& e) {
        // What the store keeps cannot be read back: nothing to go on.
        qFatal("%s (%s)", e.what(), perche.c_str());
    }
    legami_.ripristina(lezione_.giocatori().size(), ora);
    scadenze_.aggiorna(lezione_, ora);
    prudente_ = true;
    guasto_ = perche;
    cambiata_ = true;
    for (const TFrame& f : std::exchange(lotto_, {})) {
        if (legami_.aperta(f.sessione)) errore(f.sessione, guastoPerIlGiocatore(f.about), f.about, f.campo);
    }
    consolida(ora);
}

}  // namespace sim
