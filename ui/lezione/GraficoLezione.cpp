// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraficoLezione.h"

namespace sim {

TGraficoLezione::TGraficoLezione(const QString& nome, const QString& accessibile, int righe, QWidget* genitore)
    : QWidget(genitore), righe_(righe) {
    setObjectName(nome);
    setAccessibleName(accessibile);
    setToolTip(QStringLiteral("Doppio clic: il grafico a tutto schermo"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize TGraficoLezione::sizeHint() const {
    const int testo = fontMetrics().height();
    return {testo * 40, testo * righe_};
}

QSize TGraficoLezione::minimumSizeHint() const {
    const int testo = fontMetrics().height();
    return {testo * 16, testo * 8};
}

void TGraficoLezione::paintEvent(QPaintEvent*) {
    QPainter pittore(this);
    pittore.fillRect(rect(), Qt::white);
    disegna(pittore, QRectF(rect()).adjusted(4, 4, -4, -4), font());
}

void TGraficoLezione::mouseDoubleClickEvent(QMouseEvent*) { emit richiestaIngrandisci(); }

}  // namespace sim
