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
    finestra->resize(dimensione.boundedTo(schermo.size() * 9 / 10).expandedTo(finestra->minimumSizeHint()));
    // The size it will have once shown, its layout's limits applied, and
    // its frame, which it has only once shown: the main window's, meanwhile.
    if (finestra->layout()) finestra->layout()->activate();
    const QSize cornice = finestra->isVisible() || !principale
                              ? finestra->frameGeometry().size() - finestra->size()
                              : principale->frameGeometry().size() - principale->size();
    const QSize fuori = finestra->size() + cornice;
    const QRect accanto = principale ? principale->frameGeometry() : QRect(schermo.topLeft(), QSize(0, 0));
    const int aDestra = schermo.right() - accanto.right() - distacco;
    const int aSinistra = accanto.left() - schermo.left() - distacco;
    const bool destra = aDestra >= fuori.width() || (aSinistra < fuori.width() && aDestra >= aSinistra);
    const int x = destra ? accanto.right() + 1 + distacco : accanto.left() - distacco - fuori.width();
    finestra->move(dentro(x, fuori.width(), schermo.left(), schermo.right()),
                   dentro(accanto.top(), fuori.height(), schermo.top(), schermo.bottom()));
}

}  // namespace sim
