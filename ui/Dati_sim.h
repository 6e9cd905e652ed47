// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TDati, the parameters window: every parameter as the text of an edit box
// or of the demand-mode drop-down, the formulas of the accounting, the
// button "conferma dati" and the hidden mode's indicator. Shown only
// modally; closing it only hides it, and every text typed stays. It runs no
// handler: its signals tell what the user did.

#include <QDialog>
#include <string>
#include <vector>

#include "model/giorno/Parametri.h"

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;

namespace sim {

class TDati : public QDialog {
    Q_OBJECT

public:
    /// A window owned by the main window `principale`, hidden.
    explicit TDati(QWidget* principale);

    /// Shows the parameters' texts.
    void aggiorna(const TParametri& parametri);

    /// Shows the window modally, "conferma dati" visible in confirm mode;
    /// returns when it closes.
    void mostraModale(bool modoConferma);
    void chiudi();

    /// The hidden mode's only state.
    bool indicatoreVisibile() const;
    void mostraIndicatore(bool visibile);

signals:
    void premutoConferma();
    /// A character typed while "conferma dati" has the focus.
    void tastoSuConferma(char32_t carattere);
    /// The user changed a parameter's text.
    void parametroDigitato(sim::CampoParametro campo, const QString& testo);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void creaImmagini();
    void creaEtichette();
    void creaCampi();
    void creaAltriControlli();
    void centra();

    /// A parameter and the edit box that shows it.
    struct Legame {
        CampoParametro testo;
        QLineEdit* casella;
    };

    std::vector<Legame> campi_;
    QComboBox* tipo_ = nullptr;
    QPushButton* conferma_ = nullptr;
    QFrame* indicatore_ = nullptr;
    QWidget* durata_ = nullptr;
    QWidget* ultimoFuoco_ = nullptr;  ///< the control that had the focus when the window last closed
};

}  // namespace sim
