#pragma once
// TDati, the parameters window: every parameter as the text of an edit box
// or of the demand-mode drop-down, the formulas of the accounting, the
// button "conferma dati" and the hidden mode's indicator. Shown only
// modally; closing it only hides it, and every text typed stays.

#include <QDialog>

#include "model/Parametri.h"

class QFrame;
class QPushButton;

namespace sim {

class TMenuGEN;

class TDati : public QDialog {
public:
    TDati(TParametri& parametri, TMenuGEN& menu);

    /// Shows the window modally, "conferma dati" visible in confirm mode;
    /// returns when it closes.
    void mostraModale(bool modoConferma);
    void chiudi();

    /// The hidden mode's only state.
    bool indicatoreVisibile() const;
    void mostraIndicatore(bool visibile);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void creaImmagini();
    void creaEtichette();
    void creaCampi();
    void creaAltriControlli();
    void centra();

    TParametri& parametri_;
    TMenuGEN& menu_;
    QPushButton* conferma_ = nullptr;
    QFrame* indicatore_ = nullptr;
    QWidget* durata_ = nullptr;
    QWidget* ultimoFuoco_ = nullptr;  ///< the control that had the focus when the window last closed
};

}  // namespace sim
