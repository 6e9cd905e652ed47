// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "InterazionePiano.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QRubberBand>
#include <QToolTip>
#include <algorithm>
#include <climits>
#include <cmath>

#include "Piano.h"

namespace sim {

// Filters the events of a plot and of its viewport, taking the mouse from the viewport and the
// keys from the plot itself. A drag lives in inizio_: premuto() sets it, spostato() stretches the
// rubber band from it, and rilasciato() clears it and turns the band into a range of days. The
// results leave as the plot's own signals, so nothing here changes the days shown or the cursor
// directly.
TInterazionePiano::TInterazionePiano(TPiano* piano)
    : QObject(piano), piano_(piano), selezione_(new QRubberBand(QRubberBand::Rectangle, piano->viewport())) {
    piano->installEventFilter(this);
    piano->viewport()->installEventFilter(this);
}

bool TInterazionePiano::eventFilter(QObject* oggetto, QEvent* evento) {
    // The chart sees every mouse event too: its legend takes clicks.
    switch (evento->type()) {
        case QEvent::MouseButtonPress:
            if (oggetto == piano_->viewport()) premuto(static_cast<QMouseEvent&>(*evento));
            break;
        case QEvent::MouseMove:
            if (oggetto == piano_->viewport()) spostato(static_cast<QMouseEvent&>(*evento));
            break;
        case QEvent::MouseButtonRelease:
            if (oggetto == piano_->viewport()) rilasciato(static_cast<QMouseEvent&>(*evento));
            break;
        // Qt sends this in place of the second press, so no drag starts and the release that
        // follows finds inizio_ empty.
        case QEvent::MouseButtonDblClick: {
            const auto& e = static_cast<QMouseEvent&>(*evento);
            if (oggetto == piano_->viewport() && piano_->giornoIn(e.position().toPoint()))
                emit piano_->giorniChiesti(std::nullopt);
            break;
        }
        case QEvent::Leave: QToolTip::hideText(); break;
        case QEvent::KeyPress:
            // A key that tasto() takes stops here and does not reach the plot's own key handling.
            if (oggetto == piano_) return tasto(static_cast<QKeyEvent&>(*evento));
            break;
        default: break;
    }
    return false;
}

void TInterazionePiano::premuto(const QMouseEvent& evento) {
    if (evento.button() == Qt::LeftButton && piano_->giornoIn(evento.position().toPoint()))
        inizio_ = evento.position().toPoint();
}

void TInterazionePiano::spostato(const QMouseEvent& evento) {
    const QPoint dove = evento.position().toPoint();
    if (inizio_) {
        selezione_->setGeometry(selezione(dove));
        selezione_->show();
        QToolTip::hideText();
        return;
    }
    const std::optional<double> giorno = piano_->giornoIn(dove);
    // The position is rounded to the nearest day: 12.4 shows day 12, 12.6 day 13.
    const QString testo = giorno ? piano_->testoGiorno(static_cast<int>(std::lround(*giorno))) : QString();
    if (testo.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(evento.globalPosition().toPoint(), testo, piano_);
    }
}

// Needs inizio_ set, which both callers check first. Dragging works either way: from x 200 back to
// 120 gives 120 to 200. Clamping keeps a pointer that left the plot area from stretching the band
// past its edges.
QRect TInterazionePiano::selezione(QPoint fine) const {
    // A range of days: the whole height of the plot area.
    const QChart* c = piano_->chart();
    const QRect area = piano_->mapFromScene(c->mapToScene(c->plotArea())).boundingRect().adjusted(0, 0, -1, -1);
    const int x = std::clamp(fine.x(), area.left(), area.right());
    return QRect(QPoint(std::min(x, inizio_->x()), area.top()), QPoint(std::max(x, inizio_->x()), area.bottom()));
}

void TInterazionePiano::rilasciato(const QMouseEvent& evento) {
    if (!inizio_) return;
    // Taken before the reset, since selezione() reads inizio_.
    const QRect r = selezione(evento.position().toPoint());
    inizio_.reset();
    selezione_->hide();
    // The width counts both end pixels: from x 100 to 103 is 4, still a click, and to 104 is 5, a
    // range.
    if (r.width() <= 4) return;  // a click
    const auto da = piano_->giornoIn(QPoint(r.left(), r.center().y()));
    const auto a = piano_->giornoIn(QPoint(r.right(), r.center().y()));
    if (!da || !a) return;
    const int primo = static_cast<int>(std::lround(*da));
    // A range spans at least one step: ends at 7.1 and 7.4 both round to 7, and days 7 to 8 are
    // asked for.
    emit piano_->giorniChiesti(TGiorni{primo, std::max(primo + 1, static_cast<int>(std::lround(*a)))});
}

bool TInterazionePiano::tasto(const QKeyEvent& evento) {
    const std::optional<TGiorni> giorni = piano_->giorniMostrati(), conPunti = piano_->giorniConPunti();
    const std::optional<int> cursore = piano_->giornoSegnato();
    if (evento.key() == Qt::Key_Escape) {
        // With nothing to take away, Escape is left to whoever else handles it.
        if (!cursore && !giorni) return false;
        emit piano_->cursoreChiesto(std::nullopt);
        emit piano_->giorniChiesti(std::nullopt);
        return true;
    }
    int passo = 0;
    switch (evento.key()) {
        case Qt::Key_Left: passo = -1; break;
        case Qt::Key_Right: passo = 1; break;
        case Qt::Key_PageUp: passo = -10; break;
        case Qt::Key_PageDown: passo = 10; break;
        // Half the limit leaves room to add the cursor's day without overflow; the clamp below
        // then brings the result to the first or last day.
        case Qt::Key_Home: passo = INT_MIN / 2; break;
        case Qt::Key_End: passo = INT_MAX / 2; break;
        default: return false;
    }
    // Without points there is no day to mark, yet the key still counts as handled.
    if (!conPunti) return true;
    // Within the days shown; the first time, on the last of them.
    const TGiorni limiti = giorni.value_or(*conPunti);
    // With days 10 to 20 shown, the first key marks day 20 whichever it is, even Home; Left then
    // goes to 19, and Page Up from there to 10, as 9 is clamped.
    const int giorno = cursore ? *cursore + passo : limiti.a;
    emit piano_->cursoreChiesto(std::clamp(giorno, limiti.da, limiti.a));
    return true;
}

}  // namespace sim
