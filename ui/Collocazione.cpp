// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Collocazione.h"

#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace sim {

namespace {

constexpr int distacco = 8;  ///< between the two windows' frames

/// `inizio`, moved as little as it takes for `lunghezza` from it to lie
/// between `minimo` and `massimo` (both included); at `minimo` when it is
/// longer than that.
int dentro(int inizio, int lunghezza, int minimo, int massimo) {
    return std::max(minimo, std::min(inizio, massimo + 1 - lunghezza));
}

}  // namespace

void collocaAccanto(QWidget* finestra, const QWidget* principale, QSize dimensione) {
    const QRect schermo = (principale ? principale->screen() : finestra->screen())->availableGeometry();
    const QRect accanto = principale ? principale->frameGeometry() : QRect(schermo.topLeft(), QSize(0, 0));
    // A frame comes with the first showing: the main window's, meanwhile.
    const QSize cornice = finestra->isVisible() || !principale
                              ? finestra->frameGeometry().size() - finestra->size()
                              : principale->frameGeometry().size() - principale->size();
    const int aDestra = schermo.right() - accanto.right() - distacco - cornice.width();
    const int aSinistra = accanto.left() - schermo.left() - distacco - cornice.width();
    QSize voluta = dimensione.boundedTo(schermo.size() * 9 / 10);
    // Where it cannot stand beside, it covers as little as its least size lets it.
    if (voluta.width() > std::max(aDestra, aSinistra)) voluta.setWidth(std::max(aDestra, aSinistra));
    finestra->resize(voluta.expandedTo(finestra->minimumSizeHint()));
    if (finestra->layout()) finestra->layout()->activate();  // its layout's limits applied
    const QSize fuori = finestra->size() + cornice;
    const bool destra = aDestra + cornice.width() >= fuori.width() ||
                        (aSinistra + cornice.width() < fuori.width() && aDestra >= aSinistra);
    const int x = destra ? accanto.right() + 1 + distacco : accanto.left() - distacco - fuori.width();
    finestra->move(dentro(x, fuori.width(), schermo.left(), schermo.right()),
                   dentro(accanto.top(), fuori.height(), schermo.top(), schermo.bottom()));
}

}  // namespace sim
