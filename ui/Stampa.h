// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing, shared by the windows: what is printed is a list of pages,
// each a function that draws within the space a page leaves under its
// header, made once the printer and its page are known. Every page says at
// its top what is printed, on which exercise and when, and at its foot its
// number. Qt's print preview shows the pages and prints them on paper or in
// a PDF file; a PDF file is also written directly, whole or not at all.

#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

class QPaintDevice;
class QPainter;
class QPrinter;
class QRectF;
class QSizeF;
class QWidget;

namespace sim {

struct TEsercizio;

/// What the header of every page says.
struct TIntestazione {
    QString titolo;     ///< what is printed: the run, the lesson
    QString esercizio;  ///< the exercise it is played on; empty: none known
    QDateTime quando = QDateTime::currentDateTime();
};

/// Draws one page: the painter, and the page's space in its coordinates.
using TPagina = std::function<void(QPainter& pittore, const QRectF& pagina)>;

/// The pages of a printing, made for the device and the size of the page's
/// space: a long table takes as many as it needs.
using TComposizione = std::function<std::vector<TPagina>(QPaintDevice& dispositivo, const QSizeF& pagina)>;

/// A printing of these pages, whatever the page.
TComposizione pagineFisse(std::vector<TPagina> pagine);

/// Draws the pages on the painter's device, the sheet's printable area
/// being `foglio`, each under the header and over "Pagina N di M";
/// `nuovaPagina` starts the next sheet and says whether it could.
bool disegnaPagine(QPainter& pittore, const QRectF& foglio, const std::function<bool()>& nuovaPagina,
                   const TIntestazione& intestazione, const TComposizione& composizione);

/// Prints on `stampante`; false when the printer (or its PDF file) could not be started.
bool stampa(QPrinter& stampante, const TIntestazione& intestazione, const TComposizione& composizione);

/// Writes the printing as a PDF file, A4 landscape, titled `titolo`: whole,
/// or not at all and false.
bool esportaPdf(const QString& percorso, const QString& titolo, const TIntestazione& intestazione,
                const TComposizione& composizione);

/// Qt's print preview over `sopra`, titled `titolo`, landscape at first,
/// whose printing prints the pages.
void anteprimaDiStampa(QWidget* sopra, const QString& titolo, const TIntestazione& intestazione,
                       const TComposizione& composizione);

/// The exercise as a header names it: "Esercizio ES-1A2B3C4D «Titolo»".
QString esercizioInIntestazione(const TEsercizio& esercizio);

/// "Pagina 2 di 5".
QString testoNumeroPagina(int pagina, int pagine);

}  // namespace sim
