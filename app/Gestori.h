#pragma once
// The handlers of the two windows, shared by the windowed program and the
// console. Each is an error boundary: a model error is reported in the error
// box (its message with a full stop added) and the program goes on.

#include "model/LatoFinestre.h"
#include "model/Simulazione.h"

namespace sim {

class TGestori {
public:
    TGestori(TSimulazione& simulazione, TLatoFinestre& finestre) : sim_(simulazione), finestre_(finestre) {}

    /// To be called whenever the main window is shown or becomes active:
    /// runs FormActivate the first time only, never again (not on return
    /// from a modal window nor from another program).
    void attivazione();
    void FormActivate();

    // Parameters window
    void confermaClick();
    void confermaKeyPress(char32_t carattere);

    // Main window
    void NuovaClick();
    void VediDatiClick();
    void calcoloClick();
    void calcoloKeyPress(char32_t carattere);
    void suggerimentoClick();
    void AutomaticoClick();

    /// The letter that, typed on "conferma dati", switches the hidden mode on.
    static constexpr char32_t letteraModoNascosto = U'M';

private:
    template <class Operazione>
    void gestisci(Operazione&& operazione);

    TSimulazione& sim_;
    TLatoFinestre& finestre_;
    bool attivato_ = false;
};

}  // namespace sim
