// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lessons of the windowed program: "Aula" > "Nuova lezione..." and
// "Riprendi lezione...", one lesson at a time in its window, and a lesson
// that a program which did not end normally left open, offered at start-up.

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

#include "FinestraLezione.h"
#include "app/lezione/ImpostazioniLezione.h"

class QWidget;

namespace sim {

class TRegiaLezione : public QObject {
    Q_OBJECT

public:
    /// `esercizioAttuale`: the run's parameters as they stand, as an exercise.
    TRegiaLezione(QWidget* principale, std::function<TEsercizio()> esercizioAttuale);
    ~TRegiaLezione() override;

    /// "Nuova lezione...": asks how, then hosts it.
    void nuova();
    /// "Riprendi lezione...": a lesson folder chosen, hosted again.
    void riprendi();
    /// At start-up: the lesson left open by a program that did not end
    /// normally, if there is one that can go on.
    void offriAllAvvio();
    /// Before the program closes: a lesson not over ends its hosting only
    /// when the teacher agrees. True when the program may close.
    bool puoChiudere();

    /// Hosts the lesson kept in `cartella`, or a new one there with `nuova`,
    /// on the address and port; an error box says why when it cannot.
    bool apri(const QString& cartella, const std::optional<TImpostazioniLezione>& nuova, const QHostAddress& indirizzo,
              quint16 porta);

    /// The lesson's window while one is open.
    TFinestraLezione* finestra() const { return finestra_; }

private:
    /// A lesson is already open: it is brought to the front. True when so.
    bool giaAperta();
    void chiusa();

    QWidget* principale_;
    std::function<TEsercizio()> esercizioAttuale_;
    QPointer<TFinestraLezione> finestra_;
    bool offerta_ = false;  ///< the lesson left open was offered
};

}  // namespace sim
