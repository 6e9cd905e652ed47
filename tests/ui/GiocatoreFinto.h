// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A student played by a test: a WebSocket client of a lesson hosted on
// loopback, on the test's own event loop. It keeps every message it gets
// and, while it plays, answers the first `state` of each day with its orders
// for the next day (one text in every field), up to a day given; its frames
// go out no faster than the host allows (20 a second).

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QWebSocket>
#include <deque>
#include <memory>
#include <vector>

namespace sim::prova {

class TGiocatoreFinto {
public:
    TGiocatoreFinto() : socket_(std::make_unique<QWebSocket>()) {
        QObject::connect(socket_.get(), &QWebSocket::textMessageReceived, socket_.get(),
                         [this](const QString& testo) { riceve(testo); });
        passo_.setInterval(60);
        QObject::connect(&passo_, &QTimer::timeout, socket_.get(), [this] {
            if (inAttesa_.empty()) return passo_.stop();
            manda(inAttesa_.front());
            inAttesa_.pop_front();
        });
    }

    void entra(quint16 porta, const QString& codice, const QString& nome) {
        apri(porta, QJsonObject{{"type", "join"}, {"code", codice}, {"name", nome}});
    }
    void riprende(quint16 porta, const QString& token) {
        apri(porta, QJsonObject{{"type", "rejoin"}, {"token", token}});
    }
    void manda(const QJsonObject& o) {
        socket_->sendTextMessage(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
    }
    /// Queued behind the orders not yet sent.
    void ordina(int giorno, const QString& campo, const QString& testo) {
        inAttesa_.push_back({{"type", "order"}, {"day", giorno}, {"field", campo}, {"text", testo}});
        if (!passo_.isActive()) passo_.start();
    }
    /// Answers every state with its orders, `quanto` for each field, until the team reaches `giorno`.
    void giocaFinoAl(int giorno, const QString& quanto = QStringLiteral("6")) {
        finoAl_ = giorno;
        quanto_ = quanto;
        if (const QJsonObject* s = ultimo("state")) rispondi(*s);
    }

    /// The last message of the type; none yet.
    const QJsonObject* ultimo(const QString& tipo) const {
        for (auto m = messaggi_.rbegin(); m != messaggi_.rend(); ++m) {
            if ((*m)["type"].toString() == tipo) return &*m;
        }
        return nullptr;
    }
    const std::vector<QJsonObject>& messaggi() const { return messaggi_; }
    QString token() const { return benvenuto_["token"].toString(); }
    int squadra() const { return benvenuto_["team"].toInt(); }
    /// The day of the last state; -1 before one.
    int giorno() const {
        const QJsonObject* s = ultimo("state");
        return s ? (*s)["day"].toInt() : -1;
    }
    bool aperto() const { return socket_->state() == QAbstractSocket::ConnectedState; }
    /// The page closed, as a student who walks away closes it.
    void chiudi() { socket_->close(); }

private:
    void apri(quint16 porta, const QJsonObject& primo) {
        QObject::connect(socket_.get(), &QWebSocket::connected, socket_.get(), [this, primo] { manda(primo); });
        socket_->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/aula").arg(porta)));
    }
    void riceve(const QString& testo) {
        const QJsonObject m = QJsonDocument::fromJson(testo.toUtf8()).object();
        messaggi_.push_back(m);
        if (m["type"].toString() == "welcome") benvenuto_ = m;
        if (m["type"].toString() == "state") rispondi(m);
    }
    void rispondi(const QJsonObject& stato) {
        const int giorno = stato["day"].toInt();
        if (giorno >= finoAl_ || giorno < ordinato_ || stato["phase"].toString() != "playing") return;
        ordinato_ = giorno + 1;
        const QJsonObject inviati = stato["sent"].toObject();
        for (const QJsonValue campo : benvenuto_["fields"].toArray()) {
            if (!inviati.contains(campo.toString())) ordina(giorno + 1, campo.toString(), quanto_);
        }
    }

    std::unique_ptr<QWebSocket> socket_;
    std::vector<QJsonObject> messaggi_;
    QJsonObject benvenuto_;
    int finoAl_ = 0;
    QString quanto_;
    int ordinato_ = 0;  ///< the last day it ordered for
    std::deque<QJsonObject> inAttesa_;
    QTimer passo_;
};

}  // namespace sim::prova
