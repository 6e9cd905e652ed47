// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Trasporto.h"

#include <QProgressBar>

#include "Controlli.h"
#include "Immagine.h"

namespace sim {

namespace {

constexpr int altezzaBarra = 17;
constexpr int altezzaVeicolo = 50;

QByteArray latino(std::string_view nome) { return QByteArray(nome.data(), static_cast<qsizetype>(nome.size())); }

}  // namespace

TTrasporto::TTrasporto(QWidget* finestra, const TCollegamento& collegamento, int altoBarra, int altoVeicolo,
                       const QString& disegno)
    : collegamento_(&collegamento) {
    const QRect rVeicolo(collegamento.bordoIniziale, altoVeicolo, collegamento.larghezzaVeicolo, altezzaVeicolo);
    veicolo_ =
        new TImmagine(finestra, latino(collegamento.nomeVeicolo).constData(), rVeicolo, disegno, Adattamento::Propria);
    const QRect rBarra(collegamento.bordoIniziale, altoBarra, collegamento.larghezzaBarra, altezzaBarra);
    barra_ = creaBarra(finestra, latino(collegamento.nomeBarra).constData(), rBarra, collegamento.massimoBarra);
}

void TTrasporto::mostra(const TTransito& transito) {
    const TPosizioneTrasporto& p = transito.*collegamento_->posizione;
    if (barra_->value() != p.barra) {
        // A progress bar paints itself at once when its value changes, with
        // every picture under it; without updates that painting is left to
        // the window's next one, asked for when they are back.
        barra_->setUpdatesEnabled(false);
        barra_->setValue(p.barra);
        barra_->setUpdatesEnabled(true);
    }
    veicolo_->move(p.veicolo, veicolo_->y());
}

void TTrasporto::portaBarraInPrimoPiano() { barra_->raise(); }

}  // namespace sim
