// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Aula.h"

#include <QRandomGenerator>
#include <exception>
#include <utility>

#include "Ascoltatore.h"
#include "Messaggi.h"
#include "Pagine.h"
#include "app/File.h"
#include "app/lezione/ArchivioLezione.h"
#include "model/giorno/Generatore.h"

namespace sim {

namespace {

using Tipo = TipoOperazioneLezione;

/// Letters and digits that cannot be mistaken for one another: 32 of them,
/// so that six make 30 bits.
constexpr char alfabetoCodice[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

// bounded(32) gives 0 to 31, so the terminating null of the alphabet is not picked.
std::string codiceCasuale() {
    std::string c;
    for (int i = 0; i < 6; ++i) c += alfabetoCodice[QRandomGenerator::system()->bounded(32)];
    return c;
}

/// 128 bits from the system's cryptographic source, in hexadecimal.
std::string tokenCasuale() {
    // Four 32-bit numbers are 16 bytes, hence a token of 32 hexadecimal digits.
    quint32 parti[4];
    QRandomGenerator::system()->fillRange(parti);
    return QByteArray(reinterpret_cast<const char*>(parti), sizeof parti).toHex().toStdString();
}

}  // namespace

TAula::TAula(const QString& cartella, const std::optional<TImpostazioniLezione>& nuova, QObject* genitore)
    : QObject(genitore),
      deposito_(cartella),
      lezione_([&] {
          // Settings already in the folder win over `nuova`, so reopening a lesson keeps its code.
          // A new lesson has its code drawn and its settings saved before it is built, and a
          // folder with neither throws. The lambda reads deposito_, which must therefore be
          // constructed before lezione_.
          if (auto tenuta = deposito_.impostazioni()) return *tenuta;
          if (!nuova) throw ErroreFile::apertura(cartella.toStdString(), "la cartella non contiene una lezione");
          TImpostazioniLezione i = *nuova;
          i.codice = codiceCasuale();
          deposito_.salvaImpostazioni(i);
          return i;
      }()),
      cartella_(cartella) {
    // The stored operations come first, because the tables below have one slot per player and the
    // deadlines depend on the phase and day reached. orologio_ must be running before
    // aggiornaScadenze reads it.
    riapplica();
    socketDi_.resize(lezione_.giocatori().size(), nullptr);
    fineMandata_.resize(lezione_.giocatori().size(), false);
    orologio_.start();
    aggiornaScadenze();
    preparaHttp();
    connect(&battito_, &QTimer::timeout, this, &TAula::controllaScadenze);
    // Deadlines are looked at every 200 ms, so one can be acted on about that much late.
    battito_.start(200);
    // A single shot of 0 ms fires when control is back in the event loop, so operations that
    // arrive close together share one commit.
    conferma_.setSingleShot(true);
    conferma_.setInterval(0);
    connect(&conferma_, &QTimer::timeout, this, [this] { conferma(); });
}

void TAula::riapplica() {
    // Each operation is checked against the lesson as the ones before it left it, just as when it
    // was first accepted. A refusal means the stored list does not fit the settings, and stops the
    // replay by throwing.
    for (const TOperazioneLezione& op : deposito_.operazioni()) {
        if (auto r = lezione_.rifiuto(op))
            throw ErroreFile::apertura(cartella_.toStdString(), "operazione non valida: " + *r);
        lezione_.applica(op);
    }
}

TAula::~TAula() {
    // The sockets die with the members, and a late disconnected signal would run a handler that
    // uses connessioni_ while it is being destroyed.
    for (auto& [socket, c] : connessioni_) socket->disconnect(this);
}

void TAula::preparaHttp() {
    servePagine(http_);
    connect(&http_, &QAbstractHttpServer::newWebSocketConnection, this, &TAula::accogli);
}

// Returns the port in use, which the system picks when `porta` is 0; a result of 0 means that
// listening failed.
quint16 TAula::ascolta(const QHostAddress& indirizzo, quint16 porta) {
    auto* ascoltatore = new TAscoltatore(&http_);
    if (!ascoltatore->listen(indirizzo, porta)) {
        delete ascoltatore;
        return 0;
    }
    http_.bind(ascoltatore);
    return ascoltatore->serverPort();
}

void TAula::accogli() {
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (http_.hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> s = http_.nextPendingWebSocketConnection();
        if (!s) continue;
        if (s->requestUrl().path() != "/aula" || connessioni_.size() >= limiteConnessioni) {
            s->close(QWebSocketProtocol::CloseCodePolicyViolated, "Non ammesso.");
            s.release()->deleteLater();
            continue;
        }
        s->setMaxAllowedIncomingFrameSize(limiteFrame);
        s->setMaxAllowedIncomingMessageSize(limiteFrame);
        // The raw pointer is taken before the socket moves into the table: it is the key there and
        // what the handlers capture, and the entry keeps the ownership.
        QWebSocket* socket = s.get();
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString& t) { riceve(socket, t); });
        // A binary message is handled as an empty text, so it still counts towards the frame
        // limit.
        connect(socket, &QWebSocket::binaryMessageReceived, this,
                [this, socket](const QByteArray&) { riceve(socket, QString()); });
        // Losing the connection does not remove the player from the lesson: its slot is emptied,
        // its roles stay, and its token lets it come back. The socket is released to deleteLater
        // because this runs inside one of its own signals.
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            const auto i = connessioni_.find(socket);
            if (i == connessioni_.end()) return;
            if (i->second.giocatore && socketDi_[*i->second.giocatore] == socket)
                socketDi_[*i->second.giocatore] = nullptr;
            i->second.socket.release()->deleteLater();
            connessioni_.erase(i);
            emit cambiata();
        });
        TConnessione c;
        c.socket = std::move(s);
        connessioni_.emplace(socket, std::move(c));
    }
}

