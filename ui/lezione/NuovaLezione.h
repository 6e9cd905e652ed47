// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TNuovaLezione: the dialog "Nuova lezione", where the teacher chooses a
// lesson's exercise, teams, view, pace, timer and seats, the address and port the
// students reach, and the folder that keeps the lesson. It only collects
// and checks the choice: "Crea lezione" refuses, with a message and staying
// open, one that cannot make a lesson.

#include <QDialog>
#include <optional>

#include "SceltaLezione.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace sim {

class TNuovaLezione : public QDialog {
    Q_OBJECT

public:
    /// Over `sopra`, proposing `cartellaProposta` for the lesson's folder and
    /// everything else from `precedente`, the teacher's last choice, when
    /// there is one (its folder holds that lesson, so it is not proposed).
    TNuovaLezione(QWidget* sopra, const QString& cartellaProposta,
                  const std::optional<TSceltaLezione>& precedente = std::nullopt);

    /// The choice as the dialog stands, paths made absolute; once accepted,
    /// one that can make a lesson.
    TSceltaLezione scelta() const;

    void accept() override;

private:
    QGroupBox* gruppoEsercizio();
    QGroupBox* gruppoSquadre();
    QGroupBox* gruppoRete();
    QGroupBox* gruppoCartella();
    void proponi(const TSceltaLezione& scelta);
    void scegliEsercizio();
    void scegliCartella();

    // Made in this order, the one in which Tab visits them.
    QRadioButton* parametriAttuali_;
    QRadioButton* daFile_;
    QLineEdit* fileEsercizio_;
    QPushButton* sfogliaEsercizio_;
    QComboBox* squadra_;
    QComboBox* vista_;
    QComboBox* ritmo_;
    QSpinBox* timer_;
    QSpinBox* posti_;
    QComboBox* indirizzo_;
    QSpinBox* porta_;
    QLineEdit* cartella_;
    QPushButton* sfogliaCartella_;
};

}  // namespace sim
