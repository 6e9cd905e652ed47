// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Stampa.h"

#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>

#include "model/analisi/Esercizio.h"

namespace sim {

namespace {

/// The header's and the foot's type: small, beside the pages' own.
QFont caratterePagina() { return QFont(QStringLiteral("DejaVu Sans"), 8); }

/// The header's text on the left: what is printed, and its exercise.
QString testoSinistro(const TIntestazione& i) {
    return i.esercizio.isEmpty() ? i.titolo : QStringLiteral("%1 · %2").arg(i.titolo, i.esercizio);
}

/// The page's space under the header's line and over its number.
QRectF spazioDellaPagina(const QRectF& foglio, qreal riga) { return foglio.adjusted(0, riga * 1.8, 0, -riga * 1.8); }

void disegnaCornice(QPainter& p, const QRectF& foglio, const TIntestazione& i, int pagina, int pagine) {
    p.save();
    p.setFont(caratterePagina());
    p.setPen(Qt::black);
    const QFontMetricsF misure(p.font(), p.device());
    const qreal riga = misure.height();
    const QString data =
        QLocale(QLocale::Italian, QLocale::Italy).toString(i.quando, QStringLiteral("d MMMM yyyy, HH:mm"));
    const qreal larghezzaData = misure.horizontalAdvance(data);
    const QRectF alto(foglio.left(), foglio.top(), foglio.width(), riga);
    p.drawText(alto, Qt::AlignRight | Qt::AlignVCenter, data);
    const QString sinistra = misure.elidedText(testoSinistro(i), Qt::ElideRight, foglio.width() - larghezzaData - riga);
    p.drawText(alto, Qt::AlignLeft | Qt::AlignVCenter, sinistra);
    p.setPen(QPen(Qt::gray, riga / 20));
    p.drawLine(QPointF(foglio.left(), foglio.top() + riga * 1.3), QPointF(foglio.right(), foglio.top() + riga * 1.3));
    p.setPen(Qt::black);
    p.drawText(QRectF(foglio.left(), foglio.bottom() - riga, foglio.width(), riga), Qt::AlignCenter,
               testoNumeroPagina(pagina, pagine));
    p.restore();
}

/// Sets the PDF writer's page as the print preview's is at first.
void preparaPdf(QPdfWriter& pdf, const QString& titolo) {
    pdf.setTitle(titolo);
    pdf.setCreator(QStringLiteral("Simulazione"));
    pdf.setResolution(300);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                  QPageLayout::Millimeter));
}

}  // namespace

QString esercizioInIntestazione(const TEsercizio& esercizio) {
    const QString nome = QStringLiteral("Esercizio %1").arg(QString::fromStdString(impronta(esercizio)));
    const QString titolo = QString::fromStdString(esercizio.presentazione.titolo);
    return titolo.isEmpty() ? nome : QStringLiteral("%1 «%2»").arg(nome, titolo);
}

QString testoNumeroPagina(int pagina, int pagine) { return QStringLiteral("Pagina %1 di %2").arg(pagina).arg(pagine); }

TComposizione pagineFisse(std::vector<TPagina> pagine) {
    return [pagine = std::move(pagine)](QPaintDevice&, const QSizeF&) { return pagine; };
}

bool disegnaPagine(QPainter& pittore, const QRectF& foglio, const std::function<bool()>& nuovaPagina,
                   const TIntestazione& intestazione, const TComposizione& composizione) {
    const qreal riga = QFontMetricsF(caratterePagina(), pittore.device()).height();
    const QRectF spazio = spazioDellaPagina(foglio, riga);
    const std::vector<TPagina> pagine = composizione(*pittore.device(), spazio.size());
    const int totale = static_cast<int>(pagine.size());
    for (int i = 0; i < totale; ++i) {
        if (i > 0 && !nuovaPagina()) return false;
        disegnaCornice(pittore, foglio, intestazione, i + 1, totale);
        pittore.save();
        pagine[static_cast<std::size_t>(i)](pittore, spazio);
        pittore.restore();
    }
    return true;
}

bool stampa(QPrinter& stampante, const TIntestazione& intestazione, const TComposizione& composizione) {
    QPainter pittore;
    if (!pittore.begin(&stampante)) return false;
    const QRectF foglio(QPointF(), stampante.pageLayout().paintRectPixels(stampante.resolution()).size());
    const bool riuscita = disegnaPagine(
        pittore, foglio, [&stampante] { return stampante.newPage(); }, intestazione, composizione);
    return pittore.end() && riuscita;
}

bool esportaPdf(const QString& percorso, const QString& titolo, const TIntestazione& intestazione,
                const TComposizione& composizione) {
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly)) return false;
    {
        QPdfWriter pdf(&file);
        preparaPdf(pdf, titolo);
        QPainter pittore;
        if (!pittore.begin(&pdf)) return false;
        const QRectF foglio(QPointF(), pdf.pageLayout().paintRectPixels(pdf.resolution()).size());
        const bool riuscita = disegnaPagine(
            pittore, foglio, [&pdf] { return pdf.newPage(); }, intestazione, composizione);
        if (!pittore.end() || !riuscita) return false;
    }
    return file.commit();
}

void anteprimaDiStampa(QWidget* sopra, const QString& titolo, const TIntestazione& intestazione,
                       const TComposizione& composizione) {
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setDocName(titolo);
    stampante.setPageOrientation(QPageLayout::Landscape);
    QPrintPreviewDialog anteprima(&stampante, sopra);
    anteprima.setObjectName(QStringLiteral("anteprimaDiStampa"));
    anteprima.setWindowTitle(QStringLiteral("Anteprima di stampa - %1").arg(titolo));
    QObject::connect(&anteprima, &QPrintPreviewDialog::paintRequested, &anteprima,
                     [&](QPrinter* s) { stampa(*s, intestazione, composizione); });
    anteprima.exec();
}

}  // namespace sim