bool TAula::troppiFrame(TConnessione& c) {
    const qint64 ora = orologio_.elapsed();
    // arrivi is a ring, so the slot about to be overwritten holds the arrival time of the frame
    // that came arrivi.size() frames ago.
    const qint64 ventesimoPrima = c.arrivi[c.prossimo];
    c.arrivi[c.prossimo] = ora;
    c.prossimo = (c.prossimo + 1) % c.arrivi.size();
    // The count keeps slots not yet filled from being taken for arrivals. Once the ring is full, a
    // frame at 5900 ms is too many if the replaced slot says 5000 (900 ms), while one at 6000 ms
    // passes.
    return ++c.ricevuti > c.arrivi.size() && ora - ventesimoPrima < 1000;
}

void TAula::riceve(QWebSocket* socket, const QString& testo) {
    const auto i = connessioni_.find(socket);
    // Frames can still arrive after chiudi has been called; they are dropped.
    if (i == connessioni_.end() || i->second.chiusa) return;
    // Exceptions must not leave a slot and enter Qt's event loop. One can come from the store when
    // esegui adds an operation, and the player then gets it as an error.
    try {
        if (troppiFrame(i->second)) return chiudi(socket, {}, QWebSocketProtocol::CloseCodePolicyViolated);
        gestisci(i->second, leggiRichiesta(testo.toUtf8()));
    } catch (const std::exception& e) {
        manda(socket, messaggioError(std::string(e.what()) + ".", ""));
    } catch (...) {
        manda(socket, messaggioError("Errore imprevisto.", ""));
    }
}

void TAula::gestisci(TConnessione& c, const TRichiesta& r) {
    std::visit(
        [&](const auto& richiesta) {
            using R = std::decay_t<decltype(richiesta)>;
            // Each alternative of the request matches one of these lines; a new kind of request
            // without its own line would be ignored silently.
            if constexpr (std::is_same_v<R, TRichiestaJoin>) join(c, richiesta);
            if constexpr (std::is_same_v<R, TRichiestaRejoin>) rejoin(c, richiesta);
            if constexpr (std::is_same_v<R, TRichiestaOrdine>) ordine(c, richiesta);
            if constexpr (std::is_same_v<R, TRichiestaLeave>) leave(c);
            if constexpr (std::is_same_v<R, TRichiestaRifiutata>)
                manda(c.socket.get(), messaggioError(richiesta.motivo, richiesta.about));
        },
        r);
}

void TAula::join(TConnessione& c, const TRichiestaJoin& r) {
    QWebSocket* s = c.socket.get();
    if (c.giocatore) return manda(s, messaggioError("Sei già nella lezione.", "join"));
    if (!lezione_.codiceGiusto(r.codice))
        return chiudi(s, messaggioError("Codice sbagliato.", "join"), QWebSocketProtocol::CloseCodeNormal);
    // A refused join leaves the connection open, so the player can try again, unlike a wrong code,
    // which closes it.
    if (auto rifiuto = esegui({.tipo = Tipo::Unisciti, .testo = tokenCasuale(), .nome = r.nome}))
        return manda(s, messaggioError(*rifiuto, "join"));
    // Players are numbered by order of joining, so the new one is the last; esegui has already
    // given it a slot in socketDi_.
    lega(c, lezione_.giocatori().size() - 1);
}

