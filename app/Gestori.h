#pragma once
// The handlers of the two windows, shared by the windowed program and the
// console. Each is an error boundary: whatever it throws is reported in the
// error box (a model error's message with a full stop added) and the
// program goes on; no exception leaves a handler.

#include <string>

#include "model/Corsa.h"
#include "model/LatoFinestre.h"

namespace sim {

class TGestori {
public:
    TGestori(TCorsa& corsa, TLatoFinestre& finestre) : corsa_(corsa), finestre_(finestre) {}

    /// To be called whenever the main window is shown or becomes active:
    /// runs FormActivate the first time only, never again (not on return
    /// from a modal window nor from another program).
    void attivazione();
    void FormActivate();

    // Parameters window
    void confermaClick();
    void confermaKeyPress(char32_t carattere);
    /// The user typed into a parameter's field: its text is the parameter.
    void parametroDigitato(CampoParametro campo, std::string testo);

    // Main window
    void NuovaClick();
    void VediDatiClick();
    void calcoloClick();
    void calcoloKeyPress(char32_t carattere);
    void suggerimentoClick();
    void AutomaticoClick();
    /// The user typed into an order field: its text is the order.
    void testoDigitato(CampoStato campo, std::string testo);

    /// The letter that, typed on "conferma dati", switches the hidden mode on.
    static constexpr char32_t letteraModoNascosto = U'M';

private:
    template <class Operazione>
    void gestisci(Operazione&& operazione);

    TCorsa& corsa_;
    TLatoFinestre& finestre_;
    bool attivato_ = false;
};

}  // namespace sim
