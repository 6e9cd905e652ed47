// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GiocatoreCarico.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "Carico.h"

namespace sim {

namespace {

// Drives one simulated player from its socket's signals, all on the load's event loop. riceve
// sorts each message by what the player already holds: no team yet means a welcome is due, no day
// yet means the first state, then states and the end follow. A state records its day with the team
// and may draw orders, which manda queues and svuota lets out under a sliding window of send
// times. Faults and milestones go to the shared TCarico, which counts them.
QString testoOrdine(const QString& campo) { return campo == QLatin1String("ordine_M") ? "60" : "5"; }

}  // namespace

TGiocatoreCarico::TGiocatoreCarico(std::size_t numero, TCarico& carico) : numero_(numero), carico_(carico) {
    QObject::connect(&socket_, &TClienteWs::testo, &socket_, [this](const QByteArray& testo) { riceve(testo); });
    QObject::connect(&socket_, &TClienteWs::chiuso, &socket_, [this] { chiuso(); });
    QObject::connect(&socket_, &TClienteWs::guasto, &socket_, [this](const QString& perche) {
        if (!carico_.chiusa()) guasto(perche);
    });
    freno_.setSingleShot(true);
    freno_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&freno_, &QTimer::timeout, &socket_, [this] {
        mandaPrimo();
        svuota();
    });
}

void TGiocatoreCarico::entra(const QUrl& url, const QString& codice, const QHostAddress& locale) {
    const QJsonObject join{{"type", "join"}, {"code", codice}, {"name", QString("Giocatore %1").arg(numero_ + 1)}};
    QObject::connect(&socket_, &TClienteWs::aperto, &socket_, [this, join] { manda(join); });
    socket_.apri(url, locale);
}

void TGiocatoreCarico::riceve(const QByteArray& testo) {
    const QJsonObject m = QJsonDocument::fromJson(testo).object();
    const QString tipo = m["type"].toString();
    const auto fuoriPosto = [&](const char* atteso) {
        guasto(QString("%1, arrivato %2").arg(atteso, QString::fromUtf8(testo.left(200))));
    };
    if (!squadra_) return tipo == "welcome" ? accolto(m) : fuoriPosto("atteso welcome");
    if (giorno_ < 0) {
        if (tipo != "state") return fuoriPosto("atteso state");
        if (segnaGiorno(m["day"].toInt())) carico_.entrato();
        return;
    }
    if (tipo == "state") return gioca(m);
    if (tipo == "end") return finisce(m);
    if (tipo != "closed" || !carico_.chiusa()) fuoriPosto("inatteso");
}

void TGiocatoreCarico::accolto(const QJsonObject& welcome) {
    for (const QJsonValue campo : welcome["fields"].toArray()) campi_.append(campo.toString());
    // 0 stands for never ordered, as the first order is for day 1 at the earliest.
    ordinatoPer_.assign(static_cast<std::size_t>(campi_.size()), 0);
    durata_ = welcome["duration"].toInt();
    // The pointer stays good while other teams are added, since a std::map does not move its
    // elements.
    squadra_ = &carico_.squadra(welcome["team"].toInt());
    squadra_->aggiungi(ordinatoPer_.size());
}

void TGiocatoreCarico::gioca(const QJsonObject& state) {
    if (!segnaGiorno(state["day"].toInt())) return;
    // Only while the lesson is played, as the state itself says: a state sent
    // before the start may be read after the start was given, and would draw
    // an order that the host refuses. The state that comes with the end still
    // lists the fields as waiting.
    if (state["phase"].toString() != QLatin1String("playing") || giorno_ >= durata_) return;
    const QJsonArray attesi = state["waiting"].toArray();
    const QJsonObject inviati = state["sent"].toObject();
    for (qsizetype i = 0; i < campi_.size(); ++i) {
        if (attesi.contains(campi_[i]) && !inviati.contains(campi_[i])) ordina(i);
    }
}

void TGiocatoreCarico::finisce(const QJsonObject& end) {
    if (end["day"].toInt() != carico_.giorni()) return guasto(QString("fine al giorno %1").arg(end["day"].toInt()));
    // Counted once a player, even if the end is repeated, or the load's count would run ahead.
    if (!finito_) carico_.finito();
    finito_ = true;
}

// At day 3, another state of day 3 passes without being reported again, one of day 4 reports the
// arrival, one of day 2 is a fault. The team thus counts a player once a day at most.
bool TGiocatoreCarico::segnaGiorno(int giorno) {
    if (giorno < giorno_) {
        guasto(QString("il giorno torna da %1 a %2").arg(giorno_).arg(giorno));
        return false;
    }
    if (giorno > giorno_) {
        giorno_ = giorno;
        squadra_->arrivato(giorno, OrologioCarico::now(), carico_.ritardi());
    }
    return true;
}

void TGiocatoreCarico::ordina(qsizetype campo) {
    // States come after every order of the team: each field once a day.
    int& ultimo = ordinatoPer_[static_cast<std::size_t>(campo)];
    // At day 3 a field is ordered for day 4 and marked 4; further states of day 3 stop here, until
    // day 4 asks for 5.
    if (ultimo == giorno_ + 1) return;
    ultimo = giorno_ + 1;
    manda({{"type", "order"}, {"day", ultimo}, {"field", campi_[campo]}, {"text", testoOrdine(campi_[campo])}}, ultimo);
}

void TGiocatoreCarico::manda(const QJsonObject& messaggio, int giorno) {
    inAttesa_.push_back({QJsonDocument(messaggio).toJson(QJsonDocument::Compact), giorno});
    svuota();
}

// invii_ holds the last two send times at most. With sends at 0 and 50 ms and a third frame at
// 120, the wait is 0 + 200 - 120 = 80 ms; the 0 is dropped, the frame leaves at 200, and the next
// may leave at 250.
void TGiocatoreCarico::svuota() {
    while (!inAttesa_.empty() && !freno_.isActive()) {
        if (invii_.size() == framePerFinestra) {
            const auto attesa = invii_.front() + finestra - OrologioCarico::now();
            invii_.pop_front();
            if (attesa > attesa.zero()) {
                carico_.frenato();
                // Rounded up, as a fraction of a millisecond cut off would end the wait inside the
                // window.
                freno_.start(std::chrono::ceil<std::chrono::milliseconds>(attesa));
                return;
            }
        }
        mandaPrimo();
    }
}

void TGiocatoreCarico::mandaPrimo() {
    const TInvio invio = std::move(inAttesa_.front());
    inAttesa_.pop_front();
    invii_.push_back(OrologioCarico::now());
    // The order's moment is taken before it goes out, and it goes out now,
    // not at the event loop's next turn.
    if (invio.giorno > 0) squadra_->inviato(invio.giorno, invii_.back());
    socket_.manda(invio.frame);
}

void TGiocatoreCarico::chiuso() {
    if (!carico_.chiusa()) return guasto(QString("connessione persa (codice %1)").arg(socket_.codiceChiusura()));
    carico_.chiuso();
}

void TGiocatoreCarico::guasto(const QString& perche) {
    carico_.guasto(QString("giocatore %1: %2").arg(numero_ + 1).arg(perche));
}

}  // namespace sim