void TAula::rejoin(TConnessione& c, const TRichiestaRejoin& r) {
    QWebSocket* s = c.socket.get();
    if (c.giocatore) return manda(s, messaggioError("Sei già nella lezione.", "rejoin"));
    const auto giocatore = lezione_.giocatoreDelToken(r.token);
    if (!giocatore)
        return chiudi(s, messaggioError("Gettone sconosciuto.", "rejoin"), QWebSocketProtocol::CloseCodeNormal);
    // The old page lets go of the player before it is closed, so that its disconnected handler
    // leaves the slot alone once the new page has taken it.
    if (QWebSocket* vecchio = socketDi_[*giocatore]) {
        connessioni_.at(vecchio).giocatore.reset();
        chiudi(vecchio, messaggioClosed("Ripreso da un'altra pagina."), QWebSocketProtocol::CloseCodeNormal);
    }
    lega(c, *giocatore);
}

// Ties a connection to its player in both directions: c.giocatore and socketDi_ must agree. The
// welcome goes before the state, and fineMandata_ is cleared so that a page opened after the end
// still receives the closing messages.
void TAula::lega(TConnessione& c, std::size_t giocatore) {
    c.giocatore = giocatore;
    socketDi_[giocatore] = c.socket.get();
    manda(c.socket.get(), messaggioWelcome(lezione_, giocatore));
    fineMandata_[giocatore] = false;
    segnalaStato(giocatore);
    emit cambiata();
}

void TAula::ordine(TConnessione& c, const TRichiestaOrdine& r) {
    QWebSocket* s = c.socket.get();
    if (!c.giocatore) return manda(s, messaggioError("Prima entra nella lezione.", "order"));
    // The player comes from the connection, not from the message, so a page can order only for the
    // player it is tied to. An accepted order has no answer of its own: the new state follows from
    // notifica.
    const auto rifiuto = esegui({.tipo = Tipo::Ordine,
                                 .giocatore = static_cast<std::int64_t>(*c.giocatore),
                                 .giorno = r.giorno,
                                 .campo = r.campo,
                                 .testo = r.testo});
    if (rifiuto) manda(s, messaggioError(*rifiuto, "order"));
}

void TAula::leave(TConnessione& c) {
    QWebSocket* s = c.socket.get();
    if (!c.giocatore) return manda(s, messaggioError("Prima entra nella lezione.", "leave"));
    const std::size_t giocatore = *c.giocatore;
    // On success nothing is left to do here: esegui has detached the player and closed this socket
    // with its farewell.
    if (auto rifiuto = esegui({.tipo = Tipo::Lascia, .giocatore = static_cast<std::int64_t>(giocatore)}))
        return manda(s, messaggioError(*rifiuto, "leave"));
}

void TAula::manda(QWebSocket* socket, const QByteArray& messaggio) { uscite_.manda(socket, messaggio); }

void TAula::chiudi(QWebSocket* socket, const QByteArray& ultimo, QWebSocketProtocol::CloseCode codice) {
    // The entry stays in the table until the socket reports its disconnection; the flag makes
    // riceve ignore it meanwhile.
    if (const auto i = connessioni_.find(socket); i != connessioni_.end()) i->second.chiusa = true;
    uscite_.manda(socket, ultimo, codice);
}

std::optional<std::string> TAula::comando(TOperazioneLezione op) {
    // Joining, ordering and leaving belong to players, and expiry to the timer, so they are
    // refused here.
    if (op.tipo == Tipo::Unisciti || op.tipo == Tipo::Ordine || op.tipo == Tipo::Lascia || op.tipo == Tipo::Scadenza)
        return "Non è un comando del docente.";
    // Kept aside because `op` is moved from below.
    const Tipo tipo = op.tipo;
    try {
        if (auto rifiuto = esegui(std::move(op))) return rifiuto;
        // The commit is not left to the timer, so the teacher's answer already tells whether the
        // operation was stored. It also releases the held messages before finisce says goodbye.
        if (auto errore = conferma()) return errore;
        if (tipo == Tipo::Termina) finisce();
        return std::nullopt;
    } catch (const std::exception& e) {
        return std::string(e.what()) + ".";
    }
}

