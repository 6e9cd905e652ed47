// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TAula: the host of a lesson. It serves the students' page over HTTP and
// the lesson over the WebSocket /aula on one port, through its listening
// socket and a session per connection (TAscoltatore), and plays the lesson
// through TMotoreLezione, storing every operation before it answers it:
// started again on the same folder, it resumes the lesson where it was. The
// requests read together are committed together, at the end of the event
// loop's turn. The teacher's controls are its methods, never reachable over
// the network.

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <optional>
#include <string>

#include "Ascoltatore.h"
#include "Deposito.h"
#include "MotoreLezione.h"
#include "Portineria.h"
#include "app/lezione/Lezione.h"

namespace sim {

class TAula : public QObject {
    Q_OBJECT

public:
    /// Resumes the lesson kept in the folder or, when it keeps none, starts
    /// one with `nuova` and a code drawn here. Throws ErroreFile when the
    /// folder cannot hold it, is held by another host, or keeps no lesson
    /// and none is given.
    TAula(const QString& cartella, const std::optional<TImpostazioniLezione>& nuova,
          TLimitiIndirizzo limiti = {}, QObject* genitore = nullptr);
    ~TAula() override;

    /// Listens on the address; the port taken, 0 when it could not.
    quint16 ascolta(const QHostAddress& indirizzo, quint16 porta);

    const TLezione& lezione() const { return motore_.lezione(); }
    /// The seconds a team's day may still wait; none without a timer.
    std::optional<int> secondiRimasti(std::size_t squadra) const;
    Presenza presenza(std::size_t giocatore) const { return motore_.presenza(giocatore); }
    /// The seconds since the player's page went; none while it is there.
    std::optional<qint64> secondiSenzaPagina(std::size_t giocatore) const;
    /// The seconds since the team's day began to wait for its orders.
    qint64 secondiDelGiorno(std::size_t squadra) const;
    /// Why the lesson cannot be saved, while it cannot.
    const std::optional<std::string>& guastoSalvataggio() const { return motore_.guasto(); }

    /// A teacher's operation (Inizia, Pausa, Riprendi, Giorno, Sposta,
    /// Rimuovi, Timer, Termina); why it cannot be done, none when it is done.
    /// Termina also saves every team's run and the class table.
    std::optional<std::string> comando(TOperazioneLezione op);

signals:
    /// Something the teacher sees changed.
    void cambiata();
    /// Saving the lesson began to fail, or works again: guastoSalvataggio() tells which.
    void salvataggio();

private:
    /// What the last step of the lesson made ready goes out, and the teacher learns what changed.
    void consegna();
    void messaggio(TIdSessione id, const QByteArray& testo, TipoMessaggio tipo);
    void battito();

    TDeposito deposito_;
    QString cartella_;
    QElapsedTimer orologio_;
    TPortineria portineria_;
    TMotoreLezione motore_;
    TAscoltatore* ascoltatore_;
    QTimer conferma_;  ///< once the frames read together are done
    QTimer battito_;
    std::optional<std::string> guastoDetto_;  ///< the store's failure as the teacher was last told it
};

}  // namespace sim
