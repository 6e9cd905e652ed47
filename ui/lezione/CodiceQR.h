// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TCodiceQR: the QR code of a text (the lesson's address, for the students'
// phones), black modules on white inside the standard quiet zone, as large
// as the widget allows with whole pixels per module, centred and square.

#include <QImage>
#include <QString>
#include <QWidget>
#include <vector>

namespace sim {

class TCodiceQR : public QWidget {
    Q_OBJECT

public:
    explicit TCodiceQR(QWidget* sopra = nullptr);

    /// Shows the code of `testo`, at error correction level M; nothing when
    /// the text cannot be encoded (empty, too long, holding a NUL).
    void setTesto(const QString& testo);
    const QString& testo() const { return testo_; }
    /// The modules on a side of the code, quiet zone excluded; 0 without a code.
    int moduli() const { return moduli_; }

    /// The code on a white `lato` x `lato` picture, drawn as on the widget;
    /// all white without a code or when the code does not fit.
    QImage immagine(int lato) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int larghezza) const override { return larghezza; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    /// The side, in pixels, of the code and its quiet zone at `pixel` per
    /// module; of the smallest code while there is none.
    int latoConZona(int pixel) const;

    QString testo_;
    int moduli_ = 0;
    std::vector<bool> scuri_;  ///< row by row, true for a black module
};

}  // namespace sim