// The order of steps matters: the clock is stamped first so that the stored operation replays
// alike, the check comes before the store so that only valid operations are kept, and the store
// before applica so that a failure to add leaves the lesson unchanged. From then on messages are
// held until conferma.
std::optional<std::string> TAula::esegui(TOperazioneLezione op) {
    op.orologio = orologioDiSistema();
    if (auto r = lezione_.rifiuto(op)) return r;
    deposito_.aggiungi(op);  // nothing is answered that is not committed
    uscite_.trattiene();
    conferma_.start();
    const std::size_t giocatori = lezione_.giocatori().size();
    const TEffettiLezione effetti = lezione_.applica(op);
    socketDi_.resize(lezione_.giocatori().size(), nullptr);
    fineMandata_.resize(lezione_.giocatori().size(), false);
    if ((op.tipo == Tipo::Lascia || op.tipo == Tipo::Rimuovi) && static_cast<std::size_t>(op.giocatore) < giocatori) {
        // The slot is emptied at once, so the notifications below skip this player, and the
        // connection forgets it, so a later disconnection does not touch the slot.
        if (QWebSocket* s = std::exchange(socketDi_[op.giocatore], nullptr)) {
            connessioni_.at(s).giocatore.reset();
            chiudi(s,
                   messaggioClosed(op.tipo == Tipo::Lascia ? "Hai lasciato la lezione."
                                                           : "Il docente ti ha tolto dalla lezione."),
                   QWebSocketProtocol::CloseCodeNormal);
        }
    }
    // A player moved by the teacher learns its new team and roles as after a rejoin.
    if (op.tipo == Tipo::Sposta && socketDi_[op.giocatore]) {
        manda(socketDi_[op.giocatore], messaggioWelcome(lezione_, op.giocatore));
        // The new team has its own end, which must be sent even if the old team's already was.
        fineMandata_[op.giocatore] = false;
    }
    // Deadlines are updated before the notifications because a state carries the seconds left.
    aggiornaScadenze();
    notifica(effetti);
    emit cambiata();
    return std::nullopt;
}

std::optional<std::string> TAula::conferma() {
    // A direct call from comando makes the pending timer needless.
    conferma_.stop();
    try {
        deposito_.conferma();
    } catch (const std::exception& e) {
        perdeLotto(e.what());
        return std::string(e.what()) + ".";
    }
    // Held states are written only now, from the lesson as it stands after the whole batch.
    for (const std::size_t g : uscite_.libera()) mandaStato(g);
    return std::nullopt;
}

// The lesson in memory is ahead of the store when a commit fails. The held messages are discarded,
// so no one is told of an operation that was lost, and the lesson is rebuilt from its settings and
// the operations the store returns.
void TAula::perdeLotto(const std::string& perche) {
    uscite_.scarta();
    lezione_ = TLezione(TImpostazioniLezione(lezione_.impostazioni()));
    stati_.dimentica();
    try {
        riapplica();
    } catch (const std::exception& e) {
        // What the store keeps cannot be read back: nothing to go on.
        qFatal("%s (%s)", e.what(), perche.c_str());
    }
    // assign, unlike resize, also clears the slots that remain; the rebuilt lesson may have fewer
    // players than before.
    socketDi_.assign(lezione_.giocatori().size(), nullptr);
    fineMandata_.assign(lezione_.giocatori().size(), false);
    std::vector<QWebSocket*> aperti;
    // The sockets are listed first because closing one can run its disconnected handler, which
    // erases from connessioni_ and would break a loop over it. The players are reset before that,
    // as their numbers may no longer exist.
    for (auto& [socket, c] : connessioni_) c.giocatore.reset(), aperti.push_back(socket);
    for (QWebSocket* s : aperti) s->close(QWebSocketProtocol::CloseCodeBadOperation, "Salvataggio non riuscito.");
    aggiornaScadenze();
    emit cambiata();
}

void TAula::notifica(const TEffettiLezione& effetti) {
    if (!effetti.tutte) {
        for (const std::size_t s : effetti.squadre) notificaSquadra(s);
        return;
    }
    for (std::size_t s = 0; s < lezione_.squadre(); ++s) notificaSquadra(s);
}

void TAula::notificaSquadra(std::size_t squadra) {
    // Vacant places have no one to tell.
    for (const std::optional<std::size_t>& g : lezione_.titolari(squadra)) {
        if (g) segnalaStato(*g);
    }
}

void TAula::segnalaStato(std::size_t giocatore) {
    // While messages are held only the player's number is noted; conferma sends the state after
    // the commit.
    if (uscite_.trattenute()) return uscite_.rimandaStato(giocatore);
    mandaStato(giocatore);
}

