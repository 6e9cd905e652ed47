// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TAula: the host of a lesson. It serves the students' page over HTTP and
// the lesson over the WebSocket /aula on one port, holds every team's run,
// and stores every operation before it answers it: started again on the
// same folder, it resumes the lesson where it was. The operations of the
// frames read together are committed together, and what they answer waits
// for the commit. The teacher's controls are its methods, never reachable
// over the network.

#include <QElapsedTimer>
#include <QHostAddress>
#include <QHttpServer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWebSocket>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Deposito.h"
#include "Richieste.h"
#include "Stati.h"
#include "Uscite.h"
#include "app/lezione/Lezione.h"

namespace sim {

class TAula : public QObject {
    Q_OBJECT

public:
    /// Resumes the lesson kept in the folder or, when it keeps none, starts
    /// one with `nuova` and a code drawn here. Throws ErroreFile when the
    /// folder cannot hold it, is held by another host, or keeps no lesson
    /// and none is given.
    TAula(const QString& cartella, const std::optional<TImpostazioniLezione>& nuova, QObject* genitore = nullptr);
    ~TAula() override;

    /// Listens on the address; the port taken, 0 when it could not.
    quint16 ascolta(const QHostAddress& indirizzo, quint16 porta);

    const TLezione& lezione() const { return lezione_; }
    /// The seconds a team's day may still wait; none without a timer.
    std::optional<int> secondiRimasti(std::size_t squadra) const;
    /// The player is connected now.
    bool presente(std::size_t giocatore) const;

    /// A teacher's operation (Inizia, Pausa, Riprendi, Giorno, Sposta,
    /// Rimuovi, Termina); why it cannot be done, none when it is done.
    /// Termina also saves every team's run and the class table.
    std::optional<std::string> comando(TOperazioneLezione op);

    /// Limits of the protocol.
    static constexpr qint64 limiteFrame = 4096;
    static constexpr int frameAlSecondo = 20;
    static constexpr std::size_t limiteConnessioni = 2 * TLezione::limiteGiocatori;

signals:
    /// Something the teacher sees changed.
    void cambiata();

private:
    struct TConnessione {
        std::unique_ptr<QWebSocket> socket;
        std::optional<std::size_t> giocatore;
        std::array<qint64, frameAlSecondo> arrivi{};  ///< of the last frames, a ring
        std::size_t prossimo = 0;
        std::size_t ricevuti = 0;
        bool chiusa = false;  ///< closed by the host: what still comes is not read
    };

    void preparaHttp();
    void accogli();
    void riceve(QWebSocket* socket, const QString& testo);
    bool troppiFrame(TConnessione& c);
    void gestisci(TConnessione& c, const TRichiesta& r);
    void join(TConnessione& c, const TRichiestaJoin& r);
    void rejoin(TConnessione& c, const TRichiestaRejoin& r);
    void ordine(TConnessione& c, const TRichiestaOrdine& r);
    void leave(TConnessione& c);
    void lega(TConnessione& c, std::size_t giocatore);
    void manda(QWebSocket* socket, const QByteArray& messaggio);
    void chiudi(QWebSocket* socket, const QByteArray& ultimo, QWebSocketProtocol::CloseCode codice);

    /// Stores and applies an operation that the lesson accepts, then tells
    /// the players what changed.
    std::optional<std::string> esegui(TOperazioneLezione op);
    /// Commits the operations stored and sends what waited for them; why
    /// it could not, none when it did.
    std::optional<std::string> conferma();
    /// The commit failed: the lesson goes back to what the store keeps, and
    /// every player, told nothing of what was lost, joins it again.
    void perdeLotto(const std::string& perche);
    void riapplica();
    void notifica(const TEffettiLezione& effetti);
    void notificaSquadra(std::size_t squadra);
    /// The player's state, now or, while what is said is held back, once
    /// released.
    void segnalaStato(std::size_t giocatore);
    void mandaStato(std::size_t giocatore);
    void aggiornaScadenze();
    void controllaScadenze();
    void finisce();

    TDeposito deposito_;
    TLezione lezione_;
    QString cartella_;
    QHttpServer http_;
    std::unordered_map<QWebSocket*, TConnessione> connessioni_;
    std::vector<QWebSocket*> socketDi_;  ///< by player: its connection, if any
    QElapsedTimer orologio_;
    struct TScadenza {
        std::int32_t giorno = -1;       ///< the day it was set for
        std::optional<qint64> quando;   ///< on orologio_
        std::optional<qint64> rimasti;  ///< while paused
    };
    std::vector<TScadenza> scadenze_;  ///< by team
    std::vector<bool> fineMandata_;    ///< by player
    QTimer battito_;
    TStati stati_;
    TUscite uscite_;   ///< held back while an operation waits for its commit
    QTimer conferma_;  ///< once the frames read together are done
};

}  // namespace sim
