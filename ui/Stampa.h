// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing, shared by the windows: what is printed is a list of pages,
// each a function that draws within the page's printable rectangle. Qt's
// print preview shows them and prints them on paper or in a PDF file.

#include <QString>
#include <functional>
#include <vector>

class QPainter;
class QPrinter;
class QRectF;
class QWidget;

namespace sim {

/// Draws one page: the painter, and the printable rectangle in its coordinates.
using TPagina = std::function<void(QPainter& pittore, const QRectF& pagina)>;

/// Prints the pages on `stampante`, one after the other; false when the
/// printer (or its PDF file) could not be started.
bool stampa(QPrinter& stampante, const std::vector<TPagina>& pagine);

/// Prints whatever it prints on the printer it is given.
using TStampa = std::function<void(QPrinter& stampante)>;

/// Qt's print preview over `sopra`, titled `titolo`, landscape at first,
/// whose printing prints the pages.
void anteprimaDiStampa(QWidget* sopra, const QString& titolo, const std::vector<TPagina>& pagine);
/// The same for a printing that makes its own pages.
void anteprimaDiStampa(QWidget* sopra, const QString& titolo, const TStampa& stampa);

}  // namespace sim
