// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TGiocatoreCarico: a simulated player of the load generator. A WebSocket
// client that joins the lesson from an address of its own and, while it is
// played, orders for each of its fields as soon as a state asks for it,
// until its team's run ends. Its frames go out well below the rate at which
// the host closes a socket.

#include <QByteArray>
#include <QHostAddress>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <cstddef>
#include <deque>
#include <vector>

#include "ClienteWs.h"
#include "SquadraCarico.h"

namespace sim {

class TCarico;

class TGiocatoreCarico {
public:
    /// The host closes a socket that sends more than 20 frames a second. A
    /// player sends at most two frames in 200 ms: ten a second at most, half
    /// the limit, which leaves room for the host's own delays; a wider window
    /// at the same rate would let every player send bursts of frames at once,
    /// as no class does.
    static constexpr std::size_t framePerFinestra = 2;
    static constexpr std::chrono::milliseconds finestra{200};

    /// Player `numero` (from 0) of the load.
    TGiocatoreCarico(std::size_t numero, TCarico& carico);
    TGiocatoreCarico(const TGiocatoreCarico&) = delete;
    TGiocatoreCarico& operator=(const TGiocatoreCarico&) = delete;

    /// Connects from `locale` and joins; the load learns when its first state comes.
    void entra(const QUrl& url, const QString& codice, const QHostAddress& locale);

private:
    struct TInvio {
        QByteArray frame;
        int giorno = 0;  ///< of the order it carries, 0 for none
    };

    void riceve(const QByteArray& testo);
    void accolto(const QJsonObject& welcome);
    void gioca(const QJsonObject& state);
    void finisce(const QJsonObject& end);
    /// The day of a state; false, after the fault, when it goes back.
    bool segnaGiorno(int giorno);
    void ordina(qsizetype campo);
    void manda(const QJsonObject& messaggio, int giorno = 0);
    /// Sends what waits, as far as the window allows.
    void svuota();
    void mandaPrimo();
    void chiuso();
    void guasto(const QString& perche);

    std::size_t numero_;
    TCarico& carico_;
    TClienteWs socket_;
    QStringList campi_;
    std::vector<int> ordinatoPer_;  ///< by field: the last day ordered for
    int durata_ = 0;
    TSquadraCarico* squadra_ = nullptr;  ///< none before the welcome
    int giorno_ = -1;                    ///< of the last state, -1 before one
    bool finito_ = false;
    std::deque<TInvio> inAttesa_;
    std::deque<OrologioCarico::time_point> invii_;  ///< the last frames sent
    QTimer freno_;                                  ///< while the window is full
};

}  // namespace sim
