// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Immagine.h"

#include <QPainter>
#include <QSvgRenderer>

namespace sim {

// Shows an SVG resource in a fixed box, as a widget that lets the mouse through and takes no
// focus. The first paint, and a later one at another pixel ratio, asks dimensioneDisegno() for the
// size and renders the drawing into cache_; other paints only copy that pixmap.
TImmagine::TImmagine(QWidget* padre, const char* nome, QRect box, const QString& risorsa, Adattamento adattamento)
    : QWidget(padre), risorsa_(risorsa), adattamento_(adattamento) {
    setObjectName(QString::fromLatin1(nome));
    setGeometry(box);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

// With Riduci, a 200x100 drawing in a 100x100 box falls through to the scaling and becomes 100x50,
// while a 50x40 one stays as it is.
QSize TImmagine::dimensioneDisegno() const {
    const QSize propria = QSvgRenderer(risorsa_).defaultSize();
    switch (adattamento_) {
        case Adattamento::Propria: return propria;
        case Adattamento::Stira: return size();
        case Adattamento::Riduci:
            if (propria.width() <= width() && propria.height() <= height()) return propria;
            [[fallthrough]];
        case Adattamento::Adatta: return propria.scaled(size(), Qt::KeepAspectRatio);
    }
    return propria;
}

void TImmagine::paintEvent(QPaintEvent*) {
    const qreal rapporto = devicePixelRatioF();
    if (cache_.isNull() || cache_.devicePixelRatio() != rapporto) {
        const QSize dimensione = dimensioneDisegno();
        // The pixmap is sized in device pixels: 100x50 at ratio 2 takes 200x100. Setting the ratio
        // before painting lets the renderer work in the widget's own units.
        cache_ = QPixmap(dimensione * rapporto);
        cache_.setDevicePixelRatio(rapporto);
        cache_.fill(Qt::transparent);
        QPainter p(&cache_);
        QSvgRenderer(risorsa_).render(&p, QRectF(QPointF(0, 0), QSizeF(dimensione)));
    }
    QPainter(this).drawPixmap(0, 0, cache_);
}

}  // namespace sim