void TAula::mandaStato(std::size_t giocatore) {
    QWebSocket* s = socketDi_[giocatore];
    if (!s) return;
    const std::size_t squadra = lezione_.giocatori()[giocatore].squadra;
    // The end is reached by the team's own run or by the whole lesson. From then on the player
    // gets one last state and the end message, once per connection.
    const bool finita = lezione_.squadra(squadra).finita() || lezione_.fase() == FaseLezione::Finita;
    if (!finita) return manda(s, stati_.stato(lezione_, giocatore, secondiRimasti(squadra)));
    if (fineMandata_[giocatore]) return;
    fineMandata_[giocatore] = true;
    manda(s, stati_.stato(lezione_, giocatore, std::nullopt));
    manda(s, messaggioEnd(lezione_, squadra));
}

std::optional<int> TAula::secondiRimasti(std::size_t squadra) const {
    if (squadra >= scadenze_.size()) return std::nullopt;
    const TScadenza& s = scadenze_[squadra];
    // A running deadline is an instant on orologio_, a paused one a remaining duration; with
    // neither set the team has no timer.
    const std::optional<qint64> ms = s.quando ? std::optional(*s.quando - orologio_.elapsed()) : s.rimasti;
    if (!ms) return std::nullopt;
    // Rounded up, so 1001 ms shows as 2 seconds and 1000 as 1, and 0 appears only when the time is
    // over. An overdue deadline, negative until the next beat, gives 0.
    return static_cast<int>(std::max<qint64>(0, (*ms + 999) / 1000));
}

bool TAula::presente(std::size_t giocatore) const {
    return giocatore < socketDi_.size() && socketDi_[giocatore] != nullptr;
}

void TAula::aggiornaScadenze() {
    const std::int32_t timer = lezione_.impostazioni().timer;
    scadenze_.resize(lezione_.squadre());
    const bool inCorso = lezione_.fase() == FaseLezione::InCorso;
    const qint64 ora = orologio_.elapsed();
    for (std::size_t i = 0; i < scadenze_.size(); ++i) {
        TScadenza& s = scadenze_[i];
        // Without a timer, before the start and after the end no deadline is kept.
        if (timer <= 0 || lezione_.squadra(i).finita() || lezione_.fase() == FaseLezione::Attesa ||
            lezione_.fase() == FaseLezione::Finita) {
            s = {};
            continue;
        }
        if (s.giorno != lezione_.squadra(i).giorno())
            s = {lezione_.squadra(i).giorno(), std::nullopt, timer * qint64{1000}};
        // With a timer of 90 s and a day that opens at 5000 ms, the deadline is 95000. A pause at
        // 35000 leaves 60000, and resuming at 50000 sets it to 110000.
        if (inCorso && !s.quando) s.quando = ora + *s.rimasti, s.rimasti.reset();  // resumes
        if (!inCorso && s.quando) s.rimasti = *s.quando - ora, s.quando.reset();   // pauses
    }
}

void TAula::controllaScadenze() {
    const qint64 ora = orologio_.elapsed();
    for (std::size_t i = 0; i < scadenze_.size(); ++i) {
        const TScadenza& s = scadenze_[i];
        // `ora` is read once for the whole pass. In pace together, the first expired team plays
        // the day for all, and the teams whose day moved on get deadlines later than `ora`, so
        // this loop does not play them twice.
        if (!s.quando || *s.quando > ora) continue;
        const bool insieme = lezione_.impostazioni().ritmo == RitmoLezione::Insieme;
        try {
            const auto rifiuto = esegui(insieme ? TOperazioneLezione{.tipo = Tipo::Giorno}
                                                : TOperazioneLezione{.tipo = Tipo::Scadenza,
                                                                     .squadra = static_cast<std::int64_t>(i),
                                                                     .giorno = s.giorno + 1});
            // A refused expiry is cleared, or it would be tried again at every beat.
            if (rifiuto) scadenze_[i] = {};
        } catch (const std::exception&) {
            // The store failed: the time runs out again at the next beat.
        }
    }
}

void TAula::finisce() {
    // Listed first, so that a connection erased while the sockets are being closed cannot upset
    // the loop.
    std::vector<QWebSocket*> aperti;
    for (auto& [socket, c] : connessioni_) aperti.push_back(socket);
    for (QWebSocket* s : aperti)
        chiudi(s, messaggioClosed("La lezione è finita."), QWebSocketProtocol::CloseCodeNormal);
    // Saving comes last, so the farewells are handed over even if it throws; comando then returns
    // that failure to the teacher.
    salvaLezione(lezione_, cartella_.toStdString());
}

}  // namespace sim
