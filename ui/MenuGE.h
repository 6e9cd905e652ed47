#pragma once
// TMenuGEN, the main window: every quantity of the run in a field of the
// same name, the four order fields, the buttons that drive the run and the
// transit display. It holds no state of its own: it shows the model's texts
// and writes what the user types into the order fields straight back.

#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/Stato.h"
#include "model/Transito.h"

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace sim {

class TEtichetta;
class TGestori;
class TImmagine;

class TMenuGEN : public QWidget {
public:
    TMenuGEN(TStatoSimulazione& stato, const TTransito& transito);

    /// The handlers that the buttons and keys run; set once, before showing.
    void collega(TGestori& gestori);

    /// Shows the model's texts, bar positions and vehicle places.
    void aggiorna();

    /// Runs a handler, then shows what it changed.
    void esegui(const std::function<void(TGestori&)>& gestore);

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void creaImmagini();
    void creaEtichette();
    void creaCaselle();
    void creaPulsanti();
    void creaTransito();
    void collegaTesti();

    struct Legame {
        std::string TStatoSimulazione::*testo;
        QLineEdit* casella;     ///< the field, if it is an edit box...
        TEtichetta* etichetta;  ///< ...or a label
    };

    TStatoSimulazione& stato_;
    const TTransito& transito_;
    TGestori* gestori_ = nullptr;
    std::vector<Legame> legami_;
    std::array<QProgressBar*, 4> barre_{};  ///< warehouse, shop 1, 2, 3
    std::array<TImmagine*, 4> veicoli_{};
    QPushButton* calcolo_ = nullptr;
};

}  // namespace sim
