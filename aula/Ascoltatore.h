// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TAscoltatore: the host's listening socket and its sessions, one per
// connection. It admits connections so that no one device exhausts the
// host: each address has a cap on its open connections that hold no player,
// and the host a cap on all of them, below the open files the system
// allows. A connection past a cap takes the place of the oldest session
// that holds no player (of the same address, or of any), so that a student
// coming back always finds room; past the host's cap with every session
// holding a player, it is refused. Its connections
// send each frame at once: by default TCP holds a small segment back while
// the one before it is not acknowledged, and the client acknowledges late.

#include <QElapsedTimer>
#include <QTcpServer>
#include <functional>
#include <map>
#include <string>

#include "Portineria.h"
#include "Sessione.h"

namespace sim {

class TAscoltatore : public QTcpServer {
    Q_OBJECT

public:
    /// Connections held at most, whatever the system allows.
    static constexpr std::size_t limiteConnessioni = 4000;

    /// `unita(id)`: the session holds a player.
    TAscoltatore(TPortineria& portineria, const QElapsedTimer& orologio, std::function<bool(TIdSessione)> unita,
                 QObject* genitore = nullptr);

    /// The connections held at most: the limit, or fewer when the system allows fewer open files.
    std::size_t capienza() const { return capienza_; }
    std::size_t sessioni() const { return sessioni_.size(); }
    /// The session, if it is still there.
    TSessione* sessione(TIdSessione id) const;
    /// Time goes by for every session; those not joined within `tempoIngresso` of their WebSocket are closed.
    void controlla(qint64 ora);

    static constexpr qint64 tempoIngresso = 30000;

signals:
    void aperta(TIdSessione id, const std::string& indirizzo);
    void messaggio(TIdSessione id, const QByteArray& testo, TipoMessaggio tipo);
    void finita(TIdSessione id);

protected:
    void incomingConnection(qintptr descrittore) override;

private:
    /// Makes room for one more connection: drops the oldest session without a player, of the address if
    /// one is given; false when there is none.
    bool faPosto(const std::string* indirizzo);
    void accogli(QTcpSocket* socket, const std::string& indirizzo);

    TPortineria& portineria_;
    const QElapsedTimer& orologio_;
    std::function<bool(TIdSessione)> unita_;
    std::size_t capienza_;
    std::map<TIdSessione, TSessione*> sessioni_;  ///< oldest first
    TIdSessione ultima_ = 0;
};

}  // namespace sim
