// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodiceQR.h"

#include <qrencode.h>

#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <memory>

namespace sim {

namespace {

constexpr int zonaQuieta = 4;     ///< white modules around the code, as the standard asks
constexpr int moduliMinimi = 21;  ///< of the smallest code, for the size before there is one
constexpr int pixelMinimi = 3;    ///< per module: less is hard to read from a screen
constexpr int pixelProposti = 8;

}  // namespace

TCodiceQR::TCodiceQR(QWidget* sopra) : QWidget(sopra) {
    setAccessibleName(QStringLiteral("Codice QR"));
    QSizePolicy criterio(QSizePolicy::Preferred, QSizePolicy::Preferred);
    criterio.setHeightForWidth(true);
    setSizePolicy(criterio);
}

void TCodiceQR::setTesto(const QString& testo) {
    testo_ = testo;
    moduli_ = 0;
    scuri_.clear();
    const QByteArray utf8 = testo.toUtf8();
    // The library reads up to the first NUL: such a text would be cut.
    if (!utf8.isEmpty() && !utf8.contains('\0')) {
        const std::unique_ptr<QRcode, decltype(&QRcode_free)> codice(
            QRcode_encodeString(utf8.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), &QRcode_free);
        if (codice) {
            moduli_ = codice->width;
            const unsigned char* modulo = codice->data;
            scuri_.resize(static_cast<std::size_t>(moduli_) * static_cast<std::size_t>(moduli_));
            for (auto&& scuro : scuri_) scuro = (*modulo++ & 1) != 0;  // the low bit: black
        }
    }
    setAccessibleDescription(moduli_ ? testo_ : QString());
    updateGeometry();
    update();
}

int TCodiceQR::latoConZona(int pixel) const { return (std::max(moduli_, moduliMinimi) + 2 * zonaQuieta) * pixel; }

QSize TCodiceQR::sizeHint() const { return {latoConZona(pixelProposti), latoConZona(pixelProposti)}; }
QSize TCodiceQR::minimumSizeHint() const { return {latoConZona(pixelMinimi), latoConZona(pixelMinimi)}; }

QImage TCodiceQR::immagine(int lato) const {
    QImage figura(std::max(lato, 0), std::max(lato, 0), QImage::Format_RGB32);
    figura.fill(Qt::white);
    const int pixel = moduli_ ? lato / (moduli_ + 2 * zonaQuieta) : 0;
    if (pixel == 0) return figura;
    const int inizio = (lato - latoConZona(pixel)) / 2 + zonaQuieta * pixel;
    QPainter pittore(&figura);
    auto scuro = scuri_.begin();
    for (int riga = 0; riga < moduli_; ++riga) {
        for (int colonna = 0; colonna < moduli_; ++colonna) {
            if (*scuro++) pittore.fillRect(inizio + colonna * pixel, inizio + riga * pixel, pixel, pixel, Qt::black);
        }
    }
    return figura;
}

void TCodiceQR::paintEvent(QPaintEvent*) {
    if (!moduli_) return;
    // Whole pixels of the screen per module, also where a point is more than one.
    const qreal rapporto = devicePixelRatioF();
    QImage figura = immagine(qFloor(std::min(width(), height()) * rapporto));
    figura.setDevicePixelRatio(rapporto);
    const QSizeF lato = figura.deviceIndependentSize();
    QPainter(this).drawImage(QPointF((width() - lato.width()) / 2, (height() - lato.height()) / 2), figura);
}

}  // namespace sim
