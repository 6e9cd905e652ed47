// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Aula.h"

#include <QRandomGenerator>

#include "Messaggi.h"
#include "app/File.h"
#include "app/lezione/ArchivioLezione.h"

namespace sim {

namespace {

/// Letters and digits that cannot be mistaken for one another: 32 of them,
/// so that six make 30 bits.
constexpr char alfabetoCodice[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

// bounded(32) gives 0 to 31, so the terminating null of the alphabet is not picked.
std::string codiceCasuale() {
    std::string c;
    for (int i = 0; i < 6; ++i) c += alfabetoCodice[QRandomGenerator::system()->bounded(32)];
    return c;
}

/// The lesson the folder keeps, or the new one, whose code is drawn and kept now.
TImpostazioniLezione impostazioniDa(TDeposito& deposito, const QString& cartella,
                                    const std::optional<TImpostazioniLezione>& nuova) {
    if (auto tenuta = deposito.impostazioni()) return *tenuta;
    if (!nuova) throw ErroreFile::apertura(cartella.toStdString(), "la cartella non contiene una lezione");
    TImpostazioniLezione i = *nuova;
    i.codice = codiceCasuale();
    deposito.salvaImpostazioni(i);
    return i;
}

QElapsedTimer avviato() {
    QElapsedTimer t;
    t.start();
    return t;
}

/// Milliseconds between looks at the time: timers, absences, sessions waiting too long.
constexpr int intervalloBattito = 200;

}  // namespace

TAula::TAula(const QString& cartella, const std::optional<TImpostazioniLezione>& nuova, TLimitiIndirizzo limiti,
             QObject* genitore)
    : QObject(genitore),
      deposito_(cartella),
      cartella_(cartella),
      orologio_(avviato()),
      portineria_(limiti),
      motore_([&]() -> TMotoreLezione {
          try {
              return TMotoreLezione(deposito_, portineria_, impostazioniDa(deposito_, cartella, nuova), 0);
          } catch (const ErroreFile& e) {
              if (e.motivo() != e.messaggio()) throw;
              throw ErroreFile::apertura(cartella.toStdString(), e.messaggio());
          }
      }()),
      ascoltatore_(new TAscoltatore(portineria_, orologio_, [this](TIdSessione id) { return motore_.haGiocatore(id); },
                                    this)) {
    connect(ascoltatore_, &TAscoltatore::aperta, this,
            [this](TIdSessione id, const std::string& indirizzo) { motore_.apre(id, indirizzo); });
    connect(ascoltatore_, &TAscoltatore::messaggio, this, &TAula::messaggio);
    connect(ascoltatore_, &TAscoltatore::finita, this, [this](TIdSessione id) {
        motore_.chiude(id, orologio_.elapsed());
        consegna();
    });
    conferma_.setSingleShot(true);
    conferma_.setInterval(0);
    connect(&conferma_, &QTimer::timeout, this, [this] {
        motore_.conferma(orologio_.elapsed());
        consegna();
    });
    connect(&battito_, &QTimer::timeout, this, &TAula::battito);
    battito_.start(intervalloBattito);
}

// The sessions go first: they would tell the engine and the admission, already gone, of their close.
TAula::~TAula() { delete ascoltatore_; }

quint16 TAula::ascolta(const QHostAddress& indirizzo, quint16 porta) {
    if (!ascoltatore_->listen(indirizzo, porta)) return 0;
    return ascoltatore_->serverPort();
}

std::optional<int> TAula::secondiRimasti(std::size_t squadra) const {
    return motore_.secondiRimasti(squadra, orologio_.elapsed());
}

std::optional<qint64> TAula::secondiSenzaPagina(std::size_t giocatore) const {
    const auto via = motore_.viaDa(giocatore);
    if (!via) return std::nullopt;
    return (orologio_.elapsed() - *via) / 1000;
}

qint64 TAula::secondiDelGiorno(std::size_t squadra) const {
    return (orologio_.elapsed() - motore_.inizioDelGiorno(squadra)) / 1000;
}

void TAula::messaggio(TIdSessione id, const QByteArray& testo, TipoMessaggio tipo) {
    // A binary message is no JSON object the host reads.
    motore_.riceve(id, leggiRichiesta(tipo == TipoMessaggio::Testo ? testo : QByteArray()), orologio_.elapsed());
    conferma_.start();
    consegna();
}

void TAula::battito() {
    const qint64 ora = orologio_.elapsed();
    motore_.battito(ora);
    ascoltatore_->controlla(ora);
    motore_.conferma(ora);
    consegna();
}

std::optional<std::string> TAula::comando(TOperazioneLezione op) {
    const TipoOperazioneLezione tipo = op.tipo;
    std::optional<std::string> rifiuto = motore_.comando(std::move(op), orologio_.elapsed());
    if (!rifiuto && tipo == TipoOperazioneLezione::Termina) {
        try {
            salvaLezione(motore_.lezione(), cartella_.toStdString());
        } catch (const std::exception& e) {
            rifiuto = std::string(e.what()) + ".";
        }
    }
    consegna();
    return rifiuto;
}

void TAula::consegna() {
    for (const TUscita& u : motore_.uscite()) {
        TSessione* s = ascoltatore_->sessione(u.sessione);
        if (!s) continue;
        if (!u.testo.isEmpty()) s->manda(u.testo);
        if (u.chiusura) s->chiudi(*u.chiusura);
    }
    if (motore_.guasto() != guastoDetto_) {
        guastoDetto_ = motore_.guasto();
        emit salvataggio();
    }
    if (motore_.cambiata()) emit cambiata();
}

}  // namespace sim
