// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The changes of an exercise as "Salva esercizio" shows them: a row each,
// its day, its field by its label in the parameters window, its new text
// and how the students learn of it; rows added and taken away, and three
// ready patterns that fill them from a day: a step of the demand ceiling,
// a week of high demand, a longer transport to the warehouse.

#include <QString>
#include <QWidget>

#include "model/giorno/Calendario.h"
#include "model/giorno/Parametri.h"

class QSpinBox;
class QTableWidget;

namespace sim {

class TTabellaCambi : public QWidget {
    Q_OBJECT

public:
    enum class Modello { GradinoDomanda, SettimanaAlta, ViaggioLungo };

    /// The patterns start from the exercise's `parametri`.
    TTabellaCambi(const TParametri& parametri, QWidget* padre);

    void mostra(const TCalendario& calendario);
    /// Adds the pattern's changes from day `giorno`, after the rows there are.
    void aggiungiModello(Modello modello, int giorno);
    /// The rows as a schedule: what each row sets, on its day.
    TCalendario calendario() const;
    /// Why the rows are not a schedule ("Riga 2: ..."); empty when they are.
    QString errore() const;

private:
    void aggiungiRiga(const TCambio& cambio);
    TCambio cambioDellaRiga(int riga) const;

    TParametri parametri_;
    QTableWidget* tabella_;
    QSpinBox* giornoModelli_;
};

}  // namespace sim
