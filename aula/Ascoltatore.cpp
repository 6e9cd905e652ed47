// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ascoltatore.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QTcpSocket>
#include <algorithm>
#include <utility>

namespace sim {

namespace {

/// Open files kept for the host's own: its database, its listening socket, the program's libraries.
constexpr rlim_t riserva = 64;

/// Raises the open files allowed to what the system lets this process have; the connections that fit.
std::size_t capienzaDelSistema() {
    rlimit l{};
    if (getrlimit(RLIMIT_NOFILE, &l) != 0) return TAscoltatore::limiteConnessioni;
    if (l.rlim_cur < l.rlim_max) {
        rlimit alzato = l;
        alzato.rlim_cur = std::min<rlim_t>(l.rlim_max, TAscoltatore::limiteConnessioni + riserva);
        if (alzato.rlim_cur > l.rlim_cur && setrlimit(RLIMIT_NOFILE, &alzato) == 0) l = alzato;
    }
    if (l.rlim_cur == RLIM_INFINITY) return TAscoltatore::limiteConnessioni;
    return static_cast<std::size_t>(std::clamp<rlim_t>(l.rlim_cur > riserva ? l.rlim_cur - riserva : 1, 1,
                                                       TAscoltatore::limiteConnessioni));
}

/// The address as one device is known by: an IPv4 one in its own form, even when it came over IPv6.
std::string indirizzoDi(const QTcpSocket& s) {
    QHostAddress a = s.peerAddress();
    bool v4 = false;
    const quint32 ipv4 = a.toIPv4Address(&v4);
    if (v4) a = QHostAddress(ipv4);
    return a.toString().toStdString();
}

}  // namespace

TAscoltatore::TAscoltatore(TPortineria& portineria, const QElapsedTimer& orologio,
                           std::function<bool(TIdSessione)> unita, QObject* genitore)
    : QTcpServer(genitore),
      portineria_(portineria),
      orologio_(orologio),
      unita_(std::move(unita)),
      capienza_(capienzaDelSistema()) {}

void TAscoltatore::incomingConnection(qintptr descrittore) {
    auto* socket = new QTcpSocket;
    if (!socket->setSocketDescriptor(descrittore)) {
        // A socket that did not take the descriptor does not close it.
        delete socket;
        ::close(static_cast<int>(descrittore));
        return;
    }
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    const std::string indirizzo = indirizzoDi(*socket);
    // Past its cap, an address gives up a session holding no player; sessions that hold one do not
    // count toward it: a class behind one address keeps its players, and a page coming back finds room.
    if (portineria_.connessioni(indirizzo) >= portineria_.limiti().connessioni) faPosto(&indirizzo);
    if (sessioni_.size() >= capienza_ && !faPosto(nullptr)) {
        socket->abort();
        delete socket;
        return;
    }
    accogli(socket, indirizzo);
}

void TAscoltatore::accogli(QTcpSocket* socket, const std::string& indirizzo) {
    const TIdSessione id = ++ultima_;
    auto* s = new TSessione(id, socket, indirizzo, orologio_, this);
    sessioni_.emplace(id, s);
    portineria_.entra(indirizzo);
    connect(s, &TSessione::aperta, this, [this](TSessione* s) { emit aperta(s->id(), s->indirizzo()); });
    connect(s, &TSessione::messaggio, this,
            [this](TSessione* s, const QByteArray& testo, TipoMessaggio tipo) { emit messaggio(s->id(), testo, tipo); });
    connect(s, &TSessione::finita, this, [this](TSessione* s) {
        if (sessioni_.erase(s->id()) == 0) return;
        portineria_.esce(s->indirizzo());
        emit finita(s->id());
    });
}

bool TAscoltatore::faPosto(const std::string* indirizzo) {
    for (const auto& [id, s] : sessioni_) {
        if ((indirizzo && s->indirizzo() != *indirizzo) || unita_(id)) continue;
        s->interrompi();  // leaves sessioni_ through its signal
        return true;
    }
    return false;
}

TSessione* TAscoltatore::sessione(TIdSessione id) const {
    const auto i = sessioni_.find(id);
    return i == sessioni_.end() ? nullptr : i->second;
}

void TAscoltatore::controlla(qint64 ora) {
    std::vector<TSessione*> tutte;
    tutte.reserve(sessioni_.size());
    for (const auto& [id, s] : sessioni_) tutte.push_back(s);
    for (TSessione* s : tutte) {
        if (s->webSocket() && ora - s->apertaDa() > tempoIngresso && !unita_(s->id())) {
            s->chiudi(1008);
            continue;
        }
        s->controlla(ora);
    }
}

}  // namespace sim
