// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StampaTabella.h"

#include <QAbstractItemModel>
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

namespace sim {

namespace {

// Writes a table's model as HTML and prints it through a QTextDocument. The same HTML goes either
// into a page function, drawn on one page, or straight to the printer, on as many as needed.
QString cella(const QString& tag, const QString& testo, Qt::Alignment allineamento) {
    const QString dove = allineamento & Qt::AlignRight ? QStringLiteral(" align=\"right\"") : QString();
    return QStringLiteral("<%1%2>%3</%1>").arg(tag, dove, testo.toHtmlEscaped());
}

/// A document that lays its text out for the device it is printed on.
void preparaDocumento(QTextDocument& documento, const QString& html, QPaintDevice* dispositivo) {
    // Set before the text, so that fonts and line breaks are measured at the printer's resolution
    // and not the screen's.
    documento.documentLayout()->setPaintDevice(dispositivo);
    documento.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    documento.setHtml(html);
}

}  // namespace

QString htmlDiTabella(const QAbstractItemModel& modello, const QString& titolo, const QString& premessa) {
    QString html = QStringLiteral("<h3>%1</h3>").arg(titolo.toHtmlEscaped());
    if (!premessa.isEmpty()) html += QStringLiteral("<p>%1</p>").arg(premessa.toHtmlEscaped());
    // Headings in a thead are repeated by Qt at the top of each page the table reaches.
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><thead><tr>");
    for (int c = 0; c < modello.columnCount(); ++c) {
        html += cella(QStringLiteral("th"), modello.headerData(c, Qt::Horizontal).toString(), Qt::AlignLeft);
    }
    html += QStringLiteral("</tr></thead>");
    // Rows come in the model's own order, so a sorting proxy is printed as sorted.
    for (int r = 0; r < modello.rowCount(); ++r) {
        html += QStringLiteral("<tr>");
        for (int c = 0; c < modello.columnCount(); ++c) {
            const QModelIndex i = modello.index(r, c);
            // A cell without an alignment gives 0, which writes no attribute.
            const auto allineamento = Qt::Alignment(modello.data(i, Qt::TextAlignmentRole).toInt());
            html += cella(QStringLiteral("td"), modello.data(i).toString(), allineamento);
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

TPagina paginaDiDocumento(const QString& html) {
    // The HTML is captured by value, as the page is drawn after this function has returned.
    return [html](QPainter& pittore, const QRectF& pagina) {
        QTextDocument documento;
        preparaDocumento(documento, html, pittore.device());
        documento.setTextWidth(pagina.width());
        pittore.save();
        pittore.translate(pagina.topLeft());
        // Clipped to the page: what does not fit in its height is not drawn.
        documento.drawContents(&pittore, QRectF(QPointF(), pagina.size()));
        pittore.restore();
    };
}

void stampaDocumento(QPrinter& stampante, const QString& html) {
    QTextDocument documento;
    preparaDocumento(documento, html, &stampante);
    // print opens its own painter, so no other may be active on the printer.
    documento.print(&stampante);
}

}  // namespace sim
