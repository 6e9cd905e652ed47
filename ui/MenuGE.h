#pragma once
// TMenuGEN, the main window: every quantity of the run in a field of the
// same name, the four order fields, the buttons that drive the run and the
// transit display. It holds no state and runs no handler: it shows the
// texts it is given and tells, by its signals, what the user did.

#include <QWidget>
#include <string>
#include <vector>

#include "Trasporto.h"
#include "model/Stato.h"
#include "model/Transito.h"

class QLineEdit;
class QPushButton;

namespace sim {

class TEtichetta;

class TMenuGEN : public QWidget {
    Q_OBJECT

public:
    TMenuGEN();

    /// Shows the run's texts, bar positions and vehicle places.
    void aggiorna(const TStatoSimulazione& stato, const TTransito& transito);

signals:
    /// The window was shown (each time; the activation step counts once).
    void mostrata();
    /// The user closed the window: the program ends.
    void chiusa();
    void premutoVediDati();
    void premutoNuova();
    void premutoCalcolo();
    void premutoSuggerimento();
    void premutoAutomatico();
    /// A character typed while "Giorno successivo" has the focus.
    void tastoSuCalcolo(char32_t carattere);
    /// The user changed the text of an order field.
    void testoDigitato(const sim::TCampoStato* campo, const QString& testo);

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void creaImmagini();
    void creaEtichette();
    void creaTrasporti();
    void creaCaselle();
    void creaPulsanti();
    void collegaTesti();

    /// A quantity and the control that shows it: an edit box or a label.
    struct Legame {
        CampoStato testo;
        QLineEdit* casella;
        TEtichetta* etichetta;
    };

    std::vector<Legame> legami_;
    std::vector<TTrasporto> trasporti_;
    QPushButton* calcolo_ = nullptr;
};

}  // namespace sim
