// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tables on paper: a table's model written as a document, with its
// headings and its cells as shown, aligned as in the window; on one page,
// or on as many as it takes.

#include <QString>

#include "Stampa.h"

class QAbstractItemModel;

namespace sim {

/// The table as HTML, under the title and the text before it (both plain).
QString htmlDiTabella(const QAbstractItemModel& modello, const QString& titolo, const QString& premessa = {});

/// The document drawn within `dove`, laid out for the painter's device.
void disegnaDocumento(QPainter& pittore, const QRectF& dove, const QString& html);

/// One page that holds the document.
TPagina paginaDiDocumento(const QString& html);

/// The document on as many pages of `pagina` as it takes, laid out for `dispositivo`.
std::vector<TPagina> pagineDiDocumento(const QString& html, QPaintDevice& dispositivo, const QSizeF& pagina);

/// A printing of the document on as many pages as it takes.
TComposizione documento(const QString& html);

}  // namespace sim
