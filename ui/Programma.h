#pragma once
// The windowed program put together: the main window, then the parameters
// window, on one model. This is the one place where what the user does in
// the windows meets the handlers, and where the windows are refreshed.

#include <QString>

#include "Dati_sim.h"
#include "FinestreQt.h"
#include "MenuGE.h"
#include "app/Gestori.h"
#include "model/Corsa.h"

namespace sim {

/// Loads the Tahoma-compatible font and sets the look both windows share.
/// Returns false when the font could not be loaded (a wider one stands in).
bool preparaAspetto();

class TProgramma {
public:
    TProgramma(TCorsa& corsa, const QString& titolo);

    /// Shows the main window centred on the screen; its first showing runs
    /// the activation step, which opens the parameters window.
    void avvia();

    TMenuGEN menu;
    TDati dati;

private:
    /// Shows the model's texts in both windows.
    void aggiorna();
    /// Runs a handler, then shows what it changed.
    template <class Gestore>
    void gestisci(Gestore&& gestore);
    void collegaMenu();
    void collegaDati();

    TCorsa& corsa_;
    TFinestreQt finestre_;
    TGestori gestori_;
};

}  // namespace sim
