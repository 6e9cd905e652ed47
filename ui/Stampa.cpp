// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Stampa.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace sim {

// Draws a list of pages on a printer with one painter, and shows Qt's preview, which calls the
// same drawing whenever it needs the pages.
bool stampa(QPrinter& stampante, const std::vector<TPagina>& pagine) {
    QPainter pittore;
    if (!pittore.begin(&stampante)) return false;
    // Only the size is used: the painter's origin is already the corner of the printable area.
    const QRectF pagina = stampante.pageLayout().paintRectPixels(stampante.resolution());
    for (std::size_t i = 0; i < pagine.size(); ++i) {
        // Between pages only, so no blank sheet comes first.
        if (i > 0) stampante.newPage();
        pagine[i](pittore, QRectF(QPointF(), pagina.size()));
    }
    return pittore.end();
}

void anteprimaDiStampa(QWidget* sopra, const QString& titolo, const std::vector<TPagina>& pagine) {
    // The lambda picks the TStampa overload; its reference to the pages holds because exec returns
    // only when the preview closes.
    anteprimaDiStampa(sopra, titolo, [&pagine](QPrinter& s) { stampa(s, pagine); });
}

void anteprimaDiStampa(QWidget* sopra, const QString& titolo, const TStampa& stampa) {
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setDocName(titolo);
    stampante.setPageOrientation(QPageLayout::Landscape);
    QPrintPreviewDialog anteprima(&stampante, sopra);
    anteprima.setObjectName(QStringLiteral("anteprimaDiStampa"));
    anteprima.setWindowTitle(QStringLiteral("Anteprima di stampa - %1").arg(titolo));
    QObject::connect(&anteprima, &QPrintPreviewDialog::paintRequested, &anteprima,
                     [&stampa](QPrinter* s) { stampa(*s); });
    anteprima.exec();
}

}  // namespace sim
