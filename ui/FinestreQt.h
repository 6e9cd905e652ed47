#pragma once
// The window side of the model on Qt: message and error boxes, the modal
// parameters window, the hidden mode's indicator, pending events.

#include <QString>

#include "model/LatoFinestre.h"

namespace sim {

class TDati;
class TMenuGEN;

class TFinestreQt final : public TLatoFinestre {
public:
    /// `titolo` is the program's title, the caption of its message boxes.
    TFinestreQt(TMenuGEN& menu, TDati& dati, QString titolo);

    void mostraMessaggio(std::string_view testo) override;
    void mostraErrore(std::string_view testo) override;
    void apriDati(ModoDati modo) override;
    void chiudiDati() override;
    bool modoNascosto() const override;
    void impostaModoNascosto(bool acceso) override;
    void gestisciEventiInAttesa() override;

private:
    TMenuGEN& menu_;
    TDati& dati_;
    QString titolo_;
};

}  // namespace sim
